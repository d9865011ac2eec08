#pragma once

#include <memory>
#include <string>

#include "platform/ads/Advert.h"

namespace zandle::platform::ads {

// The advertising SDK as the game reaches it: started once with the publisher id and flags, then an
// interstitial and an incentivised advert.
class IAdvertisingSdk {
 public:
  // No flags: the SDK fetches adverts on its own.
  static constexpr int FLAGS_NONE = 0;

  virtual ~IAdvertisingSdk() = default;
  virtual void start(const std::string& publisherId, int flags) = 0;
  virtual bool isStarted() const = 0;
  virtual const std::shared_ptr<Advert>& interstitial() = 0;
  virtual const std::shared_ptr<Advert>& incentivized() = 0;
};

}  // namespace zandle::platform::ads
