/*
 * Follows the pool manager module through its life: its name, version and interface list can be
 * read straight after construction, while the realization exists just between initialize and
 * destroy. The single test keeps that order, asking for the interface before, during and after,
 * and counts the initialized event, which has to arrive once and from inside initialize.
 */
#include <gtest/gtest.h>

#include "core/modules/events/ModuleEvent.h"
#include "core/poolmanager/PoolManagerModule.h"

namespace zandle::core::poolmanager {
namespace {

TEST(PoolManagerModule, OffersTheManagerFromItsInitializationUntilDestroy) {
  auto module = std::make_shared<PoolManagerModule>();
  EXPECT_EQ(module->getModuleInfo()->getName(), "PoolManagerModule");
  EXPECT_EQ(module->getModuleInfo()->getVersion(), "1.0.0");
  EXPECT_TRUE(module->getModuleInfo()->getDependencies().empty());
  EXPECT_EQ(module->getInterfaces(), std::vector<std::string>{"zandle.core.poolmanager.IPoolManager"});
  EXPECT_EQ(module->getRealization(IPoolManager::QUALIFIED_NAME), nullptr);

  int reports = 0;
  auto onReport = platform::makeListener([&](platform::Event&) { ++reports; });
  module->addEventListener(modules::ModuleEvent::EVENT_MODULE_INITIALIZED, onReport);
  module->initialize(nullptr, nullptr);
  EXPECT_EQ(reports, 1);
  EXPECT_NE(std::dynamic_pointer_cast<IPoolManager>(module->getRealization(IPoolManager::QUALIFIED_NAME)), nullptr);
  // An interface the module does not list yields null even while it is initialized.
  EXPECT_EQ(module->getRealization("zandle.core.eventbus.ITovEventBus"), nullptr);

  module->destroy();
  EXPECT_EQ(module->getRealization(IPoolManager::QUALIFIED_NAME), nullptr);
}

}  // namespace
}  // namespace zandle::core::poolmanager
