/*
 * Builds the three asset managers, applies the module's parameters to them and hands them out by
 * interface name. The file manager comes first, because the resource manager is built on it and
 * the texture manager on both. Settings are read leniently: a value that cannot be used leaves the
 * default in place instead of failing. The managers exist only between `initialize` and `destroy`;
 * outside that span a known interface name yields null.
 */
#include "core/assets/AssetsModule.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>

#include "core/assets/fileManager/AssetsVersion.h"
#include "core/assets/fileManager/FileManager.h"
#include "core/assets/resourceManager/ResourceManager.h"
#include "core/assets/textureManager/TextureManager.h"
#include "core/common/ErrorLog.h"

namespace zandle::core::assets {
namespace {

// A positive whole number from a number or a numeric text; anything else (absent, 0, empty, text
// that is not a number) counts as not set.
std::optional<int> positiveSetting(const ParameterDictionary& parameters, const std::string& key) {
  const std::any* value = parameters.find(key);
  if (!value || !value->has_value()) return std::nullopt;
  std::optional<double> number = util::Dictionary::asNumber(*value);
  if (!number) {
    if (const auto* text = std::any_cast<std::string>(value)) {
      long long parsed = 0;
      const char* end = text->data() + text->size();
      // The whole text must be a number: "64" gives 64, while "64MB" stops at the M and counts as
      // not set.
      const auto [at, error] = std::from_chars(text->data(), end, parsed);
      if (error == std::errc() && at == end) number = static_cast<double>(parsed);
    }
  }
  if (!number || !std::isfinite(*number)) return std::nullopt;
  const double whole = std::trunc(*number);
  // Tested after truncation, so 0.9 becomes 0 and is not set, while 25.7 becomes 25.
  if (whole < 1) return std::nullopt;
  // Clamped before the cast, since converting a double beyond the range of int is undefined.
  if (whole > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(whole);
}

// The text form of a value that counts as true; nothing for an absent, zero or empty value.
std::optional<std::string> truthyText(const std::any* value) {
  if (!value || !value->has_value()) return std::nullopt;
  // Only emptiness counts for text, so "0" and "false" are kept as they stand.
  if (const auto* text = std::any_cast<std::string>(value)) return text->empty() ? std::nullopt : std::optional(*text);
  if (const auto* text = std::any_cast<const char*>(value))
    return *text && **text ? std::optional<std::string>(*text) : std::nullopt;
  if (const auto* flag = std::any_cast<bool>(value)) return *flag ? std::optional<std::string>("true") : std::nullopt;
  if (auto number = util::Dictionary::asNumber(*value)) {
    if (*number == 0 || std::isnan(*number)) return std::nullopt;
    std::ostringstream out;
    // The default of 6 digits would turn 1234567 into "1.23457e+06"; with 15 it stays "1234567".
    out.precision(15);
    out << *number;
    return out.str();
  }
  return std::nullopt;
}

// A text that is present and not null ("" included).
std::optional<std::string> presentText(const std::any* value) {
  if (!value || !value->has_value()) return std::nullopt;
  if (const auto* text = std::any_cast<std::string>(value)) return *text;
  if (const auto* text = std::any_cast<const char*>(value))
    return *text ? std::optional<std::string>(*text) : std::nullopt;
  return std::nullopt;
}

}  // namespace

// Announces the interface names up front, although the managers behind them are made only in
// `initialize`.
AssetsModule::AssetsModule() {
  _info = std::make_unique<AssetsModuleInfo>(MODULE_NAME);
  _interfaces.push_back(INTERFACE_FILE_MANAGER);
  _interfaces.push_back(INTERFACE_RESOURCE_MANAGER);
  _interfaces.push_back(INTERFACE_TEXTURE_MANAGER);
}

AssetsModule::~AssetsModule() { destroy(); }

void AssetsModule::initialize(core::IApplicationContext* context, core::ParametersPtr parameters) {
  BaseModule::initialize(context, parameters);
  fileManager_ = std::make_shared<FileManager>();
  resourceManager_ = std::make_shared<ResourceManager>(*fileManager_);
  textureManager_ = std::make_shared<TextureManager>(resourceManager_, fileManager_);

  // Stands in for absent parameters, so each lookup below simply finds nothing. It must outlive
  // `params`, which may refer to it.
  const ParameterDictionary empty;
  const ParameterDictionary& params = parameters ? *parameters : empty;
  // This clears the root path, so the base URL has to be set after it.
  fileManager_->initialize();
  resourceManager_->initialize();
  textureManager_->initialize(
      positiveSetting(params, INTERVAL_CREATION_TEXTURE_MS).value_or(DEFAULT_INTERVAL_CREATION_TEXTURE_MS),
      positiveSetting(params, GPU_MEMORY_LIMIT).value_or(DEFAULT_GPU_MEMORY_LIMIT));
  // An empty base URL is still applied, as an empty root, whereas an empty version below leaves
  // the current version unchanged.
  if (auto root = presentText(params.find(PARAM_BASE_URL))) fileManager_->rootPath(*root);
  if (auto version = truthyText(params.find(ASSETS_VERSION)))
    assets_module_namespace::AssetsVersion::setVersion(*version);
  // Reported last, when the managers are configured and can be handed out.
  handleModuleInitialization();
}

std::shared_ptr<core::IService> AssetsModule::getRealization(const std::string& interfaceName) {
  if (interfaceName == INTERFACE_FILE_MANAGER) return fileManager_;
  if (interfaceName == INTERFACE_RESOURCE_MANAGER) return resourceManager_;
  if (interfaceName == INTERFACE_TEXTURE_MANAGER) return textureManager_;
  ErrorLog::add("interface not registred");
  return nullptr;
}

void AssetsModule::destroy() {
  BaseModule::destroy();
  // Each manager once: the pointers go as they are destroyed.
  if (auto resources = std::move(resourceManager_)) resources->destroy();
  // Moving leaves the member null, so a second `destroy`, such as the one from the destructor,
  // skips the managers. The file manager goes last because the other two were built on it.
  if (auto textures = std::move(textureManager_)) textures->destroy();
  if (auto files = std::move(fileManager_)) files->destroy();
}

}  // namespace zandle::core::assets
