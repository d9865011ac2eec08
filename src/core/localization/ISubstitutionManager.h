#pragma once

#include <string>

namespace zandle::core::localization {

// Replaces placeholders (a tag between two separators) in a text by defined values.
class ISubstitutionManager {
 public:
  virtual ~ISubstitutionManager() = default;
  virtual void defineSubstitution(const std::string& tag, const std::string& replacement) = 0;
  virtual std::string process(const std::string& text) const = 0;
  virtual const std::string& replacementSeparator() const = 0;
  virtual void setReplacementSeparator(const std::string& value) = 0;
  virtual void destroy() = 0;
};

}  // namespace zandle::core::localization
