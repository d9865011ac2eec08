#pragma once

#include "core/assets/resourceManager/IResourceFactory.h"
#include "core/assets/resourceManager/Resource.h"

namespace zandle::core::assets {

// Wraps a loader whose id has no resource factory of its own into a plain resource.
class ResourceFactoryBase : public IResourceFactory {
 public:
  static constexpr const char* ID = "ResourceFactoryBase";
  IResourcePtr create(ILoaderPtr loader) override { return std::make_shared<Resource>(std::move(loader)); }
};

}  // namespace zandle::core::assets
