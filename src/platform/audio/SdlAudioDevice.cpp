/*
 * Opens SDL's audio output and ties it to a Mixer, which SDL's audio thread calls through
 * `callback` for each buffer. The subsystem, the mixer and the device are set up in that order,
 * and playback starts last; the destructor closes the device before the mixer reference goes.
 */
#include "platform/audio/SdlAudioDevice.h"

#include <SDL.h>

#include "platform/Diagnostics.h"
#include "platform/Runtime.h"

namespace zandle::platform::audio {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(Runtime& runtime, std::string& reason, int voices) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    reason = SDL_GetError();
    return nullptr;
  }
  auto mixer = Mixer::create(runtime.deferred(), voices);
  SDL_AudioSpec want{};
  want.freq = Mixer::RATE;
  want.format = AUDIO_F32SYS;
  want.channels = Mixer::CHANNELS;
  want.samples = BUFFER_FRAMES;
  want.callback = &SdlAudioDevice::callback;
  // A plain pointer that holds no reference: the `mixer_` member keeps the mixer alive for as long
  // as the device can call back.
  want.userdata = mixer.get();
  SDL_AudioSpec have{};
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device == 0) {
    reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  std::string description = std::string("Audio: SDL device on driver ") + (driver ? driver : "?") + ", " +
                            std::to_string(have.freq) + " Hz, " + std::to_string(have.channels) +
                            " channels, 32-bit float, " + std::to_string(have.samples) + " frames";
  Diagnostics::write(description);
  std::unique_ptr<SdlAudioDevice> result(new SdlAudioDevice(std::move(mixer), device, std::move(description)));
  // SDL opens devices paused, so no callback runs until this call.
  SDL_PauseAudioDevice(device, 0);
  return result;
}

SdlAudioDevice::SdlAudioDevice(std::shared_ptr<Mixer> mixer, std::uint32_t device, std::string description)
    : mixer_(std::move(mixer)), device_(device), description_(std::move(description)) {}

SdlAudioDevice::~SdlAudioDevice() {
  // Closing comes first, because members are destroyed only after this body: once it returns, no
  // callback can still be using the mixer.
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::callback(void* user, std::uint8_t* stream, int length) {
  auto* mixer = static_cast<Mixer*>(user);
  // `length` is in bytes: 8192 / (4 * 2) gives 1024 stereo frames.
  mixer->mix(reinterpret_cast<float*>(stream), static_cast<std::size_t>(length) / (sizeof(float) * Mixer::CHANNELS));
}

}  // namespace zandle::platform::audio
