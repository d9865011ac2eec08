#pragma once

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/IDeviceInfo.h"
#include "platform/Runtime.h"
#include "platform/store/InMemoryLocalStore.h"
#include "xelor/analytics/sdk/DeliveryFakes.h"
#include "xelor/analytics/sdk/queue/IPersistentQueue.h"
#include "xelor/analytics/sdk/storage/RuntimeFileSystem.h"
#include "xelor/analytics/utils/IDateClock.h"

namespace zandle::test {

// The wall clock at a fixed date plus the current runtime's manual clock, so that timers and time
// stamps move together.
class RuntimeFollowingDateClock final : public xelor::analytics::utils::IDateClock {
 public:
  static constexpr std::int64_t START = 1798387200000LL;  // 2026-12-27 00:00 UTC

  xelor::analytics::utils::Date now() const override {
    return xelor::analytics::utils::Date(
        std::chrono::milliseconds(START + static_cast<std::int64_t>(platform::Runtime::current().now())));
  }
};

// A device whose properties a test sets.
class FakeDevice final : public platform::IDeviceInfo {
 public:
  std::string resolution = "682x1024";
  std::string system = "Linux 6.1.0-test";

  std::string os() const override { return system; }
  std::string language() const override { return "en"; }
  std::string screenResolution() const override { return resolution; }
  std::string playerType() const override { return "SDL"; }
  std::string playerVersion() const override { return "2.26.5"; }
};

// An analytics store in memory: one store shared by everything opened through the opener.
inline xelor::analytics::sdk::RuntimeFileSystem::Opener memoryOpener() {
  auto store = std::make_shared<platform::store::InMemoryLocalStore>();
  return [store](const std::string&) { return store; };
}

// The documents of the messages queued, oldest first.
inline std::vector<nlohmann::ordered_json> queued(xelor::analytics::sdk::IPersistentQueue& queue) {
  std::vector<nlohmann::ordered_json> result;
  for (std::int32_t i = 0; i < queue.count(); ++i) result.push_back(queue.take(i)->toJson());
  return result;
}

// The message documents a transport was asked to post, in order.
inline std::vector<nlohmann::ordered_json> posted(const ScriptedTransport& transport) {
  std::vector<nlohmann::ordered_json> result;
  for (const auto& request : transport.requests) {
    if (request.method != "POST" || request.body.empty()) continue;
    const auto body = nlohmann::ordered_json::parse(request.body);
    if (body.contains("eventMessages")) {
      for (const auto& message : body["eventMessages"]) result.push_back(message);
    } else {
      result.push_back(body);
    }
  }
  return result;
}

inline std::vector<std::string> names(const std::vector<nlohmann::ordered_json>& messages) {
  std::vector<std::string> result;
  for (const auto& message : messages) result.push_back(message["eventName"].get<std::string>());
  return result;
}

}  // namespace zandle::test
