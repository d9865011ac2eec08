/*
 * Replaces the advertising SDK with objects that a test drives by hand. ScopedAdvertisingSdk
 * installs the fake for its own lifetime. Code under test then uses the two adverts through the
 * SDK interface, while the test sets their availability, sends status codes and reads the recorded
 * starts and counts.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads/AdStatus.h"
#include "platform/ads/AdvertisingSdk.h"
#include "platform/ads/IAdvertisingSdk.h"

namespace zandle::test {

// An advert whose availability a test sets; it records what was asked of it and sends the status
// codes the test scripts.
class FakeAdvert : public platform::ads::Advert {
 public:
  bool available = false;
  int showCount = 0;
  int fetchCount = 0;
  bool showing = false;

  bool isAvailable() const override { return available; }
  void show() override {
    // An unavailable advert ignores the call: no count and no event. A successful show uses up the
    // availability, so the test must set it again before the next one. The state changes before
    // SHOW is sent, so a listener already sees showing as true.
    if (!available) return;
    ++showCount;
    available = false;
    showing = true;
    emit(platform::ads::AdStatus::SHOW);
  }
  // Counts the request and leaves available alone, so a test decides when the advert is ready.
  void fetch() override { ++fetchCount; }

  void emit(const std::string& code) { dispatchEventType(code); }
  // The player closes the advert.
  void close() {
    showing = false;
    emit(platform::ads::AdStatus::HIDE);
  }
};

class FakeAdvertisingSdk : public platform::ads::IAdvertisingSdk {
 public:
  std::vector<std::pair<std::string, int>> starts;

  void start(const std::string& publisherId, int flags) override { starts.emplace_back(publisherId, flags); }
  bool isStarted() const override { return !starts.empty(); }
  const std::shared_ptr<platform::ads::Advert>& interstitial() override { return interstitial_; }
  const std::shared_ptr<platform::ads::Advert>& incentivized() override { return incentivized_; }
  // The downcast holds because the member is created as a FakeAdvert and handed out by const
  // reference.
  FakeAdvert& interstitialFake() { return static_cast<FakeAdvert&>(*interstitial_); }
  FakeAdvert& incentivizedFake() { return static_cast<FakeAdvert&>(*incentivized_); }

 private:
  std::shared_ptr<platform::ads::Advert> interstitial_ = std::make_shared<FakeAdvert>();
  std::shared_ptr<platform::ads::Advert> incentivized_ = std::make_shared<FakeAdvert>();
};

// Installs a fake SDK for one test and puts the stand-in back afterwards.
class ScopedAdvertisingSdk {
 public:
  ScopedAdvertisingSdk() : sdk_(std::make_shared<FakeAdvertisingSdk>()) {
    platform::ads::AdvertisingSdk::install(sdk_);
  }
  ~ScopedAdvertisingSdk() { platform::ads::AdvertisingSdk::install(nullptr); }
  // Copying is barred because the first copy destroyed would uninstall the SDK while the other
  // still needs it.
  ScopedAdvertisingSdk(const ScopedAdvertisingSdk&) = delete;
  ScopedAdvertisingSdk& operator=(const ScopedAdvertisingSdk&) = delete;
  FakeAdvertisingSdk& sdk() { return *sdk_; }

 private:
  std::shared_ptr<FakeAdvertisingSdk> sdk_;
};

}  // namespace zandle::test
