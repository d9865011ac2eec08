/*
 * Wraps a loader in a ResourceBinary; ResourceManager registers this factory under
 * LoaderFactoryBinary::ID, not under the ID declared here.
 */
#pragma once

#include "core/assets/resourceManager/IResourceFactory.h"
#include "core/assets/resourceManager/ResourceBinary.h"

namespace zandle::core::assets {

class ResourceFactoryBinary : public IResourceFactory {
 public:
  static constexpr const char* ID = "ResourceFactoryBinary";
  IResourcePtr create(ILoaderPtr loader) override { return std::make_shared<ResourceBinary>(std::move(loader)); }
};

}  // namespace zandle::core::assets
