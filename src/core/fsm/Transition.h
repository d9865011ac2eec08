/*
 * Holds both end states by shared pointer, set once at construction, so they live at least as long
 * as the transition does.
 */
#pragma once

#include "core/fsm/ITransition.h"

namespace zandle::core::fsm {

class Transition : public ITransition {
 public:
  Transition(std::shared_ptr<IState> from, std::shared_ptr<IState> to) : from_(std::move(from)), to_(std::move(to)) {}

  const std::shared_ptr<IState>& from() const override { return from_; }
  const std::shared_ptr<IState>& to() const override { return to_; }

 private:
  std::shared_ptr<IState> from_;
  std::shared_ptr<IState> to_;
};

}  // namespace zandle::core::fsm
