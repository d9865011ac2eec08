#pragma once

#include <memory>

#include "core/IApplicationContext.h"
#include "core/app/preloader/IApplicationPreloadManager.h"
#include "core/app/preloader/IApplicationPreloaderAction.h"
#include "platform/ScopedListener.h"

namespace zandle::core::app::preloader {

// The preload manager as it stands until the asset lists are read: it runs the steps in order and
// completes on the turn after `initialize`, behind a plain view.
class ApplicationPreloadManager : public IApplicationPreloadManager {
 public:
  ApplicationPreloadManager(IApplicationContext* context, PreloaderActions actions);

  void initialize() override;
  std::shared_ptr<platform::NativeDisplayObject> getView() const override { return _preloaderView; }
  void destroy() override;

 protected:
  virtual std::shared_ptr<platform::NativeDisplayObject> createView();
  virtual void completePreloaderActions();

  IApplicationContext* _context;
  std::shared_ptr<platform::NativeDisplayObject> _preloaderView;

 private:
  void runAction(std::size_t index);
  void handleActionDone(platform::Event& event);

  PreloaderActions _actions;
  std::size_t current_ = 0;
  // The registrations on the running action; handlers hold this manager for the call.
  platform::ScopedListener actionCompleted_;
  platform::ScopedListener actionFailed_;
};

}  // namespace zandle::core::app::preloader
