#pragma once

#include "xelor/analytics/sdk/queue/ValidatorBase.h"

namespace zandle::xelor::analytics::sdk {

// Any error on the way in, from the validation or the queue below, becomes a trace line and the
// message is dropped.
class SilentValidationQueue final : public ValidatorBase {
 public:
  using ValidatorBase::ValidatorBase;

  void enqueue(Message message) override;
};

}  // namespace zandle::xelor::analytics::sdk
