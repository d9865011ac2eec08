/*
 * Checks a filled configuration before a machine runs on it, throwing at the first rule broken.
 * States are checked first, then transitions, then the initial state, because the later steps look
 * entries up in the state list that the first step has settled. `DefaultFSM::initialaize` calls
 * this before it stores anything, so a rejected configuration leaves the machine untouched.
 */
#include "core/fsm/BaseFSMConfiguration.h"

#include <algorithm>

#include "core/fsm/State.h"
#include "core/fsm/StateNotFoundError.h"
#include "core/fsm/WrongStateError.h"

namespace zandle::core::fsm {

namespace {

// The cast gives null for a null entry as well as for an `IState` that does not derive from
// `State`, so both are refused.
bool isState(const std::shared_ptr<IState>& entry) { return dynamic_cast<const State*>(entry.get()) != nullptr; }

}  // namespace

// Compares pointers, not names: another object with the same name does not count as listed.
bool BaseFSMConfiguration::isListed(const std::shared_ptr<IState>& state) const {
  return std::find(states_.begin(), states_.end(), state) != states_.end();
}

void BaseFSMConfiguration::validate() const {
  if (states_.size() < 2) throw StateNotFoundError("You need to add at least 2 states");
  for (std::size_t i = 0; i < states_.size(); ++i) {
    // Names must be unique because the machine keys its states by name, and a second "idle" would
    // replace the first.
    for (std::size_t j = 0; j < states_.size(); ++j) {
      if (i == j) continue;
      if (!isState(states_[i]) || !isState(states_[j])) throw WrongStateError("State can't be null!");
      if (states_[i]->name() == states_[j]->name()) throw WrongStateError("Duplication of state " + states_[i]->name());
    }
  }
  if (transitions_.empty()) throw WrongStateError("You need to add at least one transition");
  for (const auto& transition : transitions_) {
    // A missing entry is treated like one with missing ends.
    if (!transition || !transition->from() || !transition->to())
      throw WrongStateError("Transition can't contain null as states");
    // Kept for the message: when both ends are unknown, 'from' is the one reported.
    const bool fromListed = isListed(transition->from());
    if (!fromListed || !isListed(transition->to()))
      throw WrongStateError("Transition from " + transition->from()->name() + " state to " + transition->to()->name() +
                            " state contains unknown " + (fromListed ? "'to'" : "'from'"));
  }
  // A machine enters its initial state at once: it must be one of the listed states.
  if (!initialState_) throw StateNotFoundError("Initial state is not set");
  if (!isListed(initialState_))
    throw StateNotFoundError("Initial state " + initialState_->name() + " is not one of the states");
}

}  // namespace zandle::core::fsm
