#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/IApplicationContext.h"
#include "core/IService.h"
#include "core/modules/IModuleInfo.h"
#include "platform/EventDispatcher.h"

namespace zandle::core::modules {

// A module creates its services at `initialize` and reports completion with a `ModuleEvent`.
class IModule : public platform::EventDispatcher {
 public:
  virtual void initialize(IApplicationContext* context, ParametersPtr parameters) = 0;
  virtual IModuleInfo* getModuleInfo() = 0;
  virtual std::vector<std::string>& getInterfaces() = 0;
  virtual std::shared_ptr<IService> getRealization(const std::string& qualifiedName) = 0;
  virtual void destroy() = 0;
  // How the module shows in trace lines.
  virtual std::string toString() const { return "[object Module]"; }
};

}  // namespace zandle::core::modules
