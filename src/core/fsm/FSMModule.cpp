#include "core/fsm/FSMModule.h"

namespace zandle::core::fsm {

void FSMModule::initialize(core::IApplicationContext* context, core::ParametersPtr parameters) {
  BaseModule::initialize(context, std::move(parameters));
  auto poolManager = context ? context->getRealization<poolmanager::IPoolManager>() : nullptr;
  auto eventBus = context ? context->getRealization<eventbus::ITovEventBus>() : nullptr;
  // Both come from this module's dependencies; without them it offers nothing rather than a factory
  // that would fail at its first move.
  if (!poolManager || !eventBus) {
    handleModuleInitializationWithErrors();
    return;
  }
  factory_ = DefaultFSMFactory::create(std::move(eventBus), std::move(poolManager));
  handleModuleInitialization();
}

std::shared_ptr<core::IService> FSMModule::getRealization(const std::string& interfaceName) {
  if (interfaceName == INTERFACE_FSMFACTORY) return factory_;
  return nullptr;
}

}  // namespace zandle::core::fsm
