#pragma once

#include <any>
#include <memory>
#include <string>

#include "core/fsm/State.h"
#include "ui/guimanager/IGUIManagerState.h"

namespace zandle::core {
class IApplicationContext;
}
namespace zandle::core::eventbus {
class ITovEventBus;
}
namespace zandle::core::panels {
class IPanelManager;
class Panel;
}  // namespace zandle::core::panels

namespace zandle::ui {

class GUIManager;

// Base of the flow's states: the context, the bus and the flow, a trace line on entry and exit.
class BaseGUIManagerState : public core::fsm::State, public IGUIManagerState {
 public:
  static constexpr const char* STATE_NAME_PREFIX = "guiManager.fsm.state.";

  // The flow is held weakly: it owns the machine that shares this state.
  BaseGUIManagerState(std::string name, core::IApplicationContext* context, std::weak_ptr<GUIManager> manager);

  void enter() override;
  void exit() override;
  void updateLogic(double /*dT*/) override {}
  void render(double /*phase*/) override {}
  void destroy() override {}

 protected:
  std::shared_ptr<GUIManager> manager() const { return manager_.lock(); }
  void sendGuiEvent(const std::string& type, std::any data = {});
  // The first screen of the page that is open and not fading out, as its class (or nothing).
  template <class T>
  std::shared_ptr<T> firstOpen(const std::string& page) const {
    return std::dynamic_pointer_cast<T>(firstOpenPanel(page));
  }
  std::shared_ptr<core::panels::Panel> firstOpenPanel(const std::string& page) const;
  // Whether any screen of the page is listed, one fading out included.
  bool isListed(const std::string& page) const;
  // Starts closing the first screen of the page that is not closing yet.
  void closeFirst(const std::string& page);
  template <class T>
  std::shared_ptr<T> open(const std::string& page) {
    return std::dynamic_pointer_cast<T>(openPanel(page));
  }
  std::shared_ptr<core::panels::Panel> openPanel(const std::string& page);

  core::IApplicationContext* _context;
  std::shared_ptr<core::eventbus::ITovEventBus> _eventBus;
  std::shared_ptr<core::panels::IPanelManager> _panelManager;

 private:
  std::weak_ptr<GUIManager> manager_;
};

}  // namespace zandle::ui
