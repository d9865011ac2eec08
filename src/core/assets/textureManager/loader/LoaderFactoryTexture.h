#pragma once

#include <memory>

#include "core/assets/resourceManager/ILoaderFactory.h"

namespace zandle::core::assets {

class IFileManager;
class TextureManager;

class LoaderFactoryTexture : public ILoaderFactory {
 public:
  static constexpr const char* ID = "LoaderFactoryTexture";

  LoaderFactoryTexture(IFileManager* fileManager, std::weak_ptr<TextureManager> textureManager)
      : fileManager_(fileManager), textureManager_(std::move(textureManager)) {}
  // The first argument, a TextureFileArgument, gives the version flag; without one it is off.
  ILoaderPtr create(const std::string& resourceId, const std::string& path, const LoaderArgs& args = {}) override;

 private:
  IFileManager* fileManager_;
  std::weak_ptr<TextureManager> textureManager_;
};

}  // namespace zandle::core::assets
