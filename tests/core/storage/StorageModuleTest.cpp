/*
 * Takes StorageModule from initialize through use to destroy and checks where the values it is
 * given end up. The parameter dictionary decides that: a store name with a path gives a file in
 * that folder, a name alone gives one under the user data folder, and no name keeps the values in
 * memory. Each test builds its own module and dictionary.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "core/pavrel/ICommunicationManager.h"
#include "core/storage/StorageManagerLocalStore.h"
#include "core/storage/StorageModule.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using namespace zandle;
using namespace zandle::core::storage;

namespace {

// Null both when the module offers no manager and when the manager is of another type.
std::shared_ptr<StorageManagerLocalStore> managerOf(StorageModule& module) {
  return std::dynamic_pointer_cast<StorageManagerLocalStore>(
      module.getRealization(StorageModule::INTERFACE_STORAGE_MANAGER));
}

TEST(StorageModule, OffersTheManagerOverTheNamedStoreInTheGivenFolder) {
  test::TempFolder folder;
  test::LogCapture log;
  auto parameters = std::make_shared<core::ParameterDictionary>();
  // The file expected below takes its name from this value, so the key must stay letter for letter
  // what the module looks up.
  parameters->put("param.StorgeModule.localStoreName", std::string("brimholt"));
  parameters->put("param.StorageModule.path", folder.str());
  StorageModule module;
  EXPECT_EQ(module.getModuleInfo()->getName(), "StorageModule");
  EXPECT_EQ(module.getModuleInfo()->getVersion(), "1.0.0 stable");
  EXPECT_TRUE(module.getModuleInfo()->getDependencies().empty());
  EXPECT_EQ(module.getInterfaces(), std::vector<std::string>{IStorageManager::QUALIFIED_NAME});

  int completions = 0;
  auto onDone = platform::makeListener([&](platform::Event&) { ++completions; });
  // Registered before initialize, because the count is checked as soon as that call returns.
  module.addEventListener(core::modules::ModuleEvent::EVENT_MODULE_INITIALIZED, onDone);
  module.initialize(nullptr, parameters);
  EXPECT_EQ(completions, 1);

  auto manager = managerOf(module);
  ASSERT_TRUE(manager);
  EXPECT_FALSE(manager->isInMemory());
  manager->saveData("settings.isSoundMute", true);
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "brimholt.db"));
  EXPECT_EQ(module.getRealization(core::pavrel::ICommunicationManager::QUALIFIED_NAME), nullptr);

  module.destroy();
  EXPECT_EQ(managerOf(module), nullptr);
  // The local pointer keeps the manager alive past destroy, so it can still be asked for the value
  // it must no longer give.
  EXPECT_FALSE(manager->loadData("settings.isSoundMute").has_value());
}

TEST(StorageModule, WithoutAPathTheStoreLivesInTheUserDataFolder) {
  test::TempFolder dataHome;
  test::LogCapture log;
  const char* previous = std::getenv("XDG_DATA_HOME");
  // A copy, because setenv may invalidate the string that getenv returned.
  const std::string kept = previous ? previous : "";
  setenv("XDG_DATA_HOME", dataHome.str().c_str(), 1);
  auto parameters = std::make_shared<core::ParameterDictionary>();
  parameters->put(StorageModule::PARAM_LOCALSTORE_NAME, std::string("brimholt"));
  StorageModule module;
  module.initialize(nullptr, parameters);
  managerOf(module)->saveData("stat.bestScore", 10);
  module.destroy();
  // A variable that was unset before is removed again, not left behind as an empty one.
  if (previous)
    setenv("XDG_DATA_HOME", kept.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
  EXPECT_TRUE(std::filesystem::exists(dataHome.path() / "zandle" / "brimholt.db"));
}

TEST(StorageModule, WithoutAStoreNameTheValuesLiveInMemory) {
  test::LogCapture log;
  StorageModule module;
  module.initialize(nullptr, std::make_shared<core::ParameterDictionary>());
  auto manager = managerOf(module);
  ASSERT_TRUE(manager);
  EXPECT_TRUE(manager->isInMemory());
}

}  // namespace
