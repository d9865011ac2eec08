#pragma once

#include <string>

namespace zandle::game {

// The chosen word as the board judged it: its letters ("*" for a wildcard, "*BOMB*" for a bomb's
// area), whether it counts, and its score.
class WordInfo {
 public:
  WordInfo(std::string word, bool isWordValid, int score)
      : word_(std::move(word)), isWordValid_(isWordValid), score_(score) {}

  const std::string& word() const { return word_; }
  bool isWordValid() const { return isWordValid_; }
  int score() const { return score_; }

 private:
  std::string word_;
  bool isWordValid_;
  int score_;
};

}  // namespace zandle::game
