/*
 * Checks that a context with just the storage and encryption modules gives null for the two
 * communication interfaces, the configuration and the runtime variables. The same check runs
 * before and after initialize(), since starting modules could change what is offered.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/ApplicationContext.h"
#include "core/data/IRuntimeVars.h"
#include "core/encryption/EncryptionModule.h"
#include "core/encryption/IEncryptionManager.h"
#include "core/pavrel/ICommunicationManager.h"
#include "core/pavrel/ICommunicationRequest.h"
#include "core/pavrel/IConfiguration.h"
#include "core/storage/IStorageManager.h"
#include "core/storage/StorageModule.h"
#include "platform/Diagnostics.h"

using namespace zandle;
using namespace zandle::core;

namespace {

TEST(HostingContracts, NothingOffersThemBeforeOrAfterTheModulesStart) {
  // Set before the context exists, so diagnostics from adding and starting the modules are
  // swallowed too.
  platform::Diagnostics::setSink([](std::string_view) {});
  auto context = std::make_shared<ApplicationContext>();
  context->addModule(std::make_shared<storage::StorageModule>());
  context->addModule(std::make_shared<encryption::EncryptionModule>());
  const auto nothingOffered = [&] {
    EXPECT_EQ(context->getRealization<pavrel::ICommunicationManager>(), nullptr);
    EXPECT_EQ(context->getRealization<pavrel::ICommunicationRequest>(), nullptr);
    EXPECT_EQ(context->getRealization<pavrel::IConfiguration>(), nullptr);
    EXPECT_EQ(context->getRealization<data::IRuntimeVars>(), nullptr);
  };
  nothingOffered();
  // No store name: the storage manager keeps its values in memory and touches no file.
  context->initialize(std::make_shared<ParameterDictionary>());
  // The two modules' own interfaces must be found here; otherwise the nulls below could come from
  // a context that had not started.
  EXPECT_NE(context->getRealization<storage::IStorageManager>(), nullptr);
  EXPECT_NE(context->getRealization<encryption::IEncryptionManager>(), nullptr);
  nothingOffered();
  platform::Diagnostics::resetSink();
}

}  // namespace
