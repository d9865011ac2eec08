/*
 * Prepares a running scene, the asset managers, an application context and a GuiBuilder, so that a
 * GUI test can turn layout text into controls and inspect them. The order in the constructor
 * matters: the managers are initialised before atlases are added, and the context receives its
 * provider and modules before it is initialised and handed to the builder. Tests then call
 * build(), which fills root_, and read the faults that the error log passed to faults_. The
 * destructor cuts the log's tie to the fixture first and then shuts the managers down in reverse
 * order.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "core/ApplicationContext.h"
#include "core/IRealizationProvider.h"
#include "core/assets/fileManager/FileManager.h"
#include "core/assets/resourceManager/ResourceManager.h"
#include "core/assets/textureManager/TextureManager.h"
#include "core/common/ErrorLog.h"
#include "core/eventbus/EventBusModule.h"
#include "core/poolmanager/PoolManagerModule.h"
#include "core/ui/guiSystem/GuiBuilder.h"
#include "display/Scene.h"
#include "display/TextureAtlas.h"
#include "platform/ImageDecoder.h"
#include "support/TestRuntime.h"

namespace zandle::core::ui::guiSystem::test {

// Stands in for the application's service lookup with a plain map; adding a name a second time
// replaces the earlier service.
class ServiceMap : public core::IRealizationProvider {
 public:
  void init(core::IApplicationContext*) override {}
  std::shared_ptr<core::IService> getRealizationByName(const std::string& name) override {
    // Looks with find() because the index operator would insert an empty entry for an unknown
    // name; such a name gives null.
    const auto found = services_.find(name);
    return found == services_.end() ? nullptr : found->second;
  }
  void addRealizationByName(const std::string& name, std::shared_ptr<core::IService> service) override {
    services_[name] = std::move(service);
  }
  void clear() override { services_.clear(); }

 private:
  std::map<std::string, std::shared_ptr<core::IService>> services_;
};

// A started scene on the software renderer, the bus, and the real texture manager holding the baked
// 1x atlases plus a small one with a one-unit-wide picture ("line", 1x4) and a 20x10 one ("chip").
class GuiFixture : public ::testing::Test {
 protected:
  GuiFixture() {
    scene_ = display::Scene::create(runtime_.runtime());
    runtime_.turn();
    scene_->start();
    files_ = std::make_shared<assets::FileManager>();
    resources_ = std::make_shared<assets::ResourceManager>(*files_);
    textures_ = std::make_shared<assets::TextureManager>(resources_, files_);
    files_->initialize();
    resources_->initialize();
    textures_->initialize(25, 256);
    for (const char* atlas : {"gameAtlas", "fontsAtlas", "helpAtlas", "gameBacksAtlas", "popupsAtlas", "gameAtlas2"})
      addBakedAtlas(atlas);
    // Four bytes a pixel, all 255, which makes an opaque white sheet. Both pictures fit in it: the
    // line takes x 0 to 1 and the chip x 4 to 24.
    platform::Bitmap small{32, 16, std::vector<std::uint8_t>(32 * 16 * 4, 255)};
    textures_->addTextureAtlas(
        "test.png",
        std::make_shared<display::TextureAtlas>(display::Texture::fromBitmapData(small),
                                                "<TextureAtlas><SubTexture name=\"line\" x=\"0\" y=\"0\" width=\"1\" "
                                                "height=\"4\"/><SubTexture name=\"chip\" x=\"4\" y=\"0\" width=\"20\" "
                                                "height=\"10\"/></TextureAtlas>"),
        0);

    provider_ = std::make_shared<ServiceMap>();
    // Filed under the interface, not the concrete class, so that a lookup by ITextureManager finds
    // it.
    provider_->addRealization<assets::ITextureManager>(textures_);
    context_.setRealizationProvider(provider_);
    context_.addModule(std::make_shared<eventbus::EventBusModule>());
    context_.addModule(std::make_shared<poolmanager::PoolManagerModule>());
    context_.initialize(std::make_shared<ParameterDictionary>());
    builder_ = std::make_shared<GuiBuilder>(&context_);
    root_ = std::make_shared<display::Sprite>();
    scene_->root()->addChild(root_);
    // Keeps just the first line of a fault, so tests can compare whole strings without what
    // follows it. With no line break find() gives npos and the full text is kept.
    ErrorLog::setCallback([this](const std::string& fault) { faults_.push_back(fault.substr(0, fault.find('\n'))); });
  }
  ~GuiFixture() override {
    // The callback holds this fixture's address and the log is shared by all tests, so it must be
    // released before the members go.
    ErrorLog::setCallback(nullptr);
    textures_->destroy();
    resources_->destroy();
    files_->destroy();
  }

  // A file that cannot be opened gives an empty string, not an error; the caller has to notice.
  static std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  void addBakedAtlas(const std::string& name) {
    const std::string base = std::string(ZANDLE_TEST_ASSETS_DIR) + "/assetsPlatformSpecific/textures/1x/" + name;
    const std::string png = readFile(base + ".png");
    const auto bitmap =
        platform::ImageDecoder::decode(std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()));
    // A fatal assertion returns from this function only, which is why it must return void. The
    // constructor carries on with the next atlas, and the test is marked as failed.
    ASSERT_NE(bitmap, nullptr) << name;
    textures_->addTextureAtlas(
        name + ".png",
        std::make_shared<display::TextureAtlas>(display::Texture::fromBitmapData(*bitmap), readFile(base + ".xml")), 0);
  }

  // Builds a layout given as text.
  ControlDictionaryPtr build(const std::string& xml, double factor = 1) {
    document_.load_string(xml.c_str());
    return builder_->buildUI(document_.document_element(), root_, nullptr, factor);
  }

  // Only the builder's own faults (an unregistered font is the text field's, and expected here).
  std::vector<std::string> builderFaults() const {
    std::vector<std::string> found;
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    for (const auto& fault : faults_)
      if (fault.rfind("GUI ", 0) == 0) found.push_back(fault);
    return found;
  }

  // Declared first and so destroyed last, after the scene and the controls that were made on it.
  zandle::test::TestRuntime runtime_;
  std::shared_ptr<display::Scene> scene_;
  std::shared_ptr<assets::FileManager> files_;
  std::shared_ptr<assets::ResourceManager> resources_;
  std::shared_ptr<assets::TextureManager> textures_;
  std::shared_ptr<ServiceMap> provider_;
  // Must stay above builder_, which is given its address: members are destroyed from the bottom
  // up, so the context outlives the fixture's hold on the builder.
  ApplicationContext context_;
  std::shared_ptr<GuiBuilder> builder_;
  std::shared_ptr<display::Sprite> root_;
  pugi::xml_document document_;
  std::vector<std::string> faults_;
};

}  // namespace zandle::core::ui::guiSystem::test
