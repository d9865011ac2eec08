#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "xelor/analytics/sdk/IAsyncAction.h"

namespace zandle::xelor::analytics::sdk {

// One deferred call. Its error is kept, never thrown out of `execute`; a cancelled action never runs.
class BackgroundAction final : public IAsyncAction {
 public:
  explicit BackgroundAction(std::function<void()> function) : function_(std::move(function)) {}

  const AsyncStatus& status() const override { return *status_; }
  std::exception_ptr exception() const override { return exception_; }
  void execute() override;
  void cancel() override;
  void destroy() override;
  void addCompleteListener(const platform::Listener& listener) override;

 private:
  // One "complete" to the recorded listeners, who are then forgotten.
  void notify();

  std::function<void()> function_;
  const AsyncStatus* status_ = &AsyncStatus::Started;
  std::exception_ptr exception_;
  std::vector<platform::Listener> listeners_;
};

}  // namespace zandle::xelor::analytics::sdk
