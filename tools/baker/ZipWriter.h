#pragma once

#include <string>
#include <vector>

namespace zandle::tools {

// A one-entry zip archive that the game's unpacker reads: deflated, the sizes and CRC in the local
// header (no data descriptor), no extra fields, a fixed time stamp so that builds are identical.
class ZipWriter {
 public:
  static std::vector<unsigned char> singleEntry(const std::string& entryName, const std::string& content);
};

}  // namespace zandle::tools
