#pragma once

#include <memory>
#include <vector>

#include "core/fsm/IState.h"
#include "core/fsm/ITransition.h"

namespace zandle::core::fsm {

// A machine's states, allowed moves and initial state.
class IFSMConfiguration {
 public:
  virtual ~IFSMConfiguration() = default;
  virtual const std::vector<std::shared_ptr<IState>>& getStates() const = 0;
  virtual const std::vector<std::shared_ptr<ITransition>>& getTransitions() const = 0;
  virtual std::shared_ptr<IState> getInitialState() const = 0;
  // Throws StateNotFoundError or WrongStateError for the first rule that fails.
  virtual void validate() const = 0;
};

}  // namespace zandle::core::fsm
