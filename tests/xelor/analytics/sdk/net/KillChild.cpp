// A child process for the kill test: queues numbered messages through the stored queue and delivers
// them to the collector, printing each number once its enqueue has returned. It can be told to stop
// (sleep until killed) at a named point.
//
//   delivery_kill_child FOLDER URL CA FROM COUNT STOP
//   STOP: none | request-out | before-commit | in-enqueue | idle-exit
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "platform/Diagnostics.h"
#include "platform/http/CurlHttpTransport.h"
#include "support/TestRuntime.h"
#include "xelor/analytics/sdk/DeliveryFakes.h"
#include "xelor/analytics/sdk/net/WorkerHarness.h"
#include "xelor/analytics/sdk/queue/PersistentQueue.h"
#include "xelor/analytics/sdk/storage/RuntimeFileSystem.h"

using namespace zandle;
using namespace zandle::xelor::analytics::sdk;

namespace {

[[noreturn]] void stopHere(const char* point) {
  std::printf("stopped %s\n", point);
  std::fflush(stdout);
  for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}

// Stops inside an enqueue: after the message was stored, before the queue took it.
class StoppingFileSystem final : public IFileSystem {
 public:
  explicit StoppingFileSystem(std::shared_ptr<IFileSystem> inner) : inner_(std::move(inner)) {}
  bool armed = false;
  void initialize(const std::string& name) override { inner_->initialize(name); }
  std::vector<EventMessage> loadStorage() override { return inner_->loadStorage(); }
  void saveData(const std::string& name, const Value& value) override {
    inner_->saveData(name, value);
    if (armed) stopHere("in-enqueue");
  }
  void addData(const std::string& name, const Value& value) override { inner_->addData(name, value); }
  std::optional<Value> loadData(const std::string& name) override { return inner_->loadData(name); }
  void clearData(const std::optional<std::string>& name) override { inner_->clearData(name); }
  Value loadOrSetDefaultData(const std::string& name, const Value& value) override {
    return inner_->loadOrSetDefaultData(name, value);
  }
  void clear() override { inner_->clear(); }
  void flush() override { inner_->flush(); }

 private:
  std::shared_ptr<IFileSystem> inner_;
};

// Stops when an answer has arrived, before the worker hears it (so before its commit).
class StoppingSender final : public IEventSender {
 public:
  explicit StoppingSender(std::shared_ptr<IEventSender> inner) : inner_(std::move(inner)) {}
  std::shared_ptr<bool> armed = std::make_shared<bool>(false);
  void send(const std::shared_ptr<EventMessage>& message, Callback callback) override {
    inner_->send(message, wrap(std::move(callback)));
  }
  void sendBatch(const std::shared_ptr<EventMessageBatch>& batch, Callback callback) override {
    inner_->sendBatch(batch, wrap(std::move(callback)));
  }
  void sendPing(Callback callback) override { inner_->sendPing(std::move(callback)); }

 private:
  Callback wrap(Callback callback) {
    return [armed = armed, callback = std::move(callback)](const SendResult& result) {
      if (*armed) stopHere("before-commit");
      if (callback) callback(result);
    };
  }
  std::shared_ptr<IEventSender> inner_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 7) return 2;
  const std::string folder = argv[1], url = argv[2], ca = argv[3], stop = argv[6];
  const int from = std::stoi(argv[4]), count = std::stoi(argv[5]);
  platform::Diagnostics::setSink([](std::string_view) {});

  test::TestRuntime runtime;
  auto transport = std::make_shared<platform::http::CurlHttpTransport>(
      runtime.runtime().deferred(), platform::http::CurlTransportOptions{2000, 3000, ca});
  auto fileSystem = std::make_shared<StoppingFileSystem>(
      std::make_shared<RuntimeFileSystem>("AnalyticsEvents", RuntimeFileSystem::registryOpener(folder)));
  auto stored = std::make_shared<PersistentQueue>(fileSystem);
  test::WorkerHarness harness(runtime, transport, stored, url);
  auto stopping = std::make_shared<StoppingSender>(harness.sender);
  harness.makeWorker(stopping);

  int next = from;
  for (long turn = 0;; ++turn) {
    // A few messages every turn while there are some to queue.
    for (int i = 0; i < 3 && next < from + count; ++i) {
      if (stop == "in-enqueue" && next == from + count / 2) fileSystem->armed = true;
      stored->enqueue(test::makeMessage(next));
      std::printf("%d\n", next++);
      std::fflush(stdout);
    }
    if (stop == "before-commit" && next >= from + count / 2) *stopping->armed = true;
    harness.flush();
    if (stop == "request-out" && harness.worker->isWaiting() && next >= from + count / 2) stopHere("request-out");
    while (harness.worker->isWaiting()) {
      runtime.turn();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (harness.environment->offline) runtime.turn(60000);
    if (next >= from + count && stored->count() == 0) {
      std::printf("idle\n");
      std::fflush(stdout);
      if (stop == "idle-exit") break;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  transport->shutdown();
  return 0;
}
