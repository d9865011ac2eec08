/*
 * Holds the compile-time string keys by which a panel closes its own page or looks up another one,
 * so no instance of the struct is needed.
 */
#pragma once

namespace zandle::ui::panel {

// The page names under which the screens are registered, opened, closed and found.
struct PanelNames {
  // The level-end popup looks up this page and casts what it finds to GamePanel, so the name must
  // stay with that class.
  static constexpr const char* PANEL_GAME = "GameplayPage";
  // Also sent as the page view when the intro opens, so a new value changes what is reported.
  static constexpr const char* PANEL_INTRO = "IntroPage";
  static constexpr const char* PANEL_GOALS = "GoalsPage";
  static constexpr const char* PANEL_EXITCONFIRMATION = "ExitConfirmationPage";
  static constexpr const char* PANEL_LEVELEND = "LevelEndPage";
  static constexpr const char* PANEL_HELP = "HelpPage";
  static constexpr const char* PANEL_STAT = "StatisticsPage";
  static constexpr const char* PANEL_AD_COVER = "panel.adCover";
  static constexpr const char* PANEL_DOUBLESCORE = "DoubleScorePage";
  static constexpr const char* PANEL_INGAME_MENU = "InGameMenuPage";
  static constexpr const char* PANEL_ACHIEVEMENTS = "AchievementsPage";
  static constexpr const char* PANEL_LOADUNFINISHEDSESSION = "LoadUnfinishedSessionPage";
};

}  // namespace zandle::ui::panel
