#pragma once

#include <memory>

#include "core/assets/fileManager/IResource.h"
#include "core/assets/resourceManager/ILoader.h"

namespace zandle::core::assets {

using IResourcePtr = std::shared_ptr<IResource>;

// Wraps a loader into its resource class.
class IResourceFactory {
 public:
  virtual ~IResourceFactory() = default;
  virtual IResourcePtr create(ILoaderPtr loader) = 0;
};

}  // namespace zandle::core::assets
