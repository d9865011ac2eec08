#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/eventbus/Subscriptions.h"
#include "game/gameplay/board/Board.h"
#include "game/gameplay/board/BoardView.h"
#include "game/gameplay/board/ScoreCalculator.h"
#include "game/gameplay/board/WordValidator.h"
#include "game/gameplay/board/support/BoardFixture.h"
#include "game/gameplay/event/GameplayEvents.h"
#include "game/gameplay/tile/BaseTileMotionController.h"
#include "game/gameplay/tile/TileViewFactory.h"
#include "game/support/ViewFixture.h"

namespace zandle::game::testing {
namespace {

using ::testing::ElementsAre;

using Log = std::vector<std::string>;

// Forwards the board view's touches to the board, noting each call in the shared log first.
struct LoggingController : IBoardViewController {
  void onTapStart(int x, int y) override {
    log->push_back("board start");
    board->onTapStart(x, y);
  }
  void onTapMove(int x, int y) override {
    log->push_back("board move");
    board->onTapMove(x, y);
  }
  void onTapFinish(int x, int y) override {
    log->push_back("board end");
    board->onTapFinish(x, y);
  }
  std::shared_ptr<Board> board;
  std::shared_ptr<Log> log;
};

// The real board on real views, touched through the scene's hit test. The word "cat": c at (0, 1),
// a at (1, 0), t at (1, 1), so the arrow from c toward a (north-east) lies over part of t.
class BoardViewDragTest : public ::testing::Test, public ViewFixture {
 protected:
  BoardViewDragTest() {
    auto rows = BoardFixture::defaultRows();
    rows[0] = ".a........";
    rows[1] = "ct........";
    board = Board::create(Board::Services{std::make_shared<FixedBoardGenerator>(rows),
                                          std::make_shared<WordValidator>(std::string_view(BoardFixture::WORDS)),
                                          std::make_shared<ScoreCalculator>(),
                                          std::make_shared<BaseTileMotionController>(bus), "en-US",
                                          std::make_shared<TileViewFactory>(textures, f), store, bus, settings, view});
    boardRoot->setX(17);
    boardRoot->setY(190);
    root()->addChild(boardRoot);
    view->attachToRoot(boardRoot);
    board->init(1, true);
    controller->board = board;
    controller->log = log;
    view->setController(controller);
    subscriptions.listen<TileSelected>(std::weak_ptr<Log>(log), [](Log& log, const std::shared_ptr<ITile>& tile) {
      log.push_back("tile " + tile->symbol());
    });
  }

  // A point of the tile layer on the stage.
  static double stageX(double x) { return 17 + 10 + x; }
  static double stageY(double y) { return 190 + 10 + y; }
  static double centre(int index) { return index * 63 + 31.5; }
  void down(double x, double y) { touch(platform::TouchPhase::Began, stageX(x), stageY(y)); }
  void move(double x, double y) { touch(platform::TouchPhase::Moved, stageX(x), stageY(y)); }
  void up(double x, double y) { touch(platform::TouchPhase::Ended, stageX(x), stageY(y)); }

  std::shared_ptr<BoardView> view = makeBoardView();
  std::shared_ptr<Board> board;
  std::shared_ptr<display::Sprite> boardRoot = std::make_shared<display::Sprite>();
  std::shared_ptr<Log> log = std::make_shared<Log>();
  std::shared_ptr<LoggingController> controller = std::make_shared<LoggingController>();
  core::eventbus::Subscriptions subscriptions{bus};
};

// Inside t's hit radius and inside the north-east arrow's picture.
constexpr double UNDER_ARROW_X = 80, UNDER_ARROW_Y = 82;

TEST_F(BoardViewDragTest, ADragAcrossThreeTilesChoosesThemWithEachTilesCallFirst) {
  down(centre(0), centre(1));
  move(centre(1), centre(0));
  move(UNDER_ARROW_X, UNDER_ARROW_Y);
  EXPECT_EQ(board->getSelectedString(), "cat");
  EXPECT_TRUE(board->getTile(0, 1)->view()->isInCorrectWord());
  const auto& arrow = *std::static_pointer_cast<TileView>(board->getTile(0, 1)->view())->connection();
  EXPECT_EQ(arrow.getDirection(), TileConstants::ARROW_POSITION_NE);
  EXPECT_EQ(std::dynamic_pointer_cast<display::Image>(arrow.getChildAt(0))->texture(),
            textures->getTextureInAtlas("tileArrowNEcorrect"));
  EXPECT_THAT(*log, ElementsAre("tile c", "board start", "board move", "board move"));
  up(UNDER_ARROW_X, UNDER_ARROW_Y);
  EXPECT_EQ(log->back(), "board end");
  EXPECT_EQ(board->gameScore(), 27);  // submitted: (c 4 + a 1 + t 4) x 3
  advance(2000, 50);                  // clips end and go back to their pools once each (a second return would throw)
  EXPECT_EQ(view->delayedTileMatchAnimationsCount(), 0);
  EXPECT_EQ(board->getTile(0, 0), nullptr);  // the filler above c fell into its place
  EXPECT_NE(board->getTile(0, 1), nullptr);
  EXPECT_EQ(board->getTile(1, 1), nullptr);
}

TEST_F(BoardViewDragTest, ATouchThatBeginsUnderAnArrowReachesTheTileBeneath) {
  down(centre(0), centre(1));
  up(centre(0), centre(1));
  down(centre(1), centre(0));
  up(centre(1), centre(0));
  ASSERT_EQ(board->getSelectedString(), "ca");
  const auto hit = scene_->stage()->hitTest({stageX(UNDER_ARROW_X), stageY(UNDER_ARROW_Y)});
  ASSERT_NE(hit, nullptr);
  const auto tView = board->getTile(1, 1)->view()->displayObject();
  EXPECT_TRUE(hit == tView || hit->parent() == tView.get());
  log->clear();
  down(UNDER_ARROW_X, UNDER_ARROW_Y);
  EXPECT_EQ(board->getSelectedString(), "cat");
  EXPECT_THAT(*log, ElementsAre("tile t", "board start"));
  up(UNDER_ARROW_X, UNDER_ARROW_Y);
}

}  // namespace
}  // namespace zandle::game::testing
