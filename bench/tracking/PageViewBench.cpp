// What a page view costs the game's frame (the call: capture and hand-off) against what it costs the
// dispatcher later (building the message and queueing it), in the same run.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/Clock.h"
#include "platform/HeadlessBackend.h"
#include "platform/Runtime.h"
#include "platform/http/IHttpTransport.h"
#include "platform/store/InMemoryLocalStore.h"
#include "xelor/analytics/sdk/dispatch/BackgroundWorker.h"
#include "xelor/analytics/sdk/env/RuntimeEnvironment.h"
#include "xelor/analytics/sdk/net/HttpEventSender.h"
#include "xelor/analytics/sdk/queue/MemoryQueue.h"
#include "xelor/analytics/sdk/storage/RuntimeFileSystem.h"
#include "xelor/analytics/sdk/tracking/TrackingManager.h"

namespace {

using namespace zandle::xelor::analytics::sdk;

class SilentTransport final : public zandle::platform::http::IHttpTransport {
 public:
  // Drops the request and never calls back, so no network traffic or waiting enters the
  // measurement.
  void send(zandle::platform::http::HttpRequest, std::weak_ptr<const void>, Callback) override {}
};

// A complete tracking client on a hand-moved clock, an in-memory store and a silent transport.
// Nothing goes forward by itself: the benchmarks decide through tick() when the waiting work runs.
struct Client {
  Client() {
    auto clock = std::make_unique<zandle::platform::ManualClock>();
    // The plain pointer is taken before the clock is moved into the runtime, which owns it from
    // then on; it is valid only as long as the runtime.
    manual = clock.get();
    runtime = std::make_unique<zandle::platform::Runtime>(
        std::move(clock), std::make_unique<zandle::platform::HeadlessBackend>(682, 1024));
    auto store = std::make_shared<zandle::platform::store::InMemoryLocalStore>();
    auto environment = std::make_shared<RuntimeEnvironment>(
        std::make_shared<SessionInfo>("v 1.0.0.0", "app", "host", "session"),
        std::make_shared<RuntimeFileSystem>("AnalyticsEvents", [store](const std::string&) { return store; }),
        InputState::Mouse());
    worker = BackgroundWorker::create();
    manager =
        TrackingManager::create(environment, important, std::make_shared<MemoryQueue>(),
                                HttpEventSender::create("http://127.0.0.1:1/", std::make_shared<SilentTransport>()),
                                worker, Settings::Default());
  }
  // One dispatcher tick, with the clock held still so that every waiting call runs in it.
  void tick() {
    manual->advance(100);
    runtime->turn();
  }
  // Empties the queue between batches, so that messages from one iteration do not pile up into the
  // next.
  void drain() {
    while (important->count() > 0) important->dequeue();
  }

  zandle::platform::ManualClock* manual;
  std::unique_ptr<zandle::platform::Runtime> runtime;
  // Initialised at its declaration, so it already exists when the constructor's body passes it to
  // the manager.
  std::shared_ptr<MemoryQueue> important = std::make_shared<MemoryQueue>();
  std::shared_ptr<BackgroundWorker> worker;
  std::shared_ptr<TrackingManager> manager;
};

// Pausing and resuming the timer has a cost of its own; a thousand calls per iteration spread it
// thin.
constexpr int BATCH = 1000;

// Times only the calls. The work they leave waiting is run and thrown away while the timer is
// paused, so each iteration starts with nothing pending.
void BM_PageViewCall(benchmark::State& state) {
  Client client;
  for (auto _ : state) {
    for (int i = 0; i < BATCH; ++i) benchmark::DoNotOptimize(client.manager->pageView("GoalsPage"));
    state.PauseTiming();
    client.tick();
    client.drain();
    state.ResumeTiming();
  }
  // Counts page views, not iterations, so both benchmarks report comparable rates: 1 ms per
  // iteration means a million a second.
  state.SetItemsProcessed(state.iterations() * BATCH);
}
BENCHMARK(BM_PageViewCall);

// The mirror image of BM_PageViewCall: the same calls are made with the timer paused, and only the
// tick that works through them is timed. That tick includes the rest of a runtime turn, shared
// among the 1000 page views.
void BM_PageViewBuildAndQueue(benchmark::State& state) {
  Client client;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < BATCH; ++i) client.manager->pageView("GoalsPage");
    state.ResumeTiming();
    client.tick();
    state.PauseTiming();
    client.drain();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * BATCH);
}
BENCHMARK(BM_PageViewBuildAndQueue);

}  // namespace

BENCHMARK_MAIN();
