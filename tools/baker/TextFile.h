#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zandle::tools {

// Whole-file reads and writes that fail loudly, naming the file.
class TextFile {
 public:
  static std::string read(const std::string& path);
  static void write(const std::string& path, std::string_view content);
  static void writeBytes(const std::string& path, const std::vector<unsigned char>& bytes);
};

}  // namespace zandle::tools
