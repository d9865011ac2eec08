#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace zandle::core::app::preloader {

// Preloading cannot give the game what it needs: the run ends with the missing files named.
class PreloadError : public std::runtime_error {
 public:
  explicit PreloadError(const std::vector<std::string>& missing) : std::runtime_error(messageFor(missing)) {}

  static std::string messageFor(const std::vector<std::string>& missing) {
    std::string message = "Preloading failed: ";
    for (std::size_t i = 0; i < missing.size(); ++i) message += (i ? ", " : "") + missing[i];
    return message;
  }
};

}  // namespace zandle::core::app::preloader
