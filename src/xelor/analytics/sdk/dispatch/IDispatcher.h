#pragma once

#include <functional>
#include <memory>

#include "xelor/analytics/sdk/IAsyncAction.h"

namespace zandle::xelor::analytics::sdk {

// Runs functions later and hands back their handles at once.
class IDispatcher {
 public:
  using Function = std::function<void()>;

  virtual ~IDispatcher() = default;
  virtual std::shared_ptr<IAsyncAction> invoke(Function function) = 0;
};

}  // namespace zandle::xelor::analytics::sdk
