#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zandle::xelor::analytics::utils {

// Text helpers that count characters, not bytes. A character is one UTF-8 sequence; a malformed
// sequence (its longest well-formed start) counts as one character, as U+FFFD would stand for it.
class StringUtils {
 public:
  static std::size_t length(std::string_view text);
  // The first `count` characters; never cuts inside a sequence.
  static std::string cut(std::string_view text, std::size_t count);
  // Removes ASCII white space (space, tab, line feed, vertical tab, form feed, carriage return) at both ends.
  static std::string trim(std::string_view text);
  // The text with U+FFFD in place of each malformed sequence.
  static std::string toValidUtf8(std::string_view text);
};

}  // namespace zandle::xelor::analytics::utils
