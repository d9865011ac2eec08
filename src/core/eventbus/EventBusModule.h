#pragma once

#include <memory>

#include "core/eventbus/EventBusProxy.h"
#include "core/eventbus/ITovEventBus.h"
#include "core/modules/BaseModule.h"
#include "core/modules/BaseModuleInfo.h"

namespace zandle::core::eventbus {

class EventBusModuleInfo : public core::modules::BaseModuleInfo {
 public:
  explicit EventBusModuleInfo(const std::string& name) : BaseModuleInfo(name) { _version = VERSION; }

 protected:
  static constexpr const char* VERSION = "1.0.4";
};

// Offers the event bus. It declares no dependency on the pool manager: the bus finds it later.
class EventBusModule : public core::modules::BaseModule {
 public:
  static constexpr const char* MODULE_NAME = "EventBusModule";
  static constexpr const char* INTERFACE_ITOVEVENTBUS = ITovEventBus::QUALIFIED_NAME;
  static constexpr const char* PARAM_USE_POOLMANAGER = EventBusProxy::PARAM_USE_POOLMANAGER;

  EventBusModule() {
    _info = std::make_unique<EventBusModuleInfo>(MODULE_NAME);
    _interfaces.push_back(INTERFACE_ITOVEVENTBUS);
  }
  void initialize(core::IApplicationContext* context, core::ParametersPtr parameters) override;
  std::shared_ptr<core::IService> getRealization(const std::string& interfaceName) override;
  // The bus lives to the end of the run: destroy leaves it in place.
  std::string toString() const override { return "[object EventBusModule]"; }

 private:
  std::shared_ptr<EventBusProxy> eventBus_;
};

}  // namespace zandle::core::eventbus
