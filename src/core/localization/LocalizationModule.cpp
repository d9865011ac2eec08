#include "core/localization/LocalizationModule.h"

#include "platform/Runtime.h"

namespace zandle::core::localization {

void LocalizationModule::initialize(core::IApplicationContext* context, core::ParametersPtr parameters) {
  BaseModule::initialize(context, std::move(parameters));
  // Completes once the runtime turns again, which is when its text files will have loaded.
  auto self = std::static_pointer_cast<LocalizationModule>(shared_from_this());
  platform::Runtime::current().deferred().post(std::weak_ptr<const void>(self), [this] { handleModuleInitialization(); });
}

}  // namespace zandle::core::localization
