#pragma once

#include "core/panels/IPanelEventDispatcher.h"

namespace zandle::core::panels {

// An animation of a panel that sends its finish event (a PanelTransitionEvent) once it is done.
// Starting it again while it runs starts it over.
class IPanelTransition : public IPanelEventDispatcher {
 public:
  virtual void start() = 0;
};

}  // namespace zandle::core::panels
