/*
 * Passes module work on to a registrator the context owns and sends that registrator's two events
 * on as its own, so a listener needs to know just the context. A service lookup asks the
 * registrator first and turns to the provider when the registrator has nothing under the name.
 */
#include "core/ApplicationContext.h"

#include "core/modules/events/ApplicationContextEvent.h"

namespace zandle::core {

using modules::ApplicationContextEvent;

// registrator_ is declared before the two forwarders, so it exists when they attach to it, and
// they are destroyed before it. Keep that order in the header.
ApplicationContext::ApplicationContext()
    : registrator_(std::make_shared<modules::DefaultModuleRegistrator>()),
      forwardInitialized_(registrator_, ApplicationContextEvent::EVENT_CONTEXT_INITIALIZED,
                          platform::makeListener([this](platform::Event& event) { forward(event); })),
      forwardReinitialized_(registrator_, ApplicationContextEvent::EVENT_MODULE_REINITIALIZED,
                            platform::makeListener([this](platform::Event& event) { forward(event); })) {}

ApplicationContext::~ApplicationContext() = default;

void ApplicationContext::forward(platform::Event& event) {
  // The registrator is still dispatching this event object, so a copy is sent from the context
  // instead of the same instance.
  auto copy = event.clone();
  dispatchEvent(copy);
}

void ApplicationContext::initialize(ParametersPtr parameters) {
  // Stored before the start, so getInitParameters already answers a module that asks during its
  // own initialisation.
  parameters_ = parameters;
  registrator_->startInitialization(this, std::move(parameters));
}

bool ApplicationContext::isInitialized() const { return registrator_->isInitializationStarted(); }
void ApplicationContext::destroy() { registrator_->destroy(); }

std::shared_ptr<IModule> ApplicationContext::getModule(const std::string& name) const {
  return registrator_->getModule(name);
}

void ApplicationContext::addModule(std::shared_ptr<IModule> module) { registrator_->addModule(module); }
void ApplicationContext::reinitModule(std::shared_ptr<IModule> module) { registrator_->reinitModule(module); }

void ApplicationContext::setRealizationProvider(std::shared_ptr<IRealizationProvider> provider) {
  provider_ = std::move(provider);
}

std::shared_ptr<IService> ApplicationContext::getRealizationByName(const std::string& qualifiedName) const {
  if (auto service = registrator_->getRealization(qualifiedName)) return service;
  // Reached when no module offers the name; without a provider the answer is null.
  return provider_ ? provider_->getRealizationByName(qualifiedName) : nullptr;
}

std::shared_ptr<IModule> ApplicationContext::getModuleForName(const std::string& qualifiedName) const {
  return registrator_->getModuleForName(qualifiedName);
}

std::vector<std::shared_ptr<IModule>> ApplicationContext::getModulesInitializedWithErrors() const {
  return registrator_->getModulesInitializedWithErrors();
}

}  // namespace zandle::core
