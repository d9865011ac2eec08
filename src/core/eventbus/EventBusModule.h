#pragma once

#include "core/modules/BaseModule.h"
#include "core/modules/BaseModuleInfo.h"

namespace zandle::core::eventbus {

class EventBusModuleInfo : public core::modules::BaseModuleInfo {
 public:
  explicit EventBusModuleInfo(const std::string& name) : BaseModuleInfo(name) {
    _version = VERSION;
  }

 protected:
  static constexpr const char* VERSION = "1.0.4";
};

// Placeholder until its services are built: it offers nothing and completes at once.
class EventBusModule : public core::modules::BaseModule {
 public:
  static constexpr const char* MODULE_NAME = "EventBusModule";

  EventBusModule() { _info = std::make_unique<EventBusModuleInfo>(MODULE_NAME); }
  void initialize(core::IApplicationContext* context, core::ParametersPtr parameters) override;
  std::string toString() const override { return "[object EventBusModule]"; }
};

}  // namespace zandle::core::eventbus
