#include "core/eventbus/EventBusModule.h"

namespace zandle::core::eventbus {

void EventBusModule::initialize(core::IApplicationContext* context, core::ParametersPtr parameters) {
  BaseModule::initialize(context, std::move(parameters));
  handleModuleInitialization();
}

}  // namespace zandle::core::eventbus
