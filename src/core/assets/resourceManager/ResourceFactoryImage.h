/*
 * Wraps a loader in a ResourceImage; ResourceManager registers this factory under
 * LoaderFactoryImage::ID, not under the ID declared here.
 */
#pragma once

#include "core/assets/resourceManager/IResourceFactory.h"
#include "core/assets/resourceManager/ResourceImage.h"

namespace zandle::core::assets {

class ResourceFactoryImage : public IResourceFactory {
 public:
  static constexpr const char* ID = "ResourceFactoryImage";
  IResourcePtr create(ILoaderPtr loader) override { return std::make_shared<ResourceImage>(std::move(loader)); }
};

}  // namespace zandle::core::assets
