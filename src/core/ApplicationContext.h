#pragma once

#include <memory>

#include "core/IApplicationContext.h"
#include "core/IRealizationProvider.h"
#include "core/modules/DefaultModuleRegistrator.h"
#include "platform/ScopedListener.h"

namespace zandle::core {

// The one object through which every part finds its services: modules' services first (from their
// completion on), then the realization provider's.
class ApplicationContext : public IApplicationContext {
 public:
  ApplicationContext();
  ~ApplicationContext() override;

  void initialize(ParametersPtr parameters) override;
  bool isInitialized() const override;
  void destroy() override;
  std::shared_ptr<IModule> getModule(const std::string& name) const override;
  void addModule(std::shared_ptr<IModule> module) override;
  void reinitModule(std::shared_ptr<IModule> module) override;
  void setRealizationProvider(std::shared_ptr<IRealizationProvider> provider) override;
  std::shared_ptr<IService> getRealizationByName(const std::string& qualifiedName) const override;
  std::shared_ptr<IModule> getModuleForName(const std::string& qualifiedName) const override;
  ParametersPtr getInitParameters() const override { return parameters_; }
  std::vector<std::shared_ptr<IModule>> getModulesInitializedWithErrors() const override;

 private:
  void forward(platform::Event& event);

  std::shared_ptr<modules::DefaultModuleRegistrator> registrator_;
  std::shared_ptr<IRealizationProvider> provider_;
  ParametersPtr parameters_;
  // The context may not be shared, so the forwarders are bound to it and go when it goes; the
  // registrator is its own.
  platform::ScopedListener forwardInitialized_;
  platform::ScopedListener forwardReinitialized_;
};

}  // namespace zandle::core
