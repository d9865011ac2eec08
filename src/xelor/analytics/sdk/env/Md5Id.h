#pragma once

#include <string>
#include <string_view>

namespace zandle::xelor::analytics::sdk {

// A text's MD5 digest as 32 upper-case hexadecimal digits in groups of 8-4-4-4-12.
class Md5Id {
 public:
  static std::string of(std::string_view text);
};

}  // namespace zandle::xelor::analytics::sdk
