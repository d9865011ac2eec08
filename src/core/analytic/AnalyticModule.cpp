#include "core/analytic/AnalyticModule.h"

namespace zandle::core::analytic {

void AnalyticModule::initialize(core::IApplicationContext* context, core::ParametersPtr parameters) {
  BaseModule::initialize(context, std::move(parameters));
  handleModuleInitialization();
}

}  // namespace zandle::core::analytic
