/*
 * Stands in for an ad network: both adverts exist, so callers need no null checks, but they do
 * nothing.
 */
#include "platform/ads/NoAdvertisingSdk.h"

namespace zandle::platform::ads {
namespace {
class NoAdvert : public Advert {
 public:
  bool isAvailable() const override { return false; }
  void show() override {}
  void fetch() override {}
};
}  // namespace

NoAdvertisingSdk::NoAdvertisingSdk()
    : interstitial_(std::make_shared<NoAdvert>()), incentivized_(std::make_shared<NoAdvert>()) {}

// Only recorded; the flags are ignored.
void NoAdvertisingSdk::start(const std::string& publisherId, int) {
  started_ = true;
  publisherId_ = publisherId;
}

}  // namespace zandle::platform::ads
