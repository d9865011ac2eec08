#pragma once

namespace zandle::game {

class ITile;

// Told when one of a tile's moves has ended.
class ITileController {
 public:
  virtual ~ITileController() = default;

  virtual void onTileMoveComplete(ITile& tile) = 0;
};

}  // namespace zandle::game
