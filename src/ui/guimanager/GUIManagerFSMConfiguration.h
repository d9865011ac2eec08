#pragma once

#include <memory>

#include "core/fsm/BaseFSMConfiguration.h"

namespace zandle::core {
class IApplicationContext;
}

namespace zandle::ui {

class GUIManager;

// The flow's thirteen states and its 26 transitions; initialization is the initial state.
class GUIManagerFSMConfiguration : public core::fsm::BaseFSMConfiguration {
 public:
  GUIManagerFSMConfiguration(core::IApplicationContext* context, const std::weak_ptr<GUIManager>& manager);
};

}  // namespace zandle::ui
