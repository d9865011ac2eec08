/*
 * Boots the application, plays a script of touches, keys, waits and screenshots against it, and
 * turns the outcome into an exit status. run() checks the script, the assets folder and the log
 * first, then execute() builds the runtime, runs frames and commands and tears everything down.
 * Time passes through frame(), which refuses to run once status_ holds a failure or quit_ is set,
 * so loops and commands stop by themselves. fail() records the outcome, and a diagnostics sink
 * passes the application's log lines to writeLine().
 */
#include "tools/driver/Driver.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <limits>

#include "app/AndroidApplicationStarter.h"
#include "core/app/Application.h"
#include "core/sounds/ISoundManager.h"
#include "display/Button.h"
#include "display/Scene.h"
#include "display/Stage.h"
#include "platform/Clock.h"
#include "platform/Diagnostics.h"
#include "platform/Runtime.h"
#include "platform/audio/AudioDevices.h"
#include "platform/audio/ClockedAudioDevice.h"
#include "setting/BoardSeed.h"
#include "tools/driver/DriverBackend.h"

namespace zandle::tools::driver {
namespace {

constexpr double FRAME_MS = 1000.0 / 60;

std::string absolutePath(const std::string& path) {
  return std::filesystem::absolute(path).lexically_normal().string();
}

}  // namespace

Driver::Driver(DriverOptions options) : options_(std::move(options)) {}

// The sink captures this. run() removes it on its normal way out; this covers leaving run() by an
// exception.
Driver::~Driver() { platform::Diagnostics::resetSink(); }

int Driver::fail(int code, const std::string& why) {
  // The first failure wins: later calls change neither the code nor the reason, and return the
  // code already recorded.
  if (status_ == EXIT_OK) {
    status_ = code;
    failure_ = why;
    writeLine("failed: " + why);
  }
  return status_;
}

void Driver::writeLine(const std::string& line) {
  if (log_.is_open()) {
    log_ << line << '\n';
    log_.flush();
  } else {
    // Without a log file, and for failures before it is opened, lines go to standard error.
    std::cerr << line << '\n';
  }
}

int Driver::run() {
  // Everything that can be checked is checked before the application boots.
  std::vector<ScriptCommand> script;
  if (options_.script) {
    std::ifstream input(*options_.script);
    if (!input) return fail(EXIT_USAGE, "cannot read the script " + *options_.script);
    try {
      script = parseScript(input, *options_.script);
    } catch (const UsageError& error) {
      return fail(EXIT_USAGE, error.what());
    }
  }
  if (options_.assets && !std::filesystem::is_directory(*options_.assets))
    return fail(EXIT_USAGE, "the assets folder " + *options_.assets + " does not exist");
  if (options_.log) {
    // Truncated, so the log holds this run alone.
    log_.open(*options_.log, std::ios::out | std::ios::trunc);
    if (!log_) return fail(EXIT_USAGE, "cannot write the log " + *options_.log);
  }
  // The stores live under the user's data folder, which this moves.
  setting::BoardSeed::set(options_.seed);
  // The path is made absolute so that it does not depend on the working directory later; the final
  // 1 replaces a value inherited from the environment.
  if (options_.data) ::setenv("XDG_DATA_HOME", absolutePath(*options_.data).c_str(), 1);
  if (options_.analyticsUrl) app::AndroidApplicationConfigurator::setAnalyticsServerUrlOverride(options_.analyticsUrl);

  platform::Diagnostics::setSink([this](std::string_view line) {
    // Remembered because frame() learns from the runtime just a result code and takes the text of
    // its failure from here.
    if (line.rfind("Fatal:", 0) == 0) lastFatal_ = line;
    writeLine(std::string(line));
  });
  execute(script);
  // Comes after execute(), so that lines logged during teardown still reach the log.
  platform::Diagnostics::resetSink();
  return status_;
}

int Driver::execute(std::vector<ScriptCommand> script) {
  std::unique_ptr<platform::IClock> clock;
  if (options_.realClock) {
    clock = std::make_unique<platform::RealClock>();
  } else {
    auto manual = std::make_unique<platform::ManualClock>();
    // Stays null with the real clock, which is how frame() knows whether it has to advance the
    // time itself.
    manualClock_ = manual.get();
    clock = std::move(manual);
  }
  auto backend = std::make_unique<DriverBackend>(options_.width, options_.height, options_.realClock);
  backend_ = backend.get();
  runtime_ = std::make_unique<platform::Runtime>(std::move(clock), std::move(backend));
  // The assets root and the audio device are set before open(), so the application starts with
  // them in place.
  if (options_.assets) runtime_->setAssetsRoot(absolutePath(*options_.assets));
  if (options_.realClock) {
    runtime_->setAudioDevice(platform::audio::AudioDevices::soundCardOrClock(*runtime_));
  } else {
    runtime_->setAudioDevice(platform::audio::AudioDevices::clocked(*runtime_));
  }
  if (options_.audioOut) {
    // The type of the device decides, not the clock option. Without a clocked device the request
    // is just logged; a file that cannot be written is a failure, returned before the application
    // is opened.
    auto* clocked = dynamic_cast<platform::audio::ClockedAudioDevice*>(&runtime_->audio());
    if (!clocked) {
      writeLine("audio: --audio-out writes only the mix on the clock; the sound card plays this one");
    } else if (!clocked->writeTo(*options_.audioOut)) {
      return fail(EXIT_USAGE, "cannot write the audio file " + *options_.audioOut);
    }
  }

  // Declared outside the try block so that it can be released before the runtime on the failing
  // path as well.
  std::shared_ptr<app::AndroidApplicationStarter> starter;
  try {
    runtime_->open();
    starter = std::make_shared<app::AndroidApplicationStarter>();
    runtime_->stage()->addChild(starter);
    if (options_.untilTouch) {
      // Waiting for a touchable button replaces both the leading frames and the script.
      runUntilTouchable(options_.untilTouch->first, options_.untilTouch->second);
      script.clear();
    } else {
      // frame() is part of the condition, so a failure or a quit ends the loop early.
      for (long i = 0; i < options_.frames && frame();) ++i;
    }
    for (const auto& command : script) {
      // Commands do not throw when they fail; they set status_ or quit_, and this check drops the
      // rest of the script.
      if (status_ != EXIT_OK || quit_) break;
      char stamp[64];
      std::snprintf(stamp, sizeof stamp, "frame %ld t=%.3f: ", runtime_->turnCount(), runtime_->now());
      // Written before the command runs, so the stamp is the time it starts at.
      writeLine(stamp + command.source);
      runCommand(command);
    }
    // Taken after the script, and also after a quit, but not once something has failed.
    if (status_ == EXIT_OK && options_.screenshot) {
      std::string error;
      if (!backend_->saveScreenshot(*options_.screenshot, error)) fail(EXIT_COMMAND_FAILED, error);
    }
    starter->shutdown();
    // Needs the runtime's audio device, so it has to come before the runtime is released.
    writeAudioSummary();
  } catch (const std::exception& error) {
    fail(EXIT_RAISED, std::string("the application raised: ") + error.what());
  }
  // The application goes before the runtime it runs on.
  starter.reset();
  runtime_.reset();
  // The runtime owned the backend and the clock, so these borrowed pointers would dangle after the
  // reset.
  backend_ = nullptr;
  manualClock_ = nullptr;
  return status_;
}

void Driver::writeAudioSummary() {
  auto& device = runtime_->audio();
  double seconds = 0;
  float peak = 0;
  if (auto* clocked = dynamic_cast<platform::audio::ClockedAudioDevice*>(&device)) {
    // Closes the --audio-out file before the totals are read.
    clocked->closeOutput();
    seconds = clocked->secondsMixed();
    peak = clocked->peakMixed();
  } else {
    const auto meter = device.mixer().meter();
    // The cast makes this a floating-point division, so part of a second is not lost.
    seconds = static_cast<double>(meter.framesMixed) / platform::audio::Mixer::RATE;
    peak = meter.peak;
  }
  char line[96];
  // A peak of 1.0 is 0 dBFS and 0.5 is 20 * log10(0.5), about -6.0. Silence has no logarithm, so
  // it is reported as minus infinity.
  const double dbfs =
      peak > 0 ? 20.0 * std::log10(static_cast<double>(peak)) : -std::numeric_limits<double>::infinity();
  std::snprintf(line, sizeof line, "audio: %.3f s mixed, peak %.1f dBFS", seconds, dbfs);
  writeLine(line);
}

bool Driver::frame() {
  if (quit_ || status_ != EXIT_OK) return false;
  if (manualClock_) manualClock_->advance(FRAME_MS);
  // run() is given a total of turns, so the current count plus one asks for a single turn.
  const int result = runtime_->run(runtime_->turnCount() + 1);
  // A non-zero result counts as an exception when a "Fatal:" line was logged; otherwise the checks
  // below tell a signal from a quit.
  if (result != 0 && !lastFatal_.empty()) {
    fail(EXIT_RAISED, "the application raised: " + lastFatal_);
    return false;
  }
  // Comes before the quit check, so a run stopped by a signal is reported as interrupted even if a
  // quit was requested too.
  if (backend_->interrupted()) {
    fail(EXIT_INTERRUPTED, "interrupted by a signal");
    return false;
  }
  if (runtime_->quitRequested()) {
    writeLine("the application quit");
    // A quit by the application is not a failure: status_ stays EXIT_OK and just the frames stop.
    quit_ = true;
    return false;
  }
  return true;
}

bool Driver::framesFor(double milliseconds) {
  // The target is fixed at the start, so rounding in single frames does not add up over several
  // waits in one call. Zero or less runs no frame.
  const double target = runtime_->now() + milliseconds;
  // A hair of slack: sixty manual frames of 1000/60 ms make a whole second.
  while (runtime_->now() + 1e-6 < target)
    if (!frame()) return false;
  return true;
}

void Driver::runUntilTouchable(double x, double y) {
  // Long enough for any start; a start that takes longer is a failure of its own.
  constexpr double GIVE_UP_MS = 20000;
  const double start = runtime_->now();
  while (frame()) {
    // Tested after each frame, so the stage is looked at between turns and not halfway through
    // one.
    if (touchReachesButton(x, y)) {
      // The monotonic clock is shared by the processes of the machine: a caller that noted it at
      // launch gets the time from launch to this frame.
      const double monotonicMs =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
      char line[160];
      std::snprintf(line, sizeof line, "touchable: %.0f %.0f at frame %ld t=%.3f, monotonic %.3f ms", x, y,
                    runtime_->turnCount(), runtime_->now(), monotonicMs);
      writeLine(line);
      return;
    }
    // Measured on the runtime's clock: with the manual clock the limit is about 1200 frames of
    // 1000/60 ms, however long they really take.
    if (runtime_->now() - start > GIVE_UP_MS) {
      fail(EXIT_COMMAND_FAILED, "no button took a touch at the given point within 20 s");
      return;
    }
  }
}

bool Driver::touchReachesButton(double x, double y) const {
  auto* scene = display::Scene::currentOrNull();
  if (!scene || !scene->stage()) return false;
  // The same mapping from output pixels to the stage as the scene's own touch handling.
  const auto& viewport = scene->viewport();
  const auto& stage = *scene->stage();
  // With a viewport at x 41, 600 wide, and a stage 1200 wide, pixel 341 becomes (341 - 41) * 1200
  // / 600 = 600. A viewport without a size passes the pixel through instead of dividing by zero.
  const double stageX = viewport.width > 0 ? (x - viewport.x) * stage.stageWidth() / viewport.width : x;
  const double stageY = viewport.height > 0 ? (y - viewport.y) * stage.stageHeight() / viewport.height : y;
  const auto hit = scene->stage()->hitTest({stageX, stageY});
  // The hit may be a child inside a button, so the nearest button up the chain decides. If that
  // one is disabled the answer is false, whatever lies further up.
  for (auto* node = hit.get(); node; node = node->parent())
    if (const auto* button = dynamic_cast<const display::Button*>(node)) return button->enabled();
  return false;
}

int Driver::runCommand(const ScriptCommand& command) {
  using Kind = ScriptCommand::Kind;
  // The three helpers below post their input and then run one frame to deliver it. They capture by
  // value because the posted work runs later, and a missing input handler drops the event.
  auto touch = [this](platform::TouchPhase phase, double x, double y) {
    backend_->post([phase, x, y](platform::Runtime& runtime) {
      if (runtime.input().touch) runtime.input().touch(phase, x, y);
    });
    return frame();
  };
  auto key = [this](int code, bool down) {
    backend_->post([code, down](platform::Runtime& runtime) {
      if (runtime.input().key) runtime.input().key(code, down);
    });
    return frame();
  };
  auto activation = [this](bool active) {
    backend_->post([active](platform::Runtime& runtime) { runtime.stage()->setActive(active); });
    return frame();
  };

  // The results of the helpers can be ignored here: a failed frame has already set status_, which
  // is returned at the end.
  switch (command.kind) {
    case Kind::Wait:
      framesFor(command.amount);
      break;
    case Kind::Frames:
      // The amount is cut to a whole number, so 2.9 runs two frames.
      for (long i = 0; i < static_cast<long>(command.amount) && frame(); ++i) {
      }
      break;
    case Kind::Down:
      touch(platform::TouchPhase::Began, command.x, command.y);
      break;
    case Kind::Move:
      touch(platform::TouchPhase::Moved, command.x, command.y);
      break;
    case Kind::Up:
      touch(platform::TouchPhase::Ended, command.x, command.y);
      break;
    case Kind::Tap:
      // Press and release take a frame each, and the release is not sent when the first frame
      // failed or the application quit.
      if (touch(platform::TouchPhase::Began, command.x, command.y))
        touch(platform::TouchPhase::Ended, command.x, command.y);
      break;
    case Kind::Key:
      if (key(command.keyCode, true)) key(command.keyCode, false);
      break;
    case Kind::Deactivate:
      activation(false);
      break;
    case Kind::Activate:
      activation(true);
      break;
    case Kind::Shot: {
      std::string error;
      // A screenshot that cannot be saved fails the run, so the commands after it are skipped.
      if (!backend_->saveScreenshot(command.path, error)) fail(EXIT_COMMAND_FAILED, error);
      break;
    }
    case Kind::Sound: {
      // As the game plays a sound: through the context's sound manager, then one frame.
      const auto& context = core::app::Application::context();
      const auto sounds = context ? context->getRealization<core::sounds::ISoundManager>() : nullptr;
      // A missing context, sound manager or channel gives null, which is logged as "no channel"
      // and does not fail the run.
      const auto channel = sounds ? sounds->playSound(command.path) : nullptr;
      frame();
      writeLine(std::string("sound ") + command.path + (channel ? ": a channel plays" : ": no channel"));
      break;
    }
    case Kind::Quit:
      runtime_->requestQuit(0);
      // Set here because no frame follows to notice the request. The script stops, and the final
      // screenshot and the audio summary still follow.
      quit_ = true;
      break;
  }
  return status_;
}

}  // namespace zandle::tools::driver
