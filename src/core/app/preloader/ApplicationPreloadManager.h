#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/IApplicationContext.h"
#include "core/animation/skeleton/ISkeletonManager.h"
#include "core/app/IScreenResolutionResolver.h"
#include "core/app/preloader/IApplicationPreloadManager.h"
#include "core/app/preloader/IApplicationPreloaderAction.h"
#include "core/assets/fileManager/IFileManager.h"
#include "core/assets/resourceManager/BatchResourceLoader.h"
#include "core/assets/resourceManager/IResourceManager.h"
#include "core/assets/textureManager/ITextureManager.h"
#include "platform/ScopedListener.h"
#include "platform/Timer.h"

namespace zandle::core::app::preloader {

// Loads the shared asset list and its files, then the platform-specific list and its files, then runs
// the preloading steps one after another, reporting progress to its view and as "progress" events;
// sends "complete" once at the end.
//
// Made with `create` (subclasses with `make`), so that the view of the most derived `createView`
// exists as soon as the manager does. Where preloading cannot go on (a list or a shared asset that
// fails, a list that is not XML) it raises `PreloadError` naming the file.
class ApplicationPreloadManager : public IApplicationPreloadManager {
 protected:
  struct Key {
    explicit Key() = default;
  };

 public:
  static constexpr const char* ASSETS_FOLDER = "assets/";
  static constexpr const char* PLATFORM_SPECIFIC_ASSETS_ROOT_FOLDER = "assetsPlatformSpecific/";
  static constexpr const char* ASSETS_CONFIG_FILE = "config/assets.xml";

  static std::shared_ptr<ApplicationPreloadManager> create(IApplicationContext* context, PreloaderActions actions = {});
  ApplicationPreloadManager(Key, IApplicationContext* context, PreloaderActions actions);
  ~ApplicationPreloadManager() override;

  void initialize() override;
  std::shared_ptr<ApplicationPreloaderView> getView() const override { return _preloaderView; }
  void destroy() override;

 protected:
  template <class Manager>
  static std::shared_ptr<Manager> make(IApplicationContext* context, PreloaderActions actions) {
    auto manager = std::make_shared<Manager>(Key{}, context, std::move(actions));
    ApplicationPreloadManager& base = *manager;
    base._preloaderView = base.createView();
    return manager;
  }

  virtual std::shared_ptr<ApplicationPreloaderView> createView();
  void enterFrameHandler();
  virtual void completePreloaderActions();

  IApplicationContext* _context;
  std::shared_ptr<IScreenResolutionResolver> _screenResolver;
  std::shared_ptr<assets::IFileManager> _fileManager;
  std::shared_ptr<assets::ITextureManager> _textureManager;

 private:
  enum class Stage { Shared, PlatformSpecific };

  static constexpr const char* SUBST_TEXTURES_SUBFOLDER_INDEX = "{r}";
  static constexpr double CONTEXT_INNITIALIZATION_PROGRESS_PART = 0.1;
  static constexpr double LOAD_ASSETS_PROGRESS_PART = 0.9;

  static std::string folderOf(Stage stage);
  std::shared_ptr<assets::BatchResourceLoader> newBatch(void (ApplicationPreloadManager::*onComplete)(),
                                                        void (ApplicationPreloadManager::*onError)());
  void loadAssetsConfig(Stage stage);
  void loadAssets(Stage stage);
  void handleConfigLoaded();
  void handleConfigError();
  void handleAssetsLoaded();
  void handleAssetsError();
  void finishAssetsLoading();
  void stopTimer();
  void handleTimer();
  void startNextAction();
  void handleActionCompleted();
  void handleActionFailed();
  void reportProgress(double value);
  std::string substitute(std::string value) const;
  // The paths of the current stage's files that failed in its batch.
  std::vector<std::string> failedPaths() const;

  std::shared_ptr<ApplicationPreloaderView> _preloaderView;
  double _initializationTime = 0;
  double _time = 0;
  PreloaderActions _actions;
  int _currentActionIdx = -1;
  double _summaryActionsLoadingWeight = 0;
  double _preloadingProgressValue = 0;
  Stage stage_ = Stage::Shared;
  std::shared_ptr<assets::BatchResourceLoader> _batchLoader;
  struct Added {
    std::string path;
    assets::IResourcePtr resource;
  };
  std::vector<Added> added_;
  std::shared_ptr<animation::ISkeletonManager> _skeletonManager;
  std::shared_ptr<assets::IResourceManager> _resourceManager;
  std::shared_ptr<platform::Timer> _timer;
  bool completed_ = false;

  platform::ScopedListener batchComplete_, batchError_, timerTick_, frame_, actionCompleted_, actionFailed_;
};

}  // namespace zandle::core::app::preloader
