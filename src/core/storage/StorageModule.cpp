/*
 * Builds the storage manager from two optional parameters and hands it out by interface name until
 * the module is destroyed.
 */
#include "core/storage/StorageModule.h"

namespace zandle::core::storage {

void StorageModule::initialize(core::IApplicationContext* context, core::ParametersPtr parameters) {
  BaseModule::initialize(context, parameters);
  std::optional<std::string> name;
  std::optional<std::string> path;
  if (parameters) {
    name = parameters->getAs<std::string>(PARAM_LOCALSTORE_NAME);
    path = parameters->getAs<std::string>(PARAM_PATH);
  }
  // Without parameters the name stays empty, which makes the manager fall back to memory.
  _storageManager = std::make_shared<StorageManagerLocalStore>(name, path);
  handleModuleInitialization();
}

std::shared_ptr<core::IService> StorageModule::getRealization(const std::string& interfaceName) {
  if (interfaceName == INTERFACE_STORAGE_MANAGER) return _storageManager;
  return nullptr;
}

void StorageModule::destroy() {
  // Others may still share the manager, so its store is dropped explicitly, not just this pointer.
  if (_storageManager) _storageManager->destroy();
  _storageManager.reset();
}

}  // namespace zandle::core::storage
