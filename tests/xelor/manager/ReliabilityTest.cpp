#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/http/CurlHttpTransport.h"
#include "support/TempFolder.h"
#include "support/TestRuntime.h"
#include "support/collector/TestCollector.h"
#include "xelor/analytics/sdk/tracking/Events.h"
#include "xelor/manager/AnalyticManager.h"

namespace {

using namespace zandle;
using namespace zandle::xelor::analytics::sdk;
using test::CollectorAnswer;

constexpr int TOTAL = 2000;

// Numbered events through the whole client against a collector that fails in every way delivery
// knows, with orderly restarts over one store when persistence is on.
class Reliability : public ::testing::TestWithParam<bool> {
 protected:
  void TearDown() override {
    manager_.reset();
    Events::release();
  }

  void start() {
    TrackingFactoryOptions options;
    options.storeFolder = folder_.str();
    options.transport = std::make_shared<platform::http::CurlHttpTransport>(
        rt_.runtime().deferred(), platform::http::CurlTransportOptions{300, 400, ""});
    manager_ = std::make_shared<xelor::AnalyticManager>(options);
    auto settings = Settings::Default();
    settings->setUsePersistentStorage(GetParam());
    manager_->initialize(std::make_shared<xelor::XLInfo>(std::make_shared<SessionInfo>("v 1.0.0.0", "app", "host", "s"),
                                                         collector_.baseUrl(), nullptr, settings));
  }
  void SetUp() override {
    // Counted as they arrive (on a server thread): the test reads them many times per round.
    collector_.onRequest([this](const test::CollectedRequest& request) {
      const auto answer = CollectorAnswer::parse(request.answer);
      if (request.method != "POST" || !request.processed || !answer || answer->status != 200) return;
      // An answer past the time-out, or cut after it was processed: the client could not see it.
      const bool blind = answer->kind != CollectorAnswer::Kind::PLAIN;
      std::lock_guard<std::mutex> lock(mutex_);
      auto count = [&](const nlohmann::json& message) {
        const auto& payload = message["payload"];
        if (message["eventName"] != "Numbered" || !payload.contains("N")) return;
        const int n = payload["N"];
        ++counts_[n];
        if (blind) unseen_.insert(n);
      };
      if (request.document.contains("eventMessages")) {
        for (const auto& message : request.document["eventMessages"]) count(message);
      } else {
        count(request.document);
      }
    });
  }
  // The numbers the collector accepted, with how often, and those whose acceptance the client could not
  // have seen.
  void accepted(std::map<int, int>& counts, std::set<int>& unseen) const {
    std::lock_guard<std::mutex> lock(mutex_);
    counts = counts_;
    unseen = unseen_;
  }
  void collectCompleted() {
    for (const auto& [n, handle] : handles_)
      if (&handle->status() == &AsyncStatus::Completed) mustArrive_.insert(n);
    handles_.clear();
  }
  bool allArrived() const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const int n : mustArrive_)
      if (!counts_.count(n)) return false;
    return true;
  }
  // Game seconds go by (probes included) until every completed event was accepted or the real-time
  // deadline passes.
  void settle(std::chrono::milliseconds deadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (std::chrono::steady_clock::now() < end) {
      rt_.turn(1000);
      collectCompletedKeepingHandles();
      if (allArrived() && !Events::track()->queueWorker()->isWaiting()) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  void collectCompletedKeepingHandles() {
    for (const auto& [n, handle] : handles_)
      if (&handle->status() == &AsyncStatus::Completed) mustArrive_.insert(n);
  }
  // No send waits for its answer: what the store holds is exactly what was not delivered.
  void quiesce() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (Events::track()->queueWorker()->isWaiting() && std::chrono::steady_clock::now() < end) {
      rt_.turn(0);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  test::TestRuntime rt_;
  test::TempFolder folder_;
  // Before the collector, whose server thread writes them until it stops.
  mutable std::mutex mutex_;
  std::map<int, int> counts_;
  std::set<int> unseen_;
  test::TestCollector collector_{test::TestCollector::Options{false, {}, {"IP:127.0.0.1"}, 0}};
  std::shared_ptr<xelor::AnalyticManager> manager_;
  std::map<int, std::shared_ptr<IAsyncAction>> handles_;
  std::set<int> mustArrive_;
};

TEST_P(Reliability, EveryQueuedEventArrivesThroughFaultsAndRestarts) {
  const bool persistent = GetParam();
  std::mt19937 random(persistent ? 2026 : 1227);
  start();
  int next = 0, round = 0;
  while (next < TOTAL) {
    const int burst = std::uniform_int_distribution<int>(1, 25)(random);
    for (int i = 0; i < burst && next < TOTAL; ++i, ++next)
      handles_[next] = manager_->customEvent("Numbered", true, Payload{{"N", std::int64_t{next}}});
    bool offline = false;
    switch (std::uniform_int_distribution<int>(0, 11)(random)) {
      case 0:
        collector_.goOffline();
        offline = true;
        break;
      case 1:
        collector_.script({CollectorAnswer::withStatus(502)});
        break;
      case 2:
        collector_.script({CollectorAnswer::withStatus(503)});
        break;
      case 3:
        collector_.script({CollectorAnswer::slow(700)});
        break;
      case 4:
        collector_.script({CollectorAnswer::processedThenCut()});
        break;
      case 5:
        collector_.script({CollectorAnswer::cut()});
        break;
      default:
        break;
    }
    const int frames = std::uniform_int_distribution<int>(1, 20)(random);
    for (int i = 0; i < frames; ++i) rt_.turn(100);
    if (offline) {
      collectCompletedKeepingHandles();
      collector_.goOnline();
    }
    if (persistent && ++round % 10 == 0) {
      // An orderly restart: calls still waiting in the dispatcher are lost with it and not counted.
      quiesce();
      collectCompleted();
      manager_.reset();
      start();
    } else {
      settle(std::chrono::seconds(10));
    }
  }
  collectCompleted();
  settle(std::chrono::seconds(20));
  std::map<int, int> counts;
  std::set<int> unseen;
  accepted(counts, unseen);
  EXPECT_GT(mustArrive_.size(), TOTAL * 9u / 10u);
  std::vector<int> lost, doubled;
  for (const int n : mustArrive_)
    if (!counts.count(n)) lost.push_back(n);
  for (const auto& [n, count] : counts)
    if (count > 1 && !unseen.count(n)) doubled.push_back(n);
  EXPECT_TRUE(lost.empty()) << lost.size() << " lost, the first " << (lost.empty() ? -1 : lost.front());
  EXPECT_TRUE(doubled.empty()) << doubled.size() << " accepted twice without cause, the first "
                               << (doubled.empty() ? -1 : doubled.front());
}

INSTANTIATE_TEST_SUITE_P(Store, Reliability, ::testing::Values(true, false), [](const auto& info) {
  return info.param ? "PersistentWithRestarts" : "GamesRecordInMemory";
});

}  // namespace
