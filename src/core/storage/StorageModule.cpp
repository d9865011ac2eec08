#include "core/storage/StorageModule.h"

namespace zandle::core::storage {

void StorageModule::initialize(core::IApplicationContext* context, core::ParametersPtr parameters) {
  BaseModule::initialize(context, std::move(parameters));
  handleModuleInitialization();
}

}  // namespace zandle::core::storage
