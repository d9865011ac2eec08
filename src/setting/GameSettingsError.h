#pragma once

#include <stdexcept>

namespace zandle::setting {

// A settings file the game cannot run with; the message names the file and the element.
class GameSettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace zandle::setting
