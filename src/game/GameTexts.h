#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/localization/ILocalizationManager.h"
#include "game/IGameTexts.h"

namespace zandle::game {

// The game's texts from the localisation service in its current locale.
class GameTexts : public IGameTexts {
 public:
  explicit GameTexts(std::shared_ptr<core::localization::ILocalizationManager> localization)
      : localization_(std::move(localization)) {}

  // None for an unknown key, and none while the texts have not loaded.
  std::optional<std::string> getString(const std::string& key) override;

 private:
  std::shared_ptr<core::localization::ILocalizationManager> localization_;
};

}  // namespace zandle::game
