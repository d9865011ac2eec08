#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/modules/IModule.h"
#include "core/modules/events/ModuleEvent.h"

namespace zandle::core::modules {

// The base of every module. A subclass's constructor appends the qualified names it offers to
// `_interfaces` and sets `_info`; `initialize` creates the services and reports exactly once.
class BaseModule : public IModule {
 public:
  void initialize(IApplicationContext*, ParametersPtr) override {}
  IModuleInfo* getModuleInfo() override { return _info.get(); }
  std::vector<std::string>& getInterfaces() override { return _interfaces; }
  std::shared_ptr<IService> getRealization(const std::string&) override { return nullptr; }
  void destroy() override {}

 protected:
  void handleModuleInitialization() {
    ModuleEvent event(ModuleEvent::EVENT_MODULE_INITIALIZED, this);
    dispatchEvent(event);
  }
  void handleModuleInitializationWithErrors() {
    ModuleEvent event(ModuleEvent::EVENT_MODULE_INITIALIZED_WITH_ERRORS, this);
    dispatchEvent(event);
  }

  std::vector<std::string> _interfaces;
  std::unique_ptr<IModuleInfo> _info;
};

}  // namespace zandle::core::modules
