#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Clock.h"
#include "platform/DeferredQueue.h"
#include "platform/NativeStage.h"
#include "platform/Timer.h"
#include "platform/audio/IAudioDevice.h"

struct SDL_Renderer;

namespace zandle::platform {

class Runtime;

enum class TouchPhase { Began, Moved, Ended };
enum class MouseCursor { Auto, Hand };

// What turns the runtime's platform events into stage changes and input: a real window (SDL) or
// nothing at all (headless).
class IBackend {
 public:
  virtual ~IBackend() = default;
  virtual void open(Runtime& runtime) = 0;
  virtual void pollEvents(Runtime& runtime) = 0;
  virtual void beginDraw(Runtime&) {}
  virtual void present(Runtime&) {}
  // Paces the loop; a manual clock needs no waiting.
  virtual void waitForNextFrame(Runtime&) {}
  virtual SDL_Renderer* renderer() { return nullptr; }
  virtual INativeCanvas* overlayCanvas() { return nullptr; }
  virtual void close(Runtime&) {}
  // The pointer's look over the window; without a window it is only recorded.
  virtual void setMouseCursor(MouseCursor cursor) { mouseCursor_ = cursor; }
  MouseCursor mouseCursor() const { return mouseCursor_; }

 private:
  MouseCursor mouseCursor_ = MouseCursor::Auto;
};

// Hooks through which the display layer joins the turn without the platform knowing it.
struct FrameHooks {
  std::function<void(double nowMs)> advanceAnimation;
  std::function<void()> drawScene;
  std::function<void()> restoreContext;  // after the GPU device was reset
  std::function<void()> restoreTargets;  // after only the render targets lost their content
};

struct InputHandlers {
  std::function<void(TouchPhase phase, double x, double y)> touch;
  std::function<void(int keyCode, bool down)> key;
};

// The stand-in for the phone runtime: clock, timers, deferred tasks, stage, and the loop. One exists
// at a time; `current()` is how runtime services are reached, as the runtime's globals were.
class Runtime {
 public:
  Runtime(std::unique_ptr<IClock> clock, std::unique_ptr<IBackend> backend);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& current();
  static bool hasCurrent();

  double now() const { return clock_->now(); }
  IClock& clock() { return *clock_; }
  TimerService& timers() { return timers_; }
  DeferredQueue& deferred() { return deferred_; }
  const std::shared_ptr<NativeStage>& stage() const { return stage_; }
  IBackend& backend() { return *backend_; }
  FrameHooks& hooks() { return hooks_; }
  InputHandlers& input() { return input_; }
  // The audio device: the one set, or else a clocked one made at first use.
  audio::IAudioDevice& audio();
  void setAudioDevice(std::unique_ptr<audio::IAudioDevice> device);
  bool hasAudioDevice() const { return audio_ != nullptr; }
  // Closes the device; the modules that played on it must have gone.
  void closeAudio() { audio_.reset(); }

  // The folder of the executable, with a trailing "/". The baked assets lie in "data/" beside it
  // unless the assets root is set elsewhere.
  const std::string& programFolder() const { return programFolder_; }
  void setProgramFolder(std::string folder);
  const std::string& assetsRoot() const { return assetsRoot_; }
  void setAssetsRoot(std::string folder);

  // Opens the backend (window or nothing) and sets the stage size.
  void open();

  // One turn of the loop: poll input and window events; fire due timers; run deferred tasks; advance
  // the animation clock; send the frame event; draw the display root, then the native overlay; present;
  // the audio step (a clocked device mixes for the time the clock moved).
  void turn();

  // Turns until quit is asked for (or `maxTurns` have run, when not negative). An exception from any
  // handler ends the run: it is written to the diagnostics with its context and the result is 1.
  int run(long maxTurns = -1);

  // Quitting sends deactivate first, so the game saves, then the loop stops.
  void requestQuit(int exitCode = 0);
  bool quitRequested() const { return quitRequested_; }
  int exitCode() const { return exitCode_; }

  long turnCount() const { return turns_; }

 private:
  std::unique_ptr<IClock> clock_;
  std::unique_ptr<IBackend> backend_;
  TimerService timers_;
  DeferredQueue deferred_;
  std::shared_ptr<NativeStage> stage_;
  FrameHooks hooks_;
  InputHandlers input_;
  std::unique_ptr<audio::IAudioDevice> audio_;
  std::string programFolder_;
  std::string assetsRoot_;
  bool opened_ = false;
  bool quitRequested_ = false;
  int exitCode_ = 0;
  long turns_ = 0;
};

// The runtime's millisecond clock, as an integer.
int getTimer();

// The folder that holds the running executable, with a trailing "/".
std::string executableFolder();

}  // namespace zandle::platform
