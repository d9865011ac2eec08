#include "core/encryption/EncryptionModule.h"

namespace zandle::core::encryption {

void EncryptionModule::initialize(core::IApplicationContext* context, core::ParametersPtr parameters) {
  BaseModule::initialize(context, std::move(parameters));
  handleModuleInitialization();
}

}  // namespace zandle::core::encryption
