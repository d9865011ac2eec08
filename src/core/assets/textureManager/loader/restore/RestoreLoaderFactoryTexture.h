/*
 * Declares the factory for restoring single textures, which gives both of its managers to the
 * loaders it creates.
 */
#pragma once

#include <memory>

#include "core/assets/resourceManager/ILoaderFactory.h"

namespace zandle::core::assets {

class IFileManager;
class TextureManager;

class RestoreLoaderFactoryTexture : public ILoaderFactory {
 public:
  static constexpr const char* ID = "RestoreLoaderFactoryTexture";

  RestoreLoaderFactoryTexture(IFileManager* fileManager, std::weak_ptr<TextureManager> textureManager)
      : fileManager_(fileManager), textureManager_(std::move(textureManager)) {}
  ILoaderPtr create(const std::string& resourceId, const std::string& path, const LoaderArgs& args = {}) override;

 private:
  // Not owned: the loaders receive this same plain pointer, so the file manager must outlive their
  // use of it.
  IFileManager* fileManager_;
  std::weak_ptr<TextureManager> textureManager_;
};

}  // namespace zandle::core::assets
