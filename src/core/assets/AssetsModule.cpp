#include "core/assets/AssetsModule.h"

namespace zandle::core::assets {

void AssetsModule::initialize(core::IApplicationContext* context, core::ParametersPtr parameters) {
  BaseModule::initialize(context, std::move(parameters));
  handleModuleInitialization();
}

}  // namespace zandle::core::assets
