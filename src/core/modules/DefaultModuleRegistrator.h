#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/modules/IModuleRegistrator.h"
#include "core/modules/ModuleDependencySolver.h"
#include "platform/ScopedListener.h"
#include "util/SimpleMap.h"

namespace zandle::core::modules {

// Takes the modules in, checks and orders their dependencies, and initialises them one after another:
// each module is started from inside the completion report of the one before, and its services become
// visible at its report.
class DefaultModuleRegistrator : public IModuleRegistrator {
 public:
  DefaultModuleRegistrator();

  bool addModule(const std::shared_ptr<IModule>& module) override;
  std::shared_ptr<IModule> getModule(const std::string& name) const override;
  std::shared_ptr<IModule> getModuleForName(const std::string& qualifiedName) const override;
  void reinitModule(const std::shared_ptr<IModule>& module) override;
  void startInitialization(IApplicationContext* context, ParametersPtr parameters) override;
  bool isInitializationStarted() const override { return started_; }
  void destroy() override;
  std::shared_ptr<IService> getRealization(const std::string& qualifiedName) const override;
  std::vector<std::shared_ptr<IModule>> getModulesInitializedWithErrors() const override;

 private:
  void validate();
  void initializeModuleAt(std::size_t index);
  void handleReport(platform::Event& event, bool reinitialization);
  void collectServices(IModule& module);
  void subscribe(const std::shared_ptr<IModule>& module, bool reinitialization);
  void unsubscribe(IModule& module);

  util::SimpleMap<std::shared_ptr<IModule>> modules_;
  ModuleDependencySolver solver_;
  util::SimpleMap<std::shared_ptr<IService>> services_;
  bool started_ = false;
  IApplicationContext* context_ = nullptr;
  ParametersPtr parameters_;
  std::vector<std::string> order_;
  std::size_t index_ = 0;
  double moduleStartTime_ = 0;
  double reinitStartTime_ = 0;
  // The registrations on each module whose report is awaited; the handlers hold this registrator for
  // the call, as the chain of modules runs inside the reports.
  std::unordered_map<const IModule*, std::vector<platform::ScopedListener>> reports_;
};

}  // namespace zandle::core::modules
