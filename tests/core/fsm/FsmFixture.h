#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ApplicationContext.h"
#include "core/eventbus/EventBusModule.h"
#include "core/eventbus/ITovEventBus.h"
#include "core/fsm/FSMEvent.h"
#include "core/fsm/FSMModule.h"
#include "core/fsm/IFSMFactory.h"
#include "core/poolmanager/IPoolManager.h"
#include "core/poolmanager/PoolManagerModule.h"
#include "core/poolmanager/QualifiedClassName.h"

namespace zandle::core::fsm::test {

// The three real modules in the configurator's order, pooling on, and a log that the states and the
// change listeners write to, so that the order of a move reads as one list.
class FsmFixture : public ::testing::Test {
 protected:
  FsmFixture() {
    context.addModule(std::make_shared<eventbus::EventBusModule>());
    context.addModule(std::make_shared<FSMModule>());
    context.addModule(std::make_shared<poolmanager::PoolManagerModule>());
    auto parameters = std::make_shared<ParameterDictionary>();
    parameters->put(eventbus::EventBusModule::PARAM_USE_POOLMANAGER, true);
    context.initialize(parameters);
    bus = context.getRealization<eventbus::ITovEventBus>();
    factory = context.getRealization<IFSMFactory>();
    pools = context.getRealization<poolmanager::IPoolManager>();
  }

  // Logs both change events heard on the topic as "before A>B" / "after A>B", with the machine's
  // current state at that moment and its name.
  void listenOn(const std::string& topic) {
    auto note = [this](platform::Event& e) {
      auto& event = static_cast<FSMEvent&>(e);
      const bool before = event.type() == FSMEvent::BEFORE_STATE_CHANGE;
      std::string line = std::string(before ? "before " : "after ") + event.fromState->name() + ">" +
                         event.toState->name() + " of " + event.fsmName;
      if (machine) line += " at " + machine->getCurrentState()->name();
      log.push_back(line);
    };
    changeListener = platform::makeListener(note);
    bus->addEventListener(FSMEvent::BEFORE_STATE_CHANGE, changeListener, false, topic);
    bus->addEventListener(FSMEvent::AFTER_STATE_CHANGE, changeListener, false, topic);
  }
  std::vector<std::string> takeLog() { return std::exchange(log, {}); }

  ApplicationContext context;
  std::shared_ptr<eventbus::ITovEventBus> bus;
  std::shared_ptr<IFSMFactory> factory;
  std::shared_ptr<poolmanager::IPoolManager> pools;
  std::shared_ptr<IFSM> machine;
  platform::Listener changeListener;
  std::vector<std::string> log;
};

}  // namespace zandle::core::fsm::test
