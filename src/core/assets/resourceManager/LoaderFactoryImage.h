/*
 * Makes image loaders with or without versioning. The second interface is what
 * ResourceManager::createImageFile looks for with a dynamic_cast, so dropping it would send
 * requests with useVersion false to the ordinary create.
 */
#pragma once

#include "core/assets/resourceManager/ILoaderFactory.h"

namespace zandle::core::assets {

class IFileManager;

class LoaderFactoryImage : public ILoaderFactory, public IUnversionedLoaderFactory {
 public:
  static constexpr const char* ID = "LoaderFactoryImage";

  explicit LoaderFactoryImage(IFileManager* fileManager) : fileManager_(fileManager) {}
  ILoaderPtr create(const std::string& resourceId, const std::string& path, const LoaderArgs& args = {}) override;
  ILoaderPtr createUnversioned(const std::string& resourceId, const std::string& path,
                               const LoaderArgs& args = {}) override;

 private:
  IFileManager* fileManager_;
};

}  // namespace zandle::core::assets
