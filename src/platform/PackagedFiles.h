#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zandle::platform {

// Where a packaged file lies on disk. Every path resolves under the assets root: no "..", no
// absolute path outside the root, no escaping through a link, no remote address.
class PackagedFiles {
 public:
  struct Resolved {
    std::filesystem::path path;  // empty when refused
    bool refused = false;        // a security refusal, as opposed to a plain read failure
    std::string error;
  };

  // The url without its query ("?v=0.0" and the like mean nothing to a file on disk).
  static std::string_view withoutQuery(std::string_view url);

  static Resolved resolve(const std::string& root, std::string_view url);

  // Reads a whole regular file; false with `error` set when it cannot.
  static bool readWhole(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes, std::string& error);
};

}  // namespace zandle::platform
