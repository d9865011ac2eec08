/*
 * Creates the encryption manager at start-up, gives it the key from the parameters and hands it
 * out by interface name.
 */
#include "core/encryption/EncryptionModule.h"

namespace zandle::core::encryption {

void EncryptionModule::initialize(core::IApplicationContext* context, core::ParametersPtr parameters) {
  BaseModule::initialize(context, parameters);
  _encryptionManager = std::make_shared<EcryptionManager>();
  if (parameters) {
    const auto key = parameters->getAs<std::string>(PARAM_KEY);
    // With a missing or empty key the manager is still offered, but encrypt and decrypt throw
    // until setKey is called.
    if (key && !key->empty()) _encryptionManager->setKey(*key);
  }
  handleModuleInitialization();
}

std::shared_ptr<core::IService> EncryptionModule::getRealization(const std::string& interfaceName) {
  if (interfaceName == INTERFACE_IENCRYPTION) return _encryptionManager;
  return nullptr;
}

}  // namespace zandle::core::encryption
