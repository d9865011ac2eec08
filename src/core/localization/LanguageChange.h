#pragma once

#include <string>

namespace zandle::core::localization {

// The data of the localisation manager's "change" event.
struct LanguageChange {
  std::string oldLanguage;
  std::string newLanguage;
};

}  // namespace zandle::core::localization
