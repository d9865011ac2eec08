/*
 * Runs a state machine whose moves are allowed only along registered transitions and are announced
 * on the bus. `initialaize` must come first: it fills the name-keyed tables and enters the initial
 * state without any announcement. After that, `goToState` checks the move, then alternates
 * announcements with the exit and entry of the states. Events come from the pool manager if there
 * is one, otherwise they are made on the spot.
 */
#include "core/fsm/DefaultFSM.h"

#include <stdexcept>

#include "core/fsm/StateNotFoundError.h"
#include "core/fsm/WrongStateError.h"
#include "core/poolmanager/QualifiedClassName.h"

namespace zandle::core::fsm {

DefaultFSM::DefaultFSM(std::string name, std::shared_ptr<eventbus::ITovEventBus> eventBus,
                       std::shared_ptr<poolmanager::IPoolManager> poolManager, std::string topic)
    : name_(std::move(name)),
      eventBus_(std::move(eventBus)),
      poolManager_(std::move(poolManager)),
      topic_(std::move(topic)) {}

void DefaultFSM::initialaize(IFSMConfiguration& configuration) {
  configuration.validate();
  // Empty unless a shared_ptr already owns the machine, so this cannot be called from the
  // constructor.
  const std::weak_ptr<IFSM> self = weak_from_this();
  for (const auto& state : configuration.getStates()) {
    states_[state->name()] = state;
    state->setFsm(self);
  }
  // A repeated from/to pair keeps its first transition; moves only test that the key exists, such
  // as "from idle to play".
  for (const auto& transition : configuration.getTransitions())
    transitions_.emplace(transitionKey(transition->from()->name(), transition->to()->name()), transition);
  initialState_ = configuration.getInitialState();
  currentState_ = initialState_;
  // Held for the call: `enter` may move on, and a listener may drop the state's last other owner.
  const std::shared_ptr<IState> entering = currentState_;
  entering->enter();
}

std::shared_ptr<IState> DefaultFSM::getStateByName(const std::string& stateName) const {
  auto found = states_.find(stateName);
  return found == states_.end() ? nullptr : found->second;
}

void DefaultFSM::announce(const char* type, const std::shared_ptr<IState>& from, const std::shared_ptr<IState>& to) {
  std::shared_ptr<FSMEvent> event;
  if (poolManager_) {
    // The cast also gives null when the pool returns nothing, so the check below covers both
    // cases.
    event = std::dynamic_pointer_cast<FSMEvent>(
        poolManager_->getObject(poolmanager::qualifiedClassName<FSMEvent>(), std::string(type)));
    if (!event) throw std::logic_error(std::string("The pool of ") + type + " gave an object that is no FSMEvent");
  } else {
    event = std::make_shared<FSMEvent>(type);
  }
  // Filled for each announcement, since a pooled event is emptied when it goes back.
  event->fromState = from;
  event->toState = to;
  event->fsmName = name_;
  if (eventBus_) eventBus_->dispatchEvent(event, topic_);
}

std::shared_ptr<IState> DefaultFSM::goToState(const std::string& stateName) {
  // A listener or a state may drop the machine's last owner during the move.
  const std::shared_ptr<DefaultFSM> self = weak_from_this().lock();
  std::shared_ptr<IState> target = getStateByName(stateName);
  if (!target) throw StateNotFoundError("State " + stateName + " didn't registred in FSM(" + name_ + ")");
  const std::shared_ptr<IState> from = currentState_;
  const std::string fromName = from ? from->name() : std::string();
  // Staying put is no exception: going from "idle" to "idle" needs a transition of its own.
  if (!from || transitions_.find(transitionKey(fromName, stateName)) == transitions_.end())
    throw WrongStateError("Wrong transition from state " + fromName + " to state " + stateName + " in FSM(" + name_ +
                          ")");
  // Listeners of the first event still see the old state as current, those of the second the new
  // one, before it is entered. If a listener or `exit` throws up to that point, the old state
  // stays current.
  announce(FSMEvent::BEFORE_STATE_CHANGE, from, target);
  from->exit();
  currentState_ = target;
  announce(FSMEvent::AFTER_STATE_CHANGE, from, target);
  target->enter();
  // The state asked for, which may no longer be current if `enter` moved on.
  return target;
}

void DefaultFSM::dispose() {
  for (auto& [name, state] : states_) state->dispose();
  eventBus_.reset();
  poolManager_.reset();
  topic_.clear();
}

}  // namespace zandle::core::fsm
