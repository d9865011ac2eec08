/*
 * Runs the platform runtime over the SDL backend and checks what window events, key presses and a
 * close request do to the stage size, the activation events and the exit code. The fixture opens
 * the runtime and records activation events from its stage. Each test then queues SDL events and
 * calls turn or run, which is when they are handled. Events must be pushed after the runtime is
 * open, since they carry the window id read there.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Runtime.h"
#include "platform/SdlBackend.h"

using namespace zandle;

namespace {

// The real window backend on SDL's dummy video driver; events are pushed as the window system would.
class SdlWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime = std::make_unique<platform::Runtime>(std::make_unique<platform::ManualClock>(),
                                                  std::make_unique<platform::SdlBackend>());
    runtime->open();
    windowId = SDL_GetWindowID(SDL_RenderGetWindow(runtime->backend().renderer()));
    for (const char* type : {platform::Event::ACTIVATE, platform::Event::DEACTIVATE})
      runtime->stage()->addEventListener(type, recorder);
  }
  void TearDown() override { runtime.reset(); }

  void pushWindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    event.window.windowID = windowId;
    SDL_PushEvent(&event);
  }
  void pushKey(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.windowID = windowId;
    SDL_PushEvent(&event);
  }

  std::vector<std::string> seen;
  // The listener keeps a pointer to this fixture and appends to seen, so the runtime is declared
  // after both and is destroyed before them.
  platform::Listener recorder =
      platform::makeListener([this](platform::Event& event) { seen.push_back(event.type()); });
  std::unique_ptr<platform::Runtime> runtime;
  Uint32 windowId = 0;
};

}  // namespace

TEST_F(SdlWindow, OpensPortraitAndKeepsTheStageThroughFullScreen) {
  const int width = runtime->stage()->stageWidth(), height = runtime->stage()->stageHeight();
  EXPECT_GT(width, 0);
  EXPECT_GT(height, width);
  // Each press gets its own turn, so the size is compared after the window has gone through both
  // changes.
  pushKey(SDLK_F11);
  runtime->turn();
  pushKey(SDLK_F11);
  runtime->turn();
  EXPECT_EQ(runtime->stage()->stageWidth(), width);
  EXPECT_EQ(runtime->stage()->stageHeight(), height);
}

TEST_F(SdlWindow, FocusAndMinimiseDeactivateAndActivateOnce) {
  // Six events give four notices: focus lost and minimised make one deactivation, restored and
  // focus gained one activation, then hidden and focus gained add one each.
  for (auto id : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                  SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_FOCUS_GAINED})
    pushWindowEvent(id);
  runtime->turn();
  EXPECT_EQ(seen, (std::vector<std::string>{"deactivate", "activate", "deactivate", "activate"}));
  EXPECT_FALSE(runtime->quitRequested());
}

TEST_F(SdlWindow, ClosingDeactivatesThenQuitsWithCodeZero) {
  pushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  EXPECT_EQ(runtime->run(10), 0);
  EXPECT_TRUE(runtime->quitRequested());
  EXPECT_EQ(seen, (std::vector<std::string>{"deactivate"}));
  // The close has to end the loop by the end of the first turn at the latest.
  EXPECT_LE(runtime->turnCount(), 1);
}
