#pragma once

#include <memory>

#include "display/Sprite.h"

namespace zandle::core::app {
class IScreenResolutionResolver;
}
namespace zandle::core::assets {
class ITextureManager;
}
namespace zandle::core::localization {
class ILocalizationManager;
}
namespace zandle::core::ui::components::textfield {
class TovTextField;
}
namespace zandle::display {
class Image;
class MovieClip;
}  // namespace zandle::display

namespace zandle::ui::widget {

// The bar that fills toward the next bomb: a filler under a cover that slides right as the charge
// grows, with sparks riding the edge of the fill.
class PowerupProgressIndicator : public display::Sprite {
 public:
  static constexpr double COVER_START_X_POS = 20;
  static constexpr double COVER_Y_POS = 44;
  static constexpr double MAX_INDICATOR_WIDTH = 240;
  static constexpr double TWEEN_SECONDS = 0.2;

  static std::shared_ptr<PowerupProgressIndicator> create(
      const std::shared_ptr<core::assets::ITextureManager>& textures,
      const std::shared_ptr<core::localization::ILocalizationManager>& texts,
      const std::shared_ptr<core::app::IScreenResolutionResolver>& resolver);

  double value() const { return value_; }
  // Charges above 1 wrap (1.25 shows a quarter, 2 a full bar); below 0 shows empty.
  void setValue(double value);

  const std::shared_ptr<display::Image>& cover() const { return cover_; }
  const std::shared_ptr<display::MovieClip>& particles() const { return particles_; }
  const std::shared_ptr<display::Image>& filler() const { return filler_; }

  void dispose() override;

 private:
  PowerupProgressIndicator() = default;
  void build(const std::shared_ptr<core::assets::ITextureManager>& textures,
             const std::shared_ptr<core::localization::ILocalizationManager>& texts,
             const std::shared_ptr<core::app::IScreenResolutionResolver>& resolver);
  double mri(double value) const { return value * f_; }

  int f_ = 1;
  double value_ = 0;
  std::shared_ptr<display::Image> filler_;
  std::shared_ptr<display::MovieClip> highlight_;
  std::shared_ptr<display::Image> cover_;
  std::shared_ptr<display::MovieClip> particles_;
  std::shared_ptr<display::Image> frame_;
  std::shared_ptr<core::ui::components::textfield::TovTextField> caption_;
};

}  // namespace zandle::ui::widget
