#pragma once

#include <string>

#include "core/assets/resourceManager/ILoader.h"

namespace zandle::core::assets {

// A loader argument given as text (a path), whichever string form the caller used.
class LoaderArgumentText {
 public:
  static std::string at(const LoaderArgs& args, std::size_t index) {
    if (index >= args.size()) return {};
    if (const auto* text = std::any_cast<std::string>(&args[index])) return *text;
    if (const auto* text = std::any_cast<const char*>(&args[index])) return *text ? *text : "";
    return {};
  }
  static std::string first(const LoaderArgs& args) { return at(args, 0); }
};

}  // namespace zandle::core::assets
