#pragma once

#include <memory>

#include "core/app/preloader/ApplicationPreloaderView.h"
#include "platform/EventDispatcher.h"

namespace zandle::core::app::preloader {

// Loads what the game needs before it is made, behind a progress view on the native stage; sends
// "progress" and "complete".
class IApplicationPreloadManager : public platform::EventDispatcher {
 public:
  virtual void initialize() = 0;
  // The view made with the manager; it still answers after `destroy`.
  virtual std::shared_ptr<ApplicationPreloaderView> getView() const = 0;
  virtual void destroy() = 0;
};

}  // namespace zandle::core::app::preloader
