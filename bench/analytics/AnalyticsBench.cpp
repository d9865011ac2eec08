#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "platform/Diagnostics.h"
#include "platform/http/CurlHttpTransport.h"
#include "support/TestRuntime.h"
#include "support/collector/TestCollector.h"
#include "xelor/analytics/sdk/DeliveryFakes.h"
#include "xelor/analytics/sdk/net/WorkerHarness.h"
#include "xelor/analytics/sdk/queue/PersistentQueue.h"
#include "xelor/analytics/sdk/storage/RuntimeFileSystem.h"

using namespace zandle;
using namespace zandle::xelor::analytics::sdk;

namespace {

struct Quiet {
  Quiet() {
    platform::Diagnostics::setSink([](std::string_view) {});
  }
  ~Quiet() { platform::Diagnostics::resetSink(); }
};

struct Folder {
  Folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zandle-bench-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~Folder() { std::filesystem::remove_all(path); }
  std::filesystem::path path;
};

// The main thread's part of a flush that starts a batch of twenty: hand-out, stamping, the document and
// the hand-over to the delivery thread. The request goes to a closed port; its answer is waited for
// outside the timing.
void BM_FlushStartingABatchOfTwenty(benchmark::State& state) {
  Quiet quiet;
  test::TestRuntime runtime;
  auto transport = std::make_shared<platform::http::CurlHttpTransport>(runtime.runtime().deferred());
  test::WorkerHarness harness(runtime, transport, nullptr, "http://127.0.0.1:9/");
  harness.flushTimer->stop();
  harness.enqueue(0, 20);
  for (auto _ : state) {
    harness.worker->sendEvents();
    state.PauseTiming();
    while (harness.worker->isWaiting()) {
      runtime.turn();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    harness.environment->offline = false;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FlushStartingABatchOfTwenty)->Unit(benchmark::kMicrosecond);

// One turn of the loop, idle (arg 0) and while a batch is out at a collector that holds it (arg 1).
void BM_TurnWhileABatchIsOut(benchmark::State& state) {
  Quiet quiet;
  test::TestRuntime runtime;
  test::TestCollector::Options options;
  options.tls = false;
  test::TestCollector collector(options);
  collector.setDefaultAnswer(test::CollectorAnswer::hang());
  auto transport = std::make_shared<platform::http::CurlHttpTransport>(runtime.runtime().deferred());
  test::WorkerHarness harness(runtime, transport, nullptr, collector.baseUrl());
  harness.flushTimer->stop();
  if (state.range(0) == 1) {
    harness.enqueue(0, 20);
    harness.worker->sendEvents();
    collector.waitForRequests(1, std::chrono::seconds(5));
  }
  for (auto _ : state) runtime.turn();
  collector.release();
  transport->shutdown();
}
BENCHMARK(BM_TurnWhileABatchIsOut)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Persistence on: the commit of a delivered batch of twenty (one write) against the removal of one.
void BM_RemoveFromTheStoredQueue(benchmark::State& state) {
  Quiet quiet;
  Folder folder;
  auto fileSystem =
      std::make_shared<RuntimeFileSystem>("AnalyticsEvents", RuntimeFileSystem::registryOpener(folder.path.string()));
  PersistentQueue queue(fileSystem);
  const int count = static_cast<int>(state.range(0));
  int next = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<IPersistentQueue::Message> batch;
    for (int i = 0; i < count; ++i) {
      batch.push_back(test::makeMessage(next++));
      queue.enqueue(batch.back());
    }
    state.ResumeTiming();
    queue.removeMessages(batch);
  }
}
BENCHMARK(BM_RemoveFromTheStoredQueue)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
