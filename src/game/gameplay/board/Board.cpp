/*
 * Runs the letter grid: turns touches into a chosen word, scores and wipes it, then lets the
 * remaining tiles fall and close up. After a wipe, control travels through events: the end of the
 * match animation empties the cells and starts the fall, and the end of a motion brings in
 * closeColumnsAndCountRows. The grid, the selection, the focused tile and the marked tile refer to
 * the same objects, so a deal or a restore must drop those references before it destroys the
 * tiles. Word input is refused while the board is paused, wiping or moving.
 */
#include "game/gameplay/board/Board.h"

#include <algorithm>
#include <cmath>

#include "game/gameplay/board/SavedBoard.h"
#include "game/gameplay/event/GameplayEvents.h"
#include "game/gameplay/event/Rectangle.h"
#include "game/gameplay/event/WordInfo.h"
#include "game/gameplay/powerup/IBombTilePowerup.h"
#include "game/gameplay/powerup/IWildcardTilePowerup.h"
#include "game/gameplay/tile/Tile.h"
#include "game/gameplay/tile/TileConstants.h"
#include "setting/StorageConstants.h"
#include "setting/TextConstants.h"

namespace zandle::game {

using core::eventbus::send;
using setting::StorageConstants;

namespace {

// The two halves meet between columns 4 and 5. Gaps close toward that middle, so emptied columns
// gather at the outer edges.
constexpr int LAST_LEFT_COLUMN = 4;
constexpr int FIRST_RIGHT_COLUMN = 5;
constexpr int HALF_WIDTH = 5;

// Restoring indexes the saved letters with the board's own loop bounds, so the two sizes must
// agree.
static_assert(SavedBoard::ROWS_COUNT == Board::ROWS_COUNT && SavedBoard::COLUMNS_COUNT == Board::COLUMNS_COUNT);

// Only the signs of the differences count, and rows grow downward: from column 3, row 4 to column
// 4, row 3 gives dc = 1 and dr = -1, which is NE. The same cell gives UNKNOWN.
int connectionCode(const ITile& from, const ITile& to) {
  const int dc = to.columnIndex() - from.columnIndex();
  const int dr = to.rowIndex() - from.rowIndex();
  if (dc > 0)
    return dr < 0    ? TileConstants::ARROW_POSITION_NE
           : dr == 0 ? TileConstants::ARROW_POSITION_E
                     : TileConstants::ARROW_POSITION_SE;
  if (dc < 0)
    return dr < 0    ? TileConstants::ARROW_POSITION_NW
           : dr == 0 ? TileConstants::ARROW_POSITION_W
                     : TileConstants::ARROW_POSITION_SW;
  if (dr > 0) return TileConstants::ARROW_POSITION_S;
  if (dr < 0) return TileConstants::ARROW_POSITION_N;
  return TileConstants::ARROW_POSITION_UNKNOWN;
}

}  // namespace

// weak_from_this yields a usable pointer only once a shared_ptr owns the board, so the listeners
// and the view's controller are set here and not in the constructor.
std::shared_ptr<Board> Board::create(Services services) {
  std::shared_ptr<Board> board(new Board(std::move(services)));
  board->registerListeners();
  if (board->s_.view) board->s_.view->setController(board->weak_from_this());
  return board;
}

Board::Board(Services services) : s_(std::move(services)) {}

Board::~Board() { destroy(); }

void Board::registerListeners() {
  // Each handler holds the board for its whole run: a listener further down may drop it.
  const std::weak_ptr<Board> self = weak_from_this();
  subscriptions_.setBus(s_.eventBus);
  subscriptions_.listen<TileSelected>(self, &Board::handleTileSelected);
  subscriptions_.listen<TileUnselected>(self, &Board::handleTileUnselected);
  subscriptions_.listen<TileStopSelection>(self, &Board::handleTileStopSelection);
  // Falls and sideways slides both end here. A slide therefore leads to another pass, which
  // announces the columns it emptied.
  subscriptions_.listen<TileMotionCompleted>(self, &Board::closeColumnsAndCountRows);
  subscriptions_.listen<TilesMatchAnimationCompleted>(self, &Board::handleMatchAnimationCompleted);
  subscriptions_.listen<TileForceSelectionToRemove>(self, &Board::clearSelection);
  subscriptions_.listen<LoadUnfinishedSessionState>(self, &Board::restoreUnfinishedSession);
  subscriptions_.listen<SaveUnfinishedSessionState>(self, &Board::saveUnfinishedSession);
}

void Board::destroy() { subscriptions_.clear(); }

int Board::tileSize() const { return TileConstants::TILE_SIZE(); }

void Board::setBoardGenerator(std::shared_ptr<IBoardGenerator> generator) { s_.boardGenerator = std::move(generator); }

void Board::setWordValidator(std::shared_ptr<IWordValidator> validator) { s_.wordValidator = std::move(validator); }

bool Board::inGrid(int column, int row) {
  return column >= 0 && column < COLUMNS_COUNT && row >= 0 && row < ROWS_COUNT;
}

// A null result means either an empty cell or a position outside the grid.
std::shared_ptr<ITile> Board::getTile(int column, int row) const {
  return inGrid(column, row) ? grid_[column][row] : nullptr;
}

// Compares the tile with what its cell holds now, so an event about a tile from an earlier deal is
// turned down even when a new tile stands in the same place.
bool Board::isOnBoard(const std::shared_ptr<ITile>& tile) const {
  return tile && inGrid(tile->columnIndex(), tile->rowIndex()) && grid_[tile->columnIndex()][tile->rowIndex()] == tile;
}

// A wiped tile still fills its cell until handleMatchAnimationCompleted resets it, so a column
// does not count as empty during the animation. The column must lie within the grid.
bool Board::columnIsEmpty(int column) const {
  return std::all_of(grid_[column].begin(), grid_[column].end(), [](const auto& tile) { return !tile; });
}

// Once the tiles have fallen, wholly empty rows lie at the top, which lets
// closeColumnsAndCountRows treat this count as the index of the first row still in use.
int Board::getEmptyRowsCount() const {
  int count = 0;
  for (int row = 0; row < ROWS_COUNT; ++row) {
    bool empty = true;
    for (int column = 0; column < COLUMNS_COUNT && empty; ++column) empty = !grid_[column][row];
    if (empty) ++count;
  }
  return count;
}

std::string Board::getSelectedString() const {
  std::string word;
  for (const auto& tile : selection_) word += tile->symbol();
  return word;
}

void Board::setPaused(bool value) {
  // The flag changes before the event goes out, so a listener that queries the board sees the new
  // state. The chosen letters survive a pause, since endTouch leaves the selection alone.
  paused_ = value;
  if (value) {
    // The screen that pauses the game may take the finger's end: the touch is over here.
    endTouch();
    send<GameplayPaused>(*s_.eventBus);
  } else {
    send<GameplayResumed>(*s_.eventBus);
  }
}

// The three states cover a whole turn: wipeInProgress_ holds from the submitted word to the end of
// its animation, and the motion controller answers for the fall and the slide that follow.
bool Board::wordInputRefused() const {
  return paused_ || wipeInProgress_ || s_.tileMotionController->isMovementInProgress();
}

void Board::updateLogic(double dT) {
  // Runs once, on the first update after a restore. If a wipe or a motion is already under way it
  // is skipped, because the end of that leads to the closing anyway.
  if (closingPendingAfterRestore_) {
    closingPendingAfterRestore_ = false;
    if (!wipeInProgress_ && !s_.tileMotionController->isMovementInProgress()) closeColumnsAndCountRows();
  }
  const int step = static_cast<int>(dT);
  for (int column = 0; column < COLUMNS_COUNT; ++column) {
    for (int row = 0; row < ROWS_COUNT; ++row) {
      // A copy: the tile's step may end a motion, and the closing then moves tiles in the grid.
      if (const std::shared_ptr<ITile> tile = grid_[column][row]) tile->updateLogic(step);
    }
  }
  // Wiped tiles are destroyed after the grid loop, so none is destroyed here from inside its own
  // updateLogic. The swap empties the queue first, so a tile queued during the destroying waits
  // for the next update.
  std::vector<std::shared_ptr<ITile>> wiped;
  wiped.swap(tilesToDestroy_);
  for (const auto& tile : wiped) tile->destroy();
}

void Board::render(double phase) {
  for (int column = 0; column < COLUMNS_COUNT; ++column) {
    for (int row = 0; row < ROWS_COUNT; ++row) {
      if (const std::shared_ptr<ITile> tile = grid_[column][row]) tile->render(phase);
    }
  }
}

// ---- Dealing and restoring ----

void Board::init(int levelNumber, bool resetScore) {
  // The selection first: it still refers to the tiles that are about to be destroyed.
  clearSelection();
  // Has to come before removeAllTiles, because it still calls the old tiles to take away their
  // focus, mark and selection.
  forgetTileReferences();
  removeAllTiles();
  s_.boardGenerator->reset();
  s_.view->reset();
  selectionMode_ = false;
  topEmptyRows_ = leftEmptyColumns_ = rightEmptyColumns_ = 0;
  // Without resetScore the game score carries over into the new level, while the level score and
  // the best word start afresh.
  if (resetScore) gameScore_.setValue(0);
  currentLevel_ = 0;
  levelScore_.setValue(0);
  bestWordScore_ = 0;
  bestWord_.reset();
  paused_ = false;
  dragMode_ = false;
  touchInProgress_ = false;
  allTilesCleared_ = false;
  // Listeners get this while the grid is still empty and currentLevel_ is 0; the level number and
  // the new tiles follow.
  send<GameScoreChanged>(*s_.eventBus, gameScore_.value());

  currentLevel_ = levelNumber;
  s_.view->updateBackgroundPicture(levelNumber);
  for (int column = 0; column < COLUMNS_COUNT; ++column) {
    for (int row = 0; row < ROWS_COUNT; ++row)
      placeNewTile(s_.boardGenerator->generateTileSymbol(column, row), column, row);
  }
}

// Sends no word event, unlike clearSelection, so a caller that wants the word display emptied must
// call that one first, as init does.
void Board::forgetTileReferences() {
  for (const auto& tile : selection_) tile->setSelected(false);
  selection_.clear();
  tilesSelectedByDragging_ = 0;
  if (focusedTile_) focusedTile_->onLostFocus();
  focusedTile_.reset();
  if (markedTile_) markedTile_->setMarkedByPowerup(false);
  markedTile_.reset();
  secondTouchTiles_.clear();
  secondTouchStarts_ = 0;
  secondTouchEndsToSkip_ = 0;
  // A motion or a wipe of the old tiles would never end on the new ones and would block input.
  s_.tileMotionController->reset();
  wipeInProgress_ = false;
  closingPendingAfterRestore_ = false;
}

void Board::removeAllTiles() {
  for (auto& column : grid_) {
    for (auto& cell : column) {
      if (!cell) continue;
      // The cell is emptied before the tile is taken down, so a lookup made meanwhile finds
      // nothing there, and the local pointer keeps the tile alive until destroy returns.
      const std::shared_ptr<ITile> tile = std::move(cell);
      cell.reset();
      if (tile->view()) s_.view->unregisterTileView(tile->view());
      tile->destroy();
    }
  }
}

// The cell must be empty beforehand: its old content is overwritten without being unregistered or
// destroyed. With a tile size of 60, column 3 and row 2 put the view at (180, 120).
void Board::placeNewTile(const std::string& letter, int column, int row) {
  const std::shared_ptr<Tile> tile = Tile::create(s_.eventBus, s_.tileViewFactory->createTileView(letter), letter);
  if (const auto& view = tile->view()) {
    s_.view->registerTileView(view);
    view->setX(column * TileConstants::TILE_SIZE());
    view->setY(row * TileConstants::TILE_SIZE());
  }
  tile->setController(s_.tileMotionController);
  tile->setColumnIndex(column);
  tile->setRowIndex(row);
  grid_[column][row] = tile;
}

void Board::saveUnfinishedSession() {
  core::storage::IStorageManager& store = *s_.storageManager;
  store.saveData(StorageConstants::KEY_BOARD_TOP_EMPTY_ROWS_COUNT, topEmptyRows_);
  store.saveData(StorageConstants::KEY_BOARD_RIGHT_EMPTY_COLUMNS_COUNT, rightEmptyColumns_);
  store.saveData(StorageConstants::KEY_BOARD_LEFT_EMPTY_COLUMNS_COUNT, leftEmptyColumns_);
  store.saveData(StorageConstants::KEY_BOARD_GAME_SCORE, gameScore_.value());
  store.saveData(StorageConstants::KEY_BOARD_LEVEL_SCORE, levelScore_.value());
  // A null stands for no best word yet.
  store.saveData(StorageConstants::KEY_BOARD_BEST_WORD, bestWord_ ? nlohmann::json(*bestWord_) : nlohmann::json());
  store.saveData(StorageConstants::KEY_BOARD_BEST_WORD_SCORE, bestWordScore_);
  store.saveData(StorageConstants::KEY_BOARD_CURRENT_LEVEL, currentLevel_);
  store.saveData(StorageConstants::KEY_BOARD_ARE_ALL_TILES_CLEARED, allTilesCleared_);
  for (int column = 0; column < COLUMNS_COUNT; ++column) {
    for (int row = 0; row < ROWS_COUNT; ++row) {
      const auto& tile = grid_[column][row];
      // A tile whose wipe is still being animated is written as an empty cell, since its points
      // are already in the scores. The restore then makes up for the closing that had not run.
      store.saveData(StorageConstants::tileAtKey(column, row),
                     tile && !tile->deleted() ? nlohmann::json(tile->symbol()) : nlohmann::json());
    }
  }
  s_.view->saveUnfinishedSessionData();
}

void Board::restoreUnfinishedSession() {
  // Only a stored false stops here; otherwise SavedBoard::read decides whether there is anything
  // to restore.
  if (s_.storageManager->loadData(StorageConstants::KEY_GAMEPLAYCONTROLLER_HAS_UNFINISHED_SESSION) == false) return;
  // The save is read as a whole before the board changes, so a refused one leaves the scores and
  // tiles as they were.
  const std::optional<SavedBoard> saved = SavedBoard::read(*s_.storageManager);
  lastRestoreAccepted_ = saved.has_value();
  if (!saved) return;

  gameScore_.setValue(saved->gameScore);
  currentLevel_ = saved->level;
  // For a completed level only the game score and the level number are taken over. The tiles and
  // the level score on the board stay untouched.
  if (saved->levelCompleted) return;

  topEmptyRows_ = saved->topEmptyRows;
  rightEmptyColumns_ = saved->rightEmptyColumns;
  leftEmptyColumns_ = saved->leftEmptyColumns;
  levelScore_.setValue(saved->levelScore);
  bestWord_ = saved->bestWord;
  bestWordScore_ = saved->bestWordScore;
  allTilesCleared_ = saved->allTilesCleared;
  // The selection, focus and mark refer to the tiles that are about to be destroyed.
  forgetTileReferences();
  removeAllTiles();
  for (int column = 0; column < COLUMNS_COUNT; ++column) {
    for (int row = 0; row < ROWS_COUNT; ++row) {
      if (const auto& letter = saved->letters[column][row]) placeNewTile(*letter, column, row);
    }
  }
  s_.view->loadUnfinishedSessionData();
  s_.view->updateBackgroundPicture(currentLevel_);
  // A save taken in the 0.3 s after a word holds its emptied cells, but the closing and counting of
  // that wipe never ran: run them as after any fall, once the whole load is done.
  closingPendingAfterRestore_ = true;
}

// ---- Touches and the word ----

bool Board::isSecondTouch(const std::shared_ptr<ITile>& tile) {
  // A touch that is still held makes this one a second finger; its tile is noted so that
  // handleTileStopSelection can recognise its end. This must run before onTapStart for the same
  // finger, because endTouch below would otherwise clear the touchInProgress_ set there.
  if (touchInProgress_ && !touchInProgressIsStale()) {
    secondTouchTiles_.push_back(tile);
    return true;
  }
  endTouch();
  return false;
}

bool Board::touchInProgressIsStale() const {
  // The new touch counts itself: with no other finger down, the one in progress has ended unheard.
  return s_.view->getTouchesDownCount() <= 1;
}

// Leaves the selection and tilesSelectedByDragging_ alone, so a word tapped letter by letter lives
// on between touches.
void Board::endTouch() {
  touchInProgress_ = false;
  dragMode_ = false;
  selectionMode_ = false;
  secondTouchTiles_.clear();
  secondTouchStarts_ = 0;
  secondTouchEndsToSkip_ = 0;
}

void Board::handleTileSelected(const std::shared_ptr<ITile>& tile) {
  if (!tile || isSecondTouch(tile)) return;
  if (wordInputRefused() || !isOnBoard(tile) || tile->deleted()) return;
  if (std::find(selection_.begin(), selection_.end(), tile) != selection_.end()) return;
  // With this set, onTapMove may add further tiles while the finger stays down.
  selectionMode_ = true;
  selectTile(tile);
}

void Board::handleTileUnselected(const std::shared_ptr<ITile>& tile) {
  if (!tile || isSecondTouch(tile)) return;
  if (wordInputRefused() || !isOnBoard(tile) || tile->deleted()) return;
  if (std::find(selection_.begin(), selection_.end(), tile) == selection_.end()) return;
  selectionMode_ = true;
  // Tapping the last letter again submits a tapped word: after three taps tilesSelectedByDragging_
  // is 0, less than 3, so a second tap on the third tile collapses a valid word. A word made
  // wholly by dragging is submitted by handleTileStopSelection instead.
  if (tilesSelectedByDragging_ < static_cast<int>(selection_.size()) && tile == selection_.back() &&
      isSelectedWordValid()) {
    collapseSelectedWord();
    tilesSelectedByDragging_ = 0;
    return;
  }
  unselectTile(tile);
}

void Board::handleTileStopSelection(const std::shared_ptr<ITile>& tile) {
  // The second finger's end is used up here, and the counter tells onTapFinish to pass over the
  // matching finish.
  const auto second = std::find(secondTouchTiles_.begin(), secondTouchTiles_.end(), tile);
  if (second != secondTouchTiles_.end()) {
    secondTouchTiles_.erase(second);
    ++secondTouchEndsToSkip_;
    return;
  }
  // The end of a touch that a pause or a newer touch has already ended.
  if (!touchInProgress_) return;
  // The end of a touch always ends selection mode, so no touch is left half open by a pause.
  selectionMode_ = false;
  if (wordInputRefused()) return;
  // The counts are equal only when the last change to the word came from a drag: a drag over four
  // tiles leaves 4 and 4, so lifting the finger submits a valid word. A single tap leaves 0 and 1,
  // and the letter waits for more.
  if (tilesSelectedByDragging_ == static_cast<int>(selection_.size()) && isSelectedWordValid()) collapseSelectedWord();
}

void Board::onTapStart(int, int) {
  if (touchInProgress_) {
    if (!touchInProgressIsStale()) {
      ++secondTouchStarts_;
      return;
    }
    endTouch();
  }
  // Set even when input is refused, so that the end of this touch is still recognised as its own.
  touchInProgress_ = true;
  // While a power-up marks a tile, moves must not build a word.
  if (wordInputRefused() || markedTile_) return;
  dragMode_ = true;
}

void Board::onTapFinish(int, int) {
  // A second finger's finish is paired off and leaves the first touch going: one that began on a
  // tile uses up a skip and a start, one that began elsewhere only a start. With no start left,
  // the finish closes the touch in progress.
  if (secondTouchEndsToSkip_ > 0) {
    --secondTouchEndsToSkip_;
    if (secondTouchStarts_ > 0) {
      --secondTouchStarts_;
      return;
    }
  } else if (secondTouchStarts_ > 0) {
    --secondTouchStarts_;
    return;
  }
  // Always: a drag mode left on would make the next tap on a far tile pass it over.
  touchInProgress_ = false;
  dragMode_ = false;
}

void Board::onTapMove(int x, int y) {
  if (wordInputRefused() || markedTile_) return;
  const std::shared_ptr<ITile> tile = tileUnderPoint(x, y);
  if (!tile || !selectionMode_ || tile == focusedTile_) return;
  // Dragging back over A in C-A-T takes out both A and T. The focus stays on T, so the next move
  // over A passes the check above and selects it again, giving C-A.
  if (tile->selected()) {
    removeAllTilesFromSelectedStartedWith(tile, 0);
  } else {
    selectTile(tile);
  }
  tilesSelectedByDragging_ = static_cast<int>(selection_.size());
}

std::shared_ptr<ITile> Board::tileUnderPoint(int x, int y) const {
  const int size = TileConstants::TILE_SIZE();
  const int column = x / size;
  const int row = y / size;
  if (!inGrid(column, row)) return nullptr;
  // Once a word has begun, the point must also lie near the tile's centre, which lets a diagonal
  // drag slip past the corners of the tiles beside it. With a tile size of 60, the point (65, 65)
  // is in cell (1, 1) but about 35.4 from its centre (90, 90), so a radius of 30 misses it.
  if (!selection_.empty()) {
    const double dx = x - (column * size + size / 2.0);
    const double dy = y - (row * size + size / 2.0);
    if (std::sqrt(dx * dx + dy * dy) > s_.gameSettings->tileHitRadius()) return nullptr;
  }
  const auto& tile = grid_[column][row];
  return tile && !tile->deleted() ? tile : nullptr;
}

void Board::selectTile(const std::shared_ptr<ITile>& tile) {
  // Focus moves even if the tile is then passed over as too far away, so onTapMove ignores further
  // moves across it until another tile takes the focus.
  if (focusedTile_ != tile) {
    if (focusedTile_) focusedTile_->onLostFocus();
    tile->onGetFocus();
    focusedTile_ = tile;
  }
  if (!selection_.empty()) {
    const ITile& last = *selection_.back();
    // Diagonal tiles are neighbours too: up to one column and one row away.
    const bool neighbour =
        std::abs(tile->columnIndex() - last.columnIndex()) <= 1 && std::abs(tile->rowIndex() - last.rowIndex()) <= 1;
    if (!neighbour) {
      // A drag passes over a tile it cannot connect to, whereas a tap on one gives up the old word
      // and starts a new one there.
      if (dragMode_) return;
      clearSelection();
    }
  }
  tile->setSelected(true);
  // Until push_back, the back of the selection is still the previous letter: it gets the arrow
  // toward the new tile and then loses its mark as the last one.
  if (!selection_.empty()) selection_.back()->setConnectionDirection(connectionCode(*selection_.back(), *tile));
  tile->setIsLastSelected(true);
  if (!selection_.empty()) selection_.back()->setIsLastSelected(false);
  selection_.push_back(tile);
  announceWordChange();
  send<TileSelectedAndApproved>(*s_.eventBus, tile);
}

void Board::unselectTile(const std::shared_ptr<ITile>& tile) {
  // A lone letter is removed outright, since the call below keeps the tapped tile and would leave
  // it selected.
  if (selection_.size() == 1) {
    const std::shared_ptr<ITile> only = selection_.front();
    selection_.clear();
    only->setSelected(false);
    only->setConnectionDirection(TileConstants::ARROW_POSITION_UNKNOWN);
  }
  // The offset of 1 keeps the tapped tile and drops what follows: tapping A in C-A-T-S leaves C-A.
  removeAllTilesFromSelectedStartedWith(tile, 1);
  if (!selection_.empty()) selection_.back()->setConnectionDirection(TileConstants::ARROW_POSITION_UNKNOWN);
  announceWordChange();
  send<TileUnselectedAndApproved>(*s_.eventBus, tile);
  if (focusedTile_) focusedTile_->onLostFocus();
  focusedTile_.reset();
  // The shortened word no longer counts as dragged, so lifting the finger does not submit it.
  tilesSelectedByDragging_ = 0;
}

// An offset of 0 removes the given tile and those after it; 1 spares the tile itself. A tile that
// is not selected removes nothing. No word event is sent from here, so that is left to the caller.
void Board::removeAllTilesFromSelectedStartedWith(const std::shared_ptr<ITile>& tile, int offset) {
  const auto found = std::find(selection_.begin(), selection_.end(), tile);
  if (found != selection_.end()) {
    const std::size_t from = static_cast<std::size_t>(found - selection_.begin()) + static_cast<std::size_t>(offset);
    for (std::size_t i = from; i < selection_.size(); ++i) {
      selection_[i]->setSelected(false);
      selection_[i]->setConnectionDirection(TileConstants::ARROW_POSITION_UNKNOWN);
    }
    if (from < selection_.size())
      selection_.erase(selection_.begin() + static_cast<std::ptrdiff_t>(from), selection_.end());
  }
  if (!selection_.empty()) selection_.back()->setIsLastSelected(true);
}

// The event goes out even if nothing was selected, carrying an empty word that is not valid and a
// score of 0. The list is emptied first, so calls made from setSelected already find no word.
void Board::clearSelection() {
  const std::vector<std::shared_ptr<ITile>> chosen = std::move(selection_);
  selection_.clear();
  for (const auto& tile : chosen) tile->setSelected(false);
  announceWordChange();
  tilesSelectedByDragging_ = 0;
}

// An empty selection is never valid, and the validator is not asked about it.
bool Board::isSelectedWordValid() const {
  return !selection_.empty() && s_.wordValidator->isWordValid(getSelectedString());
}

void Board::announceWordChange() {
  const std::string word = getSelectedString();
  const bool valid = isSelectedWordValid();
  // The score is worked out for a word that is not valid too; listeners have to look at the valid
  // flag that travels with it.
  const int score = word.empty() ? 0 : s_.scoreCalculator->getScoreForWord(word, s_.locale);
  // One more letter can change the validity of the whole word, so each chosen tile is told again.
  for (const auto& tile : selection_) {
    if (tile->view()) tile->view()->setIsInCorrectWord(valid);
  }
  send<WordScoreChanged>(*s_.eventBus, WordInfo(word, valid, score));
}

// The additions are done in double, so a large total does not overflow int before setValue
// receives it.
void Board::addToScores(int points) {
  // Wraps at 32 bits as the masked integer does.
  gameScore_.setValue(static_cast<double>(gameScore_.value()) + points);
  levelScore_.setValue(static_cast<double>(levelScore_.value()) + points);
}

// Does not check the word itself: both callers ask isSelectedWordValid first.
void Board::collapseSelectedWord() {
  const std::string word = getSelectedString();
  const int score = s_.scoreCalculator->getScoreForWord(word, s_.locale);
  addToScores(score);
  // On a tie the earlier word stays the best.
  if (score > bestWordScore_) {
    bestWord_ = word;
    bestWordScore_ = score;
  }
  send<GameScoreChanged>(*s_.eventBus, gameScore_.value());

  // The box spans the outer edges of the chosen tiles. Views at (60, 0) and (120, 60) with a tile
  // size of 60 give x = 60, y = 0, width = 120 + 60 - 60 = 120 and height = 60 + 60 - 0 = 120.
  Rectangle bounds;
  double right = 0;
  double bottom = 0;
  bool first = true;
  for (const auto& tile : selection_) {
    if (!tile->view()) continue;
    const double x = tile->view()->x();
    const double y = tile->view()->y();
    bounds.x = first ? x : std::min(bounds.x, x);
    bounds.y = first ? y : std::min(bounds.y, y);
    right = first ? x : std::max(right, x);
    bottom = first ? y : std::max(bottom, y);
    first = false;
  }
  bounds.width = right + TileConstants::TILE_SIZE() - bounds.x;
  bounds.height = bottom + TileConstants::TILE_SIZE() - bounds.y;
  // Sent before the wipe, while the chosen tiles are still selected and not yet marked deleted.
  send<WordCollapsed>(*s_.eventBus, bounds);
  deleteSelectedTiles();
}

// Wiped tiles are only flagged here and stay in their cells for the animation;
// handleMatchAnimationCompleted empties the cells. The count takes in cells that were empty before
// as well as those wiped now, so it reaches the grid's size exactly when nothing is left.
void Board::deleteSelectedTiles() {
  int cleared = 0;
  for (int column = COLUMNS_COUNT - 1; column >= 0; --column) {
    for (int row = 0; row < ROWS_COUNT; ++row) {
      const auto& tile = grid_[column][row];
      if (!tile) {
        ++cleared;
      } else if (tile->selected()) {
        s_.view->prepareTileForMatchAnimation(tile);
        tile->setDeleted(true);
        if (tile->view()) s_.view->unregisterTileView(tile->view());
        ++cleared;
      }
    }
  }
  // Must be set before the animation starts, since handleMatchAnimationCompleted ignores an end
  // that arrives without it.
  wipeInProgress_ = true;
  // The wipe's own closing covers whatever a restore left pending.
  closingPendingAfterRestore_ = false;
  // A submitted word ends the touch's choosing: the tapped tile is wiped and never sends its end, and a
  // drag that begins off the tiles after the fall must pick nothing up.
  selectionMode_ = false;
  dragMode_ = false;
  s_.view->startMatchAnimation();
  announceWordChange();
  if (cleared == COLUMNS_COUNT * ROWS_COUNT) {
    allTilesCleared_ = true;
    // Clearing the board adds the level score a second time: a game score of 1000 and a level
    // score of 300 become 1300 and 600.
    const double levelScore = levelScore_.value();
    gameScore_.setValue(gameScore_.value() + levelScore);
    levelScore_.setValue(levelScore * 2);
    send<AllTilesCleared>(*s_.eventBus);
  }
}

// ---- After a wipe: the fall, the closing of emptied columns and the counting of lines ----

void Board::handleMatchAnimationCompleted() {
  // Only the wipe that started the animation lets tiles fall; a board dealt meanwhile has nothing to do.
  if (!wipeInProgress_) return;
  // The grid is scanned completely before anything moves, so each fall is measured against the
  // same layout. With rows 4 and 6 of a column wiped, the tile in row 5 falls by 1 and the one in
  // row 3 by 2.
  std::vector<std::shared_ptr<ITile>> wiped;
  std::vector<std::pair<std::shared_ptr<ITile>, int>> falls;
  for (int column = 0; column < COLUMNS_COUNT; ++column) {
    for (int row = 0; row < ROWS_COUNT; ++row) {
      const auto& tile = grid_[column][row];
      if (!tile) continue;
      if (tile->deleted()) {
        wiped.push_back(tile);
        continue;
      }
      int below = 0;
      for (int under = row + 1; under < ROWS_COUNT; ++under) {
        if (!grid_[column][under] || grid_[column][under]->deleted()) ++below;
      }
      if (below > 0) falls.emplace_back(tile, below);
    }
  }
  clearSelection();
  for (const auto& tile : wiped) {
    grid_[tile->columnIndex()][tile->rowIndex()].reset();
    tilesToDestroy_.push_back(tile);
    // The mark must not stay on a wiped tile, or a power-up could still be applied to it.
    if (tile == markedTile_) clearPowerupMark();
    if (tile == focusedTile_) focusedTile_.reset();
  }
  // The scan ran downward, so going backwards moves the lowest tile of a column first, and each
  // tile lands in a cell already vacated.
  for (auto it = falls.rbegin(); it != falls.rend(); ++it) {
    const auto& [tile, rows] = *it;
    s_.tileMotionController->prepareTileMovementOnY(tile, rows * TileConstants::TILE_SIZE());
    moveTile(tile, tile->columnIndex(), tile->rowIndex() + rows);
  }
  wipeInProgress_ = false;
  // After a fall, the closing waits for the end of the motion. If only tiles with nothing above
  // them were wiped, no motion will end, so it runs at once.
  if (!falls.empty()) {
    s_.tileMotionController->startMove();
  } else if (!wiped.empty()) {
    closeColumnsAndCountRows();
  }
}

// Changes only the tile's place in the grid and its indices; callers prepare the visible movement
// separately. The old cell is cleared only if it still holds this tile, so one already taken by
// another is left alone.
void Board::moveTile(const std::shared_ptr<ITile>& tile, int column, int row) {
  auto& from = grid_[tile->columnIndex()][tile->rowIndex()];
  if (from == tile) from.reset();
  tile->setColumnIndex(column);
  tile->setRowIndex(row);
  grid_[column][row] = tile;
}

void Board::closeColumnsAndCountRows() {
  // Each half is searched from the middle outward, leaving out edge columns already counted. Those
  // stay empty for good and would otherwise be found as gaps on each pass.
  int leftGap = -1;
  for (int column = LAST_LEFT_COLUMN; column >= leftEmptyColumns_ && leftGap < 0; --column) {
    if (columnIsEmpty(column)) leftGap = column;
  }
  int rightGap = -1;
  for (int column = FIRST_RIGHT_COLUMN; column <= COLUMNS_COUNT - 1 - rightEmptyColumns_ && rightGap < 0; ++column) {
    if (columnIsEmpty(column)) rightGap = column;
  }
  if (leftGap < 0 && rightGap < 0) {
    countEdgeColumns();
    if (startEmptyColumnAnimations() > 0) send<EmptyColumnCreated>(*s_.eventBus, clearedLinesTotal());
  } else {
    if (rightGap >= 0) closeRightHalf(rightGap);
    if (leftGap >= 0) closeLeftHalf(leftGap);
    // Both halves are prepared first, so their tiles slide together.
    s_.tileMotionController->startMove();
    countEdgeColumns();
    // While tiles slide, the pass that follows their end announces the columns.
    if (!s_.tileMotionController->isMovementOnXInProgress() && startEmptyColumnAnimations() > 0) {
      send<EmptyColumnCreated>(*s_.eventBus, clearedLinesTotal());
    }
  }
  const int emptyRows = getEmptyRowsCount();
  // topEmptyRows_ remembers what was announced, so a repeated pass reports nothing twice. Going
  // from 1 to 3 empty rows animates rows 1 and 2 and sends a single event.
  if (emptyRows > topEmptyRows_) {
    for (int row = topEmptyRows_; row < emptyRows; ++row) s_.view->startEmptyRowAnimation(row);
    topEmptyRows_ = emptyRows;
    send<EmptyRowCreated>(*s_.eventBus, clearedLinesTotal());
  }
}

// Tiles move left by the number of gaps passed so far. With 9 as the last live column and gaps at
// 5 and 7, column 6 moves to 5, then 8 to 6 and 9 to 7, leaving 8 and 9 empty. Going left to right
// keeps each target column vacated.
void Board::closeRightHalf(int gap) {
  const int lastLive = COLUMNS_COUNT - 1 - rightEmptyColumns_;
  int shift = 1;
  int start = gap + 1;
  while (start <= lastLive) {
    int nextGap = -1;
    for (int column = start + 1; column <= lastLive && nextGap < 0; ++column) {
      if (columnIsEmpty(column)) nextGap = column;
    }
    const int end = nextGap < 0 ? lastLive : nextGap - 1;
    for (int column = start; column <= end; ++column) {
      for (int row = 0; row < ROWS_COUNT; ++row) {
        if (const std::shared_ptr<ITile> tile = grid_[column][row]) {
          moveTile(tile, column - shift, row);
          s_.tileMotionController->prepareTileMovementOnX(tile, -shift * TileConstants::TILE_SIZE());
        }
      }
    }
    if (nextGap < 0) break;
    start = nextGap + 1;
    ++shift;
  }
}

// The mirror image of closeRightHalf, where lastLive is the lowest index. With lastLive at 0 and
// gaps at 4 and 2, column 3 moves to 4, then 1 to 3 and 0 to 2, leaving 0 and 1 empty.
void Board::closeLeftHalf(int gap) {
  const int lastLive = leftEmptyColumns_;
  int shift = 1;
  int start = gap - 1;
  while (start >= lastLive) {
    int nextGap = -1;
    for (int column = start - 1; column >= lastLive && nextGap < 0; --column) {
      if (columnIsEmpty(column)) nextGap = column;
    }
    const int end = nextGap < 0 ? lastLive : nextGap + 1;
    for (int column = start; column >= end; --column) {
      for (int row = 0; row < ROWS_COUNT; ++row) {
        if (const std::shared_ptr<ITile> tile = grid_[column][row]) {
          moveTile(tile, column + shift, row);
          s_.tileMotionController->prepareTileMovementOnX(tile, shift * TileConstants::TILE_SIZE());
        }
      }
    }
    if (nextGap < 0) break;
    start = nextGap - 1;
    ++shift;
  }
}

void Board::countEdgeColumns() {
  // Every wholly empty column gathered at an edge counts, also two emptied side by side at once.
  int left = 0;
  while (left < HALF_WIDTH && columnIsEmpty(left)) ++left;
  int right = 0;
  while (right < HALF_WIDTH && columnIsEmpty(COLUMNS_COUNT - 1 - right)) ++right;
  // The counts never go down here, and HALF_WIDTH caps each side, so an entirely empty board gives
  // at most 5 and 5.
  leftEmptyColumns_ = std::max(leftEmptyColumns_, left);
  rightEmptyColumns_ = std::max(rightEmptyColumns_, right);
}

// Looks only between the first and last columns the view still reports as not empty. The result
// tells the caller whether there is anything to announce.
int Board::startEmptyColumnAnimations() {
  const int first = s_.view->getFirstNonEmptyColumnIndex();
  const int last = s_.view->getLastNonEmptyColumnIndex();
  if (first < 0 || last < 0) return 0;
  int started = 0;
  for (int column = std::max(first, 0); column <= std::min(last, COLUMNS_COUNT - 1); ++column) {
    if (columnIsEmpty(column)) {
      s_.view->startEmptyColumnAnimation(column);
      ++started;
    }
  }
  return started;
}

// ---- Power-ups ----

void Board::markTileByPowerup(int x, int y, PowerupKind kind) {
  const bool bomb = kind == PowerupKind(typeid(IBombTilePowerup));
  const BoardPoint origin = s_.view->getTilesOrigin();
  const BoardPoint layer = s_.view->getTileLayerPosition();
  const double size = TileConstants::TILE_SIZE();
  // Counted from the tile layer, as the tiles lie; a point left of or above it is outside.
  const int column = static_cast<int>(std::floor((x - origin.x - layer.x) / size));
  // Without floor, a point 10 above the layer would give -10 / 60, which the cast alone turns into
  // row 0; floor makes it -1, outside the grid.
  const int row = static_cast<int>(std::floor((y - origin.y - layer.y) / size));
  if (inGrid(column, row)) {
    const std::shared_ptr<ITile> tile = grid_[column][row];
    // Over an empty cell the earlier mark stays where it was.
    if (!tile) return;
    if (markedTile_ && markedTile_ != tile) {
      // The old area has to be unmarked while markedTile_ still points at its centre, because
      // markTilesForDestroy works from that tile.
      if (bomb) markTilesForDestroy(false);
      markedTile_->setMarkedByPowerup(false);
    }
    tile->setMarkedByPowerup(true);
    markedTile_ = tile;
    if (bomb) markTilesForDestroy(true);
  } else if (markedTile_) {
    markTilesForDestroy(false);
    markedTile_->setMarkedByPowerup(false);
    markedTile_.reset();
  }
}

void Board::clearPowerupMark() {
  if (!markedTile_) return;
  markTilesForDestroy(false);
  markedTile_->setMarkedByPowerup(false);
  markedTile_.reset();
}

// Needs a marked tile. The area of three by three is clipped at the edges, so a mark in a corner
// adds up at most four tiles.
int Board::areaSum() const {
  int sum = 0;
  const int column = markedTile_->columnIndex();
  const int row = markedTile_->rowIndex();
  for (int c = column - 1; c <= column + 1; ++c) {
    for (int r = row - 1; r <= row + 1; ++r) {
      if (inGrid(c, r) && grid_[c][r]) sum += s_.scoreCalculator->getScoreForSymbol(grid_[c][r]->symbol(), s_.locale);
    }
  }
  return sum;
}

// Goes over the whole board and not just the area, so tiles marked around an earlier position are
// unmarked too. The centre is left out, as it carries the power-up mark instead.
void Board::markTilesForDestroy(bool value) {
  if (!markedTile_) return;
  const int markedColumn = markedTile_->columnIndex();
  const int markedRow = markedTile_->rowIndex();
  for (int column = 0; column < COLUMNS_COUNT; ++column) {
    for (int row = 0; row < ROWS_COUNT; ++row) {
      const auto& tile = grid_[column][row];
      if (!tile || tile == markedTile_) continue;
      const bool inArea = std::abs(column - markedColumn) <= 1 && std::abs(row - markedRow) <= 1;
      tile->setMarkedForDestroy(inArea && value);
    }
  }
  sendBombReport(areaSum());
}

void Board::sendBombReport(int sum) {
  for (const auto& tile : selection_) {
    if (tile->view()) tile->view()->setIsInCorrectWord(true);
  }
  // The sum reaches listeners through the same event as a word's score, under a fixed text and
  // always flagged valid.
  send<WordScoreChanged>(*s_.eventBus, WordInfo(setting::TextConstants::BOMB_WORD, true, sum));
}

bool Board::isPowerupInputAccepted() const {
  // Not over wiped or moving tiles either: a second fall from mid-way would leave tiles off their cells.
  return markedTile_ && !wordInputRefused();
}

void Board::applyPowerupToMarkedTile(PowerupKind kind) {
  const bool bomb = kind == PowerupKind(typeid(IBombTilePowerup));
  const bool wildcard = kind == PowerupKind(typeid(IWildcardTilePowerup));
  // The same gate for both kinds, so that the query answers for either.
  if ((!bomb && !wildcard) || !isPowerupInputAccepted()) return;
  // A wildcard only changes the tile: nothing is wiped or scored, and the power-up mark remains.
  if (wildcard) {
    markedTile_->setIsWildcard(true);
    return;
  }
  // The old word goes first, so that the selection then holds just the tiles in the blast, and
  // deleteSelectedTiles can wipe them as it does a word.
  clearSelection();
  int sum = 0;
  const int markedColumn = markedTile_->columnIndex();
  const int markedRow = markedTile_->rowIndex();
  for (int column = markedColumn - 1; column <= markedColumn + 1; ++column) {
    for (int row = markedRow - 1; row <= markedRow + 1; ++row) {
      if (!inGrid(column, row) || !grid_[column][row]) continue;
      const std::shared_ptr<ITile> tile = grid_[column][row];
      tile->setSelected(true);
      tile->setMarkedForDestroy(false);
      sum += s_.scoreCalculator->getScoreForSymbol(tile->symbol(), s_.locale);
      selection_.push_back(tile);
    }
  }
  if (!selection_.empty()) deleteSelectedTiles();
  // Added after the wipe, so when the bomb empties the board, the doubling there covers only the
  // points earned before it.
  addToScores(sum);
  // Has to follow deleteSelectedTiles, whose own word event would otherwise replace the bomb's sum
  // with the letters of the blast.
  sendBombReport(sum);
  send<GameScoreChanged>(*s_.eventBus, gameScore_.value());
}

}  // namespace zandle::game
