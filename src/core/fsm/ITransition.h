#pragma once

#include <memory>

#include "core/fsm/IState.h"

namespace zandle::core::fsm {

// An allowed move from one state to another.
class ITransition {
 public:
  virtual ~ITransition() = default;
  virtual const std::shared_ptr<IState>& from() const = 0;
  virtual const std::shared_ptr<IState>& to() const = 0;
};

}  // namespace zandle::core::fsm
