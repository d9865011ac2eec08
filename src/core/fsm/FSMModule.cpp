#include "core/fsm/FSMModule.h"

namespace zandle::core::fsm {

void FSMModule::initialize(core::IApplicationContext* context, core::ParametersPtr parameters) {
  BaseModule::initialize(context, std::move(parameters));
  handleModuleInitialization();
}

}  // namespace zandle::core::fsm
