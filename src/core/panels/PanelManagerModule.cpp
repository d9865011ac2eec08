/*
 * Creates the one panel manager when the module starts and hands it out under its interface name;
 * other names give null, as does asking before `initialize`.
 */
#include "core/panels/PanelManagerModule.h"

namespace zandle::core::panels {

void PanelManagerModule::initialize(core::IApplicationContext* context, core::ParametersPtr parameters) {
  BaseModule::initialize(context, std::move(parameters));
  manager_ = PanelManager::create(context);
  handleModuleInitialization();
}

std::shared_ptr<core::IService> PanelManagerModule::getRealization(const std::string& interfaceName) {
  if (interfaceName == INTERFACE_IPANEL_MANAGER) return manager_;
  return nullptr;
}

}  // namespace zandle::core::panels
