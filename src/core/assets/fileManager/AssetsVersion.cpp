/*
 * Keeps the version in a function-local static, created on first use, so callers in other static
 * initialisers find it ready.
 */
#include "core/assets/fileManager/AssetsVersion.h"

namespace zandle::core::assets::assets_module_namespace {
namespace {
std::string& slot() {
  static std::string value = AssetsVersion::DEFAULT_VERSION;
  return value;
}
}  // namespace

const std::string& AssetsVersion::version() { return slot(); }
void AssetsVersion::setVersion(std::string value) { slot() = std::move(value); }

}  // namespace zandle::core::assets::assets_module_namespace
