/*
 * Makes the panel manager available to the rest of the program as a module. The info object gives
 * the module's name, version and dependency, and the module itself owns the manager and answers
 * requests for it.
 */
#pragma once

#include <memory>

#include "core/modules/BaseModule.h"
#include "core/modules/BaseModuleInfo.h"
#include "core/panels/IPanelManager.h"
#include "core/panels/PanelManager.h"

namespace zandle::core::panels {

class PanelManagerModuleInfo : public core::modules::BaseModuleInfo {
 public:
  explicit PanelManagerModuleInfo(const std::string& name) : BaseModuleInfo(name) {
    _version = VERSION;
    // Panels ask the context for a state machine factory as soon as they are initialised.
    addDependency("FSMModule");
  }

 protected:
  static constexpr const char* VERSION = "1.0.2 stable";
};

// Offers the panel manager; it completes at once.
class PanelManagerModule : public core::modules::BaseModule {
 public:
  static constexpr const char* MODULE_NAME = "PanelManagerModule";
  static constexpr const char* INTERFACE_IPANEL_MANAGER = IPanelManager::QUALIFIED_NAME;

  PanelManagerModule() {
    _info = std::make_unique<PanelManagerModuleInfo>(MODULE_NAME);
    // The same constant is compared in `getRealization`, so the name announced and the name
    // answered cannot drift apart.
    _interfaces.push_back(INTERFACE_IPANEL_MANAGER);
  }
  void initialize(core::IApplicationContext* context, core::ParametersPtr parameters) override;
  std::shared_ptr<core::IService> getRealization(const std::string& interfaceName) override;
  std::string toString() const override { return "[object PanelManagerModule]"; }

 private:
  // Null until `initialize` has run.
  std::shared_ptr<PanelManager> manager_;
};

}  // namespace zandle::core::panels
