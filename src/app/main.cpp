#include <SDL.h>

#include <iostream>
#include <memory>
#include <string>

#include "app/AndroidApplicationStarter.h"
#include "platform/Clock.h"
#include "platform/Diagnostics.h"
#include "platform/Runtime.h"
#include "platform/SdlBackend.h"
#include "platform/audio/AudioDevices.h"

int main() {
  using namespace zandle;
  // Lines still go to standard error; a failed preload is also told to the player before the exit.
  std::string preloadFailure;
  platform::Diagnostics::setSink([&preloadFailure](std::string_view line) {
    std::cerr << line << '\n';
    if (line.rfind("Fatal: ", 0) != 0) return;
    if (const auto at = line.find("Preloading failed: "); at != std::string_view::npos)
      preloadFailure = std::string(line.substr(at));
  });
  platform::Runtime runtime(std::make_unique<platform::RealClock>(), std::make_unique<platform::SdlBackend>());
  runtime.open();
  runtime.setAudioDevice(platform::audio::AudioDevices::soundCardOrClock(runtime));
  auto starter = std::make_shared<app::AndroidApplicationStarter>();
  runtime.stage()->addChild(starter);
  const int exitCode = runtime.run();
  if (!preloadFailure.empty())
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Zandle cannot start", preloadFailure.c_str(), nullptr);
  // Deactivate has been sent by the quit; now the game, then its services go down.
  starter->shutdown();
  runtime.closeAudio();
  platform::Diagnostics::resetSink();
  return exitCode;
}
