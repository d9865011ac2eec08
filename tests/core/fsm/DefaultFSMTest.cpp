/*
 * Drives machines made by DefaultFSMFactory and checks the order of a move: the before event, the
 * exit, the change of current state, the after event, the entry. States and bus listeners write to
 * one log in the fixture, and takeLog empties it, so a test can discard the lines from creation
 * before it looks at a move. Other tests cover refused moves, moves started from inside enter,
 * machines released in mid-move, and the pools that the change events come from.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/fsm/DefaultFSM.h"
#include "core/fsm/FsmFixture.h"
#include "core/fsm/FsmTestSupport.h"
#include "core/fsm/StateNotFoundError.h"
#include "core/fsm/WrongStateError.h"

namespace zandle::core::fsm {
namespace {

using test::LoggingState;
using test::TestConfiguration;

// States A, B, C; allowed A>B, B>C, C>A; initial A.
class Machine : public test::FsmFixture {
 protected:
  // The fixture base and the members below are ready by the time this body runs, so the states
  // already refer to the base's log and can be added to the configuration.
  Machine() {
    for (auto* s : {&a, &b, &c}) configuration.addState(*s);
    configuration.allow(a, b);
    configuration.allow(b, c);
    configuration.allow(c, a);
    configuration.setInitialState(a);
  }
  // The state keeps a reference to the fixture's log, so it must not be used after the fixture.
  std::shared_ptr<LoggingState> make(const char* name) { return std::make_shared<LoggingState>(name, log); }

  std::shared_ptr<LoggingState> a = make("A"), b = make("B"), c = make("C");
  TestConfiguration configuration;
};

class MoveOnTopic : public Machine, public ::testing::WithParamInterface<std::string> {};

TEST_P(MoveOnTopic, AnnouncesBeforeExitsAnnouncesAfterThenEnters) {
  const std::string topic = GetParam();
  listenOn(topic);
  int elsewhere = 0;
  auto otherTopic = platform::makeListener([&](platform::Event&) { ++elsewhere; });
  // Listens where the machine should not be heard: on "other" when the machine has no topic, and
  // without a topic when it has one. This shows that events leak in neither direction.
  bus->addEventListener(FSMEvent::AFTER_STATE_CHANGE, otherTopic, false, topic.empty() ? "other" : "");

  machine = factory->createFSM("M", configuration, topic);
  // The initial state is entered once, unannounced.
  EXPECT_EQ(takeLog(), std::vector<std::string>{"enter A"});
  EXPECT_EQ(machine->goToState("B"), b);
  // The current state switches between the two events: it is still A at "before" and already B at
  // "after", although B has not been entered yet.
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"before A>B of M at A", "exit A", "after A>B of M at B", "enter B"}));
  EXPECT_EQ(machine->getCurrentState(), b);
  EXPECT_EQ(elsewhere, 0);
}

// The empty string and the dotted topic are not valid test names, so the generator supplies words
// for them.
INSTANTIATE_TEST_SUITE_P(WithAndWithoutTopic, MoveOnTopic, ::testing::Values("", "eventBus.topic.guiManager.fsm"),
                         [](const auto& info) { return info.param.empty() ? "noTopic" : "topic"; });

TEST_F(Machine, RefusedMovesChangeNothing) {
  listenOn("");
  machine = factory->createFSM("M", configuration);
  // Throws away "enter A" from creation, so the empty log checked below concerns the refused moves
  // alone.
  takeLog();
  struct Case {
    std::string target;
    bool unknown;
    std::string message;
  };
  // Z is not among the states and gives StateNotFoundError. C is listed but A>C is not allowed,
  // and staying in A needs a transition of its own like any other move; both give WrongStateError.
  const std::vector<Case> cases = {
      {"Z", true, "State Z didn't registred in FSM(M)"},
      {"C", false, "Wrong transition from state A to state C in FSM(M)"},
      {"A", false, "Wrong transition from state A to state A in FSM(M)"},
  };
  for (const auto& c : cases) {
    try {
      machine->goToState(c.target);
      // Runs when no exception came; without it an accepted move could slip by.
      ADD_FAILURE() << c.target;
    } catch (const StateNotFoundError& error) {
      EXPECT_TRUE(c.unknown) << c.target;
      EXPECT_EQ(error.what(), c.message);
    } catch (const WrongStateError& error) {
      EXPECT_FALSE(c.unknown) << c.target;
      EXPECT_EQ(error.what(), c.message);
    }
    // Neither an event nor an exit was logged, so the checks come before the first side effect of
    // a move.
    EXPECT_TRUE(takeLog().empty()) << c.target;
    EXPECT_EQ(machine->getCurrentState(), a);
  }
}

TEST_F(Machine, AnInitialStateThatMovesOnAtOnceIsLeftBeforeCreateReturns) {
  listenOn("t");
  // Goes through the state's own fsm, because the factory has not returned a machine yet. The
  // state must therefore know its machine before its first enter.
  a->onEnter = [this] { a->fsm()->goToState("B"); };
  auto made = factory->createFSM("M", configuration, "t");
  EXPECT_EQ(made->getCurrentState(), b);
  // The fixture's machine pointer stays null in this test, so the listener leaves out the " at "
  // part of its lines.
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"enter A", "before A>B of M", "exit A", "after A>B of M", "enter B"}));
}

TEST_F(Machine, ANestedMoveFromEnterRunsInsideTheOuterOne) {
  listenOn("");
  machine = factory->createFSM("M", configuration);
  takeLog();
  // The nested move runs to its end inside B's enter, before the outer goToState returns. Its four
  // lines thus follow "enter B" without mixing with the outer ones.
  b->onEnter = [this] { machine->goToState("C"); };
  // The outer call gives its own target, though the machine has moved on.
  EXPECT_EQ(machine->goToState("B"), b);
  EXPECT_EQ(machine->getCurrentState(), c);
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"before A>B of M at A", "exit A", "after A>B of M at B", "enter B",
                                                 "before B>C of M at B", "exit B", "after B>C of M at C", "enter C"}));
}

TEST_F(Machine, AMachineDroppedByAListenerDuringAMoveFinishesIt) {
  machine = factory->createFSM("M", configuration, "t");
  takeLog();
  std::weak_ptr<IFSM> watch = machine;
  // Releases the fixture's reference while goToState is still running, before A is exited. The
  // move has to keep the machine alive itself, or the remaining steps would use a destroyed
  // object.
  auto dropper = platform::makeListener([this](platform::Event&) { machine.reset(); });
  bus->addEventListener(FSMEvent::BEFORE_STATE_CHANGE, dropper, false, "t");
  machine->goToState("B");
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"exit A", "enter B"}));
  // The machine lives to the end of the call and no longer; B then sees no machine, so a state
  // does not keep its machine alive.
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(b->fsm(), nullptr);
}

TEST_F(Machine, StatesBelongToTheLaterMachineAndOutliveBoth) {
  auto first = factory->createFSM("first", configuration);
  auto second = factory->createFSM("second", configuration);
  // Creating the second machine from the same configuration rebinds the shared states to it. The
  // first can still look them up by name, but they no longer point back to it.
  for (auto* s : {&a, &b, &c}) EXPECT_EQ((*s)->fsm(), second);
  EXPECT_EQ(first->getStateByName("B"), b);
  EXPECT_EQ(first->getStateByName("Z"), nullptr);
  second.reset();
  first.reset();
  EXPECT_EQ(a->fsm(), nullptr);
  EXPECT_EQ(a->name(), "A");
}

TEST_F(Machine, ChangeEventsComeBackToTheirPoolsEmptied) {
  const std::string& eventType = poolmanager::qualifiedClassName<FSMEvent>();
  EXPECT_EQ(eventType, "zandle.core.fsm.FSMEvent");
  machine = factory->createFSM("M", configuration);
  // Just the addresses are kept, to be compared with what the pools give back: slot 0 for the
  // before event, slot 1 for the after event.
  const platform::Event* sent[2] = {nullptr, nullptr};
  auto keep =
      platform::makeListener([&](platform::Event& e) { sent[e.type() == FSMEvent::BEFORE_STATE_CHANGE ? 0 : 1] = &e; });
  bus->addEventListener(FSMEvent::BEFORE_STATE_CHANGE, keep);
  bus->addEventListener(FSMEvent::AFTER_STATE_CHANGE, keep);
  machine->goToState("B");
  const char* types[2] = {FSMEvent::BEFORE_STATE_CHANGE, FSMEvent::AFTER_STATE_CHANGE};
  for (int i = 0; i < 2; ++i) {
    auto back = std::dynamic_pointer_cast<FSMEvent>(pools->getObject(eventType, std::string(types[i])));
    // The same object comes back, so the event was returned to its pool after sending. Its fields
    // are cleared, so an idle event does not keep states alive.
    EXPECT_EQ(back.get(), sent[i]) << types[i];
    EXPECT_EQ(back->fromState, nullptr);
    EXPECT_EQ(back->toState, nullptr);
    EXPECT_EQ(back->fsmName, "");
    pools->returnObject(back);
  }
}

TEST(DefaultFSMFactoryObjects, MakesChangeEventsOnlyForItsOwnPools) {
  // Creating objects for the pools needs neither the bus nor the pool manager, so both may be null
  // here.
  auto factory = DefaultFSMFactory::create(nullptr, nullptr);
  const std::string& eventType = poolmanager::qualifiedClassName<FSMEvent>();
  // A null made means that the factory is expected to refuse, which it does by returning null and
  // not by throwing.
  struct Case {
    std::string type;
    poolmanager::ObjectInfo info;
    const char* made;
  };
  // Class name and info must both match: the right class with an unknown or absent info is
  // refused, and so is a known info under another class name.
  const std::vector<Case> cases = {{eventType, FSMEvent::BEFORE_STATE_CHANGE, FSMEvent::BEFORE_STATE_CHANGE},
                                   {eventType, FSMEvent::AFTER_STATE_CHANGE, FSMEvent::AFTER_STATE_CHANGE},
                                   {eventType, std::string("fsm.other"), nullptr},
                                   {eventType, std::nullopt, nullptr},
                                   {"zandle.core.fsm.Other", FSMEvent::AFTER_STATE_CHANGE, nullptr}};
  for (const auto& c : cases) {
    auto event = std::dynamic_pointer_cast<FSMEvent>(factory->createObject(c.type, c.info));
    if (!c.made) {
      EXPECT_EQ(event, nullptr) << c.type << " " << c.info.value_or("<none>");
      continue;
    }
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->type(), c.made);
    // The info equals the event type, which is also the key its pool is registered under, so a
    // used event can find its way back.
    EXPECT_EQ(event->getObjectInfo(), c.made);
    EXPECT_FALSE(event->bubbles());
  }
}

}  // namespace
}  // namespace zandle::core::fsm
