#include "core/ui/guiSystem/GuiModule.h"

namespace zandle::core::ui::guiSystem {

void GuiModule::initialize(core::IApplicationContext* context, core::ParametersPtr parameters) {
  BaseModule::initialize(context, std::move(parameters));
  handleModuleInitialization();
}

}  // namespace zandle::core::ui::guiSystem
