#pragma once

#include <memory>

#include "core/encryption/EcryptionManager.h"
#include "core/encryption/IEncryptionManager.h"
#include "core/modules/BaseModule.h"
#include "core/modules/BaseModuleInfo.h"

namespace zandle::core::encryption {

class EncryptionModuleInfo : public core::modules::BaseModuleInfo {
 public:
  explicit EncryptionModuleInfo(const std::string& name) : BaseModuleInfo(name) { _version = VERSION; }

 protected:
  static constexpr const char* VERSION = "1.0.0";
};

// Makes the encryption service and offers it. The key comes only from the parameters; there is no
// built-in key, so without the parameter the service refuses to work.
class EncryptionModule : public core::modules::BaseModule {
 public:
  static constexpr const char* MODULE_NAME = "EncryptionModule";
  static constexpr const char* INTERFACE_IENCRYPTION = IEncryptionManager::QUALIFIED_NAME;
  static constexpr const char* PARAM_KEY = "param.EncryptionModule.key";

  EncryptionModule() {
    _info = std::make_unique<EncryptionModuleInfo>(MODULE_NAME);
    _interfaces.push_back(INTERFACE_IENCRYPTION);
  }
  void initialize(core::IApplicationContext* context, core::ParametersPtr parameters) override;
  std::shared_ptr<core::IService> getRealization(const std::string& interfaceName) override;
  std::string toString() const override { return "[object EncryptionModule]"; }

 private:
  std::shared_ptr<EcryptionManager> _encryptionManager;
};

}  // namespace zandle::core::encryption
