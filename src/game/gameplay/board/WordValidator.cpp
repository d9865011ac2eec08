/*
 * Decides whether a word counts, from a list held as one lower-cased text with views into it. The
 * constructor checks the line ends, splits the text, notes where each length starts and then fills
 * a hash table of line positions. A check tries the one-letter rule first, then scans the list if
 * the word has a wildcard, and otherwise probes the table. The text must not change once the views
 * exist.
 */
#include "game/gameplay/board/WordValidator.h"

#include <algorithm>
#include <bit>
#include <functional>

#include "core/common/Logger.h"
#include "game/gameplay/board/WordListError.h"
#include "game/gameplay/tile/TileConstants.h"
#include "setting/AssetsHelper.h"

namespace zandle::game {
namespace {

std::string listPath() { return setting::AssetsHelper::getConfigPath(WordValidator::FILE_NAME); }

std::string readList(const core::assets::IFileManager& fileManager) {
  const core::assets::IFilePtr file = fileManager.getFile(listPath());
  if (!file) throw WordListError(listPath() + ": the word list is missing");
  if (const std::string* text = file->text()) return *text;
  if (const core::assets::Bytes* bytes = file->bytes()) return std::string(bytes->begin(), bytes->end());
  throw WordListError(listPath() + ": the word list has not been loaded");
}

// A bare LF or CR would join lines silently, and no word on them would ever be found.
void checkLineEnds(std::string_view text) {
  if (text.empty()) throw WordListError(listPath() + ": the word list is empty");
  std::size_t line = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both characters of a pair are consumed together, so an LF met on its own has no CR before
    // it. A CR as the very last character is rejected too.
    const bool crlf = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
    if (crlf) {
      ++line;
      ++i;
    } else if (text[i] == '\r' || text[i] == '\n') {
      throw WordListError(listPath() + ": line " + std::to_string(line) +
                          " does not end with CR LF; the list must be CR LF separated");
    }
  }
}

}  // namespace

// The temporary string outlives the delegated constructor, which copies it into `text_` before any
// view is taken.
WordValidator::WordValidator(const core::assets::IFileManager& fileManager) : WordValidator(readList(fileManager)) {}

WordValidator::WordValidator(std::string_view listText) {
  core::Logger::trace("--- Word validator init started ---");
  checkLineEnds(listText);
  text_.assign(listText);
  // Only A to Z change and the size stays the same. Words passed to `isWordValid` are not
  // lower-cased, so callers must pass lower case to match the list.
  std::transform(text_.begin(), text_.end(), text_.begin(),
                 [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });

  const std::string_view all(text_);
  _wordsAsVector.reserve(static_cast<std::size_t>(std::count(all.begin(), all.end(), '\n')) + 1);
  std::size_t greatestLength = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = all.find("\r\n", start);
    const std::string_view line = all.substr(start, end == std::string_view::npos ? end : end - start);
    // Only a line longer than all before it opens an index entry: "cat", "dog", "bird" give 3 -> 0
    // and 4 -> 2. An empty line never does.
    if (line.size() > greatestLength) {
      _wordsLengthIndex[line.size()] = _wordsAsVector.size();
      greatestLength = line.size();
    }
    _wordsAsVector.push_back(line);
    if (end == std::string_view::npos) break;
    start = end + 2;
  }
  // Three lines give bit_ceil(6) = 8 slots and the mask 7. At least half the slots stay free, so
  // each probe loop ends at a match or a free slot.
  _words.assign(std::bit_ceil(2 * _wordsAsVector.size()), 0);
  wordsMask_ = _words.size() - 1;
  for (std::size_t i = 0; i < _wordsAsVector.size(); ++i) addToSet(static_cast<std::uint32_t>(i));
  core::Logger::trace("--- Word validator init finished ---");
}

bool WordValidator::isWordValid(std::string_view word) const {
  if (word.size() < 3) return false;

  // One letter throughout, wildcards standing for it, counts whatever the list holds.
  const char wildcard = TileConstants::TILE_WILDCARD_SYMBOL[0];
  // The wildcard doubles as "no letter seen yet", so a word made of wildcards alone also counts as
  // repeated.
  char letter = wildcard;
  bool repeated = true;
  bool hasWildcard = false;
  for (char c : word) {
    if (c == wildcard) {
      hasWildcard = true;
    } else if (letter == wildcard) {
      letter = c;
    } else if (c != letter) {
      repeated = false;
    }
  }
  if (repeated) return true;
  if (hasWildcard) return matchesListedWord(word);
  return setContains(word);
}

void WordValidator::addToSet(std::uint32_t position) {
  const std::string_view line = _wordsAsVector[position];
  for (std::size_t slot = std::hash<std::string_view>{}(line)&wordsMask_;; slot = (slot + 1) & wordsMask_) {
    if (_words[slot] == 0) {
      _words[slot] = position + 1;
      return;
    }
    if (_wordsAsVector[_words[slot] - 1] == line) return;  // a duplicate line
  }
}

bool WordValidator::setContains(std::string_view word) const {
  for (std::size_t slot = std::hash<std::string_view>{}(word)&wordsMask_; _words[slot] != 0;
       slot = (slot + 1) & wordsMask_) {
    if (_wordsAsVector[_words[slot] - 1] == word) return true;
  }
  return false;
}

bool WordValidator::matchesListedWord(std::string_view word) const {
  const auto first = _wordsLengthIndex.find(word.size());
  if (first == _wordsLengthIndex.end()) return false;
  const auto next = std::next(first);
  const std::size_t end = next == _wordsLengthIndex.end() ? _wordsAsVector.size() : next->second;
  const char wildcard = TileConstants::TILE_WILDCARD_SYMBOL[0];
  for (std::size_t i = first->second; i < end; ++i) {
    const std::string_view listed = _wordsAsVector[i];
    // A final CR LF leaves an empty line inside the range of the longest words; comparing sizes
    // keeps `listed[k]` within bounds.
    if (listed.size() != word.size()) continue;
    bool match = true;
    for (std::size_t k = 0; k < word.size() && match; ++k) match = word[k] == wildcard || word[k] == listed[k];
    if (match) return true;
  }
  return false;
}

}  // namespace zandle::game
