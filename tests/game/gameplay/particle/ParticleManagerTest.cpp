/*
 * Drives a particle manager through an event bus and checks what reaches the error log and the
 * root sprite. The fixture collects each logged message in faults, so a test sends a scene event
 * first and then counts messages and children. Neither test supplies any particle configuration,
 * so a request that is heard shows up as a fault and not as a particle.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/common/ErrorLog.h"
#include "core/eventbus/EventBusProxy.h"
#include "display/Sprite.h"
#include "game/gameplay/event/GameplayEvents.h"
#include "game/gameplay/particle/ParticleConstants.h"
#include "game/gameplay/particle/ParticleEffectInfo.h"
#include "game/gameplay/particle/ParticleManager.h"
#include "ui/guimanager/GuiEvent.h"

namespace zandle::game {
namespace {

class ParticleManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The callback captures this fixture, so TearDown has to clear it before the fixture is
    // destroyed.
    core::ErrorLog::setCallback([this](const std::string& m) { faults.push_back(m); });
  }
  void TearDown() override { core::ErrorLog::setCallback(nullptr); }

  void requestEffect(const std::string& name) {
    ui::GuiEvent event(ui::GuiEvent::GUI_START_PARTICLE_EFFECT, false,
                       std::make_shared<ParticleEffectInfo>(name, 10, 20, root));
    bus->dispatchSceneEvent(event, ui::GuiEvent::TOPIC);
  }

  std::shared_ptr<core::eventbus::ITovEventBus> bus = std::make_shared<core::eventbus::EventBusProxy>(nullptr, nullptr);
  std::shared_ptr<display::Sprite> root = std::make_shared<display::Sprite>();
  std::vector<std::string> faults;
};

TEST_F(ParticleManagerTest, ARequestedEffectWithoutConfigurationIsOneSoftFaultAndStartsNothing) {
  auto manager = ParticleManager::create(nullptr, bus);
  manager->init();
  manager->setRootForBoardParticles(root);
  requestEffect(ParticleConstants::PARTICLES_EXPLOSION);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].find("pexExplosion.xml"), std::string::npos);
  EXPECT_EQ(root->numChildren(), 0u);
  // Updating, rendering and a collapsed word after the failed request must leave the fault count
  // at one.
  manager->updateLogic(33);
  manager->render(0.5);
  core::eventbus::send<WordCollapsed>(*bus, Rectangle{});
  EXPECT_EQ(faults.size(), 1u);
}

TEST_F(ParticleManagerTest, DestroyRemovesBothListeners) {
  auto manager = ParticleManager::create(nullptr, bus);
  EXPECT_TRUE(manager->isListening());
  manager->destroy();
  EXPECT_FALSE(manager->isListening());
  // A manager still listening would log a fault here, as the test above shows, so an empty list
  // proves the removal.
  requestEffect(ParticleConstants::PARTICLES_TILES_COLLAPSE);
  EXPECT_TRUE(faults.empty());
}

}  // namespace
}  // namespace zandle::game
