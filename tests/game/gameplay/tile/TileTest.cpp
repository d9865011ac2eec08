/*
 * Checks a tile between its two neighbours: taps coming from the view go out as gameplay events,
 * and state set on the tile is passed on to the view. A fake view stores what it is given and a
 * recorder keeps the events sent on the bus. Several tests are about lifetime, since a recorded
 * event holds the tile it carries.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/eventbus/EventBusProxy.h"
#include "game/gameplay/event/EventBusConstants.h"
#include "game/gameplay/event/GameplayEvent.h"
#include "game/gameplay/tile/Tile.h"
#include "game/gameplay/tile/TileConstants.h"
#include "game/support/FakeTileView.h"
#include "support/GameplayEventRecorder.h"

namespace zandle::game {
namespace {

struct TileFixture {
  std::shared_ptr<core::eventbus::ITovEventBus> bus = std::make_shared<core::eventbus::EventBusProxy>(nullptr, nullptr);
  test::GameplayEventRecorder events{bus};
  std::shared_ptr<testing::FakeTileView> view = std::make_shared<testing::FakeTileView>();
  std::shared_ptr<Tile> tile = Tile::create(bus, view, "q");
};

TEST(TileTest, TouchesBecomeGameplayEventsCarryingTheTile) {
  TileFixture f;
  // Creating the tile made it the view's controller, and the view refers to it weakly, hence the
  // lock.
  auto controller = f.view->controller.lock();
  ASSERT_EQ(controller.get(), static_cast<ITileViewController*>(f.tile.get()));
  controller->onTapBegin();
  // The state decides what a tap means: the same onTapBegin asks for selection while unselected
  // and for unselection while selected.
  f.tile->setSelected(true);
  controller->onTapBegin();
  controller->onTapEnd();
  ASSERT_EQ(f.events.sentTypes(),
            (std::vector<std::string>{GameplayEvent::GAMEPLAY_TILE_SELECTED, GameplayEvent::GAMEPLAY_TILE_UNSELECTED,
                                      GameplayEvent::GAMEPLAY_TILE_STOP_SELECTION}));
  for (const auto& sent : f.events.sent) {
    // The payload is stored as a pointer to ITile, so casting to a pointer to Tile would throw.
    EXPECT_EQ(std::any_cast<std::shared_ptr<ITile>>(sent.data).get(), f.tile.get());
  }
  f.events.sent.clear();  // the records hold the tile, which holds the bus
}

TEST(TileTest, ADeletedTileSendsNothing) {
  TileFixture f;
  f.tile->setDeleted(true);
  f.tile->onTapBegin();
  f.tile->onTapEnd();
  EXPECT_TRUE(f.events.sent.empty());
  // The view still has no arrow direction either.
  EXPECT_EQ(f.view->connectionDirection, TileConstants::ARROW_POSITION_UNKNOWN);
}

TEST(TileTest, ATileDroppedByAListenerOutlivesItsOwnEvent) {
  TileFixture f;
  std::weak_ptr<Tile> watched = f.tile;
  // Gives up the fixture's pointer while the tile's own event is still being delivered.
  auto drop = platform::makeListener([&](platform::Event&) { f.tile.reset(); });
  f.bus->addEventListener(GameplayEvent::GAMEPLAY_TILE_SELECTED, drop, false, EventBusConstants::TOPIC_GAMEPLAY);
  f.events.sent.clear();
  // The temporary pointer from lock() lasts until the end of this statement and holds the tile
  // during the call.
  watched.lock()->onTapBegin();
  f.events.sent.clear();  // the record of the event held the tile too
  EXPECT_TRUE(watched.expired());
}

TEST(TileTest, MarksReachTheView) {
  TileFixture f;
  f.tile->setSelected(true);
  f.tile->setIsLastSelected(true);
  // Unselecting also clears the last-selected mark, on the tile and on its view.
  f.tile->setSelected(false);
  EXPECT_FALSE(f.tile->isLastSelected());
  EXPECT_FALSE(f.view->isLastSelected());
  EXPECT_FALSE(f.view->selected());
  f.tile->setMarkedByPowerup(true);
  f.tile->setMarkedForDestroy(true);
  f.tile->setConnectionDirection(TileConstants::ARROW_POSITION_SE);
  EXPECT_TRUE(f.view->markedByPowerup());
  EXPECT_TRUE(f.view->markedForDestroy());
  EXPECT_EQ(f.view->connectionDirection, 5);
}

TEST(TileTest, SymbolIsTheWildcardOnlyWhileMarkedSo) {
  const auto bus = std::make_shared<core::eventbus::EventBusProxy>(nullptr, nullptr);
  auto tile = Tile::create(bus, std::make_shared<testing::FakeTileView>(), "q");
  EXPECT_EQ(tile->symbol(), "q");
  tile->setIsWildcard(true);
  EXPECT_EQ(tile->symbol(), "*");
  tile->setIsWildcard(false);
  EXPECT_EQ(tile->symbol(), "q");
  // The letter "*" alone does not make a wildcard; the flag is separate from the symbol.
  auto star = Tile::create(bus, std::make_shared<testing::FakeTileView>(), "*");
  EXPECT_EQ(star->symbol(), "*");
  EXPECT_FALSE(star->isWildcard());
}

TEST(TileTest, RenderAndDestroyGoToTheView) {
  TileFixture f;
  f.tile->render(0.5);
  EXPECT_EQ(f.view->renderedPhases, std::vector<double>{0.5});
  f.tile->destroy();
  EXPECT_TRUE(f.view->destroyed);
  // The tile lets go of its view, so later calls have to cope with a null one.
  EXPECT_EQ(f.tile->view(), nullptr);
  f.tile->moveOnY(63);
  f.tile->updateLogic(33);  // a destroyed tile no longer moves, and does not fail
}

}  // namespace
}  // namespace zandle::game
