#pragma once

#include <string>

#include "platform/ads/IAdvertisingSdk.h"

namespace zandle::platform::ads {

// The desktop has no ad network: the SDK starts, but no advert is ever available, so nothing is shown
// and no status event is sent.
class NoAdvertisingSdk : public IAdvertisingSdk {
 public:
  NoAdvertisingSdk();
  void start(const std::string& publisherId, int flags) override;
  bool isStarted() const override { return started_; }
  const std::string& publisherId() const { return publisherId_; }
  const std::shared_ptr<Advert>& interstitial() override { return interstitial_; }
  const std::shared_ptr<Advert>& incentivized() override { return incentivized_; }

 private:
  bool started_ = false;
  std::string publisherId_;
  std::shared_ptr<Advert> interstitial_;
  std::shared_ptr<Advert> incentivized_;
};

}  // namespace zandle::platform::ads
