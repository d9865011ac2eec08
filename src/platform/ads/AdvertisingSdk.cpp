/*
 * Keeps one shared SDK for the process and makes the advert-free one on demand, so `instance`
 * doesn't return null, even after `install` was given null.
 */
#include "platform/ads/AdvertisingSdk.h"

#include "platform/ads/NoAdvertisingSdk.h"

namespace zandle::platform::ads {
namespace {
std::shared_ptr<IAdvertisingSdk>& installed() {
  static std::shared_ptr<IAdvertisingSdk> sdk;
  return sdk;
}
}  // namespace

std::shared_ptr<IAdvertisingSdk> AdvertisingSdk::instance() {
  if (!installed()) installed() = std::make_shared<NoAdvertisingSdk>();
  return installed();
}

void AdvertisingSdk::install(std::shared_ptr<IAdvertisingSdk> sdk) { installed() = std::move(sdk); }

}  // namespace zandle::platform::ads
