#pragma once

#include <optional>
#include <string>

namespace zandle::game {

// What the game uses of the file layer: the content of a preloaded file by its path, as text (an
// unpacked zip entry's bytes taken as they are), or none when no such file is registered.
class IConfigFiles {
 public:
  virtual ~IConfigFiles() = default;

  virtual std::optional<std::string> getFileContent(const std::string& path) = 0;
};

}  // namespace zandle::game
