#pragma once

#include <memory>
#include <string>

#include "game/gameplay/tile/ITileView.h"

namespace zandle::game {

// Makes the view of a new tile for its letter.
class ITileViewFactory {
 public:
  virtual ~ITileViewFactory() = default;

  virtual std::shared_ptr<ITileView> createTileView(const std::string& letter) = 0;
};

}  // namespace zandle::game
