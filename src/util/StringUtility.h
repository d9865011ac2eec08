#pragma once

#include <string>

namespace zandle::util {

// Numbers as text without exponents: integral values as plain digits, others with the digits needed.
std::string numberToText(double value);

class StringUtility {
 public:
  // Groups the integer part of a number by thousands: 1234567 gives "1,234,567", 1234.5678 gives
  // "1,234.5678"; never an exponent.
  static std::string addCommas(double number);
};

}  // namespace zandle::util
