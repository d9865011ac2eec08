#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/IApplicationContext.h"
#include "core/assets/fileManager/IFile.h"
#include "core/assets/fileManager/IFileManager.h"
#include "core/assets/resourceManager/BatchResourceLoader.h"
#include "core/assets/resourceManager/IResourceManager.h"
#include "core/eventbus/ITovEventBus.h"
#include "core/eventbus/Subscriptions.h"
#include "core/localization/ILocalizationManager.h"
#include "core/localization/ISubstitutionManager.h"

namespace zandle::core::localization {

// Loads the texts of "en-US" and of the current locale from
// <base>/data/locale/<locale>/localization.xml, falling back along <base>/data/locale/fallbacks.xml
// when a file is missing (at most three rounds), and then sends "complete".
//
// When the en-US texts cannot be had (missing, or not XML), the manager still ends: it sends the error
// event "Localization file error" on the bus, counts itself initialised with what it has, and sends
// "error" to its own listeners, so start-up goes on without texts.
class LocalizationManager : public ILocalizationManager {
 public:
  static constexpr const char* MANAGER_TOPIC = "localization_manager";
  static constexpr const char* DEFAULT_LOCALE = "en-US";
  static constexpr const char* PATH_TO_FALLBACKS = "/data/locale/fallbacks.xml";
  static constexpr const char* PATH_TO_DEFAULT_LOCALE = "/data/locale/en-US/localization.xml";
  static constexpr const char* CHANGE = "change";
  static constexpr const char* FILE_ERROR = "Localization file error";

  LocalizationManager(core::IApplicationContext* context, std::string baseUrl,
                      std::optional<std::string> locale = std::nullopt);
  ~LocalizationManager() override;

  void init() override;
  void addXMLLanguageData(const std::string& xml, const std::string& langCode) override;
  std::optional<std::string> getString(const std::optional<std::string>& id, const std::string& lang = "",
                                       bool doSubstitutions = false) override;
  void defineSubstitution(const std::string& tag, const std::string& replacement) override;
  const std::string& currentLanguage() const override { return currentLocale_; }
  void setCurrentLanguage(const std::string& value) override;
  const std::string& replacementSeparator() const override;
  void setReplacementSeparator(const std::string& value) override;
  bool initialized() const override { return initialized_; }
  void setInitialized(bool value) override { initialized_ = value; }
  void destroy() override;

  const std::string& defaultLocale() const { return defaultLocale_; }

 protected:
  // The byte file of one address, made directly so that the file manager does not cache it.
  virtual assets::IFilePtr createFile(const std::string& path);

 private:
  std::weak_ptr<LocalizationManager> weakSelf();
  void loadFallbacks();
  void onFallbacksLoaded();
  void onFallbacksFailed();
  void readFallbacks(const std::string& text);
  void loadLocaleFiles();
  void onLocaleFilesLoaded();
  void onLocaleFilesFailed();
  void failInitialization(const std::string& path);
  void dropBatch(std::shared_ptr<assets::BatchResourceLoader>& batch);
  std::string localeFilePath(const std::string& locale) const;
  void recordLocale(const std::string& locale);

  std::shared_ptr<eventbus::ITovEventBus> eventBus_;
  std::shared_ptr<assets::IResourceManager> resourceManager_;
  std::shared_ptr<assets::IFileManager> filemanager_;
  std::string baseUrl_;
  std::string currentLocale_;
  std::string defaultLocale_ = DEFAULT_LOCALE;
  std::map<std::string, std::vector<std::string>> supportedLocales_;
  std::map<std::string, std::map<std::string, std::string>> stringData_;
  std::unique_ptr<ISubstitutionManager> substitutionManager_;
  std::shared_ptr<assets::BatchResourceLoader> batchLoader_;
  std::vector<std::pair<std::string, assets::IFilePtr>> filesToLoad_;
  std::shared_ptr<assets::BatchResourceLoader> fallbacksBatchLoader_;
  std::vector<std::shared_ptr<assets::BatchResourceLoader>> retiredBatches_;
  assets::IFilePtr fallBacksFile_;
  std::optional<std::map<std::string, std::string>> fallbacksDict_;
  bool isUsingFallback_ = false;
  bool initialized_ = false;
  eventbus::Subscriptions subscriptions_;
};

}  // namespace zandle::core::localization
