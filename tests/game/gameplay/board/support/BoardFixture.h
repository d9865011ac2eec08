#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/eventbus/EventBusProxy.h"
#include "game/gameplay/board/Board.h"
#include "game/gameplay/board/IBoardGenerator.h"
#include "game/gameplay/board/ITileViewFactory.h"
#include "game/gameplay/board/ScoreCalculator.h"
#include "game/gameplay/board/WordValidator.h"
#include "game/gameplay/board/support/RecordingBoardView.h"
#include "game/gameplay/event/WordInfo.h"
#include "game/gameplay/tile/BaseTileMotionController.h"
#include "game/gameplay/tile/TileConstants.h"
#include "game/support/FakeTileView.h"
#include "setting/GameSettings.h"
#include "support/FakeGameStore.h"
#include "support/GameplayEventRecorder.h"
#include "support/ScopedTextureSet.h"

namespace zandle::game::testing {

// Deals the letters of a fixed grid, given as ten rows of ten letters from the top. A '.' deals a filler
// letter that never repeats along a chain of neighbours and forms no listed word.
class FixedBoardGenerator : public IBoardGenerator {
 public:
  explicit FixedBoardGenerator(std::vector<std::string> rows) : rows(std::move(rows)) {}
  void init(int, int) override {}
  std::string generateTileSymbol(int column, int row) override {
    const char letter = rows.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
    return std::string(1, letter == '.' ? "xqzjvwy"[(column + 2 * row) % 7] : letter);
  }
  void reset() override { ++resets; }
  std::vector<std::string> rows;
  int resets = 0;
};

class FakeTileViewFactory : public ITileViewFactory {
 public:
  std::shared_ptr<ITileView> createTileView(const std::string& letter) override {
    auto view = std::make_shared<FakeTileView>();
    view->setSymbol(letter);
    made.push_back(view);
    return view;
  }
  std::vector<std::shared_ptr<FakeTileView>> made;
};

// A board on real tiles, word rules and motion, with a recording view, dealt from a letter grid, and
// touches given through the path a finger takes: the tile's own touch first, then the board view's call.
class BoardFixture {
 public:
  static constexpr int STEP_MS = 33;
  static constexpr int HIT_RADIUS = 24;

  // The letter grid's words: "cat", "cats", "act", "tab", "bat", "stab" and longer ones for scoring.
  static constexpr const char* WORDS = "at\r\nact\r\nbat\r\ncat\r\ntab\r\ncats\r\nstab\r\n";

  static std::vector<std::string> defaultRows() {
    return {
        "cats......",  //
        "..........",  //
        "bat.......",  //
        "..........",  //
        "..........",  //
        "..........",  //
        "..........",  //
        "..........",  //
        "..........",  //
        "..........",  //
    };
  }

  explicit BoardFixture(std::vector<std::string> rows = defaultRows(), const char* words = WORDS)
      : generator(std::make_shared<FixedBoardGenerator>(std::move(rows))),
        validator(std::make_shared<WordValidator>(std::string_view(words))) {
    auto gameSettings = std::make_shared<setting::GameSettings>(setting::GameSettings::fromXmlText(
        "<settings><BombChargerScore>100</BombChargerScore><SecondsForLevel>90</SecondsForLevel><TileHitRadius>" +
        std::to_string(HIT_RADIUS) + "</TileHitRadius><BackgroundsForLevels>1</BackgroundsForLevels></settings>"));
    settings = gameSettings;
    view->store = store;
    board = Board::create(
        Board::Services{generator, validator, scores, motion, "en-US", factory, store, bus, settings, view});
  }

  void deal(int level = 1, bool resetScore = true) { board->init(level, resetScore); }

  static int centre(int index) { return index * TileConstants::TILE_SIZE() + TileConstants::TILE_SIZE() / 2; }

  std::shared_ptr<FakeTileView> viewOf(int column, int row) const {
    const auto tile = board->getTile(column, row);
    return tile ? std::dynamic_pointer_cast<FakeTileView>(tile->view()) : nullptr;
  }

  // A finger comes down on the cell (a tile's touch first when a tile is there), then moves and lifts.
  void touch(int column, int row) { touchPoint(centre(column), centre(row), board->getTile(column, row)); }
  // A finger comes down on a point of the tile layer, on the tile there if there is one.
  void touchAt(int x, int y) {
    const int size = TileConstants::TILE_SIZE();
    const bool inGrid = x >= 0 && y >= 0 && x < 10 * size && y < 10 * size;
    touchPoint(x, y, inGrid ? board->getTile(x / size, y / size) : nullptr);
  }
  void touchPoint(int x, int y, std::shared_ptr<ITile> tile = nullptr) {
    touchedTile_ = tile;
    ++view->touchesDown;
    tileBegin(tile);
    if (auto controller = view->controller.lock()) controller->onTapStart(x, y);
    lastX_ = x;
    lastY_ = y;
  }
  // A tile's own touch events alone, as a finger's start and end on it send them.
  static void tileBegin(const std::shared_ptr<ITile>& tile) {
    if (!tile || !tile->view()) return;
    if (auto controller = std::dynamic_pointer_cast<FakeTileView>(tile->view())->controller.lock())
      controller->onTapBegin();
  }
  static void tileEnd(const std::shared_ptr<ITile>& tile) {
    if (!tile || !tile->view()) return;
    if (auto controller = std::dynamic_pointer_cast<FakeTileView>(tile->view())->controller.lock())
      controller->onTapEnd();
  }
  void move(int column, int row) { movePoint(centre(column), centre(row)); }
  void movePoint(int x, int y) {
    if (auto controller = view->controller.lock()) controller->onTapMove(x, y);
    lastX_ = x;
    lastY_ = y;
  }
  void lift() {
    --view->touchesDown;
    tileEnd(touchedTile_);
    touchedTile_.reset();
    if (auto controller = view->controller.lock()) controller->onTapFinish(lastX_, lastY_);
  }
  // The finger lifts, but neither end reaches the board (a screen change, focus lost mid-touch).
  void liftUnheard() {
    --view->touchesDown;
    touchedTile_.reset();
  }
  // A second finger on the cell while the first is down, and its lift.
  void secondDown(int column, int row) {
    secondTile_ = board->getTile(column, row);
    ++view->touchesDown;
    tileBegin(secondTile_);
    board->onTapStart(centre(column), centre(row));
  }
  void secondUp(int column, int row) {
    --view->touchesDown;
    tileEnd(secondTile_);
    secondTile_.reset();
    board->onTapFinish(centre(column), centre(row));
  }
  void tap(int column, int row) {
    touch(column, row);
    lift();
  }

  // A drag through the cells in order, lifted at the last.
  void drag(const std::vector<std::pair<int, int>>& cells) {
    touch(cells.front().first, cells.front().second);
    for (std::size_t i = 1; i < cells.size(); ++i) move(cells[i].first, cells[i].second);
    lift();
  }

  void save() { sendOnGameplay(GameplayEvent::GAMEPLAY_SAVE_UNFINISHED_SESSION_STATE); }
  void restore() { sendOnGameplay(GameplayEvent::GAMEPLAY_LOAD_UNFINISHED_SESSION_STATE); }
  void sendOnGameplay(const char* type) {
    bus->dispatchEvent(std::make_shared<GameplayEvent>(type), EventBusConstants::TOPIC_GAMEPLAY);
  }

  // The 0.3 s end of a match animation, then logic steps until every tile has come to rest.
  void settle() {
    view->completeMatchAnimation();
    for (int step = 0; step < 400 && motion->isMovementInProgress(); ++step) board->updateLogic(STEP_MS);
    board->updateLogic(STEP_MS);
  }

  // The words the board reported, in order ("wordScoreChanged"), and the game scores it sent.
  std::vector<std::string> reportedWords() const {
    std::vector<std::string> words;
    for (const auto& sent : events.sent) {
      if (sent.type == GameplayEvent::GAMEPLAY_WORD_SCORE_CHANGED)
        words.push_back(std::any_cast<WordInfo>(sent.data).word());
    }
    return words;
  }
  std::vector<int> sentInts(const char* type) const {
    std::vector<int> values;
    for (const auto& sent : events.sent) {
      if (sent.type == type) values.push_back(std::any_cast<int>(sent.data));
    }
    return values;
  }
  int count(const char* type) const {
    int n = 0;
    for (const auto& sent : events.sent) n += sent.type == type ? 1 : 0;
    return n;
  }
  WordInfo lastWord() const {
    for (auto it = events.sent.rbegin(); it != events.sent.rend(); ++it) {
      if (it->type == GameplayEvent::GAMEPLAY_WORD_SCORE_CHANGED) return std::any_cast<WordInfo>(it->data);
    }
    return WordInfo("", false, 0);
  }

  // The grid as ten rows from the top, '.' for an empty cell.
  std::vector<std::string> grid() const {
    std::vector<std::string> rows(10, std::string(10, '.'));
    for (int c = 0; c < 10; ++c) {
      for (int r = 0; r < 10; ++r) {
        if (auto tile = board->getTile(c, r)) rows[r][c] = tile->symbol()[0];
      }
    }
    return rows;
  }

  zandle::test::ScopedTextureSet textureSet{1};
  std::shared_ptr<core::eventbus::ITovEventBus> bus = std::make_shared<core::eventbus::EventBusProxy>(nullptr, nullptr);
  // Made before the board: the first listener of every gameplay event, so it sees them in sending order.
  test::GameplayEventRecorder events{bus};
  std::shared_ptr<test::FakeGameStore> store = std::make_shared<test::FakeGameStore>();
  std::shared_ptr<RecordingBoardView> view = std::make_shared<RecordingBoardView>(bus);
  std::shared_ptr<FakeTileViewFactory> factory = std::make_shared<FakeTileViewFactory>();
  std::shared_ptr<FixedBoardGenerator> generator;
  std::shared_ptr<WordValidator> validator;
  std::shared_ptr<ScoreCalculator> scores = std::make_shared<ScoreCalculator>();
  std::shared_ptr<BaseTileMotionController> motion = std::make_shared<BaseTileMotionController>(bus);
  std::shared_ptr<const setting::GameSettings> settings;
  std::shared_ptr<Board> board;

 private:
  std::shared_ptr<ITile> touchedTile_;
  std::shared_ptr<ITile> secondTile_;
  int lastX_ = 0;
  int lastY_ = 0;
};

}  // namespace zandle::game::testing
