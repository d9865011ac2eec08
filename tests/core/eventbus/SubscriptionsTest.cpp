/*
 * Checks typed sending and the lifetime rules of Subscriptions against a live bus. A trait such as
 * ScoreChanged ties an event type, a topic and a payload type together, so send and listen agree
 * on all three at compile time. The tests register handlers for an owner object, dispatch through
 * the bus or another dispatcher, and read the owner's log to see who was called. Errors that would
 * otherwise go unseen are caught by the fixture, which routes ErrorLog into a list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/common/ErrorLog.h"
#include "core/eventbus/EventBusProxy.h"
#include "core/eventbus/Subscriptions.h"

namespace zandle::core::eventbus {
namespace {

using platform::Event;

struct ScoreChanged {
  static constexpr const char* TYPE = "score";
  static constexpr const char* TOPIC = "topic.test";
  using Event = platform::Event;
  using Payload = int;
};
struct Started {
  static constexpr const char* TYPE = "started";
  static constexpr const char* TOPIC = "topic.test";
  using Event = platform::Event;
  using Payload = void;
};

// A send with a payload that does not convert to the trait's is refused at compile time:
//   send<ScoreChanged>(bus, std::string("12"));   // error: no matching function for call to 'send'
template <class T, class P>
concept Sendable = requires(ITovEventBus& bus, P p) { send<T>(bus, p); };
// The rule is implicit conversion, not an exact match: a short widens to int and is accepted,
// while a string or a shared_ptr has no implicit conversion to int.
static_assert(Sendable<ScoreChanged, int>);
static_assert(Sendable<ScoreChanged, short>);
static_assert(!Sendable<ScoreChanged, std::string>);
static_assert(!Sendable<ScoreChanged, std::shared_ptr<int>>);

// Records calls in order, so one comparison shows which handlers ran, how often and with what
// value.
struct Owner {
  std::vector<std::string> log;
  void onScore(int score) { log.push_back("score " + std::to_string(score)); }
  void onStarted() { log.push_back("started"); }
  void onEvent(Event& e) { log.push_back(e.type()); }
};

class SubscriptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The callback captures this fixture, so TearDown has to remove it before the fixture is
    // destroyed; otherwise a later log call would write into a dead object.
    ErrorLog::setCallback([this](const std::string& message) { faults.push_back(message); });
  }
  void TearDown() override { ErrorLog::setCallback(nullptr); }

  // Held by shared_ptr and not const, so a test can drop the bus while its Subscriptions object
  // still exists.
  std::shared_ptr<ITovEventBus> bus = std::make_shared<EventBusProxy>(nullptr, nullptr);
  std::vector<std::string> faults;
};

TEST_F(SubscriptionsTest, TypedEventsReachTheirHandlersOnTheirTopic) {
  auto owner = std::make_shared<Owner>();
  Subscriptions subs(bus);
  subs.listen<ScoreChanged>(owner, &Owner::onScore);
  subs.listen<Started>(owner, &Owner::onStarted);

  send<ScoreChanged>(*bus, 1200);
  send<Started>(*bus);
  // Type and payload type both fit ScoreChanged here. The missing topic alone keeps the event from
  // onScore, so a log entry "score 5" would mean that topics are being ignored.
  bus->dispatchEvent(std::make_shared<Event>("score", false, 5));  // no topic: not these listeners

  EXPECT_EQ(owner->log, (std::vector<std::string>{"score 1200", "started"}));
  EXPECT_TRUE(faults.empty());
}

TEST_F(SubscriptionsTest, AWrongPayloadSentAroundTheTraitIsASoftFaultNotASilentDrop) {
  auto owner = std::make_shared<Owner>();
  Subscriptions subs(bus);
  subs.listen<ScoreChanged>(owner, &Owner::onScore);

  // 12L is a long while the trait says int. Building the event by hand bypasses the check in send,
  // so the mismatch can be noticed only at run time. The handler is then skipped and one fault
  // naming the event type is logged.
  bus->dispatchEvent(std::make_shared<Event>("score", false, 12L), "topic.test");

  EXPECT_TRUE(owner->log.empty());
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].find("\"score\""), std::string::npos);
}

// Registers in three ways, by type, by event class on a topic and on a separate dispatcher, so
// that one clear has to undo registrations of different kinds and on different targets.
TEST_F(SubscriptionsTest, ClearAndDestructionRemoveEveryRegistration) {
  auto owner = std::make_shared<Owner>();
  auto source = std::make_shared<platform::EventDispatcher>();
  {
    Subscriptions subs(bus);
    subs.on("a", owner, &Owner::onEvent);
    // The class listener hears any Event on topic "t", whatever its type. Event "a" goes out
    // without a topic and misses it; event "b" on "t" gives "class b".
    subs.onClass<Event>(std::weak_ptr<Owner>(owner), [](Owner& o, Event& e) { o.log.push_back("class " + e.type()); },
                        "t");
    subs.listenTo(source, "complete", owner, &Owner::onEvent);
    bus->dispatchEvent(std::make_shared<Event>("a"));
    bus->dispatchEvent(std::make_shared<Event>("b"), "t");
    source->dispatchEventType("complete");
    subs.clear();
    EXPECT_TRUE(subs.empty());
    bus->dispatchEvent(std::make_shared<Event>("a"));
    source->dispatchEventType("complete");

    subs.on("a", owner, &Owner::onEvent);  // usable again after clear, removed at destruction
  }
  bus->dispatchEvent(std::make_shared<Event>("a"));
  // One entry from each of the first three dispatches. The two after clear and the one after the
  // scope ended add nothing.
  EXPECT_EQ(owner->log, (std::vector<std::string>{"a", "class b", "complete", }));
  EXPECT_FALSE(source->hasEventListener("complete"));
}

TEST_F(SubscriptionsTest, AnOwnerDroppedByAnEarlierListenerIsNotCalled) {
  auto owner = std::make_shared<Owner>();
  Subscriptions first(bus);
  Subscriptions second(bus);
  auto keeper = std::make_shared<int>(0);
  // Registered before the second listener, so it runs first and drops the last strong reference to
  // the owner. The keeper is a separate owner, which keeps this registration alive on its own.
  first.on("a", keeper, [&owner](int&) { owner.reset(); });
  std::weak_ptr<Owner> watched = owner;
  second.on("a", watched, &Owner::onEvent);

  bus->dispatchEvent(std::make_shared<Event>("a"));
  // Expired means that the second registration held no strong reference; one that did would keep
  // the owner alive after reset.
  EXPECT_TRUE(watched.expired());
}

TEST_F(SubscriptionsTest, AnOwnerDroppingItselfInsideItsHandlerLivesToTheEndOfTheCall) {
  struct SelfDropper {
    Subscriptions subs;
    // Points at the test's own shared_ptr, so the handler can release the reference that keeps its
    // object alive.
    std::shared_ptr<SelfDropper>* holder = nullptr;
    std::vector<int> values{1, 2, 3};
    int sum = 0;
    void onEvent() {
      holder->reset();  // the last outside reference goes; the call keeps the object
      subs.clear();     // and it unsubscribes from inside the dispatch
      for (int v : values) sum += v;
      *result = sum;
    }
    // Lies outside the object, so the sum can still be read once the object is gone.
    int* result = nullptr;
  };
  int result = 0;
  auto dropper = std::make_shared<SelfDropper>();
  dropper->holder = &dropper;
  dropper->result = &result;
  // The member was default constructed without a bus, so the bus must be set before on can
  // register anything.
  dropper->subs.setBus(bus);
  dropper->subs.on("a", dropper, &SelfDropper::onEvent);

  bus->dispatchEvent(std::make_shared<Event>("a"));
  bus->dispatchEvent(std::make_shared<Event>("a"));
  // 1 + 2 + 3 gives 6. A second run of the handler would add the values again and leave 12, so 6
  // also shows that the second dispatch found no listener.
  EXPECT_EQ(result, 6);
  EXPECT_EQ(dropper, nullptr);
}

TEST_F(SubscriptionsTest, StopListeningToRemovesOnlyThatSourcesRegistrations) {
  auto owner = std::make_shared<Owner>();
  auto a = std::make_shared<platform::EventDispatcher>();
  auto b = std::make_shared<platform::EventDispatcher>();
  Subscriptions subs(bus);
  // Both registrations share event type and owner and differ in their source alone, so removal has
  // to go by source. The handler takes just the owner, as a handler may leave out the event.
  subs.listenTo(a, "complete", owner, [](Owner& o) { o.log.push_back("a"); });
  subs.listenTo(b, "complete", owner, [](Owner& o) { o.log.push_back("b"); });
  subs.stopListeningTo(a);
  a->dispatchEventType("complete");
  b->dispatchEventType("complete");
  EXPECT_EQ(owner->log, std::vector<std::string>{"b"});
}

TEST_F(SubscriptionsTest, RegistrationsOutliveABusThatHasGone) {
  auto owner = std::make_shared<Owner>();
  Subscriptions subs(bus);
  subs.on("a", owner, &Owner::onEvent);
  bus.reset();
  subs.clear();  // nothing to remove from, no crash
  subs.on("a", owner, &Owner::onEvent);
  // The count covers the whole test: clearing without a bus and then registering without one leave
  // a single fault between them.
  EXPECT_EQ(faults.size(), 1u);
}

}  // namespace
}  // namespace zandle::core::eventbus
