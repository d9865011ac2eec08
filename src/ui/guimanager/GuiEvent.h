/*
 * Names the screen events and carries one name, with an optional payload, as a platform event.
 * sendGuiEvent builds such an event on the stack and dispatches it on TOPIC, so the different
 * types reach a listener on one topic and are told apart by their type string. Nothing checks the
 * payload when it is sent: sender and listener must agree on its exact type.
 */
#pragma once

#include <any>
#include <memory>
#include <string>

#include "platform/Event.h"

namespace zandle::ui {

// A screen event, sent on the bus's display side on "eventBus.topic.gui". Its data, where it has any:
// a `bool` for "event.gui.levelEndPanel.closed"; the board root (`std::shared_ptr<display::Sprite>`)
// for "event.gui.gamePanel.rootCreated"; a `game::PowerupKind` for the two drag ends; a
// `display::Point` by value for the drag move; a `std::shared_ptr<ParticleEffectInfo>` for the
// particle request.
class GuiEvent : public platform::Event {
 public:
  static constexpr const char* TOPIC = "eventBus.topic.gui";

  // Compare these by text, not by pointer: the event takes its type as a std::string made from the
  // literal.
  static constexpr const char* GUI_GOALSPANEL_SHOW = "event.gui.goalsPanel.show";
  static constexpr const char* GUI_GOALSPANEL_CLOSED = "event.gui.goalsPanel.closed";
  static constexpr const char* GUI_EXITCONFIRMATIONPANEL_SHOW = "event.gui.exitConfirmationPanel.show";
  static constexpr const char* GUI_EXITCONFIRMATIONPANEL_CLOSED = "event.gui.exitConfirmationPanel.closed";
  // The text lacks the "Panel" that the constant's name has, so use the constant; a string formed
  // on the pattern of the others would not match.
  static constexpr const char* GUI_LOADUNFINISHEDSESSIONPANEL_SHOW = "event.gui.loadUnfinishedSession.show";
  static constexpr const char* GUI_LOADUNFINISHEDSESSIONPANEL_CLOSED = "event.gui.loadUnfinishedSession.closed";
  static constexpr const char* GUI_GAMEPANEL_SHOW = "event.gui.gamePanel.show";
  // The start state sends this before it makes sure that an intro screen is open, so a listener
  // cannot count on finding the screen yet.
  static constexpr const char* GUI_INTROPANEL_SHOW = "event.gui.introPanel.show";
  static constexpr const char* GUI_INTROPANEL_CLOSED = "event.gui.introPanel.closed";
  static constexpr const char* GUI_INGAMEMENUPANEL_SHOW = "event.gui.inGameMenuPanel.show";
  static constexpr const char* GUI_INGAMEMENUPANEL_CLOSED = "event.gui.inGameMenuPanel.closed";
  static constexpr const char* GUI_HELPPANEL_SHOW = "event.gui.helpPanel.show";
  static constexpr const char* GUI_HELPPANEL_CLOSED = "event.gui.helpPanel.closed";
  static constexpr const char* GUI_STATPANEL_SHOW = "event.gui.statPanel.show";
  static constexpr const char* GUI_STATPANEL_CLOSED = "event.gui.statPanel.closed";
  static constexpr const char* GUI_DOUBLESCOREPANEL_SHOW = "event.gui.doubleScorePanel.show";
  static constexpr const char* GUI_DOUBLESCOREPANEL_CLOSED = "event.gui.doubleScorePanel.closed";
  static constexpr const char* GUI_ACHIEVEMENTSPANEL_SHOW = "event.gui.achievementsPanel.show";
  static constexpr const char* GUI_ACHIEVEMENTSPANEL_CLOSED = "event.gui.achievementsPanel.closed";
  static constexpr const char* GUI_LEVELENDPANEL_SHOW = "event.gui.levelEndPanel.show";
  static constexpr const char* GUI_LEVELENDPANEL_CLOSED = "event.gui.levelEndPanel.closed";
  // The start state sends this on its first entry only; a listener that subscribes later misses
  // the board root.
  static constexpr const char* GUI_GAMEPANEL_ROOT_CREATED = "event.gui.gamePanel.rootCreated";
  static constexpr const char* GUI_GAMEPANEL_TILE_POWERUP_DRAG_STARTED = "event.gui.gamePanel.tilePowerupDragStarted";
  static constexpr const char* GUI_GAMEPANEL_TILE_POWERUP_DRAG_FINISHED = "event.gui.gamePanel.tilePowerupDragFinished";
  static constexpr const char* GUI_GAMEPANEL_TILE_POWERUP_DRAG_MOVE = "event.gui.gamePanel.tilePowerupDragMove";
  static constexpr const char* GUI_START_PARTICLE_EFFECT = "event.gui.praticleEffect.start";

  // std::any_cast needs the stored type exactly: a shared_ptr to a derived class does not read
  // back as a shared_ptr to its base.
  explicit GuiEvent(std::string type, bool bubbles = false, std::any data = {})
      : Event(std::move(type), bubbles, std::move(data)) {}

  // A copy on the heap can outlive the stack event of sendGuiEvent. Copying the std::any
  // duplicates a bool or a Point, while a shared_ptr inside it still points to the same object.
  std::shared_ptr<platform::Event> clone() const override {
    return std::make_shared<GuiEvent>(type(), bubbles(), data());
  }
};

}  // namespace zandle::ui
