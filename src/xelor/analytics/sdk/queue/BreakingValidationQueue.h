#pragma once

#include "xelor/analytics/sdk/queue/ValidatorBase.h"

namespace zandle::xelor::analytics::sdk {

// An invalid message raises its validation error at the caller and is not queued.
class BreakingValidationQueue final : public ValidatorBase {
 public:
  using ValidatorBase::ValidatorBase;

  void enqueue(Message message) override {
    if (message) validate(*message);
    ValidatorBase::enqueue(std::move(message));
  }
};

}  // namespace zandle::xelor::analytics::sdk
