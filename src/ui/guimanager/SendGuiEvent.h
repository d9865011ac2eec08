#pragma once

#include <any>
#include <string>

#include "core/eventbus/ITovEventBus.h"
#include "ui/guimanager/GuiEvent.h"

namespace zandle::ui {

// Sends a screen event on its topic; the event lives for the call.
inline void sendGuiEvent(core::eventbus::ITovEventBus& bus, const std::string& type, std::any data = {}) {
  GuiEvent event(type, false, std::move(data));
  bus.dispatchSceneEvent(event, GuiEvent::TOPIC);
}

}  // namespace zandle::ui
