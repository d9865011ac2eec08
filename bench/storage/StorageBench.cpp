/*
 * Measures saving a burst of 250 keys through the local-store manager, first with each key saved
 * on its own and then with the whole burst inside a batch. Each benchmark sets up a temporary
 * folder and a manager on it, runs one burst per iteration, and removes the folder at the end. The
 * round number grows with each iteration, so a key gets a different value each time.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "core/storage/StorageManagerLocalStore.h"
#include "platform/Diagnostics.h"

using namespace zandle;
using namespace zandle::core::storage;

namespace {

constexpr int KEYS = 250;  // about one save of the unfinished game

struct Store {
  Store() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zandle-bench-XXXXXX").string();
    // mkdtemp writes the chosen name over the six X characters, so it needs a writable string.
    folder = mkdtemp(pattern.data());
    platform::Diagnostics::setSink([](std::string_view) {});
    manager = std::make_unique<StorageManagerLocalStore>("brimholt", folder.string());
  }
  ~Store() {
    // The manager is destroyed first, while its folder still exists.
    manager.reset();
    platform::Diagnostics::resetSink();
    std::filesystem::remove_all(folder);
  }
  void burst(int round) {
    for (int i = 0; i < KEYS; ++i) manager->saveData("board.tileAt_" + std::to_string(i), round + i);
  }
  std::filesystem::path folder;
  std::unique_ptr<StorageManagerLocalStore> manager;
};

void BM_SaveBurstOneWritePerKey(benchmark::State& state) {
  Store store;
  int round = 0;
  for (auto _ : state) store.burst(++round);
  state.SetItemsProcessed(state.iterations() * KEYS);
}
BENCHMARK(BM_SaveBurstOneWritePerKey)->Unit(benchmark::kMillisecond);

void BM_SaveBurstInOneBatch(benchmark::State& state) {
  Store store;
  int round = 0;
  for (auto _ : state) {
    // The batch ends with each iteration, so the cost of closing it is part of the measured time.
    auto batch = store.manager->beginBatch();
    store.burst(++round);
  }
  state.SetItemsProcessed(state.iterations() * KEYS);
}
BENCHMARK(BM_SaveBurstInOneBatch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
