#pragma once

#include "setting/TextureSet.h"

namespace zandle::game {

// Sizes, speeds and codes shared by tiles, the board and their views.
class TileConstants {
 public:
  // One grid cell's side in the tile layer's units.
  static int TILE_SIZE() { return BASE_TILE_SIZE * texturesSetIndex(); }
  static int texturesSetIndex() { return setting::TextureSet::index(); }

  // Per logic step, whatever its length and the texture set: a slide moves this many units...
  static constexpr double TILE_MOVEMENT_VELOCITY = 15;
  // ...and a fall's speed (units per step) grows by this times the step's milliseconds.
  static constexpr double TILE_MOVEMENT_ACCELERATION = 0.07;

  static constexpr const char* TILE_WILDCARD_SYMBOL = "*";

  // The arrow from a chosen tile toward the next, as the hour on a clock face (12 is up, toward row 0).
  static constexpr int ARROW_POSITION_UNKNOWN = 0;
  static constexpr int ARROW_POSITION_N = 12;
  static constexpr int ARROW_POSITION_NE = 1;
  static constexpr int ARROW_POSITION_E = 3;
  static constexpr int ARROW_POSITION_SE = 5;
  static constexpr int ARROW_POSITION_S = 6;
  static constexpr int ARROW_POSITION_SW = 7;
  static constexpr int ARROW_POSITION_W = 9;
  static constexpr int ARROW_POSITION_NW = 11;

 private:
  static constexpr int BASE_TILE_SIZE = 63;
};

}  // namespace zandle::game
