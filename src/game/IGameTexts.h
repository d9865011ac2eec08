#pragma once

#include <optional>
#include <string>

namespace zandle::game {

// What the game uses of localisation: a key's text in the current locale, or none for an unknown key.
class IGameTexts {
 public:
  virtual ~IGameTexts() = default;

  virtual std::optional<std::string> getString(const std::string& key) = 0;
};

}  // namespace zandle::game
