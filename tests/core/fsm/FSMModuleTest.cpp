/*
 * Checks how the state machine module behaves inside an application context and without one that
 * can serve it. The first test uses the started modules of FsmFixture and compares their versions,
 * dependencies and offered interfaces. The second initializes an FSMModule against an empty
 * context and expects an error report in place of a service.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/fsm/FSMModule.h"
#include "core/fsm/FsmFixture.h"
#include "core/modules/events/ModuleEvent.h"

namespace zandle::core::fsm {
namespace {

using Startup = test::FsmFixture;

// The fixture adds FSMModule ahead of PoolManagerModule, which it depends on, so a working factory
// shows that the order of adding does not decide the order of starting.
TEST_F(Startup, TheThreeModulesStartInDependencyOrderAndOfferTheirServices) {
  ASSERT_NE(bus, nullptr);
  ASSERT_NE(factory, nullptr);
  ASSERT_NE(pools, nullptr);
  auto busModule = context.getModule("EventBusModule");
  auto fsmModule = context.getModule("FSMModule");
  EXPECT_EQ(busModule->getModuleInfo()->getVersion(), "1.0.4");
  EXPECT_TRUE(busModule->getModuleInfo()->getDependencies().empty());
  EXPECT_EQ(busModule->getInterfaces(), std::vector<std::string>{"zandle.core.eventbus.ITovEventBus"});
  EXPECT_EQ(fsmModule->getModuleInfo()->getVersion(), "1.0.0 stable");
  EXPECT_EQ(fsmModule->getModuleInfo()->getDependencies(),
            (std::vector<std::string>{"EventBusModule", "PoolManagerModule"}));
  EXPECT_EQ(fsmModule->getInterfaces(), std::vector<std::string>{"zandle.core.fsm.IFSMFactory"});
  // Asked for a service that belongs to the other module, a module answers null.
  EXPECT_EQ(busModule->getRealization(IFSMFactory::QUALIFIED_NAME), nullptr);
  EXPECT_EQ(fsmModule->getRealization(eventbus::ITovEventBus::QUALIFIED_NAME), nullptr);
  // The factory's two pools were registered with the pool manager.
  const std::string& eventType = poolmanager::qualifiedClassName<FSMEvent>();
  // The two pools share one class name and differ by the info string, so each change event has a
  // pool of its own.
  EXPECT_TRUE(pools->isObjectPoolRegistered(eventType, std::string(FSMEvent::BEFORE_STATE_CHANGE)));
  EXPECT_TRUE(pools->isObjectPoolRegistered(eventType, std::string(FSMEvent::AFTER_STATE_CHANGE)));

  fsmModule->destroy();
  // After destroy the module no longer hands out the factory, even though the fixture still holds
  // a reference to it.
  EXPECT_EQ(fsmModule->getRealization(IFSMFactory::QUALIFIED_NAME), nullptr);
}

TEST(FSMModuleAlone, WithoutTheBusAndPoolsItReportsErrorsAndOffersNothing) {
  ApplicationContext empty;
  auto module = std::make_shared<FSMModule>();
  int withErrors = 0;
  auto onReport = platform::makeListener([&](platform::Event&) { ++withErrors; });
  // Added before initialize, because the report is sent during that call.
  module->addEventListener(modules::ModuleEvent::EVENT_MODULE_INITIALIZED_WITH_ERRORS, onReport);
  module->initialize(&empty, nullptr);
  EXPECT_EQ(withErrors, 1);
  EXPECT_EQ(module->getRealization(IFSMFactory::QUALIFIED_NAME), nullptr);
}

}  // namespace
}  // namespace zandle::core::fsm
