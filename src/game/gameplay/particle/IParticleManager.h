/*
 * Contract for starting a named effect at a whole-number point in a given container, and for
 * keeping the container of the board's particles.
 */
#pragma once

#include <memory>
#include <string>

#include "core/game/IGameObject.h"

namespace zandle::display {
// A declaration is enough, as only shared pointers to it appear here.
class Sprite;
}

namespace zandle::game {

class IParticleManager : public core::game::IGameObject {
 public:
  virtual void init() = 0;
  virtual void startEffect(const std::string& name, int x, int y, const std::shared_ptr<display::Sprite>& parent) = 0;
  virtual std::shared_ptr<display::Sprite> rootForBoardParticles() const = 0;
  virtual void setRootForBoardParticles(std::shared_ptr<display::Sprite> root) = 0;
};

}  // namespace zandle::game
