/*
 * Runs the main loop and owns the services it drives: clock, backend, timers, deferred tasks,
 * stage and audio. The constructor registers the instance in a file-level pointer, through which
 * other code reaches it until the destructor clears it. Each turn goes from input through timers
 * and tasks to drawing and audio, and a quit request is acted on between turns.
 */
#include "platform/Runtime.h"

#include <unistd.h>

#include <climits>
#include <exception>
#include <stdexcept>

#include "platform/Diagnostics.h"
#include "platform/audio/AudioDevices.h"

namespace zandle::platform {
namespace {
Runtime* currentRuntime = nullptr;
}

Runtime::Runtime(std::unique_ptr<IClock> clock, std::unique_ptr<IBackend> backend)
    : clock_(std::move(clock)), backend_(std::move(backend)), stage_(std::make_shared<NativeStage>()) {
  // Throwing here leaves the pointer alone, because the destructor does not run for an object
  // whose constructor failed.
  if (currentRuntime) throw std::logic_error("Only one runtime may exist at a time");
  currentRuntime = this;
  setProgramFolder(executableFolder());
}

Runtime::~Runtime() {
  // The audio device goes first, while the backend and clock still exist.
  audio_.reset();
  if (opened_) backend_->close(*this);
  currentRuntime = nullptr;
}

Runtime& Runtime::current() {
  if (!currentRuntime) throw std::logic_error("No runtime exists");
  return *currentRuntime;
}

bool Runtime::hasCurrent() { return currentRuntime != nullptr; }

void Runtime::setProgramFolder(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  // The assets root follows the program folder until it is set elsewhere. With "/a/" and
  // "/a/data/", moving to "/b" gives "/b/data/", while a root of "/c/" stays. This must be worked
  // out before programFolder_ changes.
  const bool followsProgram = assetsRoot_.empty() || assetsRoot_ == programFolder_ + "data/";
  programFolder_ = std::move(folder);
  if (followsProgram) assetsRoot_ = programFolder_ + "data/";
}

void Runtime::setAssetsRoot(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  assetsRoot_ = std::move(folder);
}

void Runtime::open() {
  if (opened_) return;
  backend_->open(*this);
  // Set only after the backend has opened, so if that throws, the destructor does not call close.
  opened_ = true;
}

void Runtime::turn() {
  ++turns_;
  backend_->pollEvents(*this);
  timers_.fireDue(now());
  // Tasks posted by input or timer handlers earlier in this turn are already queued by now.
  deferred_.drain();
  if (hooks_.advanceAnimation) hooks_.advanceAnimation(now());
  stage_->sendEnterFrame();
  backend_->beginDraw(*this);
  if (hooks_.drawScene) hooks_.drawScene();
  if (auto* canvas = backend_->overlayCanvas()) stage_->drawOverlay(*canvas);
  backend_->present(*this);
  if (audio_) audio_->endOfTurn(now());
}

audio::IAudioDevice& Runtime::audio() {
  if (!audio_) audio_ = audio::AudioDevices::clocked(*this);
  return *audio_;
}

void Runtime::setAudioDevice(std::unique_ptr<audio::IAudioDevice> device) { audio_ = std::move(device); }

int Runtime::run(long maxTurns) {
  try {
    open();
    // The limit is compared with the turns run since construction, not since this call: after 5
    // turns, run(3) runs none.
    while (!quitRequested_ && (maxTurns < 0 || turns_ < maxTurns)) {
      turn();
      if (!quitRequested_) backend_->waitForNextFrame(*this);
    }
  } catch (const std::exception& error) {
    Diagnostics::write(std::string("Fatal: uncaught error in turn ") + std::to_string(turns_) + ": " + error.what());
    return 1;
  } catch (...) {
    Diagnostics::write("Fatal: uncaught non-standard error in turn " + std::to_string(turns_));
    return 1;
  }
  return exitCode_;
}

// Once a quit is recorded, later requests change nothing, so the exit code stays. The turn in
// progress still runs to its end.
void Runtime::requestQuit(int exitCode) {
  if (quitRequested_) return;
  exitCode_ = exitCode;
  stage_->setActive(false);
  quitRequested_ = true;
}

int getTimer() { return static_cast<int>(Runtime::current().now()); }

std::string executableFolder() {
  char buffer[PATH_MAX];
  // readlink adds no terminating zero, so the string is built from the returned length.
  // "/opt/app/game" then gives "/opt/app/".
  const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (length <= 0) return "./";
  std::string path(buffer, static_cast<std::size_t>(length));
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

}  // namespace zandle::platform
