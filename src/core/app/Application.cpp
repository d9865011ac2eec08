/*
 * Brings the program up as a chain of completion events: scene, context, preloading, then the game
 * and its frame loop. Each step registers the next listener before it triggers the work that will
 * fire it, so a completion sent from inside that call is still heard. The view and the context sit
 * in process-wide statics, while the configurator, preloader and game belong to the object. An
 * Application must already be held by a shared_ptr when initialize runs, because its listeners are
 * built from weak_from_this().
 */
#include "core/app/Application.h"

#include <algorithm>

#include "core/app/IScreenResolutionResolver.h"
#include "core/assets/fileManager/IFileManager.h"
#include "core/common/ErrorLog.h"
#include "core/common/Logger.h"
#include "core/modules/events/ApplicationContextEvent.h"
#include "core/panels/IPanelManager.h"
#include "platform/Diagnostics.h"
#include "platform/Runtime.h"

namespace zandle::core::app {
namespace {
// A function-local static is built on first use, so static initialization order across source
// files does not matter. The non-const reference lets initialize set the pointer and destroy clear
// it.
std::shared_ptr<IApplicationView>& staticView() {
  static std::shared_ptr<IApplicationView> view;
  return view;
}
std::shared_ptr<IApplicationContext>& staticContext() {
  static std::shared_ptr<IApplicationContext> context;
  return context;
}
}  // namespace

// Defaults until initialize overwrites them from the configurator; 33 is 1000 / 30 cut to an
// integer. Being static, they are shared by every Application object.
int Application::TICKS_PER_SECOND = 30;
int Application::SKIP_TIME = 33;
int Application::MAX_FRAME_SKIP = 5;
bool Application::USE_SIMPLE_GAME_LOOP = false;
double Application::DT_FOR_SIMPLE_GAME_LOOP = 16;

Application::Application() {
  // Soft faults leave a trace in the diagnostics unless someone chose otherwise.
  if (!ErrorLog::callback())
    ErrorLog::setCallback([](const std::string& fault) { platform::Diagnostics::write("Soft fault: " + fault); });
}

Application::~Application() { destroy(); }

const std::shared_ptr<IApplicationView>& Application::view() { return staticView(); }
const std::shared_ptr<IApplicationContext>& Application::context() { return staticContext(); }

// Null while no view is set, that is before an accepted initialize and after destroy.
std::shared_ptr<platform::NativeStage> Application::nativeStage() const {
  return staticView() ? staticView()->nativeStage() : nullptr;
}

void Application::initialize(std::shared_ptr<IApplicationView> view,
                             std::shared_ptr<IApplicationConfigurator> configurator) {
  if (!view || !configurator) {
    ErrorLog::add("Application was initialized with empty params");
    return;
  }
  // The view is process-wide, so a second Application object is refused as well while the first
  // one's view stands. After destroy has cleared both, initialize is accepted again.
  if (staticView() || _configurator) {
    ErrorLog::add("Application was initialized again. Application can be initialized only once.");
    return;
  }
  staticView() = view;
  _configurator = configurator;
  const ApplicationMainLoopParameters loop = _configurator->getMainLoopParameters();
  TICKS_PER_SECOND = loop.ticksPerSecond();
  SKIP_TIME = loop.skipTime();
  MAX_FRAME_SKIP = loop.maxFrameSkip();
  USE_SIMPLE_GAME_LOOP = loop.useSimpleGameLoop();
  DT_FOR_SIMPLE_GAME_LOOP = loop.dtForSimpleGameLoopMode();
  sceneComplete_ = platform::ScopedListener(
      view, platform::Event::COMPLETE,
      platform::makeOwnedListener(weak_from_this(), &Application::handleSceneInitializationComplete));
  view->initializeScene();
}

void Application::handleSceneInitializationComplete() {
  auto view = staticView();
  sceneComplete_.reset();
  auto context = std::make_shared<ApplicationContext>();
  // Published before the modules are added, so code reached from here on can already find the
  // context through Application::context().
  staticContext() = context;
  context->setRealizationProvider(_configurator->getRealizationProvider());
  for (const auto& module : _configurator->getApplicationModules()) context->addModule(module);
  _configurator->setAnalyticParameters(*view);
  if (auto resolver = context->getRealization<IScreenResolutionResolver>()) {
    resolver->setStage(view->nativeStage());
    view->setScreenResolutionResolver(resolver);
  } else {
    ErrorLog::add("No screen resolution resolver is configured");
  }
  ParametersPtr parameters = _configurator->getModulesParameteres();
  // The stage goes into the configurator's own dictionary, the one the context is initialized with
  // below, so it must be put there before that call.
  parameters->put("stage", view->nativeStage());
  contextInitialized_ = platform::ScopedListener(
      context, modules::ApplicationContextEvent::EVENT_CONTEXT_INITIALIZED,
      platform::makeOwnedListener(weak_from_this(), &Application::handleAppContextInitialized));
  context->initialize(parameters);
}

void Application::handleAppContextInitialized() {
  auto context = staticContext();
  contextInitialized_.reset();
  if (auto provider = _configurator->getRealizationProvider()) provider->init(context.get());
  // Packaged files resolve under the runtime's assets root, the folder the application was loaded from.
  if (auto fileManager = context->getRealization<assets::IFileManager>())
    fileManager->rootPath(applicationBaseUrl());
  else
    ErrorLog::add("No file manager is configured");
  _preloaderManager = _configurator->getPreloadManager(context.get());
  preloadComplete_ =
      platform::ScopedListener(_preloaderManager, platform::Event::COMPLETE,
                               platform::makeOwnedListener(weak_from_this(), &Application::handlePreloadComplete));
  if (auto preloaderView = _preloaderManager->getView()) {
    preloaderView->x = 0;
    preloaderView->y = 0;
    nativeStage()->addChild(preloaderView);
  }
  _preloaderManager->initialize();
}

std::string Application::applicationBaseUrl() { return ""; }

void Application::handlePreloadComplete() {
  // This handler runs from the manager's own event, and the member is cleared further down; the
  // local copy keeps the manager alive until the handler returns.
  auto manager = _preloaderManager;
  preloadComplete_.reset();
  manager->destroy();
  Logger::log("--- Game instance creation started ---");
  // The loading screen goes before the game is made: nothing of it outlives preloading.
  if (auto preloaderView = manager->getView()) {
    nativeStage()->removeChild(preloaderView);
    preloaderView->destroy();
  }
  _preloaderManager.reset();

  // The screen layers exist before the game opens its first screen.
  if (auto panels = staticContext()->getRealization<panels::IPanelManager>()) {
    panels->setDisplayContainer(staticView()->sceneView(), staticView()->stageWidth(), staticView()->stageHeight());
  } else {
    ErrorLog::add("No panel manager to place the screen layers on");
  }

  util::Dictionary parameters;
  parameters.put(GAME_PARAM_APPCONTEXT, staticContext());
  parameters.put(GAME_PARAM_SCENE_ROOT, staticView()->sceneView());
  _game = _configurator->createGame(parameters);
  Logger::log("--- Game instance creation finished ---");
  // The base configurator makes no game. Startup then ends here: no frame listener is registered,
  // so the main loop does not run.
  if (!_game) {
    ErrorLog::add("The configurator made no game");
    return;
  }
  _game->initialize();
  startGame();
}

void Application::startGame() {
  Logger::log("--- Game is starting now ---");
  // The first logic step falls due one full step after the start; frames before that only render.
  _nextGameTick = platform::Runtime::current().now() + SKIP_TIME;
  wasPaused_ = false;
  enterFrame_ = platform::ScopedListener(nativeStage(), platform::Event::ENTER_FRAME,
                                         platform::makeOwnedListener(weak_from_this(), &Application::mainLoop));
  _game->start();
}

// Runs the logic in fixed steps and renders once per frame with a fraction that tells how far the
// time has moved into the current step. _nextGameTick is the time at which the next step falls
// due, so it normally lies ahead of now once the due steps have run.
void Application::mainLoop() {
  if (!_game) return;
  const double now = platform::Runtime::current().now();
  const bool paused = _game->isPaused();
  // While paused, and on the first frame after a pause, the step clock starts afresh: a stay in the
  // background is never replayed as a fast-forward.
  if (paused || wasPaused_) _nextGameTick = now;
  wasPaused_ = paused;

  // The simple mode ignores the step clock: one update of a fixed length per frame, however long
  // the frame really took, and a constant fraction of 1.
  if (USE_SIMPLE_GAME_LOOP) {
    _game->updateLogic(DT_FOR_SIMPLE_GAME_LOOP);
    _game->render(1);
    return;
  }
  const double elapsed = now - _nextGameTick;
  if (elapsed > 0) {
    // The extra 1 is the step that fell due at _nextGameTick itself; the division counts the
    // further ones. With a step of 33 and a cap of 5, being 70 late gives 2 + 1 = 3 steps and
    // moves the tick to 29 ahead of now. Being 300 late gives 5 + 1 = 6 steps, which cover 198;
    // the 102 left over are dropped below.
    const int steps = std::min(static_cast<int>(elapsed / SKIP_TIME), MAX_FRAME_SKIP) + 1;
    for (int i = 0; i < steps; ++i) {
      _game->updateLogic(SKIP_TIME);
      _nextGameTick += SKIP_TIME;
    }
    // More was due than one frame's cap: drop the rest instead of catching up over later frames.
    if (now - _nextGameTick >= SKIP_TIME) _nextGameTick = now;
  }
  // Continuing the example of 70 late, the tick is 29 ahead, so the fraction is (33 - 29) / 33,
  // about 0.12. Right after the clock was set to now, as during a pause, it is 1.
  _game->render((now + SKIP_TIME - _nextGameTick) / SKIP_TIME);
}

// Each part is checked and then cleared, so the call from the destructor after an explicit destroy
// finds nothing left to do. The frame listener goes first so that no frame reaches a game being
// torn down.
void Application::destroy() {
  enterFrame_.reset();
  if (_game) {
    _game->destroy();
    _game.reset();
  }
  if (_preloaderManager) {
    preloadComplete_.reset();
    _preloaderManager->destroy();
    _preloaderManager.reset();
  }
  if (auto context = staticContext()) {
    contextInitialized_.reset();
    context->destroy();
    staticContext().reset();
  }
  // Only an object whose initialize was accepted holds a configurator, so one that was refused
  // leaves the shared view in place.
  if (auto view = staticView(); view && _configurator) {
    sceneComplete_.reset();
    view->dispose();
    staticView().reset();
  }
  _configurator.reset();
}

}  // namespace zandle::core::app
