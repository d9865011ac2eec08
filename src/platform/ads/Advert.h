#pragma once

#include "platform/EventDispatcher.h"

namespace zandle::platform::ads {

// One kind of advert (interstitial or incentivised). It sends its status events with the status code
// as the event type ("show", "hide", ...).
class Advert : public EventDispatcher {
 public:
  // Answers at once: true only when an advert can be shown now.
  virtual bool isAvailable() const = 0;
  // Puts an advert over the app; the app stays on its screen beneath it. Without one available it
  // does nothing.
  virtual void show() = 0;
  // Asks for an advert to be made ready.
  virtual void fetch() = 0;
};

}  // namespace zandle::platform::ads
