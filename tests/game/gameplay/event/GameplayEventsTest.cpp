/*
 * Checks the typed layer over the event bus: which payloads and handlers `send<T>` and `listen<T>`
 * accept, and what a listener then receives. The first part is settled by two concepts and a block
 * of static assertions, so a wrong answer there stops the build. The tests then send events over a
 * real bus to a `Listener` whose handlers write into one list, which shows the values and the
 * order of arrival together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/eventbus/EventBusProxy.h"
#include "core/eventbus/Subscriptions.h"
#include "game/gameplay/event/GameplayEvents.h"
#include "game/gameplay/goal/Goal.h"

namespace zandle::game {
namespace {

using core::eventbus::ITovEventBus;
using core::eventbus::Subscriptions;

struct Listener {
  std::vector<std::string> heard;
  void onScore(int score) { heard.push_back("score " + std::to_string(score)); }
  void onWord(const WordInfo& word) { heard.push_back("word " + word.word()); }
  // A null goal is a legal payload and is noted as "none", so the handler must test the pointer
  // before using it.
  void onGoal(const std::shared_ptr<const IGoal>& goal) {
    heard.push_back("goal " + (goal ? std::to_string(goal->orderNumber()) : std::string("none")));
  }
  void onPaused() { heard.push_back("paused"); }
};

// A payload of the wrong type is refused where it is sent and where it is heard, at compile time:
//   core::eventbus::send<GameScoreChanged>(*bus, WordInfo("cat", true, 5));           // no matching 'send'
//   subscriptions.listen<GameScoreChanged>(listener, &Listener::onWord);             // no matching 'listen'
template <class T, class P>
concept Sendable = requires(ITovEventBus& bus, P p) {
  // The call is checked but not run. The concept turns false only if `send` refuses the payload in
  // its signature; an error inside its body would break the build instead.
  core::eventbus::send<T>(bus, p);
};
template <class T, class Handler>
concept Listenable = requires(Subscriptions& subs, std::shared_ptr<Listener> owner, Handler handler) {
  subs.listen<T>(owner, handler);
};

static_assert(Sendable<GameScoreChanged, int>);
// A `long` passes because it converts implicitly to the score's `int`; a `WordInfo` has no such
// conversion.
static_assert(Sendable<GameScoreChanged, long>);
static_assert(!Sendable<GameScoreChanged, WordInfo>);
static_assert(!Sendable<WordScoreChanged, int>);
// A pointer to the concrete `Goal` converts to the trait's pointer type, while a powerup pointer
// is unrelated to it.
static_assert(Sendable<GoalAchieved, std::shared_ptr<Goal>>);
static_assert(!Sendable<GoalAchieved, std::shared_ptr<IPowerup>>);
static_assert(Sendable<TileSelected, std::shared_ptr<ITile>>);
static_assert(!Sendable<TileSelected, int>);
static_assert(Listenable<GameScoreChanged, decltype(&Listener::onScore)>);
static_assert(!Listenable<GameScoreChanged, decltype(&Listener::onWord)>);
static_assert(!Listenable<WordScoreChanged, decltype(&Listener::onScore)>);
static_assert(Listenable<GoalAchieved, decltype(&Listener::onGoal)>);
static_assert(Listenable<GameplayPaused, decltype(&Listener::onPaused)>);
// An event without a payload takes a handler without parameters, and the next line shows the
// reverse: a handler may not leave out a payload.
static_assert(!Listenable<GameplayPaused, decltype(&Listener::onScore)>);
static_assert(!Listenable<GameScoreChanged, decltype(&Listener::onPaused)>);

// GoogleTest builds a new fixture for each test, so `heard` starts empty.
class GameplayEventsTest : public ::testing::Test {
 protected:
  std::shared_ptr<ITovEventBus> bus = std::make_shared<core::eventbus::EventBusProxy>(nullptr, nullptr);
  std::shared_ptr<Listener> listener = std::make_shared<Listener>();
  Subscriptions subscriptions{bus};
};

// The payload arrives as the trait's type whatever converted to it: a long score, a goal by its class.
TEST_F(GameplayEventsTest, ThePayloadArrivesAsTheTraitsType) {
  subscriptions.listen<GameScoreChanged>(listener, &Listener::onScore);
  subscriptions.listen<WordScoreChanged>(listener, &Listener::onWord);
  subscriptions.listen<GoalAchieved>(listener, &Listener::onGoal);
  subscriptions.listen<GameplayPaused>(listener, &Listener::onPaused);

  // The `long` must become an `int` before it travels, or `onScore` could not receive it.
  core::eventbus::send<GameScoreChanged>(*bus, 1200L);
  core::eventbus::send<WordScoreChanged>(*bus, WordInfo("cat", true, 5));
  core::eventbus::send<GoalAchieved>(*bus, std::make_shared<Goal>(3, "three", 3, 3, true));
  core::eventbus::send<GoalAchieved>(*bus, nullptr);
  core::eventbus::send<GameplayPaused>(*bus);

  EXPECT_EQ(listener->heard, (std::vector<std::string>{"score 1200", "word cat", "goal 3", "goal none", "paused"}));
}

// The countdown warnings go out without a topic: a gameplay listener never hears them.
TEST_F(GameplayEventsTest, TheCountdownWarningsTravelWithoutATopic) {
  std::vector<std::string> onGameplay;
  std::vector<std::string> withoutTopic;
  // Both handlers listen for the same types and differ in the topic alone, so an empty first list
  // can be put down to the topic.
  for (const char* type : {Time30SecondsLeft::TYPE, Time15SecondsLeft::TYPE}) {
    subscriptions.on(
        type, listener, [&onGameplay](Listener&, platform::Event& e) { onGameplay.push_back(e.type()); },
        EventBusConstants::TOPIC_GAMEPLAY);
    subscriptions.on(type, listener,
                     [&withoutTopic](Listener&, platform::Event& e) { withoutTopic.push_back(e.type()); });
  }

  core::eventbus::send<Time30SecondsLeft>(*bus);
  core::eventbus::send<Time15SecondsLeft>(*bus);

  EXPECT_TRUE(onGameplay.empty());
  EXPECT_EQ(withoutTopic, (std::vector<std::string>{"event.gameplay.timer30sec", "event.gameplay.timer15sec"}));
}

}  // namespace
}  // namespace zandle::game
