#pragma once

#include <memory>

#include "core/game/IGameObject.h"
#include "display/Sprite.h"
#include "game/IRestorableObject.h"
#include "game/gameplay/board/BoardPoint.h"
#include "game/gameplay/board/IBoardViewController.h"
#include "game/gameplay/tile/ITile.h"
#include "game/gameplay/tile/ITileView.h"

namespace zandle::game {

// What the board asks of its picture: the tile layer, the match and empty-line animations, the column
// flags and the view's share of the unfinished game.
class IBoardView : public core::game::IRenderarbleObject, public IRestorableObject {
 public:
  // Puts the view on top of the root, leaving any other parent.
  virtual void attachToRoot(const std::shared_ptr<display::Sprite>& root) = 0;
  virtual void registerTileView(const std::shared_ptr<ITileView>& tileView) = 0;
  virtual void unregisterTileView(const std::shared_ptr<ITileView>& tileView) = 0;
  // Held weakly: the board owns its view.
  virtual void setController(std::weak_ptr<IBoardViewController> controller) = 0;
  // The view's own position within its parent.
  virtual BoardPoint getTilesOrigin() = 0;
  // Where the tile layer lies within the view: tile cells are counted from there.
  virtual BoardPoint getTileLayerPosition() const = 0;
  virtual void prepareTileForMatchAnimation(const std::shared_ptr<ITile>& tile) = 0;
  // Sends "event.gameplay.tilesMatchAnimation.completed" 0.3 s later.
  virtual void startMatchAnimation() = 0;
  virtual void startEmptyRowAnimation(int row) = 0;
  // Also sets the column's flag.
  virtual void startEmptyColumnAnimation(int column) = 0;
  virtual void reset() = 0;
  virtual void updateBackgroundPicture(int levelNumber) = 0;
  // The lowest and the highest column not yet animated as empty; -1 when all are.
  virtual int getFirstNonEmptyColumnIndex() const = 0;
  virtual int getLastNonEmptyColumnIndex() const = 0;
  // The fingers down on the view as the runtime reports them, one that is just beginning included. The
  // board tells a second finger from a touch whose end it never heard by it.
  virtual int getTouchesDownCount() const = 0;
};

}  // namespace zandle::game
