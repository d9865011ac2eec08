/*
 * Creates the pool manager on initialize and gives it out by interface name until destroy; other
 * names get null.
 */
#include "core/poolmanager/PoolManagerModule.h"

namespace zandle::core::poolmanager {

void PoolManagerModule::initialize(core::IApplicationContext* context, core::ParametersPtr parameters) {
  BaseModule::initialize(context, std::move(parameters));
  poolManager_ = std::make_shared<DefaultPoolManagerImplementation>();
  handleModuleInitialization();
}

std::shared_ptr<core::IService> PoolManagerModule::getRealization(const std::string& interfaceName) {
  if (interfaceName == INTERFACE_POOLMANAGER) return poolManager_;
  return nullptr;
}

void PoolManagerModule::destroy() {
  // Others may still hold the manager, so its free objects are dropped here and not with its last
  // reference.
  if (poolManager_) poolManager_->clear();
  poolManager_.reset();
}

}  // namespace zandle::core::poolmanager
