/*
 * Mixes sound by the runtime's clock instead of a sound card. Each `endOfTurn` works out how many
 * frames should exist by now, mixes the missing ones in blocks and passes them to the WAV file and
 * the memory copy when those are on.
 */
#include "platform/audio/ClockedAudioDevice.h"

#include <algorithm>
#include <cmath>

#include "platform/Diagnostics.h"
#include "platform/Runtime.h"

namespace zandle::platform::audio {

ClockedAudioDevice::ClockedAudioDevice(Runtime& runtime, int voices)
    : mixer_(Mixer::create(runtime.deferred(), voices)), startMs_(runtime.now()), block_(BLOCK_FRAMES * 2) {
  description_ = "Audio: clocked device, mixed on the main thread, " + std::to_string(Mixer::RATE) +
                 " Hz, 2 channels, 32-bit float, " + std::to_string(mixer_->voices()) + " voices";
  Diagnostics::write(description_);
}

ClockedAudioDevice::~ClockedAudioDevice() { closeOutput(); }

void ClockedAudioDevice::endOfTurn(double nowMs) {
  // Counted from the start, not per turn, so rounding doesn't add up: 16 ms gives 705 frames and
  // 32 ms gives 1411, so the second turn mixes 706. A gap of 2500 frames takes blocks of 1024,
  // 1024 and 452.
  const auto target = static_cast<long long>(std::floor((nowMs - startMs_) * Mixer::RATE / 1000.0));
  while (framesDone_ < target) {
    const auto frames = static_cast<std::size_t>(std::min<long long>(target - framesDone_, BLOCK_FRAMES));
    mixer_->mix(block_.data(), frames);
    peakMixed_ = std::max(peakMixed_, mixer_->meter().peak);
    if (output_) output_->write(block_.data(), frames);
    if (keep_) mixed_.insert(mixed_.end(), block_.begin(), block_.begin() + static_cast<std::ptrdiff_t>(frames * 2));
    framesDone_ += static_cast<long long>(frames);
  }
}

bool ClockedAudioDevice::writeTo(const std::string& path) {
  output_ = std::make_unique<WavWriter>(path, Mixer::RATE);
  if (!output_->isOpen()) {
    output_.reset();
    return false;
  }
  return true;
}

void ClockedAudioDevice::closeOutput() {
  if (output_) output_->close();
  output_.reset();
}

}  // namespace zandle::platform::audio
