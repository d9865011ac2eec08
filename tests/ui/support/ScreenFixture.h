/*
 * Builds the services that screens run on, and takes them down again with the test. The
 * constructor works in order of need: fault callback, scene, stage and configurator, then the
 * context, whose start it drives by turning the runtime, then atlases, fonts and the panels'
 * container. Tests reach the parts through the public members, move time with wait() and look in
 * faults for errors reported on the way. The error callback and the font registry are set through
 * static calls, so two grounds alive at once would disturb each other.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/AndroidApplicationConfigurator.h"
#include "core/ApplicationContext.h"
#include "core/assets/AssetsModule.h"
#include "core/assets/textureManager/ITextureManager.h"
#include "core/common/ErrorLog.h"
#include "core/eventbus/EventBusModule.h"
#include "core/eventbus/ITovEventBus.h"
#include "core/fsm/FSMModule.h"
#include "core/localization/ILocalizationManager.h"
#include "core/localization/LocalizationModule.h"
#include "core/modules/events/ApplicationContextEvent.h"
#include "core/panels/PanelClass.h"
#include "core/panels/PanelManager.h"
#include "core/panels/PanelManagerModule.h"
#include "core/poolmanager/PoolManagerModule.h"
#include "core/ui/components/textfield/TovBitmapFont.h"
#include "core/ui/components/textfield/TovTextField.h"
#include "display/Scene.h"
#include "display/TextureAtlas.h"
#include "game/support/RecordingSoundManager.h"
#include "platform/ImageDecoder.h"
#include "platform/NativeStage.h"
#include "setting/GameConstants.h"
#include "setting/TextureSet.h"
#include "support/FakeGameStore.h"
#include "support/RecordingAnalyticManager.h"
#include "support/TestRuntime.h"

namespace zandle::ui::test {

// Binary mode keeps the picture bytes unchanged where text mode would translate line ends. A
// missing file throws with its path, so the test stops here and not later on empty data.
inline std::string readBakedFile(const std::string& relative) {
  const std::string path = std::string(ZANDLE_TEST_ASSETS_DIR) + "/" + relative;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("missing baked file " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The screens' ground as the game has it: a started scene on the headless runtime, the phone
// configurator on a stage of the given size (texture set, scale, margins; it also offers what it
// registers), the bus, pools, machines and the panel manager on the display root, the real texture
// manager with the set's baked atlases, the eight baked fonts, the packaged localisation file, a store in
// memory, and recording sound and analytics.
class ScreenGround {
 public:
  // Names without extension: addAtlas reads both the .png and the .xml of each. "fontsAtlas" must
  // stay in this list because registerFonts looks it up.
  static constexpr const char* ATLASES[] = {"gameAtlas",      "fontsAtlas",  "helpAtlas",
                                            "gameBacksAtlas", "popupsAtlas", "gameAtlas2"};
  // Added on top of ATLASES, and only when the texture set index is 2.
  static constexpr const char* ATLASES_SET_2[] = {"helpAtlas2", "helpAtlas3", "popupsAtlas2", "popupsAtlas3",
                                                  "popupsAtlas4"};
  // Each name is used three times: as the file name under fonts/, as the name the font is
  // registered by, and to unregister it in the destructor.
  static constexpr const char* FONTS[] = {
      "Main-big-white", "Main-big-white-numerals", "Main-big-blue",  "Main-small-blue",
      "Main-big-red",   "Main-big-green",          "Main-big-red-2", "Main-big-green-2"};

  explicit ScreenGround(int stageWidth = 682, int stageHeight = 1024) {
    // Set before anything else so that faults raised during the set-up are kept too. Only the
    // first line of a fault is stored; without a line break find() gives npos and substr keeps the
    // whole text. The callback holds this, which is why the destructor has to remove it.
    core::ErrorLog::setCallback(
        [this](const std::string& fault) { faults.push_back(fault.substr(0, fault.find('\n'))); });
    scene = display::Scene::create(runtime.runtime());
    runtime.turn();
    scene->start();

    stage = std::make_shared<platform::NativeStage>();
    stage->setSize(stageWidth, stageHeight);
    configurator = std::make_shared<app::AndroidApplicationConfigurator>();
    configurator->setStage(stage);

    runtime.runtime().setAssetsRoot(std::string(ZANDLE_TEST_ASSETS_DIR) + "/");
    configurator->addRealization<core::storage::IStorageManager>(store);
    configurator->addRealization<core::sounds::ISoundManager>(sound);
    configurator->addRealization<xelor::IAnalyticManager>(analytics);
    context.setRealizationProvider(configurator);
    context.addModule(std::make_shared<core::eventbus::EventBusModule>());
    context.addModule(std::make_shared<core::fsm::FSMModule>());
    context.addModule(std::make_shared<core::poolmanager::PoolManagerModule>());
    context.addModule(std::make_shared<core::panels::PanelManagerModule>());
    context.addModule(std::make_shared<core::assets::AssetsModule>());
    context.addModule(std::make_shared<core::localization::LocalizationModule>());
    auto parameters = std::make_shared<core::ParameterDictionary>();
    parameters->put(core::eventbus::EventBusModule::PARAM_USE_POOLMANAGER, true);
    parameters->put(core::localization::LocalizationModule::PARAM_BASE_URL, std::string("assets/"));
    parameters->put(core::localization::LocalizationModule::PARAM_DEFAULT_LOCALE, std::string("en-EN"));
    parameters->put(core::localization::LocalizationModule::PARAM_LOCALE, std::string("en-EN"));
    bool initialized = false;
    // Attached before initialize() so that the event is caught even if it is sent during that
    // call.
    auto onInitialized = platform::makeListener([&initialized](platform::Event&) { initialized = true; });
    context.addEventListener(core::modules::ApplicationContextEvent::EVENT_CONTEXT_INITIALIZED, onInitialized);
    context.initialize(parameters);
    // The localisation file loads over a few turns.
    for (int turn = 0; turn < 60 && !initialized; ++turn) runtime.turn(16);
    // The listener writes to a local variable, so it must be gone before the constructor returns.
    context.removeEventListener(core::modules::ApplicationContextEvent::EVENT_CONTEXT_INITIALIZED, onInitialized);
    // The loop gives the start at most 60 turns of 16 ms, 960 ms on the test clock, and ends early
    // once the event comes. Throwing here stops the test before it works with services that are
    // not ready.
    if (!initialized) throw std::runtime_error("the screens' services did not start");
    bus = context.getRealization<core::eventbus::ITovEventBus>();
    panels = context.getRealization<core::panels::IPanelManager>();
    textures = context.getRealization<core::assets::ITextureManager>();
    // Index 2 gives "assetsPlatformSpecific/textures/2x/". The index is read after the
    // configurator has been given the stage, because the stage size decides the set.
    const std::string folder = "assetsPlatformSpecific/textures/" + std::to_string(setting::TextureSet::index()) + "x/";
    for (const char* atlas : ATLASES) addAtlas(folder, atlas);
    if (setting::TextureSet::index() == 2) {
      for (const char* atlas : ATLASES_SET_2) addAtlas(folder, atlas);
    }
    // Has to follow the atlases: the fonts take their glyph pictures from fontsAtlas.
    registerFonts(folder);
    panels->setDisplayContainer(scene->root(), setting::GameConstants::SCREEN_WIDTH(),
                                setting::GameConstants::SCREEN_HEIGHT());
  }

  // The callback is removed last, so faults reported while the context is destroyed still go to
  // the faults member, which lives until this body has ended.
  ~ScreenGround() {
    for (const auto& face : FONTS) core::ui::components::textfield::TovTextField::unregisterBitmapFont(face);
    context.destroy();
    core::ErrorLog::setCallback(nullptr);
  }

  // Moves the clocks on by `ms` in frames of at most 200 ms.
  void wait(double ms) {
    // 450 ms become turns of 200, 200 and 50; zero or a negative time makes no turn.
    while (ms > 0) {
      const double step = ms > 200 ? 200 : ms;
      runtime.turn(step);
      ms -= step;
    }
  }

  // A page for which the manager has no list counts as 0 open panels.
  std::size_t openCount(const std::string& page) const {
    const auto found = panels->getPanel(page);
    return found ? found->size() : 0;
  }

  // Declared first and so destroyed last, after the scene that was created on it.
  zandle::test::TestRuntime runtime;
  std::shared_ptr<display::Scene> scene;
  std::shared_ptr<platform::NativeStage> stage;
  std::shared_ptr<app::AndroidApplicationConfigurator> configurator;
  std::shared_ptr<core::assets::ITextureManager> textures;
  // The store, sound and analytics doubles are made by their initialisers, so they exist when the
  // constructor body registers them with the configurator.
  std::shared_ptr<zandle::test::FakeGameStore> store = std::make_shared<zandle::test::FakeGameStore>();
  std::shared_ptr<game::testing::RecordingSoundManager> sound =
      std::make_shared<game::testing::RecordingSoundManager>();
  std::shared_ptr<zandle::test::RecordingAnalyticManager> analytics =
      std::make_shared<zandle::test::RecordingAnalyticManager>();
  core::ApplicationContext context;
  std::shared_ptr<core::eventbus::ITovEventBus> bus;
  std::shared_ptr<core::panels::IPanelManager> panels;
  std::vector<std::string> faults;

 private:
  void addAtlas(const std::string& folder, const std::string& name) {
    // Decoded once per test program: the pictures do not change between tests.
    static std::map<std::string, std::shared_ptr<const platform::Bitmap>> decoded;
    // The first request creates a null entry, and the reference lets the code below fill it in
    // place. The folder is part of the key, so the same atlas name in two texture sets is decoded
    // twice. If decoding throws, the entry stays null and the next ground tries again.
    auto& bitmap = decoded[folder + name];
    if (!bitmap) {
      const std::string png = readBakedFile(folder + name + ".png");
      // The span only points into png, which must therefore outlive the decoding.
      auto image = platform::ImageDecoder::decode(
          std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()));
      if (!image) throw std::runtime_error("atlas does not decode: " + name);
      bitmap = std::make_shared<const platform::Bitmap>(std::move(*image));
    }
    // Only the decoded bitmap is shared between grounds; the texture and the atlas around it are
    // made anew for each one. The ".png" ending is part of the name that getTextureAtlas is asked
    // for.
    textures->addTextureAtlas(name + ".png",
                              std::make_shared<display::TextureAtlas>(display::Texture::fromBitmapData(*bitmap),
                                                                      readBakedFile(folder + name + ".xml")),
                              0);
  }
  void registerFonts(const std::string& folder) {
    // One atlas serves all the faces; each face brings its own XML description.
    const auto atlas = textures->getTextureAtlas("fontsAtlas.png");
    for (const char* face : FONTS) {
      core::ui::components::textfield::TovTextField::registerBitmapFont(
          std::make_shared<core::ui::components::textfield::TovBitmapFont>(
              atlas, readBakedFile(folder + "fonts/" + face + ".xml")),
          std::string(face));
    }
  }
};

}  // namespace zandle::ui::test
