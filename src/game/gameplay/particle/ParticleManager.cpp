/*
 * Listens for collapsed words and for effect requests, and answers each well-formed request with a
 * logged fault instead of an effect. A request travels from the GUI topic through the listener in
 * create, which checks and unpacks it, to startEffect. init only fetches the atlas, so the
 * listeners work from create until destroy, whether or not init has run.
 */
#include "game/gameplay/particle/ParticleManager.h"

#include "core/common/ErrorLog.h"
#include "game/gameplay/event/GameplayEvents.h"
#include "game/gameplay/particle/ParticleConstants.h"
#include "game/gameplay/particle/ParticleEffectInfo.h"
#include "setting/AssetsHelper.h"
#include "ui/guimanager/GuiEvent.h"

namespace zandle::game {

std::shared_ptr<ParticleManager> ParticleManager::create(std::shared_ptr<core::assets::ITextureManager> textureManager,
                                                         std::shared_ptr<core::eventbus::ITovEventBus> eventBus) {
  std::shared_ptr<ParticleManager> manager(new ParticleManager(std::move(textureManager), std::move(eventBus)));
  // Does nothing on purpose: the listener only holds its place among the others.
  manager->subscriptions_.listen<WordCollapsed>(manager, [](ParticleManager&, const Rectangle&) {});
  manager->subscriptions_.onScene(
      ui::GuiEvent::GUI_START_PARTICLE_EFFECT, manager,
      [](ParticleManager& self, platform::Event& event) {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing. The type
        // must match exactly: a shared_ptr to a const ParticleEffectInfo would be refused.
        const auto* info = std::any_cast<std::shared_ptr<ParticleEffectInfo>>(&event.data());
        // Two cases are caught: data of another type, and a pointer of the right type that is
        // empty.
        if (!info || !*info) {
          core::ErrorLog::add("A particle request without its effect");
          return;
        }
        // The casts cut towards zero, so 12.9 becomes 12 and -0.5 becomes 0.
        self.startEffect((*info)->effectName(), static_cast<int>((*info)->x()), static_cast<int>((*info)->y()),
                         (*info)->root());
      },
      ui::GuiEvent::TOPIC);
  return manager;
}

ParticleManager::ParticleManager(std::shared_ptr<core::assets::ITextureManager> textureManager,
                                 std::shared_ptr<core::eventbus::ITovEventBus> eventBus)
    : textureManager_(std::move(textureManager)),
      eventBus_(std::move(eventBus)),
      configurationList_{ParticleConstants::PARTICLES_TILES_COLLAPSE, ParticleConstants::PARTICLES_EXPLOSION},
      subscriptions_(eventBus_) {}

void ParticleManager::init() {
  // Without a texture manager atlas_ stays null.
  if (textureManager_) {
    atlas_ = textureManager_->getTextureAtlas(
        setting::AssetsHelper::getTexturePath(setting::AssetsHelper::ATLAS_GAMEPANEL_GRAPHIC));
  }
}

// The position and the container are unnamed because only the name reaches the log.
void ParticleManager::startEffect(const std::string& name, int, int, const std::shared_ptr<display::Sprite>&) {
  core::ErrorLog::add("No particle effect \"" + name + "\" is registered");
}

void ParticleManager::destroy() {
  subscriptions_.clear();
  rootForBoardParticles_.reset();
}

}  // namespace zandle::game
