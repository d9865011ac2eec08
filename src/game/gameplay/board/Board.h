#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/crypto/utils/EncryptedInt.h"
#include "core/eventbus/ITovEventBus.h"
#include "core/eventbus/Subscriptions.h"
#include "core/storage/IStorageManager.h"
#include "game/gameplay/board/IBoard.h"
#include "game/gameplay/board/IBoardView.h"
#include "game/gameplay/board/IBoardViewController.h"
#include "game/gameplay/board/IScoreCalculator.h"
#include "game/gameplay/board/ITileViewFactory.h"
#include "game/gameplay/tile/ITileMotionController.h"
#include "setting/GameSettings.h"

namespace zandle::game {

// The model of the playing field: a 10 by 10 grid of letter tiles, each column's tiles packed at the
// bottom, the word being chosen, the scores, the cleared-line counters and the power-up mark.
//
// Word input (tile touches, board-view steps and the bomb) is refused while paused, while tiles move,
// and from a submission until its fall has settled, so no touch can reach wiped or moving tiles.
//
// One finger at a time: a touch that begins while another is down is left out with its end. A touch
// whose end never arrives does not hold the board: pausing ends the touch in progress, and a new touch
// while no other finger is down ends a stale one first.
class Board : public IBoard, public IBoardViewController, public std::enable_shared_from_this<Board> {
 public:
  static constexpr int ROWS_COUNT = 10;
  static constexpr int COLUMNS_COUNT = 10;

  struct Services {
    std::shared_ptr<IBoardGenerator> boardGenerator;
    std::shared_ptr<IWordValidator> wordValidator;
    std::shared_ptr<IScoreCalculator> scoreCalculator;
    std::shared_ptr<ITileMotionController> tileMotionController;
    std::string locale;
    std::shared_ptr<ITileViewFactory> tileViewFactory;
    std::shared_ptr<core::storage::IStorageManager> storageManager;
    std::shared_ptr<core::eventbus::ITovEventBus> eventBus;
    std::shared_ptr<const setting::GameSettings> gameSettings;
    std::shared_ptr<IBoardView> view;
  };

  // Made through `create`, which registers the board's listeners and makes it its view's controller.
  static std::shared_ptr<Board> create(Services services);
  ~Board() override;
  Board(const Board&) = delete;
  Board& operator=(const Board&) = delete;

  void updateLogic(double dT) override;
  void render(double phase) override;
  void destroy() override;

  void init(int levelNumber, bool resetScore) override;
  int rowsCount() const override { return ROWS_COUNT; }
  int columnsCount() const override { return COLUMNS_COUNT; }
  int tileSize() const override;
  std::shared_ptr<IBoardGenerator> boardGenerator() const override { return s_.boardGenerator; }
  void setBoardGenerator(std::shared_ptr<IBoardGenerator> generator) override;
  std::shared_ptr<IWordValidator> wordValidator() const override { return s_.wordValidator; }
  void setWordValidator(std::shared_ptr<IWordValidator> validator) override;
  int getEmptyRowsCount() const override;
  int getEmptyColumnsCount() const override { return leftEmptyColumns_ + rightEmptyColumns_; }
  std::shared_ptr<ITile> getTile(int column, int row) const override;
  std::string getSelectedString() const override;
  bool paused() const override { return paused_; }
  void setPaused(bool value) override;
  std::shared_ptr<IBoardView> view() const override { return s_.view; }
  int gameScore() const override { return gameScore_.value(); }
  int levelScore() const override { return levelScore_.value(); }
  int bestWordScore() const override { return bestWordScore_; }
  std::string bestWord() const override { return bestWord_.value_or(""); }
  int levelNumber() const override { return currentLevel_; }
  std::shared_ptr<ITile> getTileMarkedByPowerup() const override { return markedTile_; }
  void markTileByPowerup(int x, int y, PowerupKind kind) override;
  void clearPowerupMark() override;
  void applyPowerupToMarkedTile(PowerupKind kind) override;
  bool isPowerupInputAccepted() const override;
  bool lastRestoreAccepted() const override { return lastRestoreAccepted_; }

  void onTapMove(int x, int y) override;
  void onTapStart(int x, int y) override;
  void onTapFinish(int x, int y) override;

  // The cleared-line counters: empty top rows, and empty columns at the left and right edges.
  int topEmptyRowsCount() const { return topEmptyRows_; }
  int leftEmptyColumnsCount() const { return leftEmptyColumns_; }
  int rightEmptyColumnsCount() const { return rightEmptyColumns_; }
  bool areAllTilesCleared() const { return allTilesCleared_; }

 private:
  using Grid = std::array<std::array<std::shared_ptr<ITile>, ROWS_COUNT>, COLUMNS_COUNT>;
  explicit Board(Services services);
  void registerListeners();
  bool wordInputRefused() const;
  static bool inGrid(int column, int row);
  bool isOnBoard(const std::shared_ptr<ITile>& tile) const;
  bool columnIsEmpty(int column) const;

  // Dealing and restoring.
  void forgetTileReferences();
  void removeAllTiles();
  void placeNewTile(const std::string& letter, int column, int row);
  void restoreUnfinishedSession();
  void saveUnfinishedSession();

  // Touches and the word.
  void handleTileSelected(const std::shared_ptr<ITile>& tile);
  void handleTileUnselected(const std::shared_ptr<ITile>& tile);
  void handleTileStopSelection(const std::shared_ptr<ITile>& tile);
  bool isSecondTouch(const std::shared_ptr<ITile>& tile);
  bool touchInProgressIsStale() const;
  void endTouch();
  void selectTile(const std::shared_ptr<ITile>& tile);
  void unselectTile(const std::shared_ptr<ITile>& tile);
  void removeAllTilesFromSelectedStartedWith(const std::shared_ptr<ITile>& tile, int offset);
  void clearSelection();
  void announceWordChange();
  bool isSelectedWordValid() const;
  std::shared_ptr<ITile> tileUnderPoint(int x, int y) const;
  void collapseSelectedWord();
  void deleteSelectedTiles();

  // After a wipe.
  void handleMatchAnimationCompleted();
  void closeColumnsAndCountRows();
  void closeRightHalf(int gap);
  void closeLeftHalf(int gap);
  void moveTile(const std::shared_ptr<ITile>& tile, int column, int row);
  void countEdgeColumns();
  int startEmptyColumnAnimations();
  int clearedLinesTotal() const { return topEmptyRows_ + leftEmptyColumns_ + rightEmptyColumns_; }

  // Power-ups.
  void markTilesForDestroy(bool value);
  void sendBombReport(int sum);
  int areaSum() const;

  void addToScores(int points);

  Services s_;
  Grid grid_{};
  std::vector<std::shared_ptr<ITile>> selection_;
  std::vector<std::shared_ptr<ITile>> tilesToDestroy_;
  std::shared_ptr<ITile> focusedTile_;
  std::shared_ptr<ITile> markedTile_;

  bool paused_ = false;
  bool dragMode_ = false;
  bool selectionMode_ = false;
  int tilesSelectedByDragging_ = 0;
  // From a wipe until its fall has begun; the motion that follows keeps input refused after it.
  bool wipeInProgress_ = false;

  // From a touch's start on the board view to its end, whether or not the start was accepted.
  bool touchInProgress_ = false;
  // A restored board runs the closing and counting that a wipe pending at the save would have run, at
  // its first logic step, so that every part of the load has restored before it hears the events.
  bool closingPendingAfterRestore_ = false;
  // A second finger: touches that begin while another is in progress are left out with their ends.
  std::vector<std::shared_ptr<ITile>> secondTouchTiles_;
  int secondTouchStarts_ = 0;
  int secondTouchEndsToSkip_ = 0;

  int topEmptyRows_ = 0;
  int leftEmptyColumns_ = 0;
  int rightEmptyColumns_ = 0;
  // Masked in memory.
  core::crypto::EncryptedInt gameScore_;
  core::crypto::EncryptedInt levelScore_;
  int bestWordScore_ = 0;
  std::optional<std::string> bestWord_;
  int currentLevel_ = 0;
  bool allTilesCleared_ = false;
  bool lastRestoreAccepted_ = true;

  core::eventbus::Subscriptions subscriptions_;
};

}  // namespace zandle::game
