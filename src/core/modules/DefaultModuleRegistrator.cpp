/*
 * Runs the start-up of the modules as a chain of reports. Modules are added first; the start then
 * checks that their dependencies are present, gets the order from the solver and initializes the
 * first module. A report leads to handleReport, which records the state, gathers the services and
 * starts the next module, until the last report sends EVENT_CONTEXT_INITIALIZED. order_ and index_
 * keep the chain's position between reports, so a module may report inside initialize or on a
 * later turn. A reinitialization uses the same handler but leaves the chain alone.
 */
#include "core/modules/DefaultModuleRegistrator.h"

#include <algorithm>

#include "core/common/Logger.h"
#include "core/modules/events/ApplicationContextEvent.h"
#include "core/modules/events/ModuleEvent.h"
#include "core/modules/exceptions/ModuleError.h"
#include "platform/Runtime.h"

namespace zandle::core::modules {
namespace {
double nowMs() { return platform::Runtime::hasCurrent() ? platform::Runtime::current().now() : 0; }
}  // namespace

DefaultModuleRegistrator::DefaultModuleRegistrator() = default;

bool DefaultModuleRegistrator::addModule(const std::shared_ptr<IModule>& module) {
  if (started_) throw WrongStateError("All modules already initialized. Adding new modules doesn't allowed");
  if (!module || !module->getModuleInfo()) return false;
  IModuleInfo& info = *module->getModuleInfo();
  const std::string name = info.getName();
  // The checks come before the first change, so a duplicate name leaves the map and the solver as
  // they were.
  if (modules_.has(name)) throw DuplicateModuleError("Duplication of the module " + name);
  modules_.put(name, module);
  solver_.addModuleDependency(name, info.getDependencies());
  info.getModuleState().setState(ModuleState::STATE_REGISTRED);
  subscribe(module, false);
  return true;
}

std::shared_ptr<IModule> DefaultModuleRegistrator::getModule(const std::string& name) const {
  return modules_.get(name);
}

// Asks the modules themselves instead of services_; the first one by map index that gives a
// service wins.
std::shared_ptr<IModule> DefaultModuleRegistrator::getModuleForName(const std::string& qualifiedName) const {
  for (std::size_t i = 0; i < modules_.getKeysCount(); ++i) {
    const auto& module = modules_.getValueAt(i);
    if (module->getRealization(qualifiedName)) return module;
  }
  return nullptr;
}

// Registers the same handler for both kinds of report, since either ends the wait. The flag tells
// handleReport whether the report belongs to the chain or to a reinitialization.
void DefaultModuleRegistrator::subscribe(const std::shared_ptr<IModule>& module, bool reinitialization) {
  auto& listeners = reports_[module.get()];
  for (const auto* type : {ModuleEvent::EVENT_MODULE_INITIALIZED, ModuleEvent::EVENT_MODULE_INITIALIZED_WITH_ERRORS})
    listeners.emplace_back(
        module, type,
        platform::makeOwnedListener(platform::weakSelf(*this),
                                    [reinitialization](DefaultModuleRegistrator& self, platform::Event& event) {
                                      self.handleReport(event, reinitialization);
                                    }));
}

void DefaultModuleRegistrator::unsubscribe(IModule& module) { reports_.erase(&module); }

void DefaultModuleRegistrator::startInitialization(IApplicationContext* context, ParametersPtr parameters) {
  if (started_) throw WrongStateError("All modules already initialized. Twice initialization doesn't awailable");
  // Set before the checks, so after a start that throws, addModule and startInitialization still
  // refuse.
  started_ = true;
  context_ = context;
  parameters_ = std::move(parameters);
  // Must precede solve: the solver would never see a missing module taken, and would report its
  // dependents as a cycle.
  validate();
  order_ = solver_.solve();
  index_ = 0;
  if (order_.empty()) {
    // Nothing to wait for: the context is ready at once.
    Logger::trace("All modules already initialized");
    ApplicationContextEvent event(ApplicationContextEvent::EVENT_CONTEXT_INITIALIZED);
    dispatchEvent(event);
    return;
  }
  initializeModuleAt(0);
}

void DefaultModuleRegistrator::validate() {
  std::vector<std::string> missed;
  for (std::size_t i = 0; i < modules_.getKeysCount(); ++i) {
    const auto& module = modules_.getValueAt(i);
    const std::string& name = modules_.getKeyAt(i);
    Logger::trace("Module=" + module->toString() + "  name=" + name);
    for (const auto& dependency : module->getModuleInfo()->getDependencies()) {
      if (modules_.has(dependency)) continue;
      // A dependency that several modules lack is named once; with X and Y missing the message
      // reads "Missed 2 modules (X,Y)".
      if (std::find(missed.begin(), missed.end(), dependency) == missed.end()) missed.push_back(dependency);
    }
  }
  if (missed.empty()) return;
  std::string names;
  for (std::size_t i = 0; i < missed.size(); ++i) names += (i ? "," : "") + missed[i];
  throw MissedModulesError("Missed " + std::to_string(missed.size()) + " modules (" + names + ")");
}

void DefaultModuleRegistrator::initializeModuleAt(std::size_t index) {
  std::shared_ptr<IModule> module = modules_.get(order_[index]);
  IModuleInfo& info = *module->getModuleInfo();
  // State and start time are set before initialize, because a module may report inside that call.
  // Set afterwards, they would overwrite the reported state and the start time of a module further
  // down the chain.
  info.getModuleState().setState(ModuleState::STATE_INITIALIZING);
  moduleStartTime_ = nowMs();
  Logger::trace("Start initialization of " + info.getName() + " module. Version=" + info.getVersion());
  module->initialize(context_, parameters_);
}

void DefaultModuleRegistrator::collectServices(IModule& module) {
  for (const auto& name : module.getInterfaces())
    if (auto service = module.getRealization(name)) services_.put(name, service);
}

void DefaultModuleRegistrator::handleReport(platform::Event& event, bool reinitialization) {
  auto* moduleEvent = dynamic_cast<ModuleEvent*>(&event);
  if (!moduleEvent || !moduleEvent->module()) return;
  IModule& module = *moduleEvent->module();
  // Hold the module for the rest of the chain, which runs inside this report.
  std::shared_ptr<IModule> hold = std::static_pointer_cast<IModule>(module.shared_from_this());
  // With the registrations dropped first, a second report from this module can't advance index_
  // again.
  unsubscribe(module);
  const bool withErrors = event.type() == ModuleEvent::EVENT_MODULE_INITIALIZED_WITH_ERRORS;
  IModuleInfo& info = *module.getModuleInfo();
  info.getModuleState().setState(withErrors ? ModuleState::STATE_INITIALIZED_WITH_ERRORS
                                            : ModuleState::STATE_INITIALIZED);
  // Done before the next module starts, so that module can already get the services of its
  // dependencies from getRealization.
  collectServices(module);
  const double started = reinitialization ? reinitStartTime_ : moduleStartTime_;
  const long elapsed = static_cast<long>(nowMs() - started);
  Logger::trace("Module " + info.getName() + (reinitialization ? " reinitialized" : " initialized") +
                (withErrors ? " with errors" : "") + ". Time = " + std::to_string(elapsed) + " msc");
  // Returns without touching index_. The event data is a shared pointer to IModule, and a
  // listener's any_cast needs exactly that type.
  if (reinitialization) {
    ApplicationContextEvent reinitialized(ApplicationContextEvent::EVENT_MODULE_REINITIALIZED, hold);
    dispatchEvent(reinitialized);
    return;
  }
  // With three modules the reports move index_ to 1, 2 and 3: the first two start another module,
  // the third falls through to the context event.
  ++index_;
  if (index_ < order_.size()) {
    initializeModuleAt(index_);
    return;
  }
  Logger::trace("All modules already initialized");
  ApplicationContextEvent initialized(ApplicationContextEvent::EVENT_CONTEXT_INITIALIZED);
  dispatchEvent(initialized);
}

void DefaultModuleRegistrator::reinitModule(const std::shared_ptr<IModule>& module) {
  if (!module) return;
  // Subscribes anew because handleReport removed the earlier handlers, and does so before
  // initialize, which may report at once.
  subscribe(module, true);
  reinitStartTime_ = nowMs();
  module->initialize(context_, parameters_);
}

void DefaultModuleRegistrator::destroy() {
  // The map is cleared only after the pass, since the loop walks it by index.
  for (std::size_t i = 0; i < modules_.getKeysCount(); ++i) {
    const auto& module = modules_.getValueAt(i);
    module->destroy();
    module->getModuleInfo()->getModuleState().setState(ModuleState::STATE_UNREGISTRED);
  }
  modules_.clear();
}

std::shared_ptr<IService> DefaultModuleRegistrator::getRealization(const std::string& qualifiedName) const {
  return services_.get(qualifiedName);
}

std::vector<std::shared_ptr<IModule>> DefaultModuleRegistrator::getModulesInitializedWithErrors() const {
  std::vector<std::shared_ptr<IModule>> result;
  for (std::size_t i = 0; i < modules_.getKeysCount(); ++i) {
    const auto& module = modules_.getValueAt(i);
    if (module->getModuleInfo()->getModuleState().state() == ModuleState::STATE_INITIALIZED_WITH_ERRORS)
      result.push_back(module);
  }
  return result;
}

}  // namespace zandle::core::modules
