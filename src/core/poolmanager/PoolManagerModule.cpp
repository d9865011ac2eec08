#include "core/poolmanager/PoolManagerModule.h"

namespace zandle::core::poolmanager {

void PoolManagerModule::initialize(core::IApplicationContext* context, core::ParametersPtr parameters) {
  BaseModule::initialize(context, std::move(parameters));
  handleModuleInitialization();
}

}  // namespace zandle::core::poolmanager
