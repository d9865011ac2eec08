/*
 * Declares the module that publishes the asset managers, with its parameter keys, defaults and
 * interface names. Callers see the managers only through their interfaces; the concrete classes
 * are forward declared and completed in the implementation. `initialize` fills the three pointers
 * and `destroy` empties them.
 */
#pragma once

#include <memory>

#include "core/assets/fileManager/IFileManager.h"
#include "core/assets/resourceManager/IResourceManager.h"
#include "core/assets/textureManager/ITextureManager.h"
#include "core/modules/BaseModule.h"
#include "core/modules/BaseModuleInfo.h"

namespace zandle::core::assets {

class FileManager;
class ResourceManager;
class TextureManager;

class AssetsModuleInfo : public core::modules::BaseModuleInfo {
 public:
  // The version is assigned in the body because the field belongs to the base class.
  explicit AssetsModuleInfo(const std::string& name) : BaseModuleInfo(name) { _version = VERSION; }

 protected:
  static constexpr const char* VERSION = "1.0.7 dev";
};

// Creates and owns the file, resource and texture managers and offers them; completes at once.
class AssetsModule : public core::modules::BaseModule {
 public:
  static constexpr const char* MODULE_NAME = "AssetsModule";
  // Keys looked up in the parameters given to `initialize`; an absent key keeps the default or the
  // current value.
  static constexpr const char* GPU_MEMORY_LIMIT = "gpu_memory_limit";
  static constexpr const char* INTERVAL_CREATION_TEXTURE_MS = "interval_creation_texture_ms";
  static constexpr const char* PARAM_BASE_URL = "param.AssetsModule.baseUrl";
  static constexpr const char* ASSETS_VERSION = "param.AssetsModule.assetsVersion";
  // The same constants are announced by the constructor and compared in `getRealization`, so the
  // two cannot drift apart.
  static constexpr const char* INTERFACE_FILE_MANAGER = IFileManager::QUALIFIED_NAME;
  static constexpr const char* INTERFACE_RESOURCE_MANAGER = IResourceManager::QUALIFIED_NAME;
  static constexpr const char* INTERFACE_TEXTURE_MANAGER = ITextureManager::QUALIFIED_NAME;
  static constexpr int DEFAULT_INTERVAL_CREATION_TEXTURE_MS = 25;
  static constexpr int DEFAULT_GPU_MEMORY_LIMIT = 256;

  AssetsModule();
  ~AssetsModule() override;
  void initialize(core::IApplicationContext* context, core::ParametersPtr parameters) override;
  std::shared_ptr<core::IService> getRealization(const std::string& interfaceName) override;
  void destroy() override;
  std::string toString() const override { return "[object AssetsModule]"; }

 private:
  // Null before `initialize` and after `destroy`. Shared ownership means that a manager handed out
  // earlier may outlive the module.
  std::shared_ptr<FileManager> fileManager_;
  std::shared_ptr<ResourceManager> resourceManager_;
  std::shared_ptr<TextureManager> textureManager_;
};

}  // namespace zandle::core::assets
