/*
 * Declares the factory that passes in-memory image bytes to a texture loader.
 */
#pragma once

#include <memory>

#include "core/assets/resourceManager/ILoaderFactory.h"

namespace zandle::core::assets {

class IFileManager;
class TextureManager;

class LoaderFactoryTextureBinary : public ILoaderFactory {
 public:
  static constexpr const char* ID = "LoaderFactoryTextureBinary";

  LoaderFactoryTextureBinary(IFileManager* fileManager, std::weak_ptr<TextureManager> textureManager)
      : fileManager_(fileManager), textureManager_(std::move(textureManager)) {}
  // The first argument holds the encoded image's bytes (std::shared_ptr<const Bytes>, or Bytes).
  ILoaderPtr create(const std::string& resourceId, const std::string& path, const LoaderArgs& args = {}) override;

 private:
  IFileManager* fileManager_;
  // Weak, so the factory does not keep the texture manager alive. Each created loader gets its own
  // weak copy and locks it at the time of use.
  std::weak_ptr<TextureManager> textureManager_;
};

}  // namespace zandle::core::assets
