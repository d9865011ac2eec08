/*
 * Defines the event that tells listeners what happened to a page. The type string selects the
 * listeners, while name and topic travel as plain text fixed at construction.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/Event.h"

namespace zandle::core::panels {

// Sent by panels and by the manager; carries the page name.
class PanelEvent : public platform::Event {
 public:
  static constexpr const char* OPEN = "open";
  static constexpr const char* CLOSE = "close";
  static constexpr const char* SHOW = "show";
  static constexpr const char* HIDE = "hide";
  // The manager sends this one without a name, just before it closes the dialog.
  static constexpr const char* CLOSE_ESC = "closeEsc";

  explicit PanelEvent(std::string type, std::string name = "", std::string topic = "")
      : Event(std::move(type)), name_(std::move(name)), topic_(std::move(topic)) {}

  const std::string& name() const { return name_; }
  const std::string& topic() const { return topic_; }

  // The description the diagnostics lines show.
  virtual std::string toString() const { return "[PanelEvent type=\"" + type() + "\" name=\"" + name_ + "\"]"; }

  // Rebuilds the event from its type, name and topic. A derived event has to override this too, or
  // its copy would be a plain `PanelEvent`.
  std::shared_ptr<Event> clone() const override { return std::make_shared<PanelEvent>(type(), name_, topic_); }

 private:
  std::string name_;
  std::string topic_;
};

}  // namespace zandle::core::panels
