#pragma once

#include <memory>
#include <string>

#include "platform/Event.h"

namespace zandle::platform {

// "progress": how much of a total has been loaded; the amounts are not limited to the total.
class ProgressEvent : public Event {
 public:
  ProgressEvent(std::string type, double bytesLoaded, double bytesTotal, bool bubbles = false)
      : Event(std::move(type), bubbles), bytesLoaded_(bytesLoaded), bytesTotal_(bytesTotal) {}

  double bytesLoaded() const { return bytesLoaded_; }
  double bytesTotal() const { return bytesTotal_; }

  std::shared_ptr<Event> clone() const override {
    return std::make_shared<ProgressEvent>(type(), bytesLoaded_, bytesTotal_, bubbles());
  }

 private:
  double bytesLoaded_;
  double bytesTotal_;
};

}  // namespace zandle::platform
