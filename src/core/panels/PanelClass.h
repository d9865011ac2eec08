#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "core/IApplicationContext.h"
#include "core/panels/Dialog.h"
#include "core/panels/Panel.h"

namespace zandle::core::panels {

// What the manager registers under a page name: how to make a panel from the context, and whether
// its panels are dialogs (which may be queued).
struct PanelClass {
  std::function<std::shared_ptr<Panel>(core::IApplicationContext*)> make;
  bool isDialog = false;

  template <class T>
  requires std::is_base_of_v<Panel, T>
  static PanelClass of() {
    return {[](core::IApplicationContext* context) { return std::make_shared<T>(context); },
            std::is_base_of_v<Dialog, T>};
  }
};

}  // namespace zandle::core::panels
