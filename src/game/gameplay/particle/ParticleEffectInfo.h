/*
 * Carries one particle request as values that do not change; ParticleManager takes it from the
 * event's data and hands its parts to startEffect.
 */
#pragma once

#include <memory>
#include <string>

namespace zandle::display {
class Sprite;
}

namespace zandle::game {

// The request of "event.gui.praticleEffect.start": which effect, where, and in which container.
class ParticleEffectInfo {
 public:
  // The request shares ownership of the container, so the container lives at least as long as the
  // request.
  ParticleEffectInfo(std::string effectName, double x, double y, std::shared_ptr<display::Sprite> root)
      : effectName_(std::move(effectName)), x_(x), y_(y), root_(std::move(root)) {}

  const std::string& effectName() const { return effectName_; }
  // Kept as a double; ParticleManager cuts the fraction off when it starts the effect.
  double x() const { return x_; }
  double y() const { return y_; }
  const std::shared_ptr<display::Sprite>& root() const { return root_; }

 private:
  std::string effectName_;
  double x_;
  double y_;
  std::shared_ptr<display::Sprite> root_;
};

}  // namespace zandle::game
