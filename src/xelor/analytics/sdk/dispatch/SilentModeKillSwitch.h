/*
 * Guards a dispatcher with the environment's silent flag: a call is either answered with an
 * already canceled handle or passed on unchanged.
 */
#pragma once

#include <memory>

#include "xelor/analytics/sdk/IEnvironment.h"
#include "xelor/analytics/sdk/dispatch/IDispatcher.h"
#include "xelor/analytics/sdk/dispatch/SilentModeAction.h"

namespace zandle::xelor::analytics::sdk {

// In silent mode no call runs; otherwise the wrapped dispatcher takes it.
class SilentModeKillSwitch final : public IDispatcher {
 public:
  SilentModeKillSwitch(std::shared_ptr<IDispatcher> dispatcher, std::shared_ptr<IEnvironment> environment)
      : dispatcher_(std::move(dispatcher)), environment_(std::move(environment)) {}

  std::shared_ptr<IAsyncAction> invoke(Function function) override {
    // The flag is read at each call, so a switch affects the next invoke but does not recall calls
    // already passed on. A function dropped here is not kept for later.
    if (environment_->silentMode()) return std::make_shared<SilentModeAction>();
    return dispatcher_->invoke(std::move(function));
  }

 private:
  std::shared_ptr<IDispatcher> dispatcher_;
  std::shared_ptr<IEnvironment> environment_;
};

}  // namespace zandle::xelor::analytics::sdk
