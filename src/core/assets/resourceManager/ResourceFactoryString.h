/*
 * Wraps a loader in a ResourceString; ResourceManager registers this factory under
 * LoaderFactoryString::ID, not under the ID declared here.
 */
#pragma once

#include "core/assets/resourceManager/IResourceFactory.h"
#include "core/assets/resourceManager/ResourceString.h"

namespace zandle::core::assets {

class ResourceFactoryString : public IResourceFactory {
 public:
  static constexpr const char* ID = "ResourceFactoryString";
  IResourcePtr create(ILoaderPtr loader) override { return std::make_shared<ResourceString>(std::move(loader)); }
};

}  // namespace zandle::core::assets
