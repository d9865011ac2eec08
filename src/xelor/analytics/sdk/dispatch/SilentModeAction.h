#pragma once

#include "platform/Event.h"
#include "xelor/analytics/sdk/IAsyncAction.h"

namespace zandle::xelor::analytics::sdk {

// The handle of a call that silent mode dropped: always Canceled, nothing to run, and a listener is
// answered at once without being kept.
class SilentModeAction final : public IAsyncAction {
 public:
  const AsyncStatus& status() const override { return AsyncStatus::Canceled; }
  std::exception_ptr exception() const override { return nullptr; }
  void execute() override {}
  void cancel() override {}
  void destroy() override {}
  void addCompleteListener(const platform::Listener& listener) override {
    if (!listener) return;
    platform::Event event(platform::Event::COMPLETE);
    (*listener)(event);
  }
};

}  // namespace zandle::xelor::analytics::sdk
