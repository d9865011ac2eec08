#pragma once

#include "core/fsm/BaseFSMConfiguration.h"

namespace zandle::core::panels {

// The five panel states and the ring of transitions through them; it starts hided.
class BasePanelFSMConfiguration : public fsm::BaseFSMConfiguration {
 public:
  BasePanelFSMConfiguration() { initialize(); }

 protected:
  void initialize();
};

}  // namespace zandle::core::panels
