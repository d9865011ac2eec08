/*
 * One preloading step is started with `execute`, and its outcome arrives as an event, possibly
 * before `execute` returns, so a caller has to subscribe first.
 */
#pragma once

#include <memory>
#include <string>

#include "core/IApplicationContext.h"
#include "platform/EventDispatcher.h"

namespace zandle::core::app::preloader {

// One preloading step; it ends with "event.preloaderAction.completed" or "event.preloaderAction.failed".
class IApplicationPreloaderAction : public platform::EventDispatcher {
 public:
  virtual void execute(IApplicationContext* context) = 0;
  virtual double getProgressWeight() const = 0;
  virtual const std::string& getId() const = 0;
};

using PreloaderActions = std::vector<std::shared_ptr<IApplicationPreloaderAction>>;

}  // namespace zandle::core::app::preloader
