#pragma once

#include <optional>
#include <string>

#include "core/IService.h"
#include "platform/EventDispatcher.h"

namespace zandle::core::localization {

// Texts by key, loaded from the locale files. Sends "complete" once its texts have loaded.
class ILocalizationManager : public platform::EventDispatcher, public virtual core::IService {
 public:
  static constexpr const char* QUALIFIED_NAME = "zandle.core.localization.ILocalizationManager";

  virtual void init() = 0;
  // Adds the entries of a locale document under the locale; throws std::invalid_argument when the
  // document is not XML or the locale is malformed.
  virtual void addXMLLanguageData(const std::string& xml, const std::string& langCode) = 0;
  // The key's text in `lang` (empty: the current locale), else its "en-US" text, else nothing. A null
  // key is looked up as "_null_". Throws UninitializedError before the texts have loaded.
  virtual std::optional<std::string> getString(const std::optional<std::string>& id, const std::string& lang = "",
                                               bool doSubstitutions = false) = 0;
  virtual void defineSubstitution(const std::string& tag, const std::string& replacement) = 0;
  virtual const std::string& currentLanguage() const = 0;
  virtual void setCurrentLanguage(const std::string& value) = 0;
  virtual const std::string& replacementSeparator() const = 0;
  virtual void setReplacementSeparator(const std::string& value) = 0;
  virtual bool initialized() const = 0;
  virtual void setInitialized(bool value) = 0;
  virtual void destroy() = 0;
};

}  // namespace zandle::core::localization
