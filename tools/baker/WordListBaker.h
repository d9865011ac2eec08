#pragma once

#include <string>
#include <vector>

namespace zandle::tools {

// The game's word list: lower-case a-z words of 3 to 15 letters, offensive words removed, sorted by
// length and then alphabetically, one per CRLF line.
class WordListBaker {
 public:
  static constexpr std::size_t MIN_LENGTH = 3;
  static constexpr std::size_t MAX_LENGTH = 15;

  static std::vector<std::string> filter(const std::string& dictionary, const std::string& blocklist);
  static std::string text(const std::vector<std::string>& words);
};

}  // namespace zandle::tools
