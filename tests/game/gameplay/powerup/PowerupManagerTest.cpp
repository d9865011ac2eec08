/*
 * Runs the powerup manager against a real bus, a fake store and settings built from XML text.
 * Tests send score, goal and level events, then read the recorded answers and the stock counts.
 * Score gained after a level's goal charges bombs, one bomb for each full charge and at most one
 * per score change. The recorder also hears the events the tests send, so tests clear it before
 * the step they want to look at.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/eventbus/EventBusProxy.h"
#include "game/gameplay/event/GameplayEvents.h"
#include "game/gameplay/powerup/IBombTilePowerup.h"
#include "game/gameplay/powerup/ITimerPowerup.h"
#include "game/gameplay/powerup/IWildcardTilePowerup.h"
#include "game/gameplay/powerup/PowerupManager.h"
#include "support/FakeGameStore.h"
#include "support/GameplayEventRecorder.h"

namespace zandle::game {
namespace {

// A kind is identified by the type of the powerup's interface.
const PowerupKind BOMB = typeid(IBombTilePowerup);
const PowerupKind TIMER = typeid(ITimerPowerup);
const PowerupKind WILDCARD = typeid(IWildcardTilePowerup);

// The members are initialised in the order they are declared, so the bus has to stay above the
// recorder that takes it.
struct PowerupFixture {
  std::shared_ptr<core::eventbus::ITovEventBus> bus = std::make_shared<core::eventbus::EventBusProxy>(nullptr, nullptr);
  test::GameplayEventRecorder events{bus};
  std::shared_ptr<test::FakeGameStore> store = std::make_shared<test::FakeGameStore>();
  std::shared_ptr<PowerupManager> manager;

  // The charge score is how many points fill one bomb. The default of 100 makes a progress value
  // read as points divided by 100.
  explicit PowerupFixture(int chargeScore = 100) {
    auto settings = std::make_shared<setting::GameSettings>(setting::GameSettings::fromXmlText(
        "<s><BombChargerScore>" + std::to_string(chargeScore) +
        "</BombChargerScore><SecondsForLevel>60</SecondsForLevel><TileHitRadius>24</TileHitRadius>"
        "<BackgroundsForLevels>1</BackgroundsForLevels></s>"));
    manager = std::make_shared<PowerupManager>(bus, store, settings);
    manager->init();
  }
  template <class T, class... Payload>
  void send(Payload&&... payload) {
    core::eventbus::send<T>(*bus, std::forward<Payload>(payload)...);
  }
  void score(int gameScore) { send<GameScoreChanged>(gameScore); }
  // Payloads of the progress events recorded since the last clear, in the order they were sent.
  std::vector<double> progress() const { return events.payloads<PowerupChargingProgress>(); }
};

TEST(PowerupManagerTest, BombChargeTable) {
  PowerupFixture f(100);
  f.score(400);  // the word that meets the goal charges nothing
  f.send<GoalAchieved>(nullptr);
  // Each row builds on the one before. From 400, a score of 460 adds 60, giving 0.6. Then 580 adds
  // 120, giving 180 or 1.8, which pays for one bomb and leaves 80. Then 600 adds 20, giving
  // exactly 1.0 and the second bomb. Progress is reported before the bomb's cost is taken off, so
  // it can exceed 1.
  const struct {
    int score;
    double progress;
    int bombs;
  } cases[] = {{460, 0.6, 0}, {580, 1.8, 1}, {600, 1.0, 2}};
  for (const auto& c : cases) {
    f.events.sent.clear();
    f.score(c.score);
    ASSERT_EQ(f.progress().size(), 1u) << c.score;
    EXPECT_DOUBLE_EQ(f.progress()[0], c.progress) << c.score;
    EXPECT_EQ(f.manager->getInstancesCount(BOMB), c.bombs) << c.score;
  }
  // Holds the events of the last row alone, since the loop clears the record at the start of each
  // pass.
  EXPECT_EQ(f.events.sentTypes(),
            (std::vector<std::string>{
                GameplayEvent::GAMEPLAY_GAME_SCORE_CHANGED, GameplayEvent::GAMEPLAY_POWERUP_CHARGING_PROGRESS,
                GameplayEvent::GAMEPLAY_POWERUP_CHARGING_FINISHED, GameplayEvent::GAMEPLAY_POWERUP_CHARGING_STARTED,
                GameplayEvent::GAMEPLAY_POWERUP_ADDED_TO_INVENTORY}));
  // The last bomb used up exactly 100 points, so no charge is left to save.
  f.manager->saveUnfinishedSessionData();
  EXPECT_EQ(f.store->values.at("powerupManager.bombPowerupChargerScoreValue"), 0);
}

TEST(PowerupManagerTest, NoChargeBeforeTheGoalNorAfterAWholeBoardClear) {
  PowerupFixture f;
  f.score(300);
  f.score(900);
  EXPECT_TRUE(f.progress().empty());
  f.send<GoalAchieved>(nullptr);
  f.send<AllTilesCleared>();
  f.score(2000);
  EXPECT_TRUE(f.progress().empty());
  EXPECT_EQ(f.manager->getInstancesCount(BOMB), 0);

  // The next level clears the whole-board flag: once its goal is met, score charges again.
  f.send<StartNextLevel>(LevelInfo(2, nullptr));
  // Uncharged score still moves the base that gains are measured from: 2150 counts as 50 over
  // 2100, not as the whole rise since charging last ran.
  f.score(2100);
  f.send<GoalAchieved>(nullptr);
  f.score(2150);
  EXPECT_EQ(f.progress(), std::vector<double>{0.5});
}

TEST(PowerupManagerTest, StockAndChargeCarryIntoTheNextLevel) {
  PowerupFixture f;
  f.send<GoalAchieved>(nullptr);
  f.score(150);  // one bomb and 50 carried
  f.send<StartNextLevel>(LevelInfo(2, nullptr));
  f.score(200);  // no charging before the new level's goal
  f.send<GoalAchieved>(nullptr);
  f.events.sent.clear();
  f.score(250);
  // The 50 carried over plus the gain from 200 to 250 make exactly one charge.
  EXPECT_EQ(f.progress(), std::vector<double>{1.0});
  EXPECT_EQ(f.manager->getInstancesCount(BOMB), 2);
}

TEST(PowerupManagerTest, UsingPowerups) {
  PowerupFixture f;
  // An empty stock and a type that is no powerup give the same answer, a null pointer.
  EXPECT_EQ(f.manager->tryToUsePowerup(BOMB), nullptr);
  EXPECT_EQ(f.manager->tryToUsePowerup(TIMER), nullptr);
  EXPECT_EQ(f.manager->tryToUsePowerup(typeid(int)), nullptr);
  EXPECT_EQ(f.manager->getInstancesCount(typeid(int)), 0);
  EXPECT_TRUE(f.manager->getAvailablePowerups().empty());

  f.send<GoalAchieved>(nullptr);
  f.score(100);
  EXPECT_EQ(f.manager->getAvailablePowerups(), std::vector<PowerupKind>{BOMB});
  f.events.sent.clear();
  const auto bomb = f.manager->tryToUsePowerup(BOMB);
  ASSERT_NE(dynamic_cast<IBombTilePowerup*>(bomb.get()), nullptr);
  EXPECT_EQ(bomb->getAppliedValue(), 0);
  EXPECT_EQ(f.manager->getInstancesCount(BOMB), 0);
  ASSERT_EQ(f.events.sentTypes(), std::vector<std::string>{GameplayEvent::GAMEPLAY_POWERUP_APPLIED});
  // The event carries the very object handed to the caller. The cast needs the exact stored type,
  // shared_ptr<IPowerup>, and throws on any other.
  EXPECT_EQ(std::any_cast<std::shared_ptr<IPowerup>>(f.events.sent[0].data), bomb);
}

TEST(PowerupManagerTest, ResetEmptiesTheStockAndAnnouncesEachKind) {
  PowerupFixture f;
  f.send<GoalAchieved>(nullptr);
  f.score(130);
  f.events.sent.clear();
  f.manager->reset();
  // Every kind is announced, including the timer and the wildcard, of which there was no stock.
  // The order is part of the expectation.
  ASSERT_EQ(f.events.sent.size(), 3u);
  EXPECT_EQ(std::any_cast<PowerupKind>(f.events.sent[0].data), TIMER);
  EXPECT_EQ(std::any_cast<PowerupKind>(f.events.sent[1].data), BOMB);
  EXPECT_EQ(std::any_cast<PowerupKind>(f.events.sent[2].data), WILDCARD);
  EXPECT_EQ(f.manager->getInstancesCount(BOMB), 0);
  f.score(500);
  EXPECT_TRUE(f.progress().empty());  // the charger is off again
}

TEST(PowerupManagerTest, SavesAndRestoresItsFiveKeys) {
  PowerupFixture f;
  f.score(40);
  f.send<GoalAchieved>(nullptr);
  // The gain is 270 - 40 = 230, since the 40 from before the goal only set the base. One bomb
  // takes 100 and leaves 130, more than a full charge.
  f.score(270);  // one bomb per score change: 130 stays charged
  f.manager->saveUnfinishedSessionData();
  EXPECT_EQ(f.store->writes,
            (std::vector<std::string>{"powerupManager.bombPowerupsCount", "powerupManager.isBombPowerupChargerActive",
                                      "powerupManager.bombPowerupChargerScoreValue", "powerupManager.prevGameScore",
                                      "powerupManager.areAllTilesClear"}));

  PowerupFixture later;
  // Hands the saved values to a second manager with its own bus, as a later session would have.
  later.store->values = f.store->values;
  later.manager->loadUnfinishedSessionData();
  // Drops whatever loading sent, so that the progress below comes from the next score alone.
  later.events.sent.clear();
  EXPECT_EQ(later.manager->getInstancesCount(BOMB), 1);
  later.score(280);  // charging resumes from the saved charge and score
  // The saved 130 plus the gain from 270 to 280 make 140, so the second bomb arrives at once.
  EXPECT_EQ(later.progress(), std::vector<double>{1.4});
  EXPECT_EQ(later.manager->getInstancesCount(BOMB), 2);
}

TEST(PowerupManagerTest, DestroyStopsListening) {
  PowerupFixture f;
  f.manager->destroy();
  f.send<GoalAchieved>(nullptr);
  f.score(500);
  // The three removals come from destroy itself. The last two entries are the test's own events,
  // with no answer from the manager after them.
  EXPECT_EQ(f.events.sentTypes(), (std::vector<std::string>{GameplayEvent::GAMEPLAY_POWERUP_REMOVED_FROM_INVENTORY,
                                                            GameplayEvent::GAMEPLAY_POWERUP_REMOVED_FROM_INVENTORY,
                                                            GameplayEvent::GAMEPLAY_POWERUP_REMOVED_FROM_INVENTORY,
                                                            GameplayEvent::GAMEPLAY_GOAL_ACHIEVED,
                                                            GameplayEvent::GAMEPLAY_GAME_SCORE_CHANGED}));
}

}  // namespace
}  // namespace zandle::game
