/*
 * Boots the application in-process on a manual clock and lets a caller step it frame by frame,
 * touch it and look at it. The constructor makes the process-wide settings first, then builds and
 * opens the runtime and adds the starter to its stage. Touches are posted to the backend and
 * followed by one frame; log lines come back through the diagnostics sink and update the GUI state
 * and the failure, which frame() checks before and after each turn. Button and tile lookups return
 * output pixels, so their results can go straight back into down, move and up.
 */
#include "tools/bot/GameHarness.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/AndroidApplicationConfigurator.h"
#include "app/AndroidApplicationStarter.h"
#include "core/app/Application.h"
#include "display/Button.h"
#include "display/Scene.h"
#include "display/Stage.h"
#include "game/Game.h"
#include "game/gameplay/board/IBoard.h"
#include "game/gameplay/tile/ITile.h"
#include "platform/Clock.h"
#include "platform/Diagnostics.h"
#include "platform/Runtime.h"
#include "platform/audio/AudioDevices.h"
#include "setting/BoardSeed.h"
#include "tools/driver/DriverBackend.h"

namespace zandle::tools::bot {
namespace {

// The GUI state is read from the log text, so a change to the logged wording leaves guiState_
// stuck at its last value.
constexpr const char* STATE_PREFIX = "newState=guiManager.fsm.state.";

std::string absolutePath(const std::string& path) {
  return std::filesystem::absolute(path).lexically_normal().string();
}

// Stage coordinates to output pixels, the inverse of the scene's touch mapping.
void toOutput(const display::Scene& scene, double& x, double& y) {
  const auto& viewport = scene.viewport();
  const auto& stage = *scene.stage();
  // With a viewport at x 41, 600 wide, over a stage 1200 wide, stage x 600 becomes 41 + 600 * 600
  // / 1200 = 341. A stage without a size leaves the coordinate unchanged instead of dividing by
  // zero.
  if (stage.stageWidth() > 0) x = viewport.x + x * viewport.width / stage.stageWidth();
  if (stage.stageHeight() > 0) y = viewport.y + y * viewport.height / stage.stageHeight();
}

bool shown(const display::DisplayObject& object) {
  // An object keeps its own visible flag while a parent is hidden, so the whole chain up to the
  // root has to be checked.
  for (const auto* node = &object; node; node = node->parent())
    if (!node->visible()) return false;
  return true;
}

// Appends parents before children and children in index order; buttonCentre reads the list
// backwards and depends on that order. A hidden object cuts off its whole subtree.
void findButtons(display::DisplayObject& object, const std::string& name, std::vector<display::Button*>& found) {
  if (!object.visible()) return;
  if (auto* button = dynamic_cast<display::Button*>(&object); button && button->name() == name) found.push_back(button);
  if (auto* sprite = dynamic_cast<display::Sprite*>(&object))
    for (std::size_t i = 0; i < sprite->numChildren(); ++i) findButtons(*sprite->getChildAt(i), name, found);
}

}  // namespace

GameHarness::GameHarness(Options options) : options_(std::move(options)) {
  // Opened before the sink is installed, so the lines logged during the boot reach the file too.
  if (options_.log) log_ = std::make_unique<std::ofstream>(*options_.log, std::ios::out | std::ios::app);
  setting::BoardSeed::set(options_.seed);
  if (options_.data) ::setenv("XDG_DATA_HOME", absolutePath(*options_.data).c_str(), 1);
  // Analytics go to a closed port of this machine: nothing leaves it.
  app::AndroidApplicationConfigurator::setAnalyticsServerUrlOverride(std::string("http://127.0.0.1:1/"));
  // The sink captures this and writes to its members, so it must not outlive the harness.
  platform::Diagnostics::setSink([this](std::string_view line) {
    // The first fault is kept and later ones are ignored, so failure() names the earliest. rfind
    // with position 0 tests for a prefix.
    if (failure_.empty() && (line.rfind("Fatal:", 0) == 0 || line.rfind("Soft fault", 0) == 0))
      failure_ = std::string(line);
    if (const auto at = line.find(STATE_PREFIX); at != std::string_view::npos)
      guiState_ = std::string(line.substr(at + std::string_view(STATE_PREFIX).size()));
    writeLine(std::string(line));
  });
  auto clock = std::make_unique<platform::ManualClock>();
  // Borrowed pointer, taken before ownership moves into the runtime; like backend_, it must not be
  // used once runtime_ is gone.
  clock_ = clock.get();
  auto backend = std::make_unique<driver::DriverBackend>(options_.width, options_.height, false);
  backend_ = backend.get();
  runtime_ = std::make_unique<platform::Runtime>(std::move(clock), std::move(backend));
  if (options_.assets) runtime_->setAssetsRoot(absolutePath(*options_.assets));
  runtime_->setAudioDevice(platform::audio::AudioDevices::clocked(*runtime_));
  runtime_->open();
  starter_ = std::make_shared<app::AndroidApplicationStarter>();
  runtime_->stage()->addChild(starter_);
}

GameHarness::~GameHarness() {
  if (starter_) starter_->shutdown();
  // The application goes before the runtime it runs on.
  starter_.reset();
  runtime_.reset();
  // Teardown may still log, so the sink is detached after the runtime has gone but before the
  // members it writes to are destroyed.
  platform::Diagnostics::resetSink();
}

void GameHarness::writeLine(const std::string& line) {
  if (log_) {
    *log_ << line << '\n';
    // Flushed line by line, so the log is complete up to the last line even if the process dies.
    log_->flush();
  }
}

bool GameHarness::frame() {
  if (!failure_.empty() || runtime_->quitRequested()) return false;
  // The clock moves first, so the turn that follows sees the new time.
  clock_->advance(options_.frameMs);
  // run() is given a total of turns, not an increment: at turn 41 it gets 42. A non-zero result
  // without a logged fault still needs a reason, or the failure would look empty.
  if (runtime_->run(runtime_->turnCount() + 1) != 0 && failure_.empty()) failure_ = "the application raised";
  return failure_.empty() && !runtime_->quitRequested();
}

bool GameHarness::framesFor(double milliseconds) {
  const double target = runtime_->now() + milliseconds;
  // 250 ms at 1000/60 ms a frame is 15 frames; the slack keeps a rounding error in the sum from
  // adding a sixteenth. Zero or less runs no frame and returns true.
  while (runtime_->now() + 1e-6 < target)
    if (!frame()) return false;
  return true;
}

bool GameHarness::touch(platform::TouchPhase phase, double x, double y) {
  // The values are captured by copy because the lambda runs later, inside the frame. Without a
  // touch handler at that moment the touch is dropped, but the frame still runs.
  backend_->post([phase, x, y](platform::Runtime& runtime) {
    if (runtime.input().touch) runtime.input().touch(phase, x, y);
  });
  return frame();
}

bool GameHarness::down(double x, double y) { return touch(platform::TouchPhase::Began, x, y); }
bool GameHarness::move(double x, double y) { return touch(platform::TouchPhase::Moved, x, y); }
bool GameHarness::up(double x, double y) { return touch(platform::TouchPhase::Ended, x, y); }

std::shared_ptr<game::IBoard> GameHarness::board() const {
  const auto& application = starter_->application();
  const auto game = application ? std::dynamic_pointer_cast<game::Game>(application->game()) : nullptr;
  // A missing link anywhere from the application to its controller gives null, so callers must
  // test the result.
  return game && game->controller() ? game->controller()->board() : nullptr;
}

bool GameHarness::buttonCentre(const std::string& name, double& x, double& y) const {
  auto* scene = display::Scene::currentOrNull();
  if (!scene || !scene->stage()) return false;
  std::vector<display::Button*> found;
  findButtons(*scene->stage(), name, found);
  // The last found is drawn on top.
  for (auto at = found.rbegin(); at != found.rend(); ++at) {
    auto* button = *at;
    if (!button->enabled() || !shown(*button)) continue;
    const auto bounds = button->getBounds(scene->stage().get());
    const double cx = bounds.x + bounds.width / 2, cy = bounds.y + bounds.height / 2;
    bool reaches = false;
    // The hit may be a child of the button, so its parents are walked too. A button covered by
    // something else fails here and the next one down is tried.
    for (auto* node = scene->stage()->hitTest({cx, cy}).get(); node && !reaches; node = node->parent())
      reaches = node == button;
    if (!reaches) continue;
    // x and y are written on success alone; a false result leaves the caller's values as they
    // were.
    x = cx;
    y = cy;
    toOutput(*scene, x, y);
    return true;
  }
  return false;
}

bool GameHarness::tileCentre(int column, int row, double& x, double& y) const {
  auto* scene = display::Scene::currentOrNull();
  const auto model = board();
  const auto tile = model ? model->getTile(column, row) : nullptr;
  // A tile may exist in the model without a view, or with one that is not a display object; both
  // count as not found.
  auto* view = tile && tile->view() ? dynamic_cast<display::DisplayObject*>(tile->view().get()) : nullptr;
  if (!scene || !view) return false;
  const auto bounds = view->getBounds(scene->stage().get());
  x = bounds.x + bounds.width / 2;
  y = bounds.y + bounds.height / 2;
  toOutput(*scene, x, y);
  return true;
}

long GameHarness::frames() const { return runtime_->turnCount(); }

double GameHarness::now() const { return runtime_->now(); }

long GameHarness::residentKb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  // The second statm field counts pages: 25600 resident pages of 4096 bytes give 25600 * 4 =
  // 102400 kB. If the file cannot be read the result is 0.
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace zandle::tools::bot
