#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/app/preloader/ApplicationPreloadManager.h"

namespace zandle::app {

// The game's preload manager: the core loading screen, and before "complete" a check that the game
// has every file it needs, raising `PreloadError` with every missing one named otherwise.
class ZandlePreloaderManager : public core::app::preloader::ApplicationPreloadManager {
 public:
  static constexpr const char* SETTINGS_PATH = "assets/config/settings.xml";
  static constexpr const char* WORDS_PATH = "assets/config/words.txt";
  static constexpr const char* WORDS_ARCHIVE_PATH = "assets/config/words.zip";

  static std::shared_ptr<ZandlePreloaderManager> create(core::IApplicationContext* context,
                                                        core::app::preloader::PreloaderActions actions = {});
  using ApplicationPreloadManager::ApplicationPreloadManager;

  // What the game would miss, in the order checked: the settings, the word list, the atlases, the fonts.
  std::vector<std::string> missingFiles() const;

 protected:
  void completePreloaderActions() override;
};

}  // namespace zandle::app
