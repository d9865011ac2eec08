#pragma once

#include <memory>
#include <string>

#include "core/fsm/IState.h"
#include "core/poolmanager/IPoolable.h"
#include "platform/Event.h"

namespace zandle::core::fsm {

// The announcement of a move, sent before and after it on the machine's topic. The events come from
// pools and go back emptied after delivery: a listener copies what it needs (or keeps a `clone`).
class FSMEvent : public platform::Event, public poolmanager::IPoolable {
 public:
  static constexpr const char* BEFORE_STATE_CHANGE = "fsm.beforeStateChange";
  static constexpr const char* AFTER_STATE_CHANGE = "fsm.afterStateChange";

  explicit FSMEvent(std::string type, bool bubbles = false) : Event(std::move(type), bubbles) {}

  // Each type has a pool of its own.
  poolmanager::ObjectInfo getObjectInfo() const override { return type(); }
  void onReturnToPool() override {
    fromState.reset();
    toState.reset();
    fsmName.clear();
  }
  void onGetFromPool() override {}

  std::shared_ptr<Event> clone() const override {
    auto copy = std::make_shared<FSMEvent>(type(), bubbles());
    copy->fromState = fromState;
    copy->toState = toState;
    copy->fsmName = fsmName;
    return copy;
  }

  std::shared_ptr<IState> fromState;
  std::shared_ptr<IState> toState;
  std::string fsmName;
};

}  // namespace zandle::core::fsm
