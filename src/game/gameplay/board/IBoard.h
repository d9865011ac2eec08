#pragma once

#include <memory>
#include <string>

#include "core/game/IGameObject.h"
#include "game/gameplay/board/IBoardGenerator.h"
#include "game/gameplay/board/IBoardView.h"
#include "game/gameplay/board/IWordValidator.h"
#include "game/gameplay/powerup/IPowerup.h"
#include "game/gameplay/tile/ITile.h"

namespace zandle::game {

// The playing field as the controller and the screens see it.
class IBoard : public core::game::IGameObject {
 public:
  // Deals a new board for the level; the game score is kept unless `resetScore`.
  virtual void init(int levelNumber, bool resetScore) = 0;
  virtual int rowsCount() const = 0;
  virtual int columnsCount() const = 0;
  virtual int tileSize() const = 0;
  virtual std::shared_ptr<IBoardGenerator> boardGenerator() const = 0;
  virtual void setBoardGenerator(std::shared_ptr<IBoardGenerator> generator) = 0;
  virtual std::shared_ptr<IWordValidator> wordValidator() const = 0;
  virtual void setWordValidator(std::shared_ptr<IWordValidator> validator) = 0;
  virtual int getEmptyRowsCount() const = 0;
  virtual int getEmptyColumnsCount() const = 0;
  virtual std::shared_ptr<ITile> getTile(int column, int row) const = 0;
  virtual std::string getSelectedString() const = 0;
  virtual bool paused() const = 0;
  virtual void setPaused(bool value) = 0;
  virtual std::shared_ptr<IBoardView> view() const = 0;
  virtual int gameScore() const = 0;
  virtual int levelScore() const = 0;
  virtual int bestWordScore() const = 0;
  virtual std::string bestWord() const = 0;
  virtual int levelNumber() const = 0;
  virtual std::shared_ptr<ITile> getTileMarkedByPowerup() const = 0;
  // A drag position relative to the board's root container.
  virtual void markTileByPowerup(int x, int y, PowerupKind kind) = 0;
  virtual void clearPowerupMark() = 0;
  virtual void applyPowerupToMarkedTile(PowerupKind kind) = 0;
  // True exactly when `applyPowerupToMarkedTile` would apply a power-up now: a tile is marked, the board
  // is not paused, nothing moves and no wipe is pending. Ask before taking a power-up from the stock.
  virtual bool isPowerupInputAccepted() const = 0;

  // False when the last restore found a save it could not make consistent and left the board as it was.
  virtual bool lastRestoreAccepted() const = 0;
};

}  // namespace zandle::game
