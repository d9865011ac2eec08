/*
 * Checks how EventBusProxy registers listeners and dispatches, above all when a listener changes
 * the bus while it is being called. BusSideTest runs one set of cases against three Sides: runtime
 * listeners by event type, runtime listeners by event class, and scene listeners. Its listeners
 * write names to a log, which the cases compare with the expected order. The rules are the same on
 * each side: a dispatch serves the listeners registered when it began, in order, minus those
 * removed before their turn. Separate tests cover what belongs to one side only.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/eventbus/EventBusProxy.h"

namespace zandle::core::eventbus {
namespace {

using platform::Event;
using platform::Listener;
using platform::makeListener;

// Two event kinds, so that nested dispatches of "another type" exist on every side.
enum class Kind { A, B };

class EventA : public Event {
 public:
  EventA() : Event("a") {}
};
class EventB : public Event {
 public:
  EventB() : Event("b") {}
};

// One way of registering and dispatching on the bus. The re-entrancy rules are the same for the
// runtime side's type and class listeners and for the display side, so every case runs on all three.
struct Side {
  const char* name;
  std::function<void(EventBusProxy&, Kind, const Listener&, const std::string&)> add;
  std::function<void(EventBusProxy&, Kind, const Listener&, const std::string&)> remove;
  std::function<void(EventBusProxy&, Kind, const std::string&)> dispatch;
};

std::shared_ptr<Event> makeEvent(Kind kind) {
  if (kind == Kind::A) return std::make_shared<EventA>();
  return std::make_shared<EventB>();
}
// These texts must match the constructors of EventA and EventB, or type and scene listeners would
// never be reached.
const char* typeOf(Kind kind) { return kind == Kind::A ? "a" : "b"; }
std::type_index classOf(Kind kind) { return kind == Kind::A ? typeid(EventA) : typeid(EventB); }

const Side kByType{"byType",
                   [](EventBusProxy& bus, Kind k, const Listener& l, const std::string& t) {
                     bus.addEventListener(typeOf(k), l, false, t);
                   },
                   [](EventBusProxy& bus, Kind k, const Listener& l, const std::string& t) {
                     bus.removeEventListener(typeOf(k), l, t);
                   },
                   [](EventBusProxy& bus, Kind k, const std::string& t) { bus.dispatchEvent(makeEvent(k), t); }};
// Dispatching is the same as for kByType: one dispatchEvent reaches both type and class listeners,
// so only the registration differs.
const Side kByClass{"byClass",
                    [](EventBusProxy& bus, Kind k, const Listener& l, const std::string& t) {
                      bus.addEventClassListener(classOf(k), l, false, t);
                    },
                    [](EventBusProxy& bus, Kind k, const Listener& l, const std::string& t) {
                      bus.removeEventClassListener(classOf(k), l, t);
                    },
                    [](EventBusProxy& bus, Kind k, const std::string& t) { bus.dispatchEvent(makeEvent(k), t); }};
const Side kScene{"scene",
                  [](EventBusProxy& bus, Kind k, const Listener& l, const std::string& t) {
                    bus.addSceneEventListener(typeOf(k), l, t);
                  },
                  [](EventBusProxy& bus, Kind k, const Listener& l, const std::string& t) {
                    bus.removeSceneEventListener(typeOf(k), l, t);
                  },
                  [](EventBusProxy& bus, Kind k, const std::string& t) {
                    auto event = makeEvent(k);
                    bus.dispatchSceneEvent(*event, t);
                  }};

void PrintTo(const Side& side, std::ostream* out) { *out << side.name; }

class BusSideTest : public ::testing::TestWithParam<Side> {
 protected:
  void add(Kind kind, const Listener& listener, const std::string& topic = "") {
    GetParam().add(bus, kind, listener, topic);
  }
  void remove(Kind kind, const Listener& listener, const std::string& topic = "") {
    GetParam().remove(bus, kind, listener, topic);
  }
  void dispatch(Kind kind, const std::string& topic = "") { GetParam().dispatch(bus, kind, topic); }
  // The name is logged before then runs, so the entries of a nested dispatch follow that of the
  // listener that began it.
  Listener logging(const std::string& name, std::function<void()> then = {}) {
    return makeListener([this, name, then](Event&) {
      log.push_back(name);
      if (then) then();
    });
  }
  std::vector<std::string> takeLog() { return std::exchange(log, {}); }

  EventBusProxy bus{nullptr, nullptr};
  std::vector<std::string> log;
};

TEST_P(BusSideTest, AddingTwiceKeepsOneRegistration) {
  auto l = logging("l");
  add(Kind::A, l);
  add(Kind::A, l);
  dispatch(Kind::A);
  EXPECT_EQ(takeLog(), std::vector<std::string>{"l"});
  remove(Kind::A, l);
  dispatch(Kind::A);
  EXPECT_TRUE(takeLog().empty());
}

TEST_P(BusSideTest, TopicsAreIsolatedAndNoTopicIsATopicOfItsOwn) {
  struct Case {
    std::string registeredOn, sentOn;
    bool heard;
  };
  const std::vector<Case> cases = {
      {"", "", true}, {"", "t", false}, {"t", "", false}, {"t", "t", true}, {"t", "u", false}};
  for (const auto& c : cases) {
    auto l = logging("l");
    add(Kind::A, l, c.registeredOn);
    dispatch(Kind::A, c.sentOn);
    // An event of the other type on the same topic must not be heard, which leaves 1 entry for a
    // match and 0 otherwise.
    dispatch(Kind::B, c.registeredOn);
    EXPECT_EQ(takeLog().size(), c.heard ? 1u : 0u) << "on '" << c.registeredOn << "' sent '" << c.sentOn << "'";
    // The cases share one bus, so a listener left here would be heard in later ones.
    remove(Kind::A, l, c.registeredOn);
  }
}

TEST_P(BusSideTest, ListenersRunInRegistrationOrder) {
  // The handles are temporaries, so the bus itself has to keep the listeners alive.
  add(Kind::A, logging("1"));
  add(Kind::A, logging("2"));
  add(Kind::A, logging("3"));
  dispatch(Kind::A);
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_P(BusSideTest, SelfRemovalAndReAddingDuringADispatchRunsOnceNowAndOnceLater) {
  // Declared before it is assigned, because the lambda refers to it; captured by reference, it
  // holds the real handle by the time the bus calls.
  Listener self;
  self = logging("self", [&] {
    remove(Kind::A, self);
    add(Kind::A, self);
  });
  add(Kind::A, self);
  add(Kind::A, logging("after"));
  dispatch(Kind::A);
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"self", "after"}));
  // Re-added, it now stands behind "after".
  dispatch(Kind::A);
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"after", "self"}));
}

TEST_P(BusSideTest, ARemovedLaterListenerDoesNotRunAlsoWhenRemovedFromANestedDispatch) {
  // In the flat round first removes later directly; in the nested round it dispatches B, whose
  // listener removes later while the dispatch of A is still under way. first and remover stay
  // registered and refer to locals of their round, so the topics must differ.
  for (bool nested : {false, true}) {
    // A topic of its own for each round.
    const std::string t = nested ? "nested" : "flat";
    auto later = logging("later");
    auto remover = makeListener([&](Event&) { remove(Kind::A, later, t); });
    add(Kind::B, remover, t);
    add(Kind::A,
        logging("first",
                [&] {
                  if (nested)
                    dispatch(Kind::B, t);
                  else
                    remove(Kind::A, later, t);
                }),
        t);
    add(Kind::A, logging("middle"), t);
    add(Kind::A, later, t);
    dispatch(Kind::A, t);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"first", "middle"})) << t;
    // first now removes a listener that is already gone, which must have no effect; first and
    // middle make the 2 entries.
    dispatch(Kind::A, t);
    EXPECT_EQ(takeLog().size(), 2u);
  }
}

TEST_P(BusSideTest, ListenerAddedDuringADispatchRunsOnlyInLaterAndNestedDispatches) {
  bool nestOnce = true;
  auto late = logging("late");
  add(Kind::A, logging("adder", [&] {
        add(Kind::A, late);
        // exchange clears the flag before the nested dispatch starts, so adder nests once and does
        // not recurse without end.
        if (std::exchange(nestOnce, false)) dispatch(Kind::A);
      }));
  dispatch(Kind::A);
  // The nested dispatch, begun after the addition, reaches it; the outer one does not.
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"adder", "adder", "late"}));
}

TEST_P(BusSideTest, AListenerAddingManyOfItsOwnTypeDoesNotDisturbTheRunningDispatch) {
  // Enough additions to move the list being walked; the sanitizer build catches a stale record.
  std::vector<Listener> added;
  add(Kind::A, logging("grower", [&] {
        // Only the first call adds; the second dispatch then counts grower, next and the 64 new
        // ones, 66 in all.
        if (!added.empty()) return;
        for (int i = 0; i < 64; ++i) {
          added.push_back(logging("new"));
          add(Kind::A, added.back());
        }
      }));
  add(Kind::A, logging("next"));
  dispatch(Kind::A);
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"grower", "next"}));
  dispatch(Kind::A);
  EXPECT_EQ(takeLog().size(), 66u);
}

TEST_P(BusSideTest, AListenerDroppingItsOwnLastHandleFinishesItsCall) {
  // The listener owns the handle that owns it, a cycle that only its own resets can undo. Once the
  // test drops its pointer, the bus holds the one handle outside that cycle.
  auto owned = std::make_shared<Listener>();
  *owned = makeListener([this, owned, text = std::string("captured text that must survive")](Event&) mutable {
    // With the record removed and both pointers reset, only the running dispatch can keep this
    // closure alive; without a handle of its own, text would be read from freed memory.
    remove(Kind::A, *owned);
    owned->reset();
    owned.reset();
    log.push_back(text);
  });
  add(Kind::A, *owned);
  std::weak_ptr<Listener> watch = owned;
  owned.reset();
  dispatch(Kind::A);
  EXPECT_EQ(takeLog(), std::vector<std::string>{"captured text that must survive"});
  EXPECT_TRUE(watch.expired());
}

TEST_P(BusSideTest, AThrowingListenerStopsTheDispatchAndLeavesTheBusSound) {
  auto removedMeanwhile = logging("removed");
  auto thrower = makeListener([](Event&) { throw std::runtime_error("listener failed"); });
  // first captures the handle by reference and so adds no owner, which the expiry check below
  // depends on.
  add(Kind::A, logging("first", [&] { remove(Kind::A, removedMeanwhile); }));
  add(Kind::A, thrower);
  add(Kind::A, logging("after"));
  add(Kind::A, removedMeanwhile);
  EXPECT_THROW(dispatch(Kind::A), std::runtime_error);
  EXPECT_EQ(takeLog(), std::vector<std::string>{"first"});
  // The dispatch ended, though by an error: the removed record was dropped, handle and all.
  std::weak_ptr<const platform::EventHandler> removedHandle = removedMeanwhile;
  // The test gives up its own handle; had the bus kept the removed record, the weak pointer would
  // not expire.
  removedMeanwhile.reset();
  EXPECT_TRUE(removedHandle.expired());

  remove(Kind::A, thrower);
  // first now passes a null handle to remove, which must change nothing.
  dispatch(Kind::A);
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"first", "after"}));

  // An error in a nested dispatch passes out through the outer one.
  auto nester = logging("nester", [&] { dispatch(Kind::B); });
  add(Kind::B, thrower);
  add(Kind::A, nester);
  EXPECT_THROW(dispatch(Kind::A), std::runtime_error);
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"first", "after", "nester"}));
  remove(Kind::A, nester);
  dispatch(Kind::A);
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"first", "after"}));
}

INSTANTIATE_TEST_SUITE_P(AllSides, BusSideTest, ::testing::Values(kByType, kByClass, kScene),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EventBusRuntimeSide, TypeAndClassListenersShareOneRegistrationOrder) {
  EventBusProxy bus(nullptr, nullptr);
  std::vector<std::string> log;
  auto note = [&](std::string name) { return makeListener([&log, name](Event&) { log.push_back(name); }); };
  auto classFirst = note("class 1");
  bus.addEventListener("a", note("type 1"));
  bus.addEventClassListener(typeid(EventA), classFirst);
  bus.addEventListener("a", note("type 2"));
  bus.addEventClassListener(typeid(EventA), note("class 2"));
  // Classes match exactly: this listener does not hear an EventA, though EventA derives from
  // Event.
  bus.addEventClassListener(typeid(Event), note("base class"));
  bus.dispatchEvent(std::make_shared<EventA>());
  EXPECT_EQ(log, (std::vector<std::string>{"type 1", "class 1", "type 2", "class 2"}));

  // A class listener hears every type of its class.
  log.clear();
  bus.removeEventClassListener(typeid(EventA), classFirst);
  // A plain Event of type "a" reaches both type listeners and the Event class listener, but not
  // class 2, which is registered for EventA.
  bus.dispatchEvent(std::make_shared<Event>("a"));
  EXPECT_EQ(log, (std::vector<std::string>{"type 1", "type 2", "base class"}));
}

TEST(EventBusDisplaySide, RemovalAllDuringADispatchKeepsTheWalkedListAndLaterAdditions) {
  EventBusProxy bus(nullptr, nullptr);
  std::vector<std::string> log;
  auto note = [&](std::string name) { return makeListener([&log, name](Event&) { log.push_back(name); }); };
  auto added = note("added after clearing");
  bus.addSceneEventListener("a", makeListener([&](Event&) {
                              log.push_back("clearer");
                              // Clearing takes effect at once for the running dispatch, so skipped
                              // does not run; the listener added afterwards waits for the next
                              // dispatch.
                              bus.removeAllSceneEventListeners();
                              bus.addSceneEventListener("a", added);
                            }));
  bus.addSceneEventListener("a", note("skipped"));
  bus.addSceneEventListener("b", note("b"));
  Event a("a");
  bus.dispatchSceneEvent(a);
  EXPECT_EQ(log, std::vector<std::string>{"clearer"});
  log.clear();
  Event b("b");
  // The "b" listener was cleared as well, so only the dispatch of a that follows adds an entry.
  bus.dispatchSceneEvent(b);
  bus.dispatchSceneEvent(a);
  bus.commitRemovingOfSceneEventListeners();
  EXPECT_EQ(log, std::vector<std::string>{"added after clearing"});

  bus.removeAllSceneEventListeners();
  log.clear();
  bus.dispatchSceneEventWith("a", 5);
  EXPECT_TRUE(log.empty());
}

TEST(EventBusDisplaySide, DispatchWithSendsAPlainEventCarryingTheData) {
  EventBusProxy bus(nullptr, nullptr);
  int seen = 0;
  // any_cast needs exactly an int, as the 7 below is; a bubbling event would give -1 and fail.
  bus.addSceneEventListener(
      "a", makeListener([&](Event& event) { seen = event.bubbles() ? -1 : std::any_cast<int>(event.data()); }), "t");
  bus.dispatchSceneEventWith("a", 7, "t");
  EXPECT_EQ(seen, 7);
}

}  // namespace
}  // namespace zandle::core::eventbus
