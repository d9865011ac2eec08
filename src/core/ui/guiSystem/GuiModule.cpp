/*
 * Creates the layout builder on initialization and hands it out by interface name, answering null
 * for other names.
 */
#include "core/ui/guiSystem/GuiModule.h"

namespace zandle::core::ui::guiSystem {

void GuiModule::initialize(core::IApplicationContext* context, core::ParametersPtr parameters) {
  BaseModule::initialize(context, std::move(parameters));
  builder_ = std::make_shared<GuiBuilder>(context);
  // Comes last, so that builder_ already exists when initialization is reported.
  handleModuleInitialization();
}

std::shared_ptr<core::IService> GuiModule::getRealization(const std::string& interfaceName) {
  if (interfaceName == INTERFACE_GUI_BUILDER) return builder_;
  return nullptr;
}

}  // namespace zandle::core::ui::guiSystem
