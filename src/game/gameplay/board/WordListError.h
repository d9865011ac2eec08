#pragma once

#include <stdexcept>

namespace zandle::game {

// A word list the game cannot start with: missing, empty, or not separated by CR LF.
class WordListError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace zandle::game
