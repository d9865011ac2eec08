/*
 * Supplies the lookup keys for translated texts, grouped by the screen that shows them, and one
 * marker word that is not a key. Many keys are complete as they stand, while the goal and
 * achievement keys come in pieces that the caller joins around a number. The values have to match
 * the keys in the translation data exactly, so a constant can be renamed freely but its value
 * cannot change alone.
 */
#pragma once

namespace zandle::setting {

// The keys of the localisation texts that the screens show, and the word that stands for a bomb.
class TextConstants {
 public:
  // The asterisks keep this marker apart from the same four letters spelt as an ordinary word.
  static constexpr const char* BOMB_WORD = "*BOMB*";

  // Goals screen; a goal's text is the prefix, its line count (1 to 10) and the postfix.
  static constexpr const char* GOALS_PANEL_TITLE = "goals_goal_title";
  static constexpr const char* GOALS_PANEL_BEGIN_BUTTON = "goals_begin_button";
  // Neither piece needs a separator added: the number follows the prefix directly and the postfix
  // brings its own underscore. A goal of 3 lines gives "goals_goal3_descr". The panel title
  // "goals_goal_title" shares the prefix but cannot clash, as it has no number there.
  static constexpr const char* GOAL_DESCR_PREFIX = "goals_goal";
  static constexpr const char* GOAL_DESCR_POSTFIX = "_descr";

  // Level-end screen.
  static constexpr const char* LEVELEND_TITLE_SUCCESS = "levelEnd_title_success";
  // The title depends on how the level ended, so the screen has to choose between this key and the
  // one above.
  static constexpr const char* LEVELEND_TITLE_FAILED = "levelEnd_title_failed";
  static constexpr const char* LEVELEND_SCORE = "levelEnd_score";
  static constexpr const char* LEVELEND_LEVEL_SCORE = "levelEnd_level_score";
  static constexpr const char* LEVELEND_HIGHEST_LEVEL = "levelEnd_highest_level";
  static constexpr const char* LEVELEND_BESTWORD = "levelEnd_best_word";
  static constexpr const char* LEVELEND_BESTWORD_SCORE = "levelEnd_best_word_score";
  static constexpr const char* LEVELEND_LINES_CLEARED = "levelEnd_lines_cleared";
  static constexpr const char* LEVELEND_CONTINUE_BUTTON = "levelEnd_continue_button";
  // A separate text from "levelEnd_score" and "levelEnd_level_score" above; the three keys are
  // close in spelling and easy to mix up.
  static constexpr const char* LEVELEND_GAME_SCORE = "levelEnd_game_score";
  static constexpr const char* LEVELEND_COLUMNS_CLEARED = "levelEnd_columns_cleared";

  // In-game screen and the bomb charge indicator.
  static constexpr const char* GAME_GAME_TIMER_TITLE = "game_game_timer_title";
  static constexpr const char* GAME_GAME_SCORE_TITLE = "game_game_score_title";
  static constexpr const char* GAME_GAME_LEVELNUMBER_TITLE = "game_game_levelnumber_title";
  static constexpr const char* GAME_GOAL_PANE_TITLE = "game_goal_pane_title";
  static constexpr const char* GAME_GOAL_PANE_LINES_COUNT = "game_goal_pane_lines_count";
  static constexpr const char* GAME_GOAL_COMPLETED = "game_goal_completed";
  static constexpr const char* GAME_GAME_BONUS_TITLE = "game_game_bonus_title";
  static constexpr const char* GAME_WORD_SCORE_TITLE = "game_word_score_title";

  // Statistics screen.
  static constexpr const char* STAT_TITLE = "stat_title";
  static constexpr const char* STAT_SUBTITLE = "stat_subtitle";
  // These keys resemble the stored statistics but are not interchangeable with them: the text key
  // is "stat_best_score", the store's key "stat.bestScore".
  static constexpr const char* STAT_BEST_SCORE = "stat_best_score";
  static constexpr const char* STAT_HIGHEST_LEVEL = "stat_highest_level";
  static constexpr const char* STAT_BEST_LEVEL = "stat_best_level";
  static constexpr const char* STAT_BEST_WORD = "stat_best_word";
  static constexpr const char* STAT_BEST_WORD_SCORE = "stat_best_word_score";
  static constexpr const char* STAT_FULL_CLEARS = "stat_full_clears";
  static constexpr const char* STAT_BACK_BUTTON = "stat_back_button";

  // Intro screen.
  static constexpr const char* INTRO_PLAY_BUTTON = "intro_play_button";
  static constexpr const char* INTRO_DESCRIPTION = "intro_description";
  static constexpr const char* INTRO_TITLE = "intro_title";

  // Popups.
  static constexpr const char* DOUBLESCORE_TITLE = "doublescore_title";
  static constexpr const char* DOUBLESCORE_DESCRIPTION = "doublescore_description";
  static constexpr const char* DOUBLESCORE_CONTINUE_BUTTON = "doublescore_continue_button";
  static constexpr const char* INGAMEMENU_TITLE = "ingamemenu_title";
  // The key says "resume" where the constant says CONTINUE, so search the translations for the
  // value and not for the constant's name.
  static constexpr const char* INGAMEMENU_CONTINUE_BUTTON = "ingamemenu_resume_button";
  static constexpr const char* EXIT_CONFIRM_TITLE = "exit_confirm_title";
  static constexpr const char* EXIT_CONFIRM_TEXT = "exit_confirm_text";
  static constexpr const char* EXIT_CONFIRM_YES_BUTTON = "exit_confirm_yes_button";
  static constexpr const char* EXIT_CONFIRM_NO_BUTTON = "exit_confirm_no_button";
  // The capitals inside these four values are part of the keys, unlike the lower-case words joined
  // by underscores in the exit confirmation's keys.
  static constexpr const char* LOAD_UNFINISHED_SESSION_TITLE = "loadUnfinishedSession_title";
  static constexpr const char* LOAD_UNFINISHED_SESSION_TEXT = "loadUnfinishedSession_text";
  static constexpr const char* LOAD_UNFINISHED_SESSION_YES_BUTTON = "loadUnfinishedSession_yes_button";
  static constexpr const char* LOAD_UNFINISHED_SESSION_NO_BUTTON = "loadUnfinishedSession_no_button";
  static constexpr const char* ACHIEVEMENTS_PANEL_TITLE = "achievements_panel_title";
  // An achievement's keys: the prefix, its id (1 to 25) and one of the postfixes.
  static constexpr const char* ACHIEVEMENTS_VIEW_PREFIX = "achievements_";
  // This prefix ends in an underscore, unlike the goal prefix, so the id sits between two: id 7
  // gives "achievements_7_title" and "achievements_7_description".
  static constexpr const char* ACHIEVEMENTS_VIEW_TITLE_POSTFIX = "_title";
  static constexpr const char* ACHIEVEMENTS_VIEW_DESCRIPTION_POSTFIX = "_description";
  static constexpr const char* AD_MEDIABRIX_LOADING_TEXT = "ad_mediabdrix_loading_text";
};

}  // namespace zandle::setting
