/*
 * Times two ways to unpack the same in-memory zip, which holds one deflated word list:
 * ZipArchiveReader and FileZip. Both benchmarks fetch the archive before their timed loop, and the
 * first to ask builds it, so the building is not measured.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "core/assets/ZipBuilder.h"
#include "core/assets/fileManager/FileInfo.h"
#include "core/assets/fileManager/FileZip.h"
#include "core/assets/fileManager/ZipArchiveReader.h"

using namespace zandle::core::assets;

namespace {
// About 150,000 distinct lower-case words of 3 to 12 letters, one per line, like the game's list.
std::string wordList() {
  std::string words;
  // A fixed seed gives the same words, and so comparable times, in each run.
  std::uint32_t state = 12345;
  for (int i = 0; i < 150000; ++i) {
    state = state * 1664525u + 1013904223u;
    const int length = 3 + static_cast<int>((state >> 24) % 10);
    std::uint32_t letters = state ^ static_cast<std::uint32_t>(i) * 2654435761u;
    for (int j = 0; j < length; ++j) {
      words += static_cast<char>('a' + letters % 26);
      // A 32-bit value is used up after seven divisions by 26, so new bits are mixed in per
      // letter; otherwise long words would tend to end in a run of a.
      letters = letters / 26 + static_cast<std::uint32_t>(i + j) * 7919u;
    }
    words += '\n';
  }
  return words;
}

const std::vector<std::uint8_t>& archive() {
  static const auto bytes = zandle::test::ZipBuilder().deflated("words.txt", wordList()).build();
  return bytes;
}
}  // namespace

static void BM_ReadWordArchive(benchmark::State& state) {
  const auto& bytes = archive();
  for (auto _ : state) {
    auto result = ZipArchiveReader::read(bytes);
    benchmark::DoNotOptimize(result.entries.front().bytes.data());
  }
  // The rate counts compressed bytes, not the text they unpack to.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ReadWordArchive)->Unit(benchmark::kMillisecond);

// The archive's own unpacking, entries wrapped as cached files.
static void BM_UnZipFile(benchmark::State& state) {
  const auto& bytes = archive();
  FileZip zip(std::make_shared<FileInfo>("assets/config/words.zip"));
  for (auto _ : state) {
    auto entries = zip.unZipFile(bytes);
    benchmark::DoNotOptimize(entries->begin()->second.get());
  }
}
BENCHMARK(BM_UnZipFile)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
