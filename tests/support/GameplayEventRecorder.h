#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/eventbus/ITovEventBus.h"
#include "core/eventbus/Subscriptions.h"
#include "game/gameplay/event/EventBusConstants.h"
#include "game/gameplay/event/GameplayEvent.h"

namespace zandle::test {

// Records every gameplay event sent on the gameplay topic, in the order the dispatches begin: made
// before the parts under test, it is the first listener of every event.
class GameplayEventRecorder {
 public:
  struct Sent {
    std::string type;
    std::any data;
  };

  explicit GameplayEventRecorder(const std::shared_ptr<core::eventbus::ITovEventBus>& bus) : subscriptions_(bus) {
    subscriptions_.onClass<game::GameplayEvent>(
        std::weak_ptr<std::vector<Sent>>(log_),
        [](std::vector<Sent>& log, game::GameplayEvent& event) {
          log.push_back(Sent{event.type(), event.data()});
        },
        game::EventBusConstants::TOPIC_GAMEPLAY);
  }
  GameplayEventRecorder(const GameplayEventRecorder&) = delete;
  GameplayEventRecorder& operator=(const GameplayEventRecorder&) = delete;

  std::vector<std::string> sentTypes() const {
    std::vector<std::string> types;
    for (const Sent& s : sent) types.push_back(s.type);
    return types;
  }

  // The payloads of the events of one trait's type, in sending order; a payload of another type fails
  // the calling test with std::bad_any_cast.
  template <core::eventbus::TypedEvent T>
  std::vector<typename T::Payload> payloads() const {
    std::vector<typename T::Payload> found;
    for (const Sent& s : sent) {
      if (s.type == T::TYPE) found.push_back(std::any_cast<typename T::Payload>(s.data));
    }
    return found;
  }

 private:
  std::shared_ptr<std::vector<Sent>> log_ = std::make_shared<std::vector<Sent>>();

 public:
  // What was sent so far; tests may clear it.
  std::vector<Sent>& sent = *log_;

 private:
  core::eventbus::Subscriptions subscriptions_;
};

}  // namespace zandle::test
