/*
 * Swaps placeholders such as %name% in a text for their defined replacements. Definitions go into
 * a map keyed by the bare tag, and process looks up each distinct placeholder there after
 * stripping the separators. A placeholder without a definition stays in the text as written. The
 * tags are stored without the separator, so a changed separator leaves them usable.
 */
#include "core/localization/SubstitutionManager.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace zandle::core::localization {
namespace {

bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Counts the starts of runs: "user_1" gives 1, "user-1" gives 2 and an empty text 0.
std::size_t wordRuns(const std::string& text) {
  std::size_t runs = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (isWordChar(text[i]) && (i == 0 || !isWordChar(text[i - 1]))) ++runs;
  return runs;
}

void replaceAll(std::string& text, const std::string& what, const std::string& with) {
  // An empty search text would match at the same place forever.
  if (what.empty()) return;
  std::string result;
  std::size_t from = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, from)) {
    result.append(text, from, at - from);
    result += with;
    // The search goes on in the source text, so a replacement that contains the searched text
    // isn't expanded again.
    from = at + what.size();
  }
  result.append(text, from, std::string::npos);
  text = std::move(result);
}

}  // namespace

void SubstitutionManager::defineSubstitution(const std::string& tag, const std::string& replacement) {
  if (wordRuns(tag) != 1) throw std::invalid_argument("SubstitutionManager: bad tag value: " + tag);
  substitutions_[tag] = replacement;
}

std::vector<std::string> SubstitutionManager::findPlaceholders(const std::string& text) const {
  std::vector<std::string> found;
  const std::size_t sep = separator_.size();
  std::size_t at = 0;
  while (at < text.size()) {
    if (text.compare(at, sep, separator_) == 0) {
      const std::size_t word = at + sep;
      std::size_t run = 0;
      while (word + run < text.size() && isWordChar(text[word + run])) ++run;
      // The longest run that the separator closes, as a greedy pattern would find it.
      std::size_t length = run;
      while (length > 0 && text.compare(word + length, sep, separator_) != 0) --length;
      if (length > 0) {
        found.push_back(text.substr(at, sep + length + sep));
        // The closing separator can't open the next placeholder: "%a%b%" yields only "%a%".
        at = word + length + sep;
        continue;
      }
    }
    ++at;
  }
  return found;
}

std::string SubstitutionManager::process(const std::string& text) const {
  const auto placeholders = findPlaceholders(text);
  if (placeholders.empty()) return text;
  std::vector<std::string> distinct;
  for (const auto& p : placeholders)
    if (std::find(distinct.begin(), distinct.end(), p) == distinct.end()) distinct.push_back(p);
  std::string result = text;
  const std::size_t sep = separator_.size();
  // Works on the running result, so a replacement holding a later placeholder of the list has that
  // one filled in too.
  for (const auto& placeholder : distinct) {
    const auto defined = substitutions_.find(placeholder.substr(sep, placeholder.size() - 2 * sep));
    if (defined != substitutions_.end()) replaceAll(result, placeholder, defined->second);
  }
  return result;
}

}  // namespace zandle::core::localization
