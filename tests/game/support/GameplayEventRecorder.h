#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/eventbus/ITovEventBus.h"
#include "game/gameplay/event/EventBusConstants.h"
#include "game/gameplay/event/GameplayEvent.h"

namespace zandle::game::testing {

// Records every gameplay event sent on the gameplay topic, in the order the dispatches begin: made
// before the parts under test, it is the first listener of every event.
class GameplayEventRecorder {
 public:
  struct Sent {
    std::string type;
    std::any data;
  };

  explicit GameplayEventRecorder(std::shared_ptr<core::eventbus::ITovEventBus> bus) : bus_(std::move(bus)) {
    bus_->addEventClassListener(typeid(GameplayEvent), listener_, false, EventBusConstants::TOPIC_GAMEPLAY);
  }
  ~GameplayEventRecorder() {
    bus_->removeEventClassListener(typeid(GameplayEvent), listener_, EventBusConstants::TOPIC_GAMEPLAY);
  }
  GameplayEventRecorder(const GameplayEventRecorder&) = delete;
  GameplayEventRecorder& operator=(const GameplayEventRecorder&) = delete;

  std::vector<std::string> sentTypes() const {
    std::vector<std::string> types;
    for (const Sent& s : sent) types.push_back(s.type);
    return types;
  }

  std::vector<Sent> sent;

 private:
  std::shared_ptr<core::eventbus::ITovEventBus> bus_;
  platform::Listener listener_ = platform::makeListener([this](platform::Event& event) {
    sent.push_back(Sent{event.type(), event.data()});
  });
};

}  // namespace zandle::game::testing
