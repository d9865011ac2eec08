#pragma once

#include <exception>
#include <memory>

#include "platform/Event.h"
#include "xelor/analytics/sdk/AsyncStatus.h"
#include "xelor/analytics/sdk/IAsyncAction.h"

namespace zandle::test {

// A handle whose work is already done: Completed, no error, and a "complete" listener hears it at once.
class CompletedAsyncAction final : public xelor::analytics::sdk::IAsyncAction {
 public:
  const xelor::analytics::sdk::AsyncStatus& status() const override {
    return xelor::analytics::sdk::AsyncStatus::Completed;
  }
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

}  // namespace zandle::test
