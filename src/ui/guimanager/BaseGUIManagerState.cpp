/*
 * Gives the flow's states shared access to the event bus and the panel manager. Both are fetched
 * once, at construction, and the helpers that open, find and close screens work through them.
 */
#include "ui/guimanager/BaseGUIManagerState.h"

#include "core/IApplicationContext.h"
#include "core/common/ErrorLog.h"
#include "core/common/Logger.h"
#include "core/eventbus/ITovEventBus.h"
#include "core/panels/IPanelManager.h"
#include "core/panels/Panel.h"
#include "ui/guimanager/OpenScreens.h"
#include "ui/guimanager/SendGuiEvent.h"

namespace zandle::ui {

BaseGUIManagerState::BaseGUIManagerState(std::string name, core::IApplicationContext* context,
                                         std::weak_ptr<GUIManager> manager)
    : State(std::move(name)), _context(context), manager_(std::move(manager)) {
  // Without a context both services stay null: sendGuiEvent then does nothing, isListed returns
  // false and openPanel logs an error and returns null.
  if (context) {
    _eventBus = context->getRealization<core::eventbus::ITovEventBus>();
    _panelManager = context->getRealization<core::panels::IPanelManager>();
  }
}

void BaseGUIManagerState::enter() { core::Logger::trace("--- state onEnter: " + name()); }

void BaseGUIManagerState::exit() { core::Logger::trace("--- state onExit: " + name()); }

void BaseGUIManagerState::sendGuiEvent(const std::string& type, std::any data) {
  // The ui:: prefix is needed: inside the class the plain name finds this member, which hides the
  // free function.
  if (_eventBus) ui::sendGuiEvent(*_eventBus, type, std::move(data));
}

std::shared_ptr<core::panels::Panel> BaseGUIManagerState::firstOpenPanel(const std::string& page) const {
  return OpenScreens::first(_panelManager.get(), page);
}

bool BaseGUIManagerState::isListed(const std::string& page) const {
  const auto panels = _panelManager ? _panelManager->getPanel(page) : std::nullopt;
  // A page with no list and a page with an empty list both count as not listed.
  return panels && !panels->empty();
}

void BaseGUIManagerState::closeFirst(const std::string& page) { OpenScreens::closeFirst(_panelManager.get(), page); }

std::shared_ptr<core::panels::Panel> BaseGUIManagerState::openPanel(const std::string& page) {
  if (!_panelManager) {
    core::ErrorLog::add("state " + name() + ": no panel manager to open " + page);
    return nullptr;
  }
  return _panelManager->open(page);
}

}  // namespace zandle::ui
