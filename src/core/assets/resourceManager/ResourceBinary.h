#pragma once

#include "core/assets/resourceManager/LoaderBinaryFile.h"
#include "core/assets/resourceManager/Resource.h"

namespace zandle::core::assets {

class ResourceBinary : public Resource {
 public:
  using Resource::Resource;

  // Empty until loaded, or when the loader is not a binary loader.
  const Bytes& content() const {
    static const Bytes none{};
    const auto* loader = dynamic_cast<const LoaderBinaryFile*>(_loader.get());
    return loader ? loader->content() : none;
  }
};

}  // namespace zandle::core::assets
