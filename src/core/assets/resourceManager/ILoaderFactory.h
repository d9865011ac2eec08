#pragma once

#include "core/assets/resourceManager/ILoader.h"

namespace zandle::core::assets {

class ILoaderFactory {
 public:
  virtual ~ILoaderFactory() = default;
  virtual ILoaderPtr create(const std::string& resourceId, const std::string& path, const LoaderArgs& args = {}) = 0;
};

// A factory that can also make its loader with URL versioning off.
class IUnversionedLoaderFactory {
 public:
  virtual ~IUnversionedLoaderFactory() = default;
  virtual ILoaderPtr createUnversioned(const std::string& resourceId, const std::string& path,
                                       const LoaderArgs& args = {}) = 0;
};

}  // namespace zandle::core::assets
