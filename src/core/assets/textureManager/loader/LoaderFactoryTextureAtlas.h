/*
 * Declares the factory that turns an atlas request into a loader for the image and its XML.
 */
#pragma once

#include <memory>

#include "core/assets/resourceManager/ILoaderFactory.h"

namespace zandle::core::assets {

class IFileManager;
class TextureManager;

class LoaderFactoryTextureAtlas : public ILoaderFactory {
 public:
  // Registration and createTextureAtlasFromUrl both use this ID, which is how a request finds this
  // factory.
  static constexpr const char* ID = "LoaderFactoryTextureAtlas";

  LoaderFactoryTextureAtlas(IFileManager* fileManager, std::weak_ptr<TextureManager> textureManager)
      : fileManager_(fileManager), textureManager_(std::move(textureManager)) {}
  // The first argument is the atlas XML path, as text.
  ILoaderPtr create(const std::string& resourceId, const std::string& path, const LoaderArgs& args = {}) override;

 private:
  // Not owned; it must outlive its use by the factory.
  IFileManager* fileManager_;
  std::weak_ptr<TextureManager> textureManager_;
};

}  // namespace zandle::core::assets
