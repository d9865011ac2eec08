/*
 * Stores what a derived class adds and hands it to a machine; the adders accept anything, null and
 * duplicates included, and leave the checks to `validate`.
 */
#pragma once

#include "core/fsm/IFSMConfiguration.h"

namespace zandle::core::fsm {

// A configuration class derives from this one and fills it in its constructor.
class BaseFSMConfiguration : public IFSMConfiguration {
 public:
  // A reference into this object: it must outlive the reader, and adding a state during a walk can
  // invalidate the iteration.
  const std::vector<std::shared_ptr<IState>>& getStates() const override { return states_; }
  const std::vector<std::shared_ptr<ITransition>>& getTransitions() const override { return transitions_; }
  std::shared_ptr<IState> getInitialState() const override { return initialState_; }
  void validate() const override;

 protected:
  void addState(std::shared_ptr<IState> state) { states_.push_back(std::move(state)); }
  void addTransition(std::shared_ptr<ITransition> transition) { transitions_.push_back(std::move(transition)); }
  // Does not list the state: unless `addState` gets the same object too, `validate` throws.
  void setInitialState(std::shared_ptr<IState> state) { initialState_ = std::move(state); }

 private:
  bool isListed(const std::shared_ptr<IState>& state) const;

  std::vector<std::shared_ptr<IState>> states_;
  std::vector<std::shared_ptr<ITransition>> transitions_;
  std::shared_ptr<IState> initialState_;
};

}  // namespace zandle::core::fsm
