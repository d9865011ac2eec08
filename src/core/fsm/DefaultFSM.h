#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "core/eventbus/ITovEventBus.h"
#include "core/fsm/FSMEvent.h"
#include "core/fsm/IFSM.h"
#include "core/fsm/ITransition.h"
#include "core/poolmanager/IPoolManager.h"

namespace zandle::core::fsm {

// The machine. It holds its states and transitions (shared with the configuration), so it never
// outlives them; it is held by shared_ptr, which its states refer to weakly.
class DefaultFSM : public IFSM, public std::enable_shared_from_this<DefaultFSM> {
 public:
  DefaultFSM(std::string name, std::shared_ptr<eventbus::ITovEventBus> eventBus,
             std::shared_ptr<poolmanager::IPoolManager> poolManager,
             std::string topic = eventbus::ITovEventBus::NO_TOPIC);

  void initialaize(IFSMConfiguration& configuration) override;
  const std::string& getName() const override { return name_; }
  std::shared_ptr<IState> getCurrentState() const override { return currentState_; }
  std::shared_ptr<IState> goToState(const std::string& stateName) override;
  std::shared_ptr<IState> getStateByName(const std::string& stateName) const override;

  // Disposes every state and lets go of the bus and the pools.
  void dispose();

 private:
  static std::string transitionKey(const std::string& from, const std::string& to) {
    return "from " + from + " to " + to;
  }
  void announce(const char* type, const std::shared_ptr<IState>& from, const std::shared_ptr<IState>& to);

  std::string name_;
  std::unordered_map<std::string, std::shared_ptr<IState>> states_;
  std::unordered_map<std::string, std::shared_ptr<ITransition>> transitions_;
  std::shared_ptr<IState> initialState_;
  std::shared_ptr<IState> currentState_;
  std::shared_ptr<eventbus::ITovEventBus> eventBus_;
  std::shared_ptr<poolmanager::IPoolManager> poolManager_;
  std::string topic_;
};

}  // namespace zandle::core::fsm
