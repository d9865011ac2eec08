/*
 * Creates the event bus when the module starts and hands it out by interface name.
 */
#include "core/eventbus/EventBusModule.h"

namespace zandle::core::eventbus {

void EventBusModule::initialize(core::IApplicationContext* context, core::ParametersPtr parameters) {
  BaseModule::initialize(context, parameters);
  // The move gives the parameters away, so this comes after the base call that also takes them.
  eventBus_ = std::make_shared<EventBusProxy>(context, std::move(parameters));
  handleModuleInitialization();
}

std::shared_ptr<core::IService> EventBusModule::getRealization(const std::string& interfaceName) {
  if (interfaceName == INTERFACE_ITOVEVENTBUS) return eventBus_;
  return nullptr;
}

}  // namespace zandle::core::eventbus
