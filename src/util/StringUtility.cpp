/*
 * Writes doubles as text without exponents and groups their integer digits. addCommas works on the
 * text from numberToText, so its decimals are exactly the ones chosen there.
 */
#include "util/StringUtility.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zandle::util {

std::string numberToText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == std::trunc(value) && std::fabs(value) < 1e18) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
    std::string text = buffer;
    // Negative zero prints as "-0" and is shown as "0".
    return text == "-0" ? "0" : text;
  }
  // The shortest form that reads back as the same double, always in fixed notation.
  for (int precision = 1; precision <= 17; ++precision) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
    if (std::strtod(buffer, nullptr) == value) {
      std::string text = buffer;
      // 0.25 returns here at precision 2; 1e-7 prints as "1e-07" and goes on to the fixed form
      // below.
      if (text.find('e') == std::string::npos) return text;
      break;
    }
  }
  // Room for the longest case: 309 integer digits, a sign, the point and 17 decimals.
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.17f", value);
  std::string text = buffer;
  while (!text.empty() && text.back() == '0') text.pop_back();
  // 1e20 ends up as its digits and a bare point, which is dropped here.
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}


std::string StringUtility::addCommas(double number) {
  const std::string text = numberToText(number);
  const auto point = text.find('.');
  std::string integer = text.substr(0, point);
  const std::string rest = point == std::string::npos ? "" : text.substr(point);
  // Group every run of digits from the right; the sign stays in front.
  std::string grouped;
  int digitsFromRight = 0;
  for (auto it = integer.rbegin(); it != integer.rend(); ++it) {
    if (std::isdigit(static_cast<unsigned char>(*it))) {
      // The comma goes in only when a further digit follows, so -123456 gives "-123,456" with no
      // comma after the sign. "Infinity" has no digits and passes unchanged.
      if (digitsFromRight > 0 && digitsFromRight % 3 == 0) grouped.insert(grouped.begin(), ',');
      ++digitsFromRight;
    } else {
      digitsFromRight = 0;
    }
    grouped.insert(grouped.begin(), *it);
  }
  return grouped + rest;
}

}  // namespace zandle::util
