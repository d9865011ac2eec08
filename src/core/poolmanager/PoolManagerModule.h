/*
 * Wraps the pool manager as an application module. The constructor sets the module's info and the
 * interface name it offers, while the manager itself is made in initialize and dropped in destroy,
 * so a request outside that span gets null.
 */
#pragma once

#include <memory>

#include "core/modules/BaseModule.h"
#include "core/modules/BaseModuleInfo.h"
#include "core/poolmanager/DefaultPoolManagerImplementation.h"
#include "core/poolmanager/IPoolManager.h"

namespace zandle::core::poolmanager {

class PoolManagerModuleInfo : public core::modules::BaseModuleInfo {
 public:
  // The version is a member of the base class, so it is assigned in the body and not in the
  // initializer list.
  explicit PoolManagerModuleInfo(const std::string& name) : BaseModuleInfo(name) { _version = VERSION; }

 protected:
  static constexpr const char* VERSION = "1.0.0";
};

// Offers the pool manager; reads no parameters.
class PoolManagerModule : public core::modules::BaseModule {
 public:
  static constexpr const char* MODULE_NAME = "PoolManagerModule";
  static constexpr const char* INTERFACE_POOLMANAGER = IPoolManager::QUALIFIED_NAME;

  PoolManagerModule() {
    _info = std::make_unique<PoolManagerModuleInfo>(MODULE_NAME);
    _interfaces.push_back(INTERFACE_POOLMANAGER);
  }
  void initialize(core::IApplicationContext* context, core::ParametersPtr parameters) override;
  std::shared_ptr<core::IService> getRealization(const std::string& interfaceName) override;
  void destroy() override;
  std::string toString() const override { return "[object PoolManagerModule]"; }

 private:
  // Shared with those who asked for it, so it can outlive the module's own reference.
  std::shared_ptr<DefaultPoolManagerImplementation> poolManager_;
};

}  // namespace zandle::core::poolmanager
