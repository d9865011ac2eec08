/*
 * Turns a raw dictionary into the sorted word list in two steps. filter() first expands the
 * blocklist into a set, then checks dictionary lines against it and orders what is left; text()
 * joins the result for writing.
 */
#include "baker/WordListBaker.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace zandle::tools {

namespace {

bool isPlainWord(const std::string& word) {
  return word.size() >= WordListBaker::MIN_LENGTH && word.size() <= WordListBaker::MAX_LENGTH &&
         std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::set<std::string> blockedForms(const std::string& blocklist) {
  // Each blocked line is stored with every ending, so "jump" also blocks "jumps", "jumped" and
  // "jumping".
  static const char* const suffixes[] = {"", "s", "es", "ed", "ing", "er", "ers", "y"};
  std::set<std::string> blocked;
  std::istringstream lines(blocklist);
  std::string line;
  while (std::getline(lines, line)) {
    line.erase(std::remove_if(line.begin(), line.end(), [](char c) { return c == '\r' || c == ' '; }), line.end());
    if (line.empty() || line[0] == '#') {
      continue;
    }
    for (const char* suffix : suffixes) {
      blocked.insert(line + suffix);
    }
  }
  return blocked;
}

}  // namespace

std::vector<std::string> WordListBaker::filter(const std::string& dictionary, const std::string& blocklist) {
  std::set<std::string> blocked = blockedForms(blocklist);
  std::set<std::string> unique;
  std::istringstream lines(dictionary);
  std::string word;
  while (std::getline(lines, word)) {
    // getline() leaves the carriage return of a CRLF line, and isPlainWord() would then reject the
    // word.
    if (!word.empty() && word.back() == '\r') {
      word.pop_back();
    }
    // Capitalised entries are names and places; the tiles carry only a-z.
    if (isPlainWord(word) && !blocked.contains(word)) {
      unique.insert(word);
    }
  }
  std::vector<std::string> words(unique.begin(), unique.end());
  // The set is already alphabetical and removes duplicates; a stable sort by length keeps that
  // order among equals, so "cat", "dog" come before "apple".
  std::stable_sort(words.begin(), words.end(),
                   [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
  return words;
}

std::string WordListBaker::text(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& word : words) {
    out += word;
    out += "\r\n";
  }
  return out;
}

}  // namespace zandle::tools
