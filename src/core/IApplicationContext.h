#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/IService.h"
#include "platform/EventDispatcher.h"
#include "util/Dictionary.h"

namespace zandle::core {

namespace modules {
class IModule;
}
using modules::IModule;
class IRealizationProvider;

using ParameterDictionary = util::Dictionary;
using ParametersPtr = std::shared_ptr<ParameterDictionary>;

// Holds the modules, runs their initialisation with one parameter dictionary, and hands out services
// by qualified interface name. Sends "event.appContext.initialized" and
// "event.appContext.moduleReinitialized".
class IApplicationContext : public platform::EventDispatcher {
 public:
  virtual void initialize(ParametersPtr parameters) = 0;
  virtual bool isInitialized() const = 0;
  virtual void destroy() = 0;
  virtual std::shared_ptr<IModule> getModule(const std::string& name) const = 0;
  virtual void addModule(std::shared_ptr<IModule> module) = 0;
  virtual void reinitModule(std::shared_ptr<IModule> module) = 0;
  virtual void setRealizationProvider(std::shared_ptr<IRealizationProvider> provider) = 0;
  virtual std::shared_ptr<IService> getRealizationByName(const std::string& qualifiedName) const = 0;
  virtual std::shared_ptr<IModule> getModuleForName(const std::string& qualifiedName) const = 0;
  virtual ParametersPtr getInitParameters() const = 0;
  virtual std::vector<std::shared_ptr<IModule>> getModulesInitializedWithErrors() const = 0;

  // The service offered under T's qualified name, or null.
  template <class T>
  std::shared_ptr<T> getRealization() const {
    return std::dynamic_pointer_cast<T>(getRealizationByName(T::QUALIFIED_NAME));
  }
  template <class T>
  std::shared_ptr<IModule> getModuleFor() const {
    return getModuleForName(T::QUALIFIED_NAME);
  }
};

}  // namespace zandle::core
