/*
 * Finds words by a depth-first walk from each tile, with the validator deciding what counts and
 * the sorted list deciding when to give up on a prefix. `fromAssets` unpacks the list text once
 * and feeds it to both. `find` starts a walk per tile and `grow` extends it, sharing one path and
 * one word that are undone on the way back. The two static helpers work on a path alone and need
 * no word list.
 */
#include "tools/words/WordFinder.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "core/assets/fileManager/ZipArchiveReader.h"
#include "game/gameplay/board/WordValidator.h"

namespace zandle::tools::words {
namespace {

// True for an empty string as well, since `all_of` then never calls `front()`.
bool oneLetterRepeated(const std::string& word) {
  return std::all_of(word.begin(), word.end(), [&](char c) { return c == word.front(); });
}

}  // namespace

// Lines are lowercased (A to Z only) and stripped of a trailing carriage return, and blank ones
// are dropped. Sorting comes last because `mayGrow` does a binary search on the finished
// spellings.
WordFinder::WordFinder(std::shared_ptr<const game::IWordValidator> validator, std::string_view listText)
    : validator_(std::move(validator)) {
  std::size_t start = 0;
  while (start < listText.size()) {
    std::size_t end = listText.find('\n', start);
    if (end == std::string_view::npos) end = listText.size();
    std::string line(listText.substr(start, end - start));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::transform(line.begin(), line.end(), line.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
    if (!line.empty()) sorted_.push_back(std::move(line));
    // Skips the newline. After a last line that has none, this lands past the end and stops the
    // loop.
    start = end + 1;
  }
  std::sort(sorted_.begin(), sorted_.end());
}

std::string WordFinder::readWordList(const std::string& assetsRoot) {
  const std::string path = assetsRoot + "/assets/config/words.zip";
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + ": cannot be read");
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const auto archive = core::assets::ZipArchiveReader::read(bytes);
  if (!archive.ok()) throw std::runtime_error(path + ": " + archive.error);
  for (const auto& entry : archive.entries) {
    if (entry.name == game::WordValidator::FILE_NAME) return std::string(entry.bytes.begin(), entry.bytes.end());
  }
  throw std::runtime_error(path + ": no " + game::WordValidator::FILE_NAME);
}

WordFinder WordFinder::fromAssets(const std::string& assetsRoot) {
  const std::string list = readWordList(assetsRoot);
  return WordFinder(std::make_shared<game::WordValidator>(list), list);
}

// Words sharing a prefix sit together, starting at its lower bound, so one comparison is enough.
// With "bat", "cat", "dog", the prefix "ca" lands on "cat" and may grow, while "cb" lands on "dog"
// and may not. Repeated letters skip the lookup because the list need not hold them.
bool WordFinder::mayGrow(const std::string& prefix) const {
  if (oneLetterRepeated(prefix)) return true;
  const auto at = std::lower_bound(sorted_.begin(), sorted_.end(), prefix);
  return at != sorted_.end() && at->compare(0, prefix.size(), prefix) == 0;
}

std::vector<FoundWord> WordFinder::find(const BoardLetters& board, std::size_t minLength, std::size_t maxLength) const {
  std::vector<FoundWord> found;
  for (int column = 0; column < board.columns(); ++column) {
    for (int row = 0; row < board.rows(); ++row) {
      if (!board.has(column, row)) continue;
      std::vector<TilePlace> path{{column, row}};
      std::string word = board.at(column, row);
      // Fresh for each starting tile, so the same word is listed again when it can begin
      // elsewhere.
      std::vector<std::string> seen;
      grow(board, path, word, minLength, maxLength, found, seen);
    }
  }
  return found;
}

void WordFinder::grow(const BoardLetters& board, std::vector<TilePlace>& path, std::string& word, std::size_t minLength,
                      std::size_t maxLength, std::vector<FoundWord>& found, std::vector<std::string>& seen) const {
  // Recording comes before the pruning below, so a word that cannot grow is still kept. The
  // validator is asked last, after the length and duplicate tests.
  if (word.size() >= minLength && std::find(seen.begin(), seen.end(), word) == seen.end() &&
      validator_->isWordValid(word)) {
    seen.push_back(word);
    found.push_back({word, path});
  }
  if (word.size() >= maxLength || !mayGrow(word)) return;
  const TilePlace last = path.back();
  for (int dc = -1; dc <= 1; ++dc) {
    for (int dr = -1; dr <= 1; ++dr) {
      const TilePlace next{last.column + dc, last.row + dr};
      if ((dc == 0 && dr == 0) || !board.has(next.column, next.row)) continue;
      if (std::find(path.begin(), path.end(), next) != path.end()) continue;
      // A tile adds a string, so the old length is saved and restored rather than one character
      // popped.
      const std::size_t length = word.size();
      path.push_back(next);
      word += board.at(next.column, next.row);
      grow(board, path, word, minLength, maxLength, found, seen);
      word.resize(length);
      path.pop_back();
    }
  }
}

// A step from (2,3) to (3,4) passes, but one to (4,3) fails on its column gap of 2. An empty path
// is refused.
bool WordFinder::isTraceable(const BoardLetters& board, const std::vector<TilePlace>& path) {
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (!board.has(path[i].column, path[i].row)) return false;
    if (std::find(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(i), path[i]) !=
        path.begin() + static_cast<std::ptrdiff_t>(i))
      return false;
    if (i > 0 && (std::abs(path[i].column - path[i - 1].column) > 1 || std::abs(path[i].row - path[i - 1].row) > 1))
      return false;
  }
  return !path.empty();
}

std::string WordFinder::wordOf(const BoardLetters& board, const std::vector<TilePlace>& path) {
  std::string word;
  for (const TilePlace& place : path) word += board.at(place.column, place.row);
  return word;
}

}  // namespace zandle::tools::words
