#include "core/sounds/SoundModule.h"

namespace zandle::core::sounds {

void SoundModule::initialize(core::IApplicationContext* context, core::ParametersPtr parameters) {
  BaseModule::initialize(context, std::move(parameters));
  handleModuleInitialization();
}

}  // namespace zandle::core::sounds
