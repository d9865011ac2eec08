#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zandle::core::assets {

// Reads the entries of a zip archive by walking its local headers from the start. Entries whose
// sizes follow in a data descriptor take them from the central directory. Only stored and deflated,
// unencrypted entries with safe names are taken; others are skipped as soft faults. Anything that
// would read past the end, inflate past the declared size or fail its checksum fails the archive.
class ZipArchiveReader {
 public:
  struct Entry {
    std::string name;
    std::vector<std::uint8_t> bytes;
  };
  struct Result {
    std::vector<Entry> entries;           // in archive order; a name may repeat
    std::vector<std::string> softFaults;  // entries skipped, and why
    std::string error;                    // set when the archive as a whole is unreadable
    bool ok() const { return error.empty(); }
  };

  static Result read(std::span<const std::uint8_t> archive);

  // Whether an entry name may become a cache key and, later, a path.
  static bool isSafeName(const std::string& name);
};

}  // namespace zandle::core::assets
