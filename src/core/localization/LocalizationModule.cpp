/*
 * Checks the start-up parameters, builds the localisation manager and turns its outcome into the
 * module's own: "complete" ends initialisation normally, "error" ends it with errors. After either
 * outcome the manager stays available through `getRealization` until `destroy`.
 */
#include "core/localization/LocalizationModule.h"

#include <stdexcept>

#include "core/localization/LocalizationManager.h"

namespace zandle::core::localization {

void LocalizationModule::initialize(core::IApplicationContext* context, core::ParametersPtr parameters) {
  BaseModule::initialize(context, parameters);
  auto text = [&](const char* key) {
    // Null parameters and an absent key both read as empty text, so the emptiness checks below
    // cover both.
    return parameters ? parameters->getOr<std::string>(key, std::string()) : std::string();
  };
  _defaultLocale = text(PARAM_DEFAULT_LOCALE);
  if (_defaultLocale.empty()) _defaultLocale = DEFAULT_LOCALE;
  _baseUrl = text(PARAM_BASE_URL);
  if (_baseUrl.empty()) throw std::runtime_error("There is not default app location defined!");
  _locale = text(PARAM_LOCALE);
  if (_locale.empty()) throw std::runtime_error("There are not supported locales defined!");

  _localizationManager = std::make_shared<LocalizationManager>(context, _baseUrl, _locale);
  const auto self = std::static_pointer_cast<LocalizationModule>(shared_from_this());
  // Both subscriptions must precede `init`, which can report a failure before it returns.
  subscriptions_.listenTo(_localizationManager, platform::Event::COMPLETE, self,
                          &LocalizationModule::onManagerComplete);
  subscriptions_.listenTo(_localizationManager, platform::Event::ERROR, self, &LocalizationModule::onManagerError);
  _localizationManager->init();
}

void LocalizationModule::onManagerComplete() {
  // Unsubscribes first, so the module reports a single outcome.
  subscriptions_.clear();
  handleModuleInitialization();
}

void LocalizationModule::onManagerError() {
  subscriptions_.clear();
  handleModuleInitializationWithErrors();
}

std::shared_ptr<core::IService> LocalizationModule::getRealization(const std::string& interfaceName) {
  if (interfaceName == INTERFACE_ILOCALIZATION_MANAGER) return _localizationManager;
  return nullptr;
}

void LocalizationModule::destroy() {
  subscriptions_.clear();
  // The check lets `destroy` run when `initialize` threw before making a manager.
  if (_localizationManager) _localizationManager->destroy();
  _localizationManager.reset();
}

}  // namespace zandle::core::localization
