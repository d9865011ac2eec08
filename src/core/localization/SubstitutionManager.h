#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/localization/ISubstitutionManager.h"

namespace zandle::core::localization {

// A placeholder is the separator, one run of word characters (letters, digits, underscore) and the
// separator again. Both the separator and the replacements are taken literally, so any separator
// ("$", ".", "(") matches only itself.
class SubstitutionManager : public ISubstitutionManager {
 public:
  static constexpr const char* DEFAULT_SEPARATOR = "%";

  // Throws std::invalid_argument "SubstitutionManager: bad tag value: <tag>" unless the tag holds
  // exactly one run of word characters.
  void defineSubstitution(const std::string& tag, const std::string& replacement) override;
  std::string process(const std::string& text) const override;
  const std::string& replacementSeparator() const override { return separator_; }
  void setReplacementSeparator(const std::string& value) override { separator_ = value; }
  void destroy() override { substitutions_.clear(); }

 private:
  // The placeholders of the text, left to right, without overlaps.
  std::vector<std::string> findPlaceholders(const std::string& text) const;

  std::string separator_ = DEFAULT_SEPARATOR;
  std::unordered_map<std::string, std::string> substitutions_;
};

}  // namespace zandle::core::localization
