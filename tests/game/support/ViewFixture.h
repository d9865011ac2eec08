#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/common/ErrorLog.h"
#include "core/eventbus/EventBusProxy.h"
#include "core/poolmanager/DefaultPoolManagerImplementation.h"
#include "display/Scene.h"
#include "game/gameplay/board/BoardView.h"
#include "game/gameplay/tile/TileView.h"
#include "game/gameplay/tile/TileViewFactory.h"
#include "game/support/FakeTextureManager.h"
#include "game/support/FixedResolver.h"
#include "game/support/SoundRecorder.h"
#include "setting/GameSettings.h"
#include "support/FakeGameStore.h"
#include "support/GameplayEventRecorder.h"
#include "support/ScopedTextureSet.h"
#include "support/TestRuntime.h"

namespace zandle::game::testing {

// A started scene on the software renderer and the manual clock, with the services the board's views
// are made with: plain pictures of the art's sizes, real pools, a real bus with a recorder, a store in
// memory and a sound recorder. Soft faults are collected. `use(f)` picks the texture set first.
class ViewFixture {
 public:
  explicit ViewFixture(int f = 1, int width = 682, int height = 1024)
      : textureSet_(f), f(f), runtime_(width * f, height * f) {
    scene_ = display::Scene::create(runtime_.runtime());
    runtime_.turn();
    scene_->start();
    textures = std::make_shared<FakeTextureManager>(FakeTextureManager::gamePictures(f));
    resolver = std::make_shared<FixedResolver>(f);
    core::ErrorLog::setCallback(
        [this](const std::string& message) { faults.push_back(message.substr(0, message.find("\n    at "))); });
  }
  virtual ~ViewFixture() { core::ErrorLog::setCallback(nullptr); }

  std::shared_ptr<BoardView> makeBoardView() {
    return BoardView::create(BoardView::Services{textures, store, pools, bus, sounds, settings, resolver});
  }
  std::shared_ptr<TileView> makeTileView(const std::string& letter = "a") {
    return std::static_pointer_cast<TileView>(TileViewFactory(textures, f).createTileView(letter));
  }

  // One turn that moves both clocks on by `ms`.
  void frame(double ms = 0) { runtime_.turn(ms); }
  // Time in frames of `step` ms at most.
  void advance(double ms, double step = 10) {
    for (double done = 0; done + 1e-9 < ms; done += step) frame(std::min(step, ms - done));
  }
  void touch(platform::TouchPhase phase, double x, double y) {
    runtime_.runtime().input().touch(phase, x, y);
    frame();
  }
  const display::SpritePtr& root() { return scene_->root(); }
  double tile() const { return 63.0 * f; }

  zandle::test::ScopedTextureSet textureSet_;
  const int f;
  zandle::test::TestRuntime runtime_;
  std::shared_ptr<display::Scene> scene_;
  std::shared_ptr<FakeTextureManager> textures;
  std::shared_ptr<FixedResolver> resolver;
  std::shared_ptr<core::eventbus::ITovEventBus> bus = std::make_shared<core::eventbus::EventBusProxy>(nullptr, nullptr);
  zandle::test::GameplayEventRecorder events{bus};
  std::shared_ptr<core::poolmanager::IPoolManager> pools =
      std::make_shared<core::poolmanager::DefaultPoolManagerImplementation>();
  std::shared_ptr<zandle::test::FakeGameStore> store = std::make_shared<zandle::test::FakeGameStore>();
  std::shared_ptr<SoundRecorder> sounds = std::make_shared<SoundRecorder>();
  std::shared_ptr<const setting::GameSettings> settings =
      std::make_shared<setting::GameSettings>(setting::GameSettings::fromXmlText(
          "<settings><BombChargerScore>100</BombChargerScore><SecondsForLevel>90</SecondsForLevel>"
          "<TileHitRadius>24</TileHitRadius><BackgroundsForLevels>1,2,3</BackgroundsForLevels></settings>"));
  std::vector<std::string> faults;
};

}  // namespace zandle::game::testing
