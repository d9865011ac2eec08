#pragma once

#include <any>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Diagnostics.h"
#include "util/StringUtility.h"

namespace zandle::core {

// One diagnostics line per call: "4: Log : ", a blank, then the values joined with ",".
class Logger {
 public:
  static constexpr const char* PREFIX = "4: Log : ";

  template <class... Values>
  static void log(const Values&... values) {
    std::string joined;
    (append(joined, values), ...);
    platform::Diagnostics::write(std::string(PREFIX) + " " + joined);
  }

  // A plain trace line of its own, as the registrator and others write.
  static void trace(const std::string& line) { platform::Diagnostics::write(line); }

  template <class T>
  static std::string toText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      return value ? "true" : "false";
    } else if constexpr (std::is_arithmetic_v<T>) {
      return util::numberToText(static_cast<double>(value));
    } else if constexpr (std::is_convertible_v<const T&, std::string>) {
      return std::string(value);
    } else {
      return value.toString();
    }
  }

 private:
  template <class T>
  static void append(std::string& joined, const T& value) {
    if constexpr (requires { value.begin(); value.end(); } && !std::is_convertible_v<const T&, std::string>) {
      for (const auto& element : value) append(joined, element);
    } else {
      if (!joined.empty()) joined += ",";
      joined += toText(value);
    }
  }
};

}  // namespace zandle::core
