// Mixing the full set of voices into one device buffer. The budget is 2 % of the buffer's playing
// time: 1024 frames at 44 100 Hz play for 23.2 ms, so under 0.46 ms a block.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/DeferredQueue.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/MixerChannel.h"

namespace {

using namespace zandle::platform;

void MixSixtyFourVoices(benchmark::State& state) {
  DeferredQueue queue;
  auto mixer = audio::Mixer::create(queue, 64);
  // Long sounds, half mono and half stereo, so no voice ends during the run.
  std::vector<float> mono(44100 * 600, 0.01f), stereo(2 * 44100 * 600, 0.01f);
  auto monoSound = std::make_shared<const audio::PcmSound>(std::move(mono), 1, audio::Mixer::RATE);
  auto stereoSound = std::make_shared<const audio::PcmSound>(std::move(stereo), 2, audio::Mixer::RATE);
  std::vector<std::shared_ptr<audio::MixerChannel>> channels;
  for (int i = 0; i < 64; ++i) {
    channels.push_back(mixer->play(i % 2 ? stereoSound : monoSound, i * 10.0, 0.5, (i % 5 - 2) * 0.4));
  }
  std::vector<float> block(1024 * 2);
  for (auto _ : state) {
    mixer->mix(block.data(), 1024);
    benchmark::DoNotOptimize(block.data());
  }
  // Compare the time per iteration with this.
  state.counters["block_ms"] = 1024.0 * 1000.0 / audio::Mixer::RATE;
}
BENCHMARK(MixSixtyFourVoices)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
