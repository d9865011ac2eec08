#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/assets/fileManager/IFileManager.h"
#include "game/gameplay/board/IWordValidator.h"

namespace zandle::game {

// The word check over the list "words.txt": one word per line, lines ended by CR LF, ordered by
// ascending length (the wildcard search relies on that order). The list is read once; a plain word is
// one set look-up and a word with a wildcard scans only the words of its own length.
class WordValidator : public IWordValidator {
 public:
  static constexpr const char* FILE_NAME = "words.txt";

  // Reads "assets/config/words.txt" from the preloaded files (text, or an unpacked entry's bytes).
  // Throws `WordListError` when it is missing, not loaded, or not a CR LF list.
  explicit WordValidator(const core::assets::IFileManager& fileManager);
  // Reads the list from its text; throws `WordListError` as above.
  explicit WordValidator(std::string_view listText);
  WordValidator(const WordValidator&) = delete;
  WordValidator& operator=(const WordValidator&) = delete;

  bool isWordValid(std::string_view word) const override;

  // The lines read, in file order (the empty piece after a final CR LF included).
  std::size_t lineCount() const { return _wordsAsVector.size(); }

 private:
  bool matchesListedWord(std::string_view word) const;
  void addToSet(std::uint32_t position);
  bool setContains(std::string_view word) const;

  // The lower-cased list text; the structures below view into it.
  std::string text_;
  // The set of all lines: an open-addressed table of positions in `_wordsAsVector` plus one (0 is a
  // free slot), at most half full. A third of the memory of a node-based set, for the same look-up.
  std::vector<std::uint32_t> _words;
  std::size_t wordsMask_ = 0;
  std::vector<std::string_view> _wordsAsVector;
  // Word length -> position in `_wordsAsVector` of the first line of that length.
  std::map<std::size_t, std::size_t> _wordsLengthIndex;
};

}  // namespace zandle::game
