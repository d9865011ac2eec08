#pragma once

#include "core/game/IGameObject.h"

namespace zandle::ui {

// A state of the screen flow. It is a machine state through `core::fsm::State` (the base states share
// one `IState`), and a game object whose steps do nothing.
class IGUIManagerState : public core::game::IGameObject {
 public:
  ~IGUIManagerState() override = default;
};

}  // namespace zandle::ui
