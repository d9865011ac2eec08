/*
 * Fixes the achievement ids and the pieces of their store and text keys. AchievementManager loops
 * over the ids and also calculates with some of them, so their order and spacing matter as much as
 * their values. Because an id is part of a stored key, renumbering would attach earned marks to
 * other achievements.
 */
#pragma once

namespace zandle::game {

class AchievementConstants {
 public:
  // Upper end of the loop that builds the list from id 1; an id above it would not be loaded and
  // could not be completed.
  static constexpr int ACHIEVEMENTS_COUNT = 25;

  static constexpr int ID_SCORE_1000 = 1;
  static constexpr int ID_SCORE_2500 = 2;
  static constexpr int ID_SCORE_5000 = 3;
  static constexpr int ID_SCORE_10000 = 4;
  static constexpr int ID_SCORE_20000 = 5;
  static constexpr int ID_WORD_GAME = 6;
  static constexpr int ID_WORD_PIZZA = 7;
  static constexpr int ID_WORD_WINNER = 8;
  static constexpr int ID_WORD_APPLE = 9;
  static constexpr int ID_WORD_TIME = 10;
  static constexpr int ID_LEVEL_3 = 11;
  static constexpr int ID_LEVEL_5 = 12;
  static constexpr int ID_LEVEL_7 = 13;
  static constexpr int ID_LEVEL_10 = 14;
  static constexpr int ID_LEVEL_20 = 15;
  // Base for counting clears: the third gives 16 + 3 - 1 = 18, so these five must stay
  // consecutive.
  static constexpr int ID_LEVEL_CLEAR_ALL_TILES_1 = 16;
  static constexpr int ID_LEVEL_CLEAR_ALL_TILES_2 = 17;
  static constexpr int ID_LEVEL_CLEAR_ALL_TILES_3 = 18;
  static constexpr int ID_LEVEL_CLEAR_ALL_TILES_4 = 19;
  static constexpr int ID_LEVEL_CLEAR_ALL_TILES_5 = 20;
  // Base for word lengths: five letters give 21 + 5 - 3 = 23, so this run must stay consecutive
  // too.
  static constexpr int ID_WORD_3_LETTERS = 21;
  static constexpr int ID_WORD_4_LETTERS = 22;
  static constexpr int ID_WORD_5_LETTERS = 23;
  static constexpr int ID_WORD_6_LETTERS = 24;
  static constexpr int ID_WORD_7_LETTERS = 25;

  // The stored earned mark: "achievement_<id>"; the texts: "achievements_<id>_title" and "_description".
  static constexpr const char* STORE_KEY_PREFIX = "achievement_";
  static constexpr const char* TEXT_KEY_PREFIX = "achievements_";
  static constexpr const char* TEXT_KEY_TITLE = "_title";
  static constexpr const char* TEXT_KEY_DESCRIPTION = "_description";
};

}  // namespace zandle::game
