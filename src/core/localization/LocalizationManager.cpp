/*
 * Runs a chain of loads driven by batch events: `init` reads the fallback table, either outcome
 * goes on to the locale files, and a failed locale batch picks another locale until a batch
 * completes or en-US itself fails. Parsed entries land in `stringData_`, keyed by text key and
 * then by locale, where `getString` looks them up once `initialized_` is set. `supportedLocales_`
 * is filled alongside and decides what `setCurrentLanguage` settles on. The manager must already
 * be held by a shared pointer when `init` is called, since the callbacks take a weak self.
 */
#include "core/localization/LocalizationManager.h"

#include <algorithm>
#include <pugixml.hpp>
#include <stdexcept>

#include "core/assets/fileManager/FileBinary.h"
#include "core/assets/fileManager/FileInfo.h"
#include "core/common/Logger.h"
#include "core/localization/LanguageChange.h"
#include "core/localization/SubstitutionManager.h"
#include "core/localization/UninitializedError.h"
#include "platform/Diagnostics.h"
#include "platform/Runtime.h"

namespace zandle::core::localization {
namespace {

// Language and region; anything that does not split at "-" into exactly two parts is refused.
std::pair<std::string, std::string> splitLocale(const std::string& locale) {
  const auto dash = locale.find('-');
  // "en-US" gives "en" and "US"; "en" has no dash and "a-b-c" has two, so both throw.
  if (dash == std::string::npos || locale.find('-', dash + 1) != std::string::npos)
    throw std::invalid_argument("Something wrong with locale formatting");
  return {locale.substr(0, dash), locale.substr(dash + 1)};
}

// A fallback names a folder beside the others: of the locale form, and nothing that leads elsewhere.
bool isFolderLocale(const std::string& locale) {
  if (locale.empty() || locale.find_first_of("/\\") != std::string::npos || locale.find("..") != std::string::npos)
    return false;
  try {
    splitLocale(locale);
    return true;
  } catch (const std::invalid_argument&) {
    return false;
  }
}

// Turns a backslash followed by "n" into one line break, so the four characters `a\nb` become
// three. Any other backslash is kept, including one at the very end, where there is no next
// character to look at.
std::string unescape(const std::string& text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      result += '\n';
      ++i;
    } else {
      result += text[i];
    }
  }
  return result;
}

// The whole text of an entry: every text and CDATA piece directly inside it, as written.
std::string contentOf(const pugi::xml_node& entry) {
  std::string text;
  for (const pugi::xml_node piece : entry.children())
    if (piece.type() == pugi::node_pcdata || piece.type() == pugi::node_cdata) text += piece.value();
  return text;
}

bool isBlank(const std::string& text) {
  // Empty text counts as blank. The character is taken as unsigned because `isspace` is undefined
  // for negative values, which UTF-8 bytes can be in a signed char.
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// Bytes win over text when a file has both. A null file, or one with neither, reads as empty.
std::string textOf(const assets::IFilePtr& file) {
  if (!file) return {};
  if (const auto* bytes = file->bytes()) return std::string(bytes->begin(), bytes->end());
  if (const auto* text = file->text()) return *text;
  return {};
}

bool hasContent(const assets::IFilePtr& file) { return file && (file->bytes() || file->text()); }

}  // namespace

LocalizationManager::LocalizationManager(core::IApplicationContext* context, std::string baseUrl,
                                         std::optional<std::string> locale)
    : baseUrl_(std::move(baseUrl)), substitutionManager_(std::make_unique<SubstitutionManager>()) {
  if (context) {
    eventBus_ = context->getRealization<eventbus::ITovEventBus>();
    resourceManager_ = context->getRealization<assets::IResourceManager>();
    filemanager_ = context->getRealization<assets::IFileManager>();
  }
  subscriptions_.setBus(eventBus_);
  // The paths added later begin with a slash, so a trailing one here would double it.
  if (!baseUrl_.empty() && baseUrl_.back() == '/') baseUrl_.pop_back();
  substitutionManager_->setReplacementSeparator(SubstitutionManager::DEFAULT_SEPARATOR);
  currentLocale_ = locale ? *locale : DEFAULT_LOCALE;
  // The order matters: the given locale is recorded first and so becomes its language's first
  // region. With "en-GB" the regions of "en" are GB, US, and a later request for "en-AU" settles
  // on "en-GB". A malformed locale throws out of the constructor.
  if (locale) recordLocale(*locale);
  recordLocale(DEFAULT_LOCALE);
}

LocalizationManager::~LocalizationManager() { subscriptions_.clear(); }

std::weak_ptr<LocalizationManager> LocalizationManager::weakSelf() {
  return std::static_pointer_cast<LocalizationManager>(shared_from_this());
}

assets::IFilePtr LocalizationManager::createFile(const std::string& path) {
  auto info = std::make_shared<assets::FileInfo>(path, assets::FileInfo::BINARY_TYPE);
  if (filemanager_) info->addRootPath(filemanager_->rootPath());
  return std::make_shared<assets::FileBinary>(info);
}

std::string LocalizationManager::localeFilePath(const std::string& locale) const {
  return baseUrl_ + "/data/locale/" + locale + "/localization.xml";
}

void LocalizationManager::recordLocale(const std::string& locale) {
  auto [language, region] = splitLocale(locale);
  auto& regions = supportedLocales_[language];
  if (std::find(regions.begin(), regions.end(), region) == regions.end()) regions.push_back(region);
}

void LocalizationManager::init() {
  if (!resourceManager_) {
    // Ends on a later turn, as a load would.
    auto fail = [weak = weakSelf()] {
      if (auto self = weak.lock()) {
        platform::Diagnostics::write("Localization: no resource manager to load the texts with");
        self->failInitialization(self->baseUrl_ + PATH_TO_DEFAULT_LOCALE);
      }
    };
    if (platform::Runtime::hasCurrent()) {
      platform::Runtime::current().deferred().post(weakSelf(), fail);
    } else {
      // With no runtime there is no later turn, so the failure is reported inside `init`;
      // listeners must be attached before that call.
      fail();
    }
    return;
  }
  loadFallbacks();
}

// Takes the member itself by reference and leaves it null. Unsubscribing comes before `destroy`,
// so nothing the batch sends while it is torn down reaches the handlers here.
void LocalizationManager::dropBatch(std::shared_ptr<assets::BatchResourceLoader>& batch) {
  if (!batch) return;
  subscriptions_.stopListeningTo(batch);
  batch->destroy();
  // Dropped from inside its own report, the batch must outlive that report: it is held until another
  // batch reports.
  retiredBatches_.push_back(std::move(batch));
  batch.reset();
}

void LocalizationManager::loadFallbacks() {
  dropBatch(fallbacksBatchLoader_);
  // Starts from an empty map, which `readFallbacks` relies on when it writes entries through the
  // optional.
  fallbacksDict_.emplace();
  fallBacksFile_ = createFile(baseUrl_ + PATH_TO_FALLBACKS);
  fallbacksBatchLoader_ = std::make_shared<assets::BatchResourceLoader>(*resourceManager_);
  fallbacksBatchLoader_->add(fallBacksFile_);
  // Both listeners are attached before `load`, so a batch that reports at once is still heard.
  subscriptions_.listenTo(fallbacksBatchLoader_, platform::Event::COMPLETE, weakSelf(),
                          &LocalizationManager::onFallbacksLoaded);
  subscriptions_.listenTo(fallbacksBatchLoader_, platform::Event::ERROR, weakSelf(),
                          &LocalizationManager::onFallbacksFailed);
  fallbacksBatchLoader_->load();
}

void LocalizationManager::onFallbacksLoaded() {
  retiredBatches_.clear();
  subscriptions_.stopListeningTo(fallbacksBatchLoader_);
  readFallbacks(textOf(fallBacksFile_));
  loadLocaleFiles();
}

// A missing fallback table is not fatal: the map stays empty, and a locale that then fails goes
// straight to en-US.
void LocalizationManager::onFallbacksFailed() {
  retiredBatches_.clear();
  subscriptions_.stopListeningTo(fallbacksBatchLoader_);
  Logger::log("localization", "Can't load fallbacks xml file");
  loadLocaleFiles();
}

void LocalizationManager::readFallbacks(const std::string& text) {
  // An empty document gives no fallbacks at all.
  if (isBlank(text)) {
    fallbacksDict_.reset();
    return;
  }
  pugi::xml_document document;
  if (!document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8) ||
      !document.document_element()) {
    Logger::log("localization", "Can't load fallbacks xml file");
    return;
  }
  const pugi::xml_node root = document.document_element();
  if (!root.first_child()) {
    fallbacksDict_.reset();
    return;
  }
  for (const pugi::xml_node entry : root.children()) {
    // A repeated prefix takes the last locale given, and a missing attribute reads as an empty
    // string. An element with prefix "fr" and locale "fr-FR" sends any failed "fr" locale to
    // "fr-FR".
    if (entry.type() != pugi::node_element) continue;
    (*fallbacksDict_)[entry.attribute("prefix").as_string()] = entry.attribute("locale").as_string();
  }
}

void LocalizationManager::loadLocaleFiles() {
  batchLoader_ = std::make_shared<assets::BatchResourceLoader>(*resourceManager_);
  filesToLoad_.clear();
  std::vector<std::string> locales{DEFAULT_LOCALE};
  // The current locale is added only when it differs, so en-US is not loaded twice.
  if (currentLocale_ != DEFAULT_LOCALE) locales.push_back(currentLocale_);
  for (const auto& locale : locales) {
    auto file = createFile(localeFilePath(locale));
    batchLoader_->add(file);
    filesToLoad_.emplace_back(locale, std::move(file));
  }
  subscriptions_.listenTo(batchLoader_, platform::Event::COMPLETE, weakSelf(),
                          &LocalizationManager::onLocaleFilesLoaded);
  subscriptions_.listenTo(batchLoader_, platform::Event::ERROR, weakSelf(), &LocalizationManager::onLocaleFilesFailed);
  batchLoader_->load();
}

void LocalizationManager::onLocaleFilesLoaded() {
  retiredBatches_.clear();
  subscriptions_.stopListeningTo(batchLoader_);
  // Only an unreadable en-US ends in failure; for another locale the error is logged and its
  // lookups fall back to en-US. The loop still runs to its end, so the readable file's texts are
  // stored either way.
  std::optional<std::string> unreadableDefault;
  for (const auto& [locale, file] : filesToLoad_) {
    // A file with neither bytes nor text is passed over. One whose content is present but empty
    // goes on to the parser, which rejects it.
    if (!hasContent(file)) continue;
    try {
      addXMLLanguageData(textOf(file), locale);
    } catch (const std::exception& error) {
      const std::string path = localeFilePath(locale);
      Logger::log("localization", "Can't read locale file", path, error.what());
      if (locale == DEFAULT_LOCALE) unreadableDefault = path;
    }
  }
  if (unreadableDefault) {
    failInitialization(*unreadableDefault);
    return;
  }
  // Set before the event goes out, so that listeners can call `getString` straight away.
  initialized_ = true;
  dispatchEventType(platform::Event::COMPLETE);
}

void LocalizationManager::onLocaleFilesFailed() {
  retiredBatches_.clear();
  Logger::log("Can't find locale file");
  dropBatch(batchLoader_);
  filesToLoad_.clear();
  // These checks are what ends the retries. Take "fr-CA" with a fallback of "fr-FR": the first
  // failure switches to "fr-FR" and sets `isUsingFallback_`; the second finds that flag, switches
  // to en-US and reloads the fallback table on the way; the third finds en-US current and gives
  // up. With no usable fallback, the first failure moves to en-US directly and the second one ends
  // it.
  if (currentLocale_ == DEFAULT_LOCALE) {
    failInitialization(baseUrl_ + PATH_TO_DEFAULT_LOCALE);
    return;
  }
  if (isUsingFallback_) {
    currentLocale_ = DEFAULT_LOCALE;
    loadFallbacks();
    return;
  }
  const std::string language = currentLocale_.substr(0, currentLocale_.find('-'));
  std::string fallback;
  if (fallbacksDict_) {
    const auto found = fallbacksDict_->find(language);
    if (found != fallbacksDict_->end()) fallback = found->second;
  }
  if (!fallback.empty() && !isFolderLocale(fallback)) {
    Logger::log("localization", "Ignoring malformed fallback locale", fallback);
    fallback.clear();
  }
  if (!fallback.empty()) {
    currentLocale_ = fallback;
    isUsingFallback_ = true;
  } else {
    currentLocale_ = DEFAULT_LOCALE;
  }
  loadLocaleFiles();
}

void LocalizationManager::failInitialization(const std::string& path) {
  // Without en-US nothing can answer; start-up goes on and every text is absent instead of waiting.
  Logger::log(FILE_ERROR);
  platform::Diagnostics::write("Localization: the default locale file " + path +
                               " could not be loaded; no texts are available");
  if (eventBus_)
    eventBus_->dispatchEvent(std::make_shared<platform::Event>(platform::Event::ERROR, false, std::string(FILE_ERROR)),
                             MANAGER_TOPIC);
  // Set even though loading failed: the manager's own "error" listeners can then call `getString`
  // and get nothing, where it would otherwise throw.
  initialized_ = true;
  dispatchEventType(platform::Event::ERROR);
}

void LocalizationManager::addXMLLanguageData(const std::string& xml, const std::string& langCode) {
  // Comes before parsing, so a malformed locale throws with no text stored. It also makes a locale
  // reached through the fallback table known to `setCurrentLanguage`.
  recordLocale(langCode);
  pugi::xml_document document;
  // The extra flag keeps whitespace that is an element's sole content, so an entry holding just a
  // space keeps it; the default options would drop it.
  const auto parsed = document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single,
                                           pugi::encoding_utf8);
  if (!parsed || !document.document_element())
    throw std::invalid_argument(std::string("The locale document is not XML: ") + parsed.description());
  for (const pugi::xml_node texts : document.document_element().children("Texts")) {
    for (const pugi::xml_node entry : texts.children()) {
      if (entry.type() != pugi::node_element) continue;
      // A later entry with the same key and locale replaces the earlier one, also across calls.
      stringData_[entry.attribute("key").as_string()][langCode] = unescape(contentOf(entry));
    }
  }
}

std::optional<std::string> LocalizationManager::getString(const std::optional<std::string>& id, const std::string& lang,
                                                          bool doSubstitutions) {
  if (!initialized_) throw UninitializedError("Localization module is not initialized");
  const std::string key = id ? *id : "_null_";
  const std::string& language = lang.empty() ? currentLocale_ : lang;
  const auto entry = stringData_.find(key);
  if (entry == stringData_.end()) {
    if (!key.empty()) Logger::log("localization", "Cannot find string id", key);
    return std::nullopt;
  }
  const auto text = entry->second.find(language);
  // An empty text counts as missing, so an untranslated entry shows the en-US wording.
  if (text == entry->second.end() || text->second.empty()) {
    Logger::log("localization", "Cannot find data for language", language, "with string id", key);
    // Stops the recursion: the nested call asks for en-US and cannot nest again. With "fr-FR"
    // current and a key that has only en-US text, the first call misses and the second answers.
    if (language == DEFAULT_LOCALE) return std::nullopt;
    return getString(key, DEFAULT_LOCALE, doSubstitutions);
  }
  if (doSubstitutions) return substitutionManager_->process(text->second);
  return text->second;
}

void LocalizationManager::defineSubstitution(const std::string& tag, const std::string& replacement) {
  substitutionManager_->defineSubstitution(tag, replacement);
}

const std::string& LocalizationManager::replacementSeparator() const {
  return substitutionManager_->replacementSeparator();
}

void LocalizationManager::setReplacementSeparator(const std::string& value) {
  substitutionManager_->setReplacementSeparator(value);
}

// Settles on the nearest known locale: the value itself if its region is recorded, else the
// language's first region, else the default, so "de-DE" gives "en-US" when no "de" locale is
// known. Nothing is loaded here; keys without text in the new locale are answered in en-US.
void LocalizationManager::setCurrentLanguage(const std::string& value) {
  const auto [language, region] = splitLocale(value);
  std::string locale = defaultLocale_;
  if (const auto found = supportedLocales_.find(language); found != supportedLocales_.end() && !found->second.empty()) {
    const auto& regions = found->second;
    locale =
        std::find(regions.begin(), regions.end(), region) != regions.end() ? value : language + "-" + regions.front();
  }
  if (locale == currentLocale_) return;
  // Taken before the assignment, which would lose the old locale. Handlers of the event already
  // see the new one as current.
  LanguageChange change{currentLocale_, locale};
  currentLocale_ = locale;
  if (eventBus_) eventBus_->dispatchEvent(std::make_shared<platform::Event>(CHANGE, false, change), MANAGER_TOPIC);
}

void LocalizationManager::destroy() {
  dropBatch(fallbacksBatchLoader_);
  dropBatch(batchLoader_);
  // Must follow both drops, since `dropBatch` parks the batches in this list.
  retiredBatches_.clear();
  subscriptions_.clear();
  filesToLoad_.clear();
  fallbacksDict_.reset();
  fallBacksFile_.reset();
  // `initialized_` is left as it was, so a manager that had finished loading now answers every key
  // with nothing rather than throwing.
  stringData_.clear();
  supportedLocales_.clear();
  if (substitutionManager_) substitutionManager_->destroy();
}

}  // namespace zandle::core::localization
