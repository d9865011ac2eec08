#pragma once

#include "platform/Event.h"

namespace zandle::core::eventbus {

// One display-side registration. A removed record stays in place, skipped, until the purge, so that
// positions never shift under a running dispatch.
struct ListenerHolder {
  platform::Listener callback;
  bool isRemoved = false;
};

}  // namespace zandle::core::eventbus
