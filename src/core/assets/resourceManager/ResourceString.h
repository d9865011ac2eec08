#pragma once

#include "core/assets/resourceManager/LoaderStringFile.h"
#include "core/assets/resourceManager/Resource.h"

namespace zandle::core::assets {

class ResourceString : public Resource {
 public:
  using Resource::Resource;

  // Empty until loaded, or when the loader is not a string loader.
  const std::string& content() const {
    static const std::string none{};
    const auto* loader = dynamic_cast<const LoaderStringFile*>(_loader.get());
    return loader ? loader->content() : none;
  }
};

}  // namespace zandle::core::assets
