/*
 * Looks up a key through the localisation manager and turns both a missing manager and a thrown
 * exception into no text, logging only the exception.
 */
#include "game/GameTexts.h"

#include <exception>

#include "core/common/ErrorLog.h"

namespace zandle::game {

std::optional<std::string> GameTexts::getString(const std::string& key) {
  if (!localization_) return std::nullopt;
  try {
    return localization_->getString(key);
  } catch (const std::exception& error) {
    core::ErrorLog::add("No text for \"" + key + "\": " + error.what());
    return std::nullopt;
  }
}

}  // namespace zandle::game
