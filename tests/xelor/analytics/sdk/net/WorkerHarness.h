/*
 * Wires a queue worker to an HTTP sender and a two-part queue, driven by a manual clock. Each
 * turned second fires the timer, whose listener asks the worker to send unless an answer is still
 * awaited. The parts are open to tests, which can read the queue, replace the sender or look at
 * the offline flag. The runtime is held by reference and must outlive the harness.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/ScopedListener.h"
#include "platform/Timer.h"
#include "support/TestRuntime.h"
#include "xelor/analytics/sdk/DeliveryFakes.h"
#include "xelor/analytics/sdk/Settings.h"
#include "xelor/analytics/sdk/net/HttpEventSender.h"
#include "xelor/analytics/sdk/net/QueueWorker.h"
#include "xelor/analytics/sdk/queue/IPersistentQueue.h"
#include "xelor/analytics/sdk/queue/MemoryQueue.h"
#include "xelor/analytics/sdk/queue/MixedQueue.h"
#include "xelor/analytics/utils/ManualDateClock.h"

namespace zandle::test {

// A queue stack, a sender over the given transport and a worker, flushed by a repeating one-second
// timer on the runtime's manual clock, as the tracking manager will flush it.
struct WorkerHarness {
  static constexpr const char* BASE_URL = "https://analytics.test/";
  static constexpr double CHECK_INTERVAL_MS = 60000;

  // A null importantQueue is replaced by a MemoryQueue, and the not-important half is a
  // MemoryQueue in either case. makeWorker runs in the body because it needs the finished queue,
  // environment and clock.
  WorkerHarness(TestRuntime& runtime, std::shared_ptr<platform::http::IHttpTransport> transport,
                std::shared_ptr<xelor::analytics::sdk::IPersistentQueue> importantQueue = nullptr,
                std::string baseUrl = BASE_URL)
      : runtime(runtime),
        important(importantQueue ? importantQueue : std::make_shared<xelor::analytics::sdk::MemoryQueue>()),
        mixed(std::make_shared<xelor::analytics::sdk::MixedQueue>(
            important, std::make_shared<xelor::analytics::sdk::MemoryQueue>())),
        sender(xelor::analytics::sdk::HttpEventSender::create(std::move(baseUrl), std::move(transport))) {
    makeWorker(sender);
  }

  // Can be called again to put another sender behind the same queue. The worker, timer and
  // listener are then replaced, while the sender member keeps the HTTP one.
  void makeWorker(std::shared_ptr<xelor::analytics::sdk::IEventSender> withSender) {
    worker = xelor::analytics::sdk::QueueWorker::create(mixed, std::move(withSender), environment, settings,
                                                        CHECK_INTERVAL_MS, clock);
    flushTimer = platform::Timer::create(1000);
    // The listener holds the worker weakly, so the timer does not keep a replaced worker alive.
    flushListener = platform::ScopedListener(
        flushTimer, platform::Timer::TIMER,
        platform::makeOwnedListener(std::weak_ptr<xelor::analytics::sdk::QueueWorker>(worker), [](auto& worker) {
          if (!worker.isWaiting()) worker.sendEvents();
        }));
    flushTimer->start();
  }

  // One second of the loop: the flush, then whatever answers are due.
  void flush() { runtime.turn(1000); }
  // Puts messages straight into important, because MixedQueue's own enqueue places them in the
  // not-important half. The number in to is left out.
  void enqueue(int from, int to) {
    for (int i = from; i < to; ++i) important->enqueue(makeMessage(i));
  }

  TestRuntime& runtime;
  std::shared_ptr<FakeEnvironment> environment = std::make_shared<FakeEnvironment>();
  std::shared_ptr<xelor::analytics::sdk::Settings> settings = xelor::analytics::sdk::Settings::Default();
  std::shared_ptr<xelor::analytics::utils::ManualDateClock> clock =
      std::make_shared<xelor::analytics::utils::ManualDateClock>(1798387200000LL);
  std::shared_ptr<xelor::analytics::sdk::IPersistentQueue> important;
  std::shared_ptr<xelor::analytics::sdk::MixedQueue> mixed;
  std::shared_ptr<xelor::analytics::sdk::HttpEventSender> sender;
  std::shared_ptr<xelor::analytics::sdk::QueueWorker> worker;
  std::shared_ptr<platform::Timer> flushTimer;
  platform::ScopedListener flushListener;
};

}  // namespace zandle::test
