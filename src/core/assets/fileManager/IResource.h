#pragma once

#include <string>

#include "platform/EventDispatcher.h"

namespace zandle::core::assets {

// Something loadable. Sends "complete" when loaded and an error event "error" (its data holds the
// reason as text) when it failed.
class IResource : public platform::EventDispatcher {
 public:
  virtual std::string path() const = 0;
  virtual std::string resourceId() const = 0;
  virtual bool isLoaded() const = 0;
  virtual double progress() const = 0;
  virtual void load() = 0;
  virtual void unload() = 0;
};

}  // namespace zandle::core::assets
