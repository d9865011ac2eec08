/*
 * Declares how modules are taken in, started and looked up, with the outcome of the start told
 * through events.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/IApplicationContext.h"
#include "core/modules/IModule.h"
#include "platform/EventDispatcher.h"

namespace zandle::core::modules {

class IModuleRegistrator : public platform::EventDispatcher {
 public:
  // DefaultModuleRegistrator returns false for a null module or one without info, and throws for a
  // duplicate name or once the start has begun.
  virtual bool addModule(const std::shared_ptr<IModule>& module) = 0;
  virtual std::shared_ptr<IModule> getModule(const std::string& name) const = 0;
  virtual std::shared_ptr<IModule> getModuleForName(const std::string& qualifiedName) const = 0;
  virtual void reinitModule(const std::shared_ptr<IModule>& module) = 0;
  // Returning doesn't mean the modules are ready, as their reports may come later.
  virtual void startInitialization(IApplicationContext* context, ParametersPtr parameters) = 0;
  virtual bool isInitializationStarted() const = 0;
  virtual void destroy() = 0;
  virtual std::shared_ptr<IService> getRealization(const std::string& qualifiedName) const = 0;
  virtual std::vector<std::shared_ptr<IModule>> getModulesInitializedWithErrors() const = 0;
};

}  // namespace zandle::core::modules
