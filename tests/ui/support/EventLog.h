/*
 * Collects events from the bus into one list that tests compare as short strings. The constructor
 * subscribes once to the gameplay event class and once to each type in GUI_TYPES, and both
 * handlers append to the same vector. Tests then read the list with types(), count() or entries(),
 * and empty it with take() or clear() between steps.
 */
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/eventbus/ITovEventBus.h"
#include "core/eventbus/Subscriptions.h"
#include "game/gameplay/event/EventBusConstants.h"
#include "game/gameplay/event/GameplayEvent.h"
#include "ui/guimanager/GuiEvent.h"

namespace zandle::ui::test {

// Gameplay events and every screen event, in one list in the order their dispatches begin (made
// before the parts under test, it hears each event first). Entries are the types without their
// "event." prefix: "gameplay.paused", "gui.introPanel.show".
class EventLog {
 public:
  // Screen events are subscribed type by type, so one that is absent from this list leaves no
  // entry.
  static constexpr const char* GUI_TYPES[] = {
      GuiEvent::GUI_GOALSPANEL_SHOW,
      GuiEvent::GUI_GOALSPANEL_CLOSED,
      GuiEvent::GUI_EXITCONFIRMATIONPANEL_SHOW,
      GuiEvent::GUI_EXITCONFIRMATIONPANEL_CLOSED,
      GuiEvent::GUI_LOADUNFINISHEDSESSIONPANEL_SHOW,
      GuiEvent::GUI_LOADUNFINISHEDSESSIONPANEL_CLOSED,
      GuiEvent::GUI_GAMEPANEL_SHOW,
      GuiEvent::GUI_INTROPANEL_SHOW,
      GuiEvent::GUI_INTROPANEL_CLOSED,
      GuiEvent::GUI_INGAMEMENUPANEL_SHOW,
      GuiEvent::GUI_INGAMEMENUPANEL_CLOSED,
      GuiEvent::GUI_HELPPANEL_SHOW,
      GuiEvent::GUI_HELPPANEL_CLOSED,
      GuiEvent::GUI_STATPANEL_SHOW,
      GuiEvent::GUI_STATPANEL_CLOSED,
      GuiEvent::GUI_DOUBLESCOREPANEL_SHOW,
      GuiEvent::GUI_DOUBLESCOREPANEL_CLOSED,
      GuiEvent::GUI_ACHIEVEMENTSPANEL_SHOW,
      GuiEvent::GUI_ACHIEVEMENTSPANEL_CLOSED,
      GuiEvent::GUI_LEVELENDPANEL_SHOW,
      GuiEvent::GUI_LEVELENDPANEL_CLOSED,
      GuiEvent::GUI_GAMEPANEL_ROOT_CREATED,
      GuiEvent::GUI_GAMEPANEL_TILE_POWERUP_DRAG_STARTED,
      GuiEvent::GUI_GAMEPANEL_TILE_POWERUP_DRAG_FINISHED,
      GuiEvent::GUI_GAMEPANEL_TILE_POWERUP_DRAG_MOVE,
      GuiEvent::GUI_START_PARTICLE_EFFECT,
  };

  // The payload is kept as it came; reading it takes an any_cast to the exact type the sender
  // stored.
  struct Entry {
    std::string type;
    std::any data;
  };

  explicit EventLog(const std::shared_ptr<core::eventbus::ITovEventBus>& bus) : subscriptions_(bus) {
    // The subscriptions get a weak pointer, so they do not keep the list alive by themselves.
    const std::weak_ptr<std::vector<Entry>> log = log_;
    subscriptions_.onClass<game::GameplayEvent>(
        log,
        [](std::vector<Entry>& l, game::GameplayEvent& e) {
          l.push_back({short_(e.type()), e.data()});
        },
        game::EventBusConstants::TOPIC_GAMEPLAY);
    for (const char* type : GUI_TYPES) {
      subscriptions_.onScene(
          type, log,
          [](std::vector<Entry>& l, platform::Event& e) {
            l.push_back({short_(e.type()), e.data()});
          },
          GuiEvent::TOPIC);
    }
  }
  // A copy would share log_, and take() on one would empty the other.
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  std::vector<std::string> types() const {
    std::vector<std::string> found;
    for (const auto& entry : *log_) found.push_back(entry.type);
    return found;
  }
  // The types so far, and the log emptied.
  std::vector<std::string> take() {
    auto found = types();
    log_->clear();
    return found;
  }
  // Expects the shortened type: "gui.statPanel.closed" is counted, the same text with "event." in
  // front gives 0.
  int count(const std::string& shortType) const {
    int n = 0;
    for (const auto& entry : *log_) n += entry.type == shortType ? 1 : 0;
    return n;
  }
  // Refers to the live list, so take() or clear() invalidates references to its entries.
  const std::vector<Entry>& entries() const { return *log_; }
  void clear() { log_->clear(); }

 private:
  // rfind from position 0 can match only at the start. "event.gui.introPanel.show" loses its first
  // 6 characters; a type without the prefix is returned unchanged.
  static std::string short_(const std::string& type) { return type.rfind("event.", 0) == 0 ? type.substr(6) : type; }

  // Declared before subscriptions_, so it exists when they are made and is destroyed after them.
  std::shared_ptr<std::vector<Entry>> log_ = std::make_shared<std::vector<Entry>>();
  core::eventbus::Subscriptions subscriptions_;
};

}  // namespace zandle::ui::test
