#pragma once

#include <memory>
#include <string>

#include "core/panels/IPanelManager.h"
#include "core/panels/Panel.h"
#include "ui/panel/BasePanel.h"

namespace zandle::ui {

// The screens of a page that the player still sees: listed and not fading out. A screen that is
// closing stays listed for its fade, and a new one of the same page may open meanwhile; reading or
// closing "the first" must find the new one, not the one already on its way out.
struct OpenScreens {
  static std::shared_ptr<core::panels::Panel> first(const core::panels::IPanelManager* manager,
                                                    const std::string& page) {
    const auto listed = manager ? manager->getPanel(page) : std::nullopt;
    if (!listed) return nullptr;
    for (const auto& panel : *listed) {
      const auto* screen = dynamic_cast<const panel::BasePanel*>(panel.get());
      if (!screen || !screen->isClosing()) return panel;
    }
    return nullptr;
  }
  template <class T>
  static std::shared_ptr<T> first(const core::panels::IPanelManager* manager, const std::string& page) {
    return std::dynamic_pointer_cast<T>(first(manager, page));
  }
  static bool isOpen(const core::panels::IPanelManager* manager, const std::string& page) {
    return first(manager, page) != nullptr;
  }
  // Starts closing the first screen of the page that is not closing yet.
  static void closeFirst(core::panels::IPanelManager* manager, const std::string& page) {
    if (const auto panel = first(manager, page)) manager->close(panel);
  }
  // Starts closing every screen of the page that is not closing yet (a closing one would start its
  // fade again from full opacity).
  static void closeAll(core::panels::IPanelManager* manager, const std::string& page) {
    const auto listed = manager ? manager->getPanel(page) : std::nullopt;
    if (!listed) return;
    for (const auto& panel : *listed) {
      const auto* screen = dynamic_cast<const panel::BasePanel*>(panel.get());
      if (!screen || !screen->isClosing()) manager->close(panel);
    }
  }
};

}  // namespace zandle::ui
