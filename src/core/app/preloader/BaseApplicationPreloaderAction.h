/*
 * Keeps an action's id and weight and gives subclasses the two reports that end a run, each an
 * event carrying the action itself. The manager moves on only after one of them.
 */
#pragma once

#include <string>

#include "core/app/preloader/ApplicationPreloaderActionEvent.h"
#include "core/app/preloader/IApplicationPreloaderAction.h"

namespace zandle::core::app::preloader {

// A step that completes at once, inside `execute`; subclasses do their work and report themselves.
class BaseApplicationPreloaderAction : public IApplicationPreloaderAction {
 public:
  BaseApplicationPreloaderAction(std::string id, double progressWeight)
      : _id(std::move(id)), _progressWeight(progressWeight) {}

  // Reports before returning, so listeners must be attached before the call. The context is not
  // used here.
  void execute(IApplicationContext*) override { handleExecutionCompleted(); }
  double getProgressWeight() const override { return _progressWeight; }
  const std::string& getId() const override { return _id; }
  const std::string& id() const { return _id; }

 protected:
  // The manager logs this and still goes on to the next action.
  void handleExecutionFailed() {
    ApplicationPreloaderActionEvent event(ApplicationPreloaderActionEvent::EVENT_ACTION_FAILED, this);
    dispatchEvent(event);
  }
  virtual void handleExecutionCompleted() {
    ApplicationPreloaderActionEvent event(ApplicationPreloaderActionEvent::EVENT_ACTION_COMPLETED, this);
    dispatchEvent(event);
  }

  std::string _id;
  double _progressWeight;
};

}  // namespace zandle::core::app::preloader
