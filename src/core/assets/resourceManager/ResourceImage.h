#pragma once

#include "core/assets/resourceManager/LoaderImageFile.h"
#include "core/assets/resourceManager/Resource.h"

namespace zandle::core::assets {

class ResourceImage : public Resource {
 public:
  using Resource::Resource;

  // Empty until loaded, or when the loader is not a image loader.
  const BitmapPtr& content() const {
    static const BitmapPtr none{};
    const auto* loader = dynamic_cast<const LoaderImageFile*>(_loader.get());
    return loader ? loader->content() : none;
  }
};

}  // namespace zandle::core::assets
