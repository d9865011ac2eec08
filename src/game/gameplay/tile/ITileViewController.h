#pragma once

namespace zandle::game {

// Told by a tile's view when a touch begins on the tile and when that touch ends.
class ITileViewController {
 public:
  virtual ~ITileViewController() = default;

  virtual void onTapBegin() = 0;
  virtual void onTapEnd() = 0;
};

}  // namespace zandle::game
