#pragma once

#include <memory>

#include "platform/ads/IAdvertisingSdk.h"

namespace zandle::platform::ads {

// The process's advertising SDK, as a native extension is one per process: the stand-in without
// adverts unless another was installed (tests install a scriptable fake).
class AdvertisingSdk {
 public:
  static std::shared_ptr<IAdvertisingSdk> instance();
  // Null puts the stand-in back.
  static void install(std::shared_ptr<IAdvertisingSdk> sdk);
};

}  // namespace zandle::platform::ads
