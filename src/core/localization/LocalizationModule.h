#pragma once

#include <memory>
#include <string>

#include "core/eventbus/Subscriptions.h"
#include "core/localization/ILocalizationManager.h"
#include "core/modules/BaseModule.h"
#include "core/modules/BaseModuleInfo.h"

namespace zandle::core::localization {

class LocalizationModuleInfo : public core::modules::BaseModuleInfo {
 public:
  explicit LocalizationModuleInfo(const std::string& name) : BaseModuleInfo(name) {
    _version = VERSION;
    addDependency("EventBusModule");
    addDependency("AssetsModule");
  }

 protected:
  static constexpr const char* VERSION = "1.0.2 dev";
};

// Offers the localisation manager. Reports once the manager has loaded its texts, on a later turn;
// with errors when the en-US texts could not be had.
class LocalizationModule : public core::modules::BaseModule {
 public:
  static constexpr const char* MODULE_NAME = "LocalizationModule";
  static constexpr const char* INTERFACE_ILOCALIZATION_MANAGER = ILocalizationManager::QUALIFIED_NAME;
  static constexpr const char* PARAM_BASE_URL = "param.LocalizationModule.BaseAppLocation";
  static constexpr const char* PARAM_DEFAULT_LOCALE = "param.LocalizationModule.DefaultLocale";
  static constexpr const char* PARAM_LOCALE = "param.LocalizationManager.CurrentLocale";
  static constexpr const char* DEFAULT_LOCALE = "en_US";

  LocalizationModule() {
    _info = std::make_unique<LocalizationModuleInfo>(MODULE_NAME);
    _interfaces.push_back(INTERFACE_ILOCALIZATION_MANAGER);
  }
  // Throws std::runtime_error when the base folder or the current locale is not configured.
  void initialize(core::IApplicationContext* context, core::ParametersPtr parameters) override;
  std::shared_ptr<core::IService> getRealization(const std::string& interfaceName) override;
  void destroy() override;
  std::string toString() const override { return "[object LocalizationModule]"; }

 private:
  void onManagerComplete();
  void onManagerError();

  std::shared_ptr<ILocalizationManager> _localizationManager;
  std::string _locale;
  std::string _defaultLocale;  // kept; nothing reads it
  std::string _baseUrl;
  eventbus::Subscriptions subscriptions_;
};

}  // namespace zandle::core::localization
