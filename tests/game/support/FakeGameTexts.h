/*
 * Fills a map with ten goal texts on construction and answers lookups from it, with nullopt for a
 * missing key.
 */
#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/IGameTexts.h"

namespace zandle::game::testing {

// The goal texts of the en-US file; other keys are unknown.
class FakeGameTexts : public IGameTexts {
 public:
  FakeGameTexts() {
    for (int n = 1; n <= 10; ++n) {
      // For n = 1 the key goals_goal1_descr ends in "1 line of letter tiles."; for n = 2 it reads
      // "2 lines".
      texts["goals_goal" + std::to_string(n) + "_descr"] =
          "Wipe clear at least " + std::to_string(n) + (n == 1 ? " line" : " lines") + " of letter tiles.";
    }
  }
  std::optional<std::string> getString(const std::string& key) override {
    auto found = texts.find(key);
    if (found == texts.end()) return std::nullopt;
    return found->second;
  }

  std::map<std::string, std::string> texts;
};

}  // namespace zandle::game::testing
