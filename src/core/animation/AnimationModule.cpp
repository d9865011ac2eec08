#include "core/animation/AnimationModule.h"

namespace zandle::core::animation {

void AnimationModule::initialize(core::IApplicationContext* context, core::ParametersPtr parameters) {
  BaseModule::initialize(context, std::move(parameters));
  handleModuleInitialization();
}

}  // namespace zandle::core::animation
