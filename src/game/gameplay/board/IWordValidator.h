/*
 * Yes-or-no contract for accepting a word; the check is const.
 */
#pragma once

#include <string_view>

namespace zandle::game {

class IWordValidator {
 public:
  virtual ~IWordValidator() = default;

  virtual bool isWordValid(std::string_view word) const = 0;
};

}  // namespace zandle::game
