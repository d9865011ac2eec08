/*
 * Declares the module that owns the storage manager and its info object, which carries the name
 * and version. The constructor only registers the interface name; the manager is made in
 * initialize, handed out by getRealization and given up in destroy.
 */
#pragma once

#include <memory>

#include "core/modules/BaseModule.h"
#include "core/modules/BaseModuleInfo.h"
#include "core/storage/IStorageManager.h"
#include "core/storage/StorageManagerLocalStore.h"

namespace zandle::core::storage {

class StorageModuleInfo : public core::modules::BaseModuleInfo {
 public:
  explicit StorageModuleInfo(const std::string& name) : BaseModuleInfo(name) { _version = VERSION; }

 protected:
  static constexpr const char* VERSION = "1.0.0 stable";
};

// Makes the storage manager over the local store named by the parameters and offers it.
class StorageModule : public core::modules::BaseModule {
 public:
  static constexpr const char* MODULE_NAME = "StorageModule";
  static constexpr const char* INTERFACE_STORAGE_MANAGER = IStorageManager::QUALIFIED_NAME;
  // The key's spelling is the one the configurator writes.
  static constexpr const char* PARAM_LOCALSTORE_NAME = "param.StorgeModule.localStoreName";
  static constexpr const char* PARAM_PATH = "param.StorageModule.path";

  StorageModule() {
    _info = std::make_unique<StorageModuleInfo>(MODULE_NAME);
    // This is the same name getRealization compares with, so the listed interface and the answered
    // one cannot drift apart.
    _interfaces.push_back(INTERFACE_STORAGE_MANAGER);
  }
  void initialize(core::IApplicationContext* context, core::ParametersPtr parameters) override;
  std::shared_ptr<core::IService> getRealization(const std::string& interfaceName) override;
  void destroy() override;
  std::string toString() const override { return "[object StorageModule]"; }

 private:
  // Null before initialize and after destroy; getRealization gives null then, even for the right
  // name.
  std::shared_ptr<StorageManagerLocalStore> _storageManager;
};

}  // namespace zandle::core::storage
