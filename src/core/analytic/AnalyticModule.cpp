#include "core/analytic/AnalyticModule.h"

#include <exception>

#include "core/common/Logger.h"

namespace zandle::core::analytic {

void AnalyticModule::initialize(core::IApplicationContext* context, core::ParametersPtr parameters) {
  BaseModule::initialize(context, parameters);
  std::shared_ptr<xelor::XLInfo> info;
  if (parameters) info = parameters->getAs<std::shared_ptr<xelor::XLInfo>>(XELOR_ANALYTIC).value_or(nullptr);
  // Without its start record the module offers nothing, rather than a manager that fails every call.
  if (!info) {
    handleModuleInitializationWithErrors();
    return;
  }
  xelor::analytics::sdk::TrackingFactoryOptions options;
  options.storeFolder = parameters->getAs<std::string>(STORAGE_PATH);
  auto manager = std::make_shared<xelor::AnalyticManager>(std::move(options));
  try {
    manager->initialize(
        info, parameters->getAs<std::shared_ptr<xelor::analytics::ga::GAInfo>>(GOOGLE_ANALYTIC).value_or(nullptr));
  } catch (const std::exception& error) {
    // A client already running in this process: the game starts without this module's service.
    core::Logger::log("AnalyticModule: analytics could not start: ", error.what());
    handleModuleInitializationWithErrors();
    return;
  }
  manager_ = std::move(manager);
  parameters->put(XELOR_ANALYTIC_USER_ID, manager_->userId());
  handleModuleInitialization();
}

std::shared_ptr<core::IService> AnalyticModule::getRealization(const std::string& interfaceName) {
  if (interfaceName == INTERFACE_IANALYTIC_MANAGER) return manager_;
  return nullptr;
}

void AnalyticModule::destroy() {
  if (manager_) manager_->destroy();
  manager_.reset();
}

}  // namespace zandle::core::analytic
