#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/fsm/BaseFSMConfiguration.h"
#include "core/fsm/State.h"
#include "core/fsm/Transition.h"

namespace zandle::core::fsm::test {

// A configuration filled from outside.
class TestConfiguration : public BaseFSMConfiguration {
 public:
  using BaseFSMConfiguration::addState;
  using BaseFSMConfiguration::addTransition;
  using BaseFSMConfiguration::setInitialState;
  void allow(const std::shared_ptr<IState>& from, const std::shared_ptr<IState>& to) {
    addTransition(std::make_shared<Transition>(from, to));
  }
};

// A state that writes its entries and exits to a shared log and may act on entry.
class LoggingState : public State {
 public:
  LoggingState(std::string name, std::vector<std::string>& log) : State(std::move(name)), log_(log) {}
  void enter() override {
    log_.push_back("enter " + name());
    if (onEnter) onEnter();
  }
  void exit() override { log_.push_back("exit " + name()); }
  std::function<void()> onEnter;

 private:
  std::vector<std::string>& log_;
};

}  // namespace zandle::core::fsm::test
