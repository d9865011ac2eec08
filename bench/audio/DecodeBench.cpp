// Decoding the twelve baked sounds through our decoder, against a plain libmpg123 decode of the same
// bytes in the same run (target: at most 1.3 times as long). The counters give the memory the
// decoded sounds hold.
#include <benchmark/benchmark.h>
#include <mpg123.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/Diagnostics.h"
#include "platform/audio/Mp3Decoder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

const std::vector<Bytes>& sounds() {
  static const std::vector<Bytes> all = [] {
    std::vector<Bytes> found;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(ZANDLE_BENCH_ASSETS_DIR) + "/assets/sounds")) {
      std::ifstream in(entry.path(), std::ios::binary);
      found.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return found;
  }();
  return all;
}

void DecodeTwelveSounds(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (const auto& file : sounds()) {
      const auto sound = zandle::platform::audio::Mp3Decoder::decode(file.data(), file.size(), "bench");
      bytes += sound ? sound->bytes() : 0;
    }
  }
  state.counters["files"] = static_cast<double>(sounds().size());
  state.counters["decoded_MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}
BENCHMARK(DecodeTwelveSounds)->Unit(benchmark::kMillisecond);

// libmpg123 alone: the same bytes fed at once, float output, samples kept.
void PlainLibraryDecode(benchmark::State& state) {
  mpg123_init();
  for (auto _ : state) {
    for (const auto& file : sounds()) {
      mpg123_handle* handle = mpg123_new(nullptr, nullptr);
      mpg123_param(handle, MPG123_FLAGS, MPG123_QUIET | MPG123_GAPLESS | MPG123_FORCE_FLOAT, 0.0);
      mpg123_open_feed(handle);
      mpg123_feed(handle, file.data(), file.size());
      std::vector<float> samples;
      std::vector<unsigned char> block(64 * 1024);
      for (;;) {
        std::size_t done = 0;
        const int result = mpg123_read(handle, block.data(), block.size(), &done);
        const auto* floats = reinterpret_cast<const float*>(block.data());
        samples.insert(samples.end(), floats, floats + done / sizeof(float));
        if (result != MPG123_OK && result != MPG123_NEW_FORMAT) break;
      }
      benchmark::DoNotOptimize(samples.data());
      mpg123_close(handle);
      mpg123_delete(handle);
    }
  }
}
BENCHMARK(PlainLibraryDecode)->Unit(benchmark::kMillisecond);

}  // namespace
