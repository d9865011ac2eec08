#include <memory>

#include "app/AndroidApplicationStarter.h"
#include "platform/Clock.h"
#include "platform/Runtime.h"
#include "platform/SdlBackend.h"
#include "platform/audio/AudioDevices.h"

int main() {
  using namespace zandle;
  platform::Runtime runtime(std::make_unique<platform::RealClock>(), std::make_unique<platform::SdlBackend>());
  runtime.open();
  runtime.setAudioDevice(platform::audio::AudioDevices::soundCardOrClock(runtime));
  auto starter = std::make_shared<app::AndroidApplicationStarter>();
  runtime.stage()->addChild(starter);
  const int exitCode = runtime.run();
  // Deactivate has been sent by the quit; now the game, then its services go down.
  starter->shutdown();
  runtime.closeAudio();
  return exitCode;
}
