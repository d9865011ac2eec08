#pragma once

#include <memory>
#include <string>

#include "core/ApplicationContext.h"
#include "core/app/IApplicationConfigurator.h"
#include "core/app/IApplicationView.h"
#include "core/game/IGameObject.h"
#include "platform/EventDispatcher.h"
#include "platform/ScopedListener.h"

namespace zandle::core::app {

// Carries the program from the display root to the first game frame, then drives the game on the
// fixed-step main loop.
class Application : public std::enable_shared_from_this<Application> {
 public:
  static constexpr const char* GAME_PARAM_APPCONTEXT = "game.parameter.appContext";
  static constexpr const char* GAME_PARAM_SCENE_ROOT = "game.parameter.sceneRoot";

  static int TICKS_PER_SECOND;
  static int SKIP_TIME;
  static int MAX_FRAME_SKIP;
  static bool USE_SIMPLE_GAME_LOOP;
  static double DT_FOR_SIMPLE_GAME_LOOP;

  Application();
  ~Application();

  void initialize(std::shared_ptr<IApplicationView> view, std::shared_ptr<IApplicationConfigurator> configurator);
  const std::shared_ptr<game::IGame>& game() const { return _game; }
  static const std::shared_ptr<IApplicationView>& view();
  static const std::shared_ptr<IApplicationContext>& context();

  // Tears down in a safe order: the game first, while the services it uses still exist.
  void destroy();

  // One turn of the main loop; the handler of the native stage's frame event.
  void mainLoop();
  double nextGameTick() const { return _nextGameTick; }

  // Where the application was loaded from, as the base of relative file paths: the packaged files sit
  // under the runtime's assets root, so the base adds nothing to them.
  static std::string applicationBaseUrl();

 private:
  void handleSceneInitializationComplete();
  void handleAppContextInitialized();
  void handlePreloadComplete();
  void startGame();
  std::shared_ptr<platform::NativeStage> nativeStage() const;

  double _nextGameTick = 0;
  bool wasPaused_ = false;
  std::shared_ptr<game::IGame> _game;
  std::shared_ptr<IApplicationConfigurator> _configurator;
  std::shared_ptr<preloader::IApplicationPreloadManager> _preloaderManager;

  // Each registration goes with its step, or with this object; handlers hold it for the call.
  platform::ScopedListener sceneComplete_;
  platform::ScopedListener contextInitialized_;
  platform::ScopedListener preloadComplete_;
  platform::ScopedListener enterFrame_;
};

}  // namespace zandle::core::app
