/*
 * Checks how the assets module turns its parameters into settings of its managers, how the assets
 * version ends up in request addresses, and how the managers are reached through an application
 * context. Parameters go into a dictionary that is passed to initialize; the tests then ask the
 * module or the context for a manager and read the result from it. The assets version is static
 * state shared by the whole process, so it has to be put back to its default between cases.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/ApplicationContext.h"
#include "core/assets/AssetsFixture.h"
#include "core/assets/AssetsModule.h"
#include "core/assets/fileManager/AssetsVersion.h"
#include "core/assets/fileManager/BaseFile.h"
#include "core/assets/fileManager/FileInfo.h"
#include "core/assets/fileManager/FileManager.h"
#include "core/assets/textureManager/TextureManager.h"
#include "core/modules/events/ModuleEvent.h"

namespace zandle::test {
namespace {

using core::assets::AssetsModule;
using Version = core::assets::assets_module_namespace::AssetsVersion;

class AssetsModuleTest : public AssetsFixture {
 protected:
  // Runs after a failed assertion too, so a version set by one test cannot reach the next.
  ~AssetsModuleTest() override { Version::setVersion(Version::DEFAULT_VERSION); }
};

TEST_F(AssetsModuleTest, ParametersTakeTheirDefaultsUnlessSet) {
  struct Row {
    const char* what;
    // Values are std::any because the same key is tried with numbers, text and an empty any.
    std::vector<std::pair<std::string, std::any>> entries;
    int interval;
    std::int64_t budget;
    std::string root;
    std::string version;
  };
  // The arithmetic has to be 64 bit: 4096 * MB is 4294967296, which does not fit in 32 bits.
  constexpr std::int64_t MB = 1024 * 1024;
  // An interval below the floor is raised, so 10 becomes 16, while 40.0 and the text "30" are
  // taken as numbers. Text that is no number, or is empty, falls back to 25. A budget is given in
  // megabytes and read back in bytes, with 0 and null meaning the default of 256. A version of 0
  // or an empty one gives "0.0", and other versions are kept as text, so 3 becomes "3".
  const std::vector<Row> rows{
      {"nothing set", {}, 25, 256 * MB, "", "0.0"},
      {"interval 10", {{"interval_creation_texture_ms", 10}}, 16, 256 * MB, "", "0.0"},
      {"interval 40.0", {{"interval_creation_texture_ms", 40.0}}, 40, 256 * MB, "", "0.0"},
      {"interval as numeric text", {{"interval_creation_texture_ms", std::string("30")}}, 30, 256 * MB, "", "0.0"},
      {"interval as other text", {{"interval_creation_texture_ms", std::string("fast")}}, 25, 256 * MB, "", "0.0"},
      {"interval empty", {{"interval_creation_texture_ms", std::string()}}, 25, 256 * MB, "", "0.0"},
      {"budget 0", {{"gpu_memory_limit", 0}}, 25, 256 * MB, "", "0.0"},
      {"budget 4096", {{"gpu_memory_limit", 4096}}, 25, 4096 * MB, "", "0.0"},
      {"budget null", {{"gpu_memory_limit", std::any()}}, 25, 256 * MB, "", "0.0"},
      {"base url", {{"param.AssetsModule.baseUrl", std::string("cdn/")}}, 25, 256 * MB, "cdn/", "0.0"},
      {"base url empty", {{"param.AssetsModule.baseUrl", std::string()}}, 25, 256 * MB, "", "0.0"},
      {"base url null", {{"param.AssetsModule.baseUrl", std::any()}}, 25, 256 * MB, "", "0.0"},
      {"version 3", {{"param.AssetsModule.assetsVersion", 3}}, 25, 256 * MB, "", "3"},
      {"version text", {{"param.AssetsModule.assetsVersion", std::string("1.2")}}, 25, 256 * MB, "", "1.2"},
      {"version 0", {{"param.AssetsModule.assetsVersion", 0}}, 25, 256 * MB, "", "0.0"},
      {"version empty", {{"param.AssetsModule.assetsVersion", std::string()}}, 25, 256 * MB, "", "0.0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Without this, a row that sets no version would see the one left by the row before it.
    Version::setVersion(Version::DEFAULT_VERSION);
    auto parameters = std::make_shared<core::ParameterDictionary>();
    for (const auto& [key, value] : row.entries) parameters->put(key, value);
    AssetsModule module;
    int reports = 0;
    auto onReport = platform::makeListener([&](platform::Event&) { ++reports; });
    // The report arrives inside initialize, so a listener added afterwards would miss it.
    module.addEventListener(core::modules::ModuleEvent::EVENT_MODULE_INITIALIZED, onReport);
    module.initialize(nullptr, parameters);
    EXPECT_EQ(reports, 1);  // before initialize returns
    auto textures = std::dynamic_pointer_cast<core::assets::TextureManager>(
        module.getRealization(AssetsModule::INTERFACE_TEXTURE_MANAGER));
    auto files = std::dynamic_pointer_cast<core::assets::IFileManager>(
        module.getRealization(AssetsModule::INTERFACE_FILE_MANAGER));
    // The lines below use both pointers, so a missing manager ends the test here, and the
    // remaining rows are not run.
    ASSERT_TRUE(textures && files);
    EXPECT_EQ(textures->intervalCreateTextureMS(), row.interval);
    EXPECT_EQ(textures->maxGpuMemorySize(), row.budget);
    EXPECT_EQ(files->rootPath(), row.root);
    EXPECT_EQ(Version::version(), row.version);
    module.destroy();
  }
  // Falling back to a default is silent: even the text "fast" or a null budget must not raise a
  // soft fault.
  EXPECT_THAT(faults_, ::testing::IsEmpty());
}

TEST_F(AssetsModuleTest, TheVersionReachesVersionedRequests) {
  auto parameters = std::make_shared<core::ParameterDictionary>();
  parameters->put("param.AssetsModule.assetsVersion", 3);
  AssetsModule module;
  module.initialize(nullptr, parameters);
  auto files = std::dynamic_pointer_cast<core::assets::IFileManager>(
      module.getRealization(AssetsModule::INTERFACE_FILE_MANAGER));
  auto plain = std::dynamic_pointer_cast<core::assets::BaseFile>(
      files->createFileFromFileInfo(std::make_shared<core::assets::FileInfo>("a/b.txt")));
  auto queried = std::dynamic_pointer_cast<core::assets::BaseFile>(
      files->createFileFromFileInfo(std::make_shared<core::assets::FileInfo>("a/c.txt?x=1")));
  // The version starts a query when the name has none and joins the existing one otherwise, hence
  // "?v=3" here and "&v=3" for the name that already carries "?x=1".
  EXPECT_EQ(plain->requestUrl(), "a/b.txt?v=3");
  EXPECT_EQ(queried->requestUrl(), "a/c.txt?x=1&v=3");
}

TEST_F(AssetsModuleTest, TheContextHandsOutTheSameThreeManagersAndNothingElse) {
  auto context = std::make_shared<core::ApplicationContext>();
  auto module = std::make_shared<AssetsModule>();
  context->addModule(module);
  context->initialize(std::make_shared<core::ParameterDictionary>());
  ASSERT_TRUE(context->isInitialized());
  const auto files = context->getRealization<core::assets::IFileManager>();
  const auto resources = context->getRealization<core::assets::IResourceManager>();
  const auto textures = context->getRealization<core::assets::ITextureManager>();
  ASSERT_TRUE(files && resources && textures);
  // Pointers are compared, so a second request must return the same object and not an equal new
  // one.
  EXPECT_EQ(context->getRealization<core::assets::IFileManager>(), files);
  EXPECT_EQ(context->getRealization<core::assets::IResourceManager>(), resources);
  EXPECT_EQ(context->getRealization<core::assets::ITextureManager>(), textures);
  // The vectors are compared element by element, so the order of the names counts as well as their
  // number.
  EXPECT_EQ(module->getInterfaces(),
            (std::vector<std::string>{AssetsModule::INTERFACE_FILE_MANAGER, AssetsModule::INTERFACE_RESOURCE_MANAGER,
                                      AssetsModule::INTERFACE_TEXTURE_MANAGER}));
  // Drops anything reported during setup, so the list below holds just the fault from the unknown
  // name.
  faults_.clear();
  EXPECT_EQ(module->getRealization("zandle.core.assets.ISomethingElse"), nullptr);
  // An unknown interface gives null and one soft fault. The spelling belongs to the message itself
  // and must match it letter for letter.
  EXPECT_THAT(faults_, ::testing::ElementsAre("interface not registred"));
  context->destroy();
}

}  // namespace
}  // namespace zandle::test
