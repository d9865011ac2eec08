#pragma once

#include "platform/EventDispatcher.h"

namespace zandle::core::panels {

// The manager and the transitions are event sources: listeners go on with addEventListener.
class IPanelEventDispatcher : public platform::EventDispatcher {
 public:
  ~IPanelEventDispatcher() override = default;
};

}  // namespace zandle::core::panels
