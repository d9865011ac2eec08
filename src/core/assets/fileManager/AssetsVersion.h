#pragma once

#include <string>

namespace zandle::core::assets::assets_module_namespace {

// The version that versioned requests carry; one value for the whole application, written by the
// assets module.
class AssetsVersion {
 public:
  static constexpr const char* DEFAULT_VERSION = "0.0";
  static const std::string& version();
  static void setVersion(std::string value);
};

}  // namespace zandle::core::assets::assets_module_namespace
