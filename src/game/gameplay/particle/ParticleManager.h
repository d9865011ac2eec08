#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/assets/textureManager/ITextureManager.h"
#include "core/eventbus/ITovEventBus.h"
#include "core/eventbus/Subscriptions.h"
#include "game/gameplay/particle/IParticleManager.h"

namespace zandle::display {
class TextureAtlas;
}

namespace zandle::game {

// Particle effects at a point of the board or of a screen. Dormant in this build: there is no particle
// system on this platform and no effect configuration is registered, so nothing ever runs. It still
// takes its listeners and the calls of the controller, so the order of the other listeners is the same
// as with effects.
class ParticleManager : public IParticleManager, public std::enable_shared_from_this<ParticleManager> {
 public:
  // Made through `create`, which registers its two listeners.
  static std::shared_ptr<ParticleManager> create(std::shared_ptr<core::assets::ITextureManager> textureManager,
                                                 std::shared_ptr<core::eventbus::ITovEventBus> eventBus);

  void init() override;
  // With no configuration registered under the name: one soft fault, and nothing starts.
  void startEffect(const std::string& name, int x, int y, const std::shared_ptr<display::Sprite>& parent) override;
  std::shared_ptr<display::Sprite> rootForBoardParticles() const override { return rootForBoardParticles_; }
  void setRootForBoardParticles(std::shared_ptr<display::Sprite> root) override {
    rootForBoardParticles_ = std::move(root);
  }
  void updateLogic(double) override {}
  void render(double) override {}
  void destroy() override;

  const std::shared_ptr<display::TextureAtlas>& atlas() const { return atlas_; }
  bool isListening() const { return !subscriptions_.empty(); }

 private:
  ParticleManager(std::shared_ptr<core::assets::ITextureManager> textureManager,
                  std::shared_ptr<core::eventbus::ITovEventBus> eventBus);

  std::shared_ptr<core::assets::ITextureManager> textureManager_;
  std::shared_ptr<core::eventbus::ITovEventBus> eventBus_;
  std::shared_ptr<display::Sprite> rootForBoardParticles_;
  std::shared_ptr<display::TextureAtlas> atlas_;
  std::vector<std::string> configurationList_;
  core::eventbus::Subscriptions subscriptions_;
};

}  // namespace zandle::game
