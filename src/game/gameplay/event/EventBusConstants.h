#pragma once

namespace zandle::game {

// The topics of the event bus.
class EventBusConstants {
 public:
  static constexpr const char* TOPIC_GAMEPLAY = "eventBus.topic.gameplay";
  static constexpr const char* TOPIC_GUI = "eventBus.topic.gui";
  static constexpr const char* TOPIC_GUIMANAGER_FSM = "eventBus.topic.guiManager.fsm";
  static constexpr const char* TOPIC_GAME_FSM = "eventBus.topic.gameFSM";
};

}  // namespace zandle::game
