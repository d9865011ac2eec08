/*
 * Holds the client's tunable limits and timings together with fixed length limits for events. The
 * constructor takes four values and member initialisers supply the others; the default factory
 * builds on that and turns idle detection on. The object is mutable and handed out by shared
 * pointer, so a change is seen by every holder of the same instance.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "xelor/analytics/sdk/ValidationOptions.h"

namespace zandle::xelor::analytics::sdk {

// The client's limits and timings.
class Settings {
 public:
  // A new object at every call: changing one leaves the next unchanged.
  static std::shared_ptr<Settings> Default() {
    auto settings = std::make_shared<Settings>(100, 20, 1000, &ValidationOptions::Silent);
    // Replaces the initial 0, so default settings have an idle timeout of 300000 ms, or five
    // minutes, unlike directly constructed ones.
    settings->idleTimeout_ = 300000;
    return settings;
  }

  // Idle detection is off (0) unless set.
  Settings(std::int32_t offlineMessagesCount, std::int32_t batchMessagesCount, std::uint32_t flushTime,
           const ValidationOptions* validationOptions)
      : offlineMessagesCount_(offlineMessagesCount),
        batchMessagesCount_(batchMessagesCount),
        flushTime_(flushTime),
        validationOptions_(validationOptions) {}

  // Neither message count has a setter; both are fixed at construction.
  std::int32_t offlineMessagesCount() const { return offlineMessagesCount_; }
  std::int32_t batchMessagesCount() const { return batchMessagesCount_; }
  std::uint32_t flushTime() const { return flushTime_; }
  void setFlushTime(std::uint32_t ms) { flushTime_ = ms; }
  const ValidationOptions* validationOptions() const { return validationOptions_; }
  void setValidationOptions(const ValidationOptions* options) { validationOptions_ = options; }
  // The three length limits are constants, the same for every instance.
  std::int32_t maxEventNameLength() const { return 50; }
  std::int32_t maxPayloadKeyLength() const { return 50; }
  std::int32_t maxPayloadValueLength() const { return 255; }
  std::int32_t idleTimeout() const { return idleTimeout_; }
  void setIdleTimeout(std::int32_t ms) { idleTimeout_ = ms; }
  std::uint32_t environmentCheckTimeout() const { return environmentCheckTimeout_; }
  void setEnvironmentCheckTimeout(std::uint32_t ms) { environmentCheckTimeout_ = ms; }
  bool usePersistentStorage() const { return usePersistentStorage_; }
  void setUsePersistentStorage(bool use) { usePersistentStorage_ = use; }

 private:
  std::int32_t offlineMessagesCount_;
  std::int32_t batchMessagesCount_;
  std::uint32_t flushTime_;
  // Not owned. The options are static objects compared by address, so this should point at one of
  // them.
  const ValidationOptions* validationOptions_;
  std::int32_t idleTimeout_ = 0;
  std::uint32_t environmentCheckTimeout_ = 1000;
  bool usePersistentStorage_ = true;
};

}  // namespace zandle::xelor::analytics::sdk
