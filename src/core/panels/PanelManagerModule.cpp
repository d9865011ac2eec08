#include "core/panels/PanelManagerModule.h"

namespace zandle::core::panels {

void PanelManagerModule::initialize(core::IApplicationContext* context, core::ParametersPtr parameters) {
  BaseModule::initialize(context, std::move(parameters));
  handleModuleInitialization();
}

}  // namespace zandle::core::panels
