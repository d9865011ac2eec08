/*
 * Checks which rule a state machine configuration is reported to break, and with what text. A
 * table of cases fills a TestConfiguration, mostly from a valid base with one thing spoiled, and a
 * parameterized test calls validate on it and compares the type and message of the exception.
 * Several cases break more than one rule, which fixes the order in which the rules are checked. A
 * last test pins where the two error classes sit in the exception hierarchy.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/fsm/BaseFSMConfiguration.h"
#include "core/fsm/FsmTestSupport.h"
#include "core/fsm/StateNotFoundError.h"
#include "core/fsm/WrongStateError.h"
#include "core/modules/exceptions/ModuleError.h"

namespace zandle::core::fsm {
namespace {

using test::TestConfiguration;

// Implements the contract without being a `State`.
class ForeignState : public IState {
 public:
  const std::string& name() const override { return name_; }
  void enter() override {}
  void exit() override {}
  const std::any& data() const override { return data_; }
  void setData(std::any data) override { data_ = std::move(data); }
  std::shared_ptr<IFSM> fsm() const override { return nullptr; }
  void setFsm(std::weak_ptr<IFSM>) override {}
  void dispose() override {}

 private:
  std::string name_ = "foreign";
  std::any data_;
};

// The exception that validate is expected to throw; None means that it returns normally.
enum class Failure { None, StateNotFound, WrongState };

// The name becomes part of the test's name, so it must be unique in the table and made of letters,
// digits or underscores. The message is compared in full, and is unused when failure is None.
struct ConfigCase {
  const char* name;
  std::function<void(TestConfiguration&)> fill;
  Failure failure;
  std::string message;
};

std::shared_ptr<State> state(const std::string& name) { return std::make_shared<State>(name); }

// A, B listed and allowed A to B, initial A: the valid base that each case spoils in one way.
void base(TestConfiguration& c, std::shared_ptr<State>& a, std::shared_ptr<State>& b) {
  // a and b are handed back to the caller because transitions must refer to the same objects that
  // were listed; a new state of the same name would not do.
  a = state("A");
  b = state("B");
  c.addState(a);
  c.addState(b);
  c.setInitialState(a);
}

const std::vector<ConfigCase>& cases() {
  static const std::vector<ConfigCase> all = {
      {"valid",
       [](TestConfiguration& c) {
         std::shared_ptr<State> a, b;
         base(c, a, b);
         c.allow(a, b);
       },
       Failure::None, ""},
      {"noState", [](TestConfiguration&) {}, Failure::StateNotFound, "You need to add at least 2 states"},
      {"oneStateWhateverElse",
       [](TestConfiguration& c) {
         auto a = state("A");
         c.addState(a);
         // The self transition and the initial state are there to show that the count is checked
         // first: with one state, nothing else makes up for the missing second.
         c.allow(a, a);
         c.setInitialState(a);
       },
       Failure::StateNotFound, "You need to add at least 2 states"},
      {"duplicateName",
       [](TestConfiguration& c) {
         c.addState(state("A"));
         c.addState(state("B"));
         // A different object with the same name, so duplicates are found by name. No transition
         // or initial state is set either, yet the duplicate is what gets reported.
         c.addState(state("B"));
       },
       Failure::WrongState, "Duplication of state B"},
      {"missingState",
       [](TestConfiguration& c) {
         c.addState(state("A"));
         c.addState(nullptr);
       },
       Failure::WrongState, "State can't be null!"},
      {"foreignState",
       [](TestConfiguration& c) {
         // Not null, but not a State either, and it is refused with the same text as a null entry.
         // Implementing IState is therefore not enough to be listed.
         c.addState(std::make_shared<ForeignState>());
         c.addState(state("A"));
       },
       Failure::WrongState, "State can't be null!"},
      {"noTransition",
       [](TestConfiguration& c) {
         std::shared_ptr<State> a, b;
         base(c, a, b);
       },
       Failure::WrongState, "You need to add at least one transition"},
      {"transitionToNothing",
       [](TestConfiguration& c) {
         std::shared_ptr<State> a, b;
         base(c, a, b);
         // Here the transition exists and one of its ends is null; the missingTransition case
         // passes no transition at all. Both give the same message.
         c.allow(a, nullptr);
       },
       Failure::WrongState, "Transition can't contain null as states"},
      {"missingTransition",
       [](TestConfiguration& c) {
         std::shared_ptr<State> a, b;
         base(c, a, b);
         c.addTransition(nullptr);
       },
       Failure::WrongState, "Transition can't contain null as states"},
      {"unknownTarget",
       [](TestConfiguration& c) {
         std::shared_ptr<State> a, b;
         base(c, a, b);
         c.allow(a, b);
         // The first transition is valid, so the check has to go on past it to find the unlisted
         // C.
         c.allow(a, state("C"));
       },
       Failure::WrongState, "Transition from A state to C state contains unknown 'to'"},
      {"sameNameOtherObjectIsUnknown",
       [](TestConfiguration& c) {
         std::shared_ptr<State> a, b;
         base(c, a, b);
         // The name B is listed, but this object is not. States in transitions are matched by
         // identity, so the message names a B that looks known.
         c.allow(a, state("B"));
       },
       Failure::WrongState, "Transition from A state to B state contains unknown 'to'"},
      {"unknownSourceKnownTarget",
       [](TestConfiguration& c) {
         std::shared_ptr<State> a, b;
         base(c, a, b);
         c.allow(state("C"), b);
       },
       Failure::WrongState, "Transition from C state to B state contains unknown 'from'"},
      {"unknownSourceUnknownTarget",
       [](TestConfiguration& c) {
         std::shared_ptr<State> a, b;
         base(c, a, b);
         // Both ends are unknown and the text speaks of 'from', so the source is checked before
         // the target.
         c.allow(state("C"), state("D"));
       },
       Failure::WrongState, "Transition from C state to D state contains unknown 'from'"},
      {"noInitialState",
       [](TestConfiguration& c) {
         std::shared_ptr<State> a, b;
         base(c, a, b);
         c.allow(a, b);
         // Overwrites the A that base had set. The transition is needed, or the missing transition
         // would be reported instead.
         c.setInitialState(nullptr);
       },
       Failure::StateNotFound, "Initial state is not set"},
      {"initialStateNotListed",
       [](TestConfiguration& c) {
         std::shared_ptr<State> a, b;
         base(c, a, b);
         c.allow(a, b);
         // Another object named A. As with transitions, the initial state must be the very object
         // that was listed.
         c.setInitialState(state("A"));
       },
       Failure::StateNotFound, "Initial state A is not one of the states"},
  };
  return all;
}

class ConfigurationValidation : public ::testing::TestWithParam<ConfigCase> {};

TEST_P(ConfigurationValidation, FailsWithTheFirstBrokenRuleAndItsText) {
  const ConfigCase& c = GetParam();
  TestConfiguration configuration;
  c.fill(configuration);
  try {
    configuration.validate();
    // Reached when validate did not throw, so a case that expects an error fails here instead of
    // passing unnoticed.
    EXPECT_EQ(c.failure, Failure::None);
  } catch (const StateNotFoundError& error) {
    EXPECT_EQ(c.failure, Failure::StateNotFound);
    // The expected text is a std::string, so this compares characters and not pointers.
    EXPECT_EQ(error.what(), c.message);
  } catch (const WrongStateError& error) {
    EXPECT_EQ(c.failure, Failure::WrongState);
    EXPECT_EQ(error.what(), c.message);
  }
}

INSTANTIATE_TEST_SUITE_P(Rules, ConfigurationValidation, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FsmErrors, TheMachinesWrongStateErrorIsNotTheModuleSystems) {
  // A handler that catches ModuleError will not catch the machine's WrongStateError; code that
  // wants both has to name both or catch std::runtime_error.
  static_assert(!std::is_base_of_v<modules::ModuleError, WrongStateError>);
  static_assert(std::is_base_of_v<std::runtime_error, WrongStateError>);
  static_assert(std::is_base_of_v<std::runtime_error, StateNotFoundError>);
  // Built from a message alone, the error carries the id 0.
  EXPECT_EQ(WrongStateError("x").errorID(), 0);
}

}  // namespace
}  // namespace zandle::core::fsm
