/*
 * Drives start-up loading as a chain of event handlers, each starting the next step. A pass reads
 * a list with one batch and loads the files it names with a second; it runs for the shared folder,
 * then for the platform-specific one, and stage_ tells the common handlers which is under way. The
 * actions follow one at a time, and completePreloaderActions closes the run. A shared_ptr must own
 * the manager before initialize, because its listeners are bound through a weak reference.
 */
#include "core/app/preloader/ApplicationPreloadManager.h"

#include <algorithm>
#include <pugixml.hpp>

#include "core/app/preloader/ApplicationPreloaderActionEvent.h"
#include "core/app/preloader/PreloadError.h"
#include "core/assets/fileManager/FileInfo.h"
#include "core/common/Logger.h"
#include "platform/ProgressEvent.h"
#include "platform/Runtime.h"

namespace zandle::core::app::preloader {

std::shared_ptr<ApplicationPreloadManager> ApplicationPreloadManager::create(IApplicationContext* context,
                                                                             PreloaderActions actions) {
  return make<ApplicationPreloadManager>(context, std::move(actions));
}

ApplicationPreloadManager::ApplicationPreloadManager(Key, IApplicationContext* context, PreloaderActions actions)
    : _context(context), _actions(std::move(actions)), _timer(platform::Timer::create(16)) {
  if (_context) _screenResolver = _context->getRealization<IScreenResolutionResolver>();
  // Reads _actions because the parameter has been moved from. The cap keeps the point where the
  // actions start, 1 minus this sum, from falling below 0: weights 0.7 and 0.6 add up to 1.3 and
  // count as 1.
  for (const auto& action : _actions)
    if (action) _summaryActionsLoadingWeight += action->getProgressWeight();
  _summaryActionsLoadingWeight = std::min(_summaryActionsLoadingWeight, 1.0);
}

ApplicationPreloadManager::~ApplicationPreloadManager() { destroy(); }

std::shared_ptr<ApplicationPreloaderView> ApplicationPreloadManager::createView() {
  return ApplicationPreloaderView::create(_screenResolver);
}

void ApplicationPreloadManager::initialize() {
  reportProgress(0);
  _initializationTime = platform::getTimer();
  frame_ = platform::ScopedListener(
      platform::Runtime::current().stage(), platform::Event::ENTER_FRAME,
      platform::makeOwnedListener(platform::weakSelf(*this), &ApplicationPreloadManager::enterFrameHandler));
  // Only the file and resource managers are required. Without a skeleton or texture manager the
  // entries that need it are skipped, and a null context ends in a throw below.
  if (_context) {
    _skeletonManager = _context->getRealization<animation::ISkeletonManager>();
    _fileManager = _context->getRealization<assets::IFileManager>();
    _textureManager = _context->getRealization<assets::ITextureManager>();
    _resourceManager = _context->getRealization<assets::IResourceManager>();
  }
  // Without these no list can be read: say so rather than wait for ever.
  if (!_fileManager) throw PreloadError({assets::IFileManager::QUALIFIED_NAME});
  if (!_resourceManager) throw PreloadError({assets::IResourceManager::QUALIFIED_NAME});
  if (_textureManager) _textureManager->pauseCreateTextures(false);
  loadAssetsConfig(Stage::Shared);
}

std::string ApplicationPreloadManager::folderOf(Stage stage) {
  return stage == Stage::Shared ? ASSETS_FOLDER : PLATFORM_SPECIFIC_ASSETS_ROOT_FOLDER;
}

std::shared_ptr<assets::BatchResourceLoader> ApplicationPreloadManager::newBatch(
    void (ApplicationPreloadManager::*onComplete)(), void (ApplicationPreloadManager::*onError)()) {
  // The old listeners go before the loader is replaced, so a late event of the last batch is not
  // taken for one of the new batch. Emptying added_ lets failedPaths name files of the current
  // batch alone.
  batchComplete_.reset();
  batchError_.reset();
  added_.clear();
  _batchLoader = std::make_shared<assets::BatchResourceLoader>(*_resourceManager);
  const auto self = platform::weakSelf(*this);
  batchComplete_ =
      platform::ScopedListener(_batchLoader, platform::Event::COMPLETE, platform::makeOwnedListener(self, onComplete));
  batchError_ =
      platform::ScopedListener(_batchLoader, platform::Event::ERROR, platform::makeOwnedListener(self, onError));
  return _batchLoader;
}

void ApplicationPreloadManager::loadAssetsConfig(Stage stage) {
  // Set first, because the handlers that end this batch read stage_ to choose the folder and the
  // next step.
  stage_ = stage;
  const std::string path = folderOf(stage) + ASSETS_CONFIG_FILE;
  auto batch = newBatch(&ApplicationPreloadManager::handleConfigLoaded, &ApplicationPreloadManager::handleConfigError);
  auto file = _fileManager->createFileFromFileInfo(std::make_shared<assets::FileInfo>(path));
  added_.push_back({path, file});
  batch->add(file);
  batch->load();
}

void ApplicationPreloadManager::handleConfigLoaded() {
  batchComplete_.reset();
  batchError_.reset();
  Logger::log(stage_ == Stage::Shared ? "ApplicationPreloadManager :: onCompleteLoadAssetsConfig"
                                      : "ApplicationPreloadManager :: onCompleteLoadPlatformSpecificAssetsConfig");
  loadAssets(stage_);
}

void ApplicationPreloadManager::handleConfigError() {
  batchComplete_.reset();
  batchError_.reset();
  Logger::log(stage_ == Stage::Shared ? "ApplicationPreloadManager :: onErrorLoadAssetsConfig"
                                      : "ApplicationPreloadManager :: onErrorLoadPlatformSpecificAssetsConfig");
  throw PreloadError({folderOf(stage_) + ASSETS_CONFIG_FILE});
}

// Replaces the first {r} with the texture set index, so a/{r}/b.png becomes a/2/b.png for index 2.
// A value without the marker comes back unchanged, and without a resolver the index is 1.
std::string ApplicationPreloadManager::substitute(std::string value) const {
  const auto at = value.find(SUBST_TEXTURES_SUBFOLDER_INDEX);
  if (at == std::string::npos) return value;
  const int index = _screenResolver ? _screenResolver->getAssetsSubFolderIndexForTextures() : 1;
  return value.replace(at, std::string(SUBST_TEXTURES_SUBFOLDER_INDEX).size(), std::to_string(index));
}

void ApplicationPreloadManager::loadAssets(Stage stage) {
  timerTick_ = platform::ScopedListener(
      _timer, platform::Timer::TIMER,
      platform::makeOwnedListener(platform::weakSelf(*this), &ApplicationPreloadManager::handleTimer));
  _timer->start();
  const std::string listPath = folderOf(stage) + ASSETS_CONFIG_FILE;
  auto batch = newBatch(&ApplicationPreloadManager::handleAssetsLoaded, &ApplicationPreloadManager::handleAssetsError);
  Logger::log("folder=" + listPath);

  const auto list = _fileManager->getFile(listPath);
  const std::string* text = list ? list->text() : nullptr;
  pugi::xml_document document;
  if (!text || !document.load_string(text->c_str())) {
    // The timer is already running, and without this it would go on reporting progress for a load
    // that has ended.
    stopTimer();
    throw PreloadError({listPath});
  }
  for (const pugi::xml_node entry : document.document_element().children()) {
    if (entry.type() != pugi::node_element) continue;
    const std::string type = entry.attribute("type").value();
    const auto read = [&](const char* name) { return substitute(entry.attribute(name).value()); };
    assets::IResourcePtr resource;
    std::string path;
    if (type == "file" || type == "font") {
      path = read(type == "file" ? "path" : "config");
      resource = _fileManager->createFileFromFileInfo(std::make_shared<assets::FileInfo>(path));
    } else if (type == "texture") {
      path = read("image");
      if (_textureManager) resource = _textureManager->createTextureAtlasFromUrl(path, read("config"));
    } else if (type == "animation") {
      path = read("name");
      if (_skeletonManager)
        resource = _skeletonManager->createLibraryFromUrls(path, read("image"), read("config"), read("skeleton"));
    }
    // An entry of an unknown type, or one whose manager is absent, leaves resource null and is
    // passed over without an error.
    if (!resource) continue;
    added_.push_back({path, resource});
    batch->add(resource);
  }
  batch->load();
}

// Matches the loader's error list to the paths kept in added_, in list order. A resource counts as
// failed when the loader lists it or when it is not loaded, and a path used by two entries is
// named once.
std::vector<std::string> ApplicationPreloadManager::failedPaths() const {
  std::vector<std::string> paths;
  const auto* failed = _batchLoader ? _batchLoader->getErrorLoadedResources() : nullptr;
  for (const auto& entry : added_) {
    const bool listed = failed && std::find(failed->begin(), failed->end(), entry.resource) != failed->end();
    if ((listed || !entry.resource->isLoaded()) && std::find(paths.begin(), paths.end(), entry.path) == paths.end())
      paths.push_back(entry.path);
  }
  return paths;
}

void ApplicationPreloadManager::handleAssetsLoaded() {
  batchComplete_.reset();
  batchError_.reset();
  if (stage_ == Stage::Shared) {
    Logger::log("ApplicationPreloadManager :: onCompleteAssetBatchLoad");
    stopTimer();
    loadAssetsConfig(Stage::PlatformSpecific);
    return;
  }
  Logger::log("ApplicationPreloadManager :: onCompletePlatformSpecificAssetBatchLoad");
  finishAssetsLoading();
}

void ApplicationPreloadManager::handleAssetsError() {
  batchComplete_.reset();
  batchError_.reset();
  if (stage_ == Stage::Shared) {
    // The shared assets (the sound list) are needed by every platform: nothing can go on without them.
    Logger::log("ApplicationPreloadManager :: onErrorAssetBatchLoad");
    stopTimer();
    auto failed = failedPaths();
    // Keeps the error from being empty: when no single file can be named, the list stands in for
    // them.
    if (failed.empty()) failed.push_back(folderOf(stage_) + ASSETS_CONFIG_FILE);
    throw PreloadError(failed);
  }
  Logger::log("ApplicationPreloadManager :: onErrorPlatformSpecificAssetBatchLoad");
  // A platform-specific file that fails does not end the run, though a list that fails does so in
  // both stages.
  finishAssetsLoading();
}

void ApplicationPreloadManager::stopTimer() {
  _timer->stop();
  timerTick_.reset();
}

void ApplicationPreloadManager::handleTimer() {
  const double p = _batchLoader ? _batchLoader->progress() : 0;
  // The share of the actions is held back until they run, and p covers the current batch alone.
  // With p at 0.5 and actions weighing 0.2 the value is 0.1 + 0.225 - 0.2 = 0.125.
  reportProgress(CONTEXT_INNITIALIZATION_PROGRESS_PART + p * LOAD_ASSETS_PROGRESS_PART * 0.5 -
                 _summaryActionsLoadingWeight);
}

void ApplicationPreloadManager::finishAssetsLoading() {
  stopTimer();
  // The actions fill the rest of the scale. With weights 0.1 and 0.2 it starts at 0.7, and the
  // reports after them are about 0.8 and 1.
  _preloadingProgressValue = 1 - _summaryActionsLoadingWeight;
  reportProgress(_preloadingProgressValue);
  if (!_actions.empty())
    startNextAction();
  else
    completePreloaderActions();
}

void ApplicationPreloadManager::startNextAction() {
  ++_currentActionIdx;
  if (_currentActionIdx >= static_cast<int>(_actions.size())) {
    completePreloaderActions();
    return;
  }
  const auto& action = _actions[static_cast<std::size_t>(_currentActionIdx)];
  if (!action) {
    startNextAction();
    return;
  }
  const auto self = platform::weakSelf(*this);
  // Both listeners must be in place before execute, because an action may report from inside it,
  // as BaseApplicationPreloaderAction does.
  actionCompleted_ =
      platform::ScopedListener(action, ApplicationPreloaderActionEvent::EVENT_ACTION_COMPLETED,
                               platform::makeOwnedListener(self, &ApplicationPreloadManager::handleActionCompleted));
  actionFailed_ =
      platform::ScopedListener(action, ApplicationPreloaderActionEvent::EVENT_ACTION_FAILED,
                               platform::makeOwnedListener(self, &ApplicationPreloadManager::handleActionFailed));
  // Must stay the last statement: when an action reports at once, the next ones run inside this
  // call, and on its return the index and listeners may belong to a later action.
  action->execute(_context);
}

void ApplicationPreloadManager::handleActionCompleted() {
  // Dropping the listeners first keeps a second report from the same action from moving the index
  // twice. The weight is read before startNextAction changes that index.
  actionCompleted_.reset();
  actionFailed_.reset();
  _preloadingProgressValue += _actions[static_cast<std::size_t>(_currentActionIdx)]->getProgressWeight();
  reportProgress(_preloadingProgressValue);
  startNextAction();
}

// A failure is logged and then handled as a completion, so the weight is still added and the next
// action runs.
void ApplicationPreloadManager::handleActionFailed() {
  Logger::log("-- preloader action failed" + _actions[static_cast<std::size_t>(_currentActionIdx)]->getId());
  handleActionCompleted();
}

void ApplicationPreloadManager::completePreloaderActions() {
  if (completed_) return;
  completed_ = true;
  Logger::log("total initialization time " + Logger::toText(platform::getTimer() - _initializationTime));
  // The literal 1 matters: the view closes its bar only on exactly 1, which a sum of fractional
  // weights can miss.
  reportProgress(1);
  dispatchEventType(platform::Event::COMPLETE);
}

void ApplicationPreloadManager::reportProgress(double value) {
  const double now = platform::getTimer();
  Logger::log("progress", value, "time", now - _time);
  _time = now;
  if (_preloaderView) _preloaderView->progress(value);
  platform::ProgressEvent event(platform::Event::PROGRESS, value, 1);
  dispatchEvent(event);
}

void ApplicationPreloadManager::enterFrameHandler() {
  Logger::log("ApplicationPreloadManager :: assetsProgress=" +
              Logger::toText(_batchLoader ? _batchLoader->progress() : 0.0));
}

// Can run twice, by a caller and then by the destructor, hence the check on _timer. The listeners
// go first, so that no handler meets members already cleared. _preloaderView is kept, and getView
// still returns it afterwards.
void ApplicationPreloadManager::destroy() {
  frame_.reset();
  batchComplete_.reset();
  batchError_.reset();
  actionCompleted_.reset();
  actionFailed_.reset();
  timerTick_.reset();
  if (_timer) _timer->stop();
  _timer.reset();
  _context = nullptr;
  _screenResolver.reset();
  _batchLoader.reset();
  added_.clear();
  _skeletonManager.reset();
  _fileManager.reset();
  _textureManager.reset();
}

}  // namespace zandle::core::app::preloader
