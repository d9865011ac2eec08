#pragma once

#include <memory>

#include "platform/EventDispatcher.h"
#include "platform/NativeStage.h"

namespace zandle::core::app::preloader {

// Loads what the game needs before it is made, behind a progress view on the native stage; sends
// "progress" and "complete".
class IApplicationPreloadManager : public platform::EventDispatcher {
 public:
  virtual void initialize() = 0;
  virtual std::shared_ptr<platform::NativeDisplayObject> getView() const = 0;
  virtual void destroy() = 0;
};

}  // namespace zandle::core::app::preloader
