#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app/Application.h"
#include "core/app/ApplicationConfigurator.h"
#include "core/app/ApplicationStarter.h"
#include "core/common/ErrorLog.h"
#include "core/game/BaseGame.h"
#include "core/game/BaseGameObjectView.h"
#include "core/modules/FakeModule.h"
#include "platform/Diagnostics.h"
#include "platform/Runtime.h"
#include "support/TestRuntime.h"

using namespace zandle;
using namespace zandle::core;
using namespace zandle::core::app;

namespace {

using Log = std::vector<std::string>;

// Start, pause and resume call BaseGame first and log afterwards, so an entry means that the base
// work is done. Steps and phases are kept apart from the log so that frames do not disturb the
// comparisons of order. The log is held by reference and must outlive the game.
class RecordingGame : public game::BaseGame {
 public:
  RecordingGame(const util::Dictionary& parameters, Log& log) : BaseGame(parameters), log_(log) {}
  void initialize() override { log_.push_back("game.initialize"); }
  void start() override {
    BaseGame::start();
    log_.push_back("game.start");
  }
  void pause() override {
    BaseGame::pause();
    log_.push_back("game.pause");
  }
  void resume() override {
    BaseGame::resume();
    log_.push_back("game.resume");
  }
  void updateLogic(double dT) override {
    ++steps;
    lastDt = dT;
  }
  void render(double phase) override { phases.push_back(phase); }
  void destroy() override {
    // Reads the global context at the moment of the call, which shows whether services still exist
    // while the game is taken down.
    log_.push_back(std::string("game.destroy context=") + (Application::context() ? "alive" : "gone"));
  }
  bool hasContext() const { return _context != nullptr; }

  int steps = 0;
  double lastDt = 0;
  std::vector<double> phases;

 private:
  Log& log_;
};

class RecordingView : public IApplicationView {
 public:
  explicit RecordingView(Log& log) : log_(log) {}
  std::shared_ptr<platform::NativeStage> nativeStage() const override { return stage_; }
  void initialize(std::shared_ptr<platform::NativeStage> stage) override {
    stage_ = std::move(stage);
    log_.push_back("view.initialize");
  }
  void dispose() override { log_.push_back("view.dispose"); }
  // The dispatch runs its listeners before it returns, so everything the application does in
  // response is logged between these two entries.
  void initializeScene() override {
    log_.push_back("view.initializeScene");
    dispatchEventType(platform::Event::COMPLETE);
    log_.push_back("view.frameworkStarted");
  }
  std::shared_ptr<display::Sprite> sceneView() const override { return nullptr; }
  bool sceneCreated() const override { return true; }
  // Needs the stage handed over in initialize; before that call the pointer is null.
  int stageHeight() const override { return stage_->stageHeight(); }
  int stageWidth() const override { return stage_->stageWidth(); }
  void setScreenResolutionResolver(std::shared_ptr<IScreenResolutionResolver>) override {
    log_.push_back("view.setScreenResolutionResolver");
  }
  void fillBackgroundWith(std::shared_ptr<display::Texture>, std::shared_ptr<display::Texture>) override {}

 private:
  Log& log_;
  std::shared_ptr<platform::NativeStage> stage_;
};

// Preloading as the application sees it: "complete" on the turn after `initialize`, no view.
class NextTurnPreloadManager : public preloader::IApplicationPreloadManager {
 public:
  void initialize() override {
    // The posted callback holds a raw this, which does not keep the manager alive, so a weak
    // pointer goes with it as the guard. This needs an object owned by a shared pointer, as
    // getPreloadManager creates it.
    std::weak_ptr<const void> guard = weak_from_this();
    platform::Runtime::current().deferred().post(guard, [this] { dispatchEventType(platform::Event::COMPLETE); });
  }
  std::shared_ptr<preloader::ApplicationPreloaderView> getView() const override { return nullptr; }
  void destroy() override {}
};

// Replaces the parts of the configurator that would need real services and logs each request. The
// created game is also kept here, which gives the tests their way to it.
class RecordingConfigurator : public ApplicationConfigurator {
 public:
  explicit RecordingConfigurator(Log& log) : ApplicationConfigurator(), log_(log) {
    _modules.push_back(std::make_shared<test::FakeModule>("only"));
  }
  std::vector<std::shared_ptr<IModule>> getApplicationModules() override {
    log_.push_back("configurator.getApplicationModules");
    return _modules;
  }
  void setAnalyticParameters(IApplicationView&) override { log_.push_back("configurator.setAnalyticParameters"); }
  void setStage(std::shared_ptr<platform::NativeStage> stage) override {
    // Logged before the base call, so the entry shows whether the stage was in the parameters on
    // arrival and not what the base class did with it.
    log_.push_back(std::string("resolver.setStage params.stage=") + (_params->has("stage") ? "set" : "unset"));
    ApplicationConfigurator::setStage(std::move(stage));
  }
  void init(IApplicationContext*) override { log_.push_back("provider.init"); }
  std::shared_ptr<preloader::IApplicationPreloadManager> getPreloadManager(IApplicationContext* context) override {
    log_.push_back("configurator.getPreloadManager");
    EXPECT_NE(context, nullptr);
    return std::make_shared<NextTurnPreloadManager>();
  }
  std::shared_ptr<game::IGame> createGame(const util::Dictionary& parameters) override {
    log_.push_back("configurator.createGame");
    game = std::make_shared<RecordingGame>(parameters, log_);
    return game;
  }
  // Has to be called before the application reads the parameters, so TestStarter does it before
  // handing the configurator out.
  void setMainLoopParameters(const ApplicationMainLoopParameters& loop) { _mainLoopParams = loop; }
  std::shared_ptr<RecordingGame> game;

 private:
  Log& log_;
};

// Overrides the two factory methods so that the starter builds the recording classes. The
// configurator stays null until the application asks for it, which tells the fixture that there is
// no game yet.
class TestStarter : public ApplicationStarter {
 public:
  explicit TestStarter(Log& log, ApplicationMainLoopParameters loop = ApplicationMainLoopParameters())
      : log_(log), loop_(loop) {}
  std::shared_ptr<RecordingConfigurator> configurator;

 protected:
  std::shared_ptr<IApplicationConfigurator> createApplicationConfigurator() override {
    configurator = std::make_shared<RecordingConfigurator>(log_);
    configurator->setMainLoopParameters(loop_);
    return configurator;
  }
  std::shared_ptr<IApplicationView> createApplicationView(int, int) override {
    return std::make_shared<RecordingView>(log_);
  }

 private:
  Log& log_;
  ApplicationMainLoopParameters loop_;
};

// The application started from its root object on a headless runtime, its game running.
class Started : public ::testing::Test {
 protected:
  // The clock begins at 967, so with a step of 33 ms the first tick falls on the round value 1000.
  explicit Started(int height = 1024) : rt(682, height, 967) {}
  void SetUp() override {
    // Set before the runtime opens so that the trace also holds the lines written while starting.
    platform::Diagnostics::setSink([this](std::string_view line) { trace.emplace_back(line); });
    rt.runtime().open();
    starter = std::make_shared<TestStarter>(log);
    rt.stage()->addChild(starter);
  }
  // Runs after tests that have shut the starter down themselves, so a second shutdown must do no
  // harm. The sink captures this fixture and has to be removed before the fixture is gone.
  void TearDown() override {
    starter->shutdown();
    platform::Diagnostics::resetSink();
    core::ErrorLog::setCallback(nullptr);
  }
  // Runs turns until the game exists; the clock stays where it is.
  void startGame() {
    // Five turns at most, so a chain that never creates a game fails instead of looping forever. A
    // failed assert leaves only this helper, not the test that called it.
    for (int i = 0; i < 5 && !game(); ++i) rt.turn(0);
    ASSERT_TRUE(game());
  }
  // Gives null while either the configurator or its game is missing, so startGame can poll it from
  // the first turn.
  RecordingGame* game() { return starter->configurator ? starter->configurator->game.get() : nullptr; }
  // One frame at the given clock time; gives the steps it ran and its phase.
  std::pair<int, double> frameAt(double now) {
    // Calls the main loop directly instead of turning the runtime, so exactly one frame runs at
    // the chosen time. The game must exist, and reading the last phase relies on the loop
    // rendering in every frame, paused or not.
    rt.clock().set(now);
    const int before = game()->steps;
    starter->application()->mainLoop();
    return {game()->steps - before, game()->phases.back()};
  }

  test::TestRuntime rt;
  Log log;
  std::vector<std::string> trace;
  std::shared_ptr<TestStarter> starter;
};

}  // namespace

TEST_F(Started, StartsInTheGivenOrderAndCreatesTheGameAfterPreloading) {
  startGame();
  const Log expected = {
      "view.initialize",
      "view.initializeScene",
      "configurator.getApplicationModules",
      "configurator.setAnalyticParameters",
      "resolver.setStage params.stage=unset",
      "view.setScreenResolutionResolver",
      "provider.init",
      "configurator.getPreloadManager",
      "view.frameworkStarted",  // the whole chain ran inside the view's "complete"
      "configurator.createGame",
      "game.initialize",
      "game.start",
  };
  EXPECT_EQ(log, expected);
  EXPECT_TRUE(game()->hasContext());
  // The game started with the clock at 967, and one step of 33 ms later is 1000.
  EXPECT_EQ(starter->application()->nextGameTick(), 1000);
  EXPECT_EQ(trace.back(), "4: Log :  --- Game is starting now ---");
}

TEST_F(Started, FixedStepTable) {
  startGame();
  // The phase is (now + 33 - next tick) / 33. At 1010 one step moves the tick to 1033, giving
  // 10/33. At 1033 two steps move it to 1066, giving 0. At 1200 the frame stops after six steps at
  // 1198, giving 35/33, which is above one. A clock that went back to 990 runs no step and gives
  // 23/33.
  const struct {
    double now;
    int steps;
    double nextTick;
    double phase;
  } cases[] = {
      {1000, 0, 1000, 1},
      {1010, 1, 1033, 10.0 / 33},
      {1033, 2, 1066, 0},
      {1200, 6, 1198, 35.0 / 33},
      {990, 0, 1000, 23.0 / 33},
      // More due than one frame's cap: the backlog is dropped, not replayed over later frames.
      {1500, 6, 1500, 1},
  };
  for (const auto& c : cases) {
    // Each case from the same point: the next tick at 1000.
    starter->shutdown();
    log.clear();
    // Set before the new starter is added, because the first tick is counted from the clock at the
    // time the game starts.
    rt.clock().set(967);
    starter = std::make_shared<TestStarter>(log);
    rt.stage()->addChild(starter);
    startGame();
    const auto [steps, phase] = frameAt(c.now);
    EXPECT_EQ(steps, c.steps) << c.now;
    EXPECT_EQ(starter->application()->nextGameTick(), c.nextTick) << c.now;
    EXPECT_DOUBLE_EQ(phase, c.phase) << c.now;
    // A game that has not stepped still has its initial 0; otherwise each step gets the fixed 33
    // and not the time that really passed.
    EXPECT_EQ(game()->lastDt, c.steps ? 33 : 0);
  }
}

TEST_F(Started, SimpleLoopRunsOneStepOfItsOwnLengthEachFrameWhateverTheClock) {
  starter->shutdown();
  // The last argument, 20, is the length that each step must receive below.
  starter = std::make_shared<TestStarter>(log, ApplicationMainLoopParameters(30, 5, true, 20));
  rt.stage()->addChild(starter);
  startGame();
  // The times stand still almost, jump far ahead and go backwards; the result has to be one step
  // at phase one each time.
  for (const double now : {1000.0, 1001.0, 1500.0, 990.0, 600000.0}) {
    EXPECT_EQ(frameAt(now), std::make_pair(1, 1.0)) << now;
    EXPECT_EQ(game()->lastDt, 20) << now;
  }
  // Paused, it steps all the same.
  rt.stage()->setActive(false);
  EXPECT_EQ(frameAt(600100), std::make_pair(1, 1.0));
}

TEST_F(Started, PausedGameRendersAtPhaseOneAndResumesWithoutFastForward) {
  startGame();
  rt.stage()->setActive(false);
  EXPECT_EQ(log.back(), "game.pause");
  // While paused no step runs although several are due, and the phase of one draws the game at its
  // latest state.
  EXPECT_EQ(frameAt(1100), std::make_pair(0, 1.0));
  EXPECT_EQ(frameAt(1200), std::make_pair(0, 1.0));
  // A long stay in the background, then back: no catch-up of the minutes gone by.
  rt.stage()->setActive(true);
  EXPECT_EQ(log.back(), "game.resume");
  // No step at phase one means that the next tick was moved up to the clock: (600000 + 33 -
  // 600000) / 33 = 1. Ten milliseconds later a single step is due.
  EXPECT_EQ(frameAt(600000), std::make_pair(0, 1.0));
  EXPECT_EQ(frameAt(600010).first, 1);
}

// Activity changes arrive while there is no game to pause, so they must neither fail nor be
// replayed once the game exists.
TEST_F(Started, ActivationBeforeTheGameExistsChangesNothing) {
  rt.stage()->setActive(false);
  rt.stage()->setActive(true);
  startGame();
  EXPECT_EQ(std::count(log.begin(), log.end(), "game.pause"), 0);
}

TEST_F(Started, SecondOrEmptyInitializeIsRefusedAsASoftFault) {
  startGame();
  std::vector<std::string> faults;
  // Keeps only the first line of a fault, so that whatever follows the message does not enter the
  // comparison. Without a line break the whole text is kept.
  core::ErrorLog::setCallback([&](const std::string& fault) { faults.push_back(fault.substr(0, fault.find('\n'))); });
  auto view = std::make_shared<RecordingView>(log);
  // The missing configurator is reported as empty parameters even though the application is
  // already running, so that check comes before the one for a second start.
  starter->application()->initialize(view, nullptr);
  starter->application()->initialize(view, std::make_shared<RecordingConfigurator>(log));
  EXPECT_EQ(faults, (std::vector<std::string>{"Application was initialized with empty params",
                                              "Application was initialized again. Application can be initialized "
                                              "only once."}));
  // The refused view must not replace the one in use.
  EXPECT_NE(Application::view(), view);
}

TEST_F(Started, DestroyTakesTheGameDownWhileItsServicesExist) {
  startGame();
  starter->shutdown();
  EXPECT_EQ(log.back(), "view.dispose");
  // The game goes down second to last and still sees the context; only then is the view disposed,
  // and after shutdown the context is gone.
  EXPECT_EQ(log[log.size() - 2], "game.destroy context=alive");
  EXPECT_FALSE(Application::context());
}

TEST_F(Started, AfterShutdownTheStageReachesNothing) {
  startGame();
  starter->shutdown();
  // A copy, so that anything logged by the later activity changes, turns or second arrival on the
  // stage shows up as a difference.
  const Log before = log;
  rt.stage()->setActive(false);
  rt.stage()->setActive(true);
  rt.turns(3, 40);
  // Only the first arrival on a stage starts the application.
  rt.stage()->addChild(starter);
  rt.turns(3, 40);
  EXPECT_EQ(log, before);
  EXPECT_FALSE(starter->application());
}

// Sets up its own runtime because the Started fixture adds its starter to a stage that already has
// a size.
TEST(ApplicationStarter, WaitsForANonZeroStageOnAOneMillisecondPoll) {
  test::TestRuntime rt(682, 1024);
  rt.runtime().open();
  // A height of zero alone has to hold the start back, even with a valid width.
  rt.stage()->setSize(682, 0);
  Log log;
  auto starter = std::make_shared<TestStarter>(log);
  rt.stage()->addChild(starter);
  rt.turns(3, 1);
  EXPECT_TRUE(log.empty());
  rt.stage()->setSize(682, 1024);
  rt.turns(3, 1);
  // Exactly one start is expected, so the polling must end once the stage has a size.
  EXPECT_EQ(std::count(log.begin(), log.end(), "view.initialize"), 1);
  starter->shutdown();
}

// Phases outside zero to one do occur, such as 35/33 after a frame that reached its step limit.
// Clamping keeps a drawn value between its two states: a phase of 2 gives 10, not 20.
TEST(BaseGameObjectView, LintrpClampsThePhase) {
  EXPECT_EQ(game::BaseGameObjectView::lintrp(0, 10, -0.5), 0);
  EXPECT_EQ(game::BaseGameObjectView::lintrp(0, 10, 0.25), 2.5);
  EXPECT_EQ(game::BaseGameObjectView::lintrp(0, 10, 2), 10);
}
