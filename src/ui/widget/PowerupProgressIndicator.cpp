/*
 * Shows a charge by sliding and narrowing a cover over a fixed filler, with a strip of sparks
 * following the cover's left edge. create builds all the children before it hands out the bar, so
 * setValue can use them without null tests. Positions are design units scaled by f_ through mri.
 * With a current scene the movement is tweened and the sparks run on its clock; dispose takes both
 * off again.
 */
#include "ui/widget/PowerupProgressIndicator.h"

#include <cmath>

#include "core/app/IScreenResolutionResolver.h"
#include "core/assets/textureManager/ITextureManager.h"
#include "core/common/ErrorLog.h"
#include "core/localization/ILocalizationManager.h"
#include "core/ui/components/textfield/TovTextField.h"
#include "display/Image.h"
#include "display/MovieClip.h"
#include "display/Scene.h"
#include "display/Texture.h"
#include "platform/Bitmap.h"
#include "setting/TextConstants.h"

namespace zandle::ui::widget {

namespace {
// A missing picture is logged and replaced by a single pixel of zero bytes, so the callers always
// have a texture to build an image from.
display::TexturePtr pictureOrBlank(core::assets::ITextureManager* textures, const std::string& name) {
  display::TexturePtr texture = textures ? textures->getTextureInAtlas(name) : nullptr;
  if (!texture) {
    core::ErrorLog::add("charge bar: no picture " + name);
    texture = display::Texture::fromBitmapData(platform::Bitmap{1, 1, std::vector<std::uint8_t>(4, 0)});
  }
  return texture;
}

std::vector<display::TexturePtr> framesOrBlank(core::assets::ITextureManager* textures, const std::string& prefix) {
  core::assets::TextureList scratch;
  const auto found = textures ? textures->getTextures(prefix, scratch) : nullptr;
  // The list is returned as a copy, so it does not depend on `scratch`, which ends with this call.
  if (found && !found->empty()) return *found;
  core::ErrorLog::add("charge bar: no frames " + prefix);
  return {display::Texture::fromBitmapData(platform::Bitmap{1, 1, std::vector<std::uint8_t>(4, 0)})};
}
}  // namespace

std::shared_ptr<PowerupProgressIndicator> PowerupProgressIndicator::create(
    const std::shared_ptr<core::assets::ITextureManager>& textures,
    const std::shared_ptr<core::localization::ILocalizationManager>& texts,
    const std::shared_ptr<core::app::IScreenResolutionResolver>& resolver) {
  // The constructor is private, which rules out std::make_shared here.
  std::shared_ptr<PowerupProgressIndicator> bar(new PowerupProgressIndicator());
  bar->build(textures, texts, resolver);
  return bar;
}

void PowerupProgressIndicator::build(const std::shared_ptr<core::assets::ITextureManager>& textures,
                                     const std::shared_ptr<core::localization::ILocalizationManager>& texts,
                                     const std::shared_ptr<core::app::IScreenResolutionResolver>& resolver) {
  double reverseScaleX = 1;
  if (resolver) {
    // At least 1, so that mri never collapses the layout to zero.
    f_ = std::max(1, resolver->getAssetsSubFolderIndexForTextures());
    if (resolver->getTextureReverseScaleX() > 0) reverseScaleX = resolver->getTextureReverseScaleX();
  }
  // Children are added from back to front: filler, highlight, cover, sparks, frame, caption.
  // Changing the order changes what covers what.
  filler_ = std::make_shared<display::Image>(pictureOrBlank(textures.get(), "indicatorFiller"));
  filler_->setX(mri(COVER_START_X_POS));
  filler_->setY(mri(COVER_Y_POS));
  addChild(filler_);

  highlight_ = std::make_shared<display::MovieClip>(framesOrBlank(textures.get(), "bombChargerBlick"), 24);
  // Kept still; unlike the sparks, this clip is not added to the animation clock here.
  highlight_->stop();
  highlight_->setX(filler_->x());
  highlight_->setY(filler_->y());
  highlight_->setTouchable(false);
  addChild(highlight_);

  cover_ = std::make_shared<display::Image>(pictureOrBlank(textures.get(), "indicatorCover"));
  cover_->setX(mri(COVER_START_X_POS));
  cover_->setY(mri(COVER_Y_POS));
  addChild(cover_);

  particles_ = std::make_shared<display::MovieClip>(framesOrBlank(textures.get(), "bombChargerParticles"), 30);
  particles_->setTouchable(false);
  particles_->setVisible(false);
  const double fillerHeight = filler_->height();
  // Stretches the sparks to the height of the filler: 50 against 100 gives a scale of 2. The test
  // avoids a division by zero.
  if (particles_->height() > 0) particles_->setScaleY(fillerHeight / particles_->height());
  particles_->setScaleX(reverseScaleX);
  particles_->setY(filler_->y());
  // Puts the right edge of the strip 3 design units past the left edge of the cover; setValue
  // repeats this sum for each new position.
  particles_->setX(cover_->x() - particles_->width() + mri(3));
  addChild(particles_);
  particles_->play();
  if (auto* scene = display::Scene::currentOrNull()) scene->animationClock().add(particles_);

  frame_ = std::make_shared<display::Image>(pictureOrBlank(textures.get(), "indicatorBg"));
  addChild(frame_);

  std::string caption = setting::TextConstants::GAME_GAME_BONUS_TITLE;
  // Without a translation the text id itself is shown.
  if (texts) caption = texts->getString(caption).value_or(caption);
  caption_ = std::make_shared<core::ui::components::textfield::TovTextField>(mri(230), mri(50), caption,
                                                                             "Main-big-white", mri(32));
  caption_->setHAlign("center");
  caption_->setVAlign("center");
  caption_->setTouchable(false);
  caption_->setX(mri(25));
  caption_->setY(mri(88));
  addChild(caption_);
}

void PowerupProgressIndicator::setValue(double value) {
  // NaN needs its own test, as it compares false with everything.
  if (std::isnan(value) || value < 0) value = 0;
  while (value > 1) value -= 1;
  // Holds the wrapped charge at once, while the picture may still be moving toward it.
  value_ = value;

  // A charge of 0.25 puts the cover at 20 + 240 * 0.25 = 80 design units with a horizontal scale
  // of 0.75. A cover 240 wide thus keeps its right edge at 260 for every charge.
  const double coverX = mri(COVER_START_X_POS + MAX_INDICATOR_WIDTH * value);
  const double stripX = coverX - particles_->width() + mri(3);
  particles_->setVisible(value > 0);
  if (auto* scene = display::Scene::currentOrNull()) {
    auto& tweener = scene->tweener();
    tweener.to(cover_, TWEEN_SECONDS, {{"x", coverX}, {"scaleX", 1 - value}});
    tweener.to(particles_, TWEEN_SECONDS, {{"x", stripX}});
  } else {
    // Without a scene there is no tweener, so the end positions are set directly.
    cover_->setX(coverX);
    cover_->setScaleX(1 - value);
    particles_->setX(stripX);
  }
}

void PowerupProgressIndicator::dispose() {
  if (auto* scene = display::Scene::currentOrNull()) {
    // The clock and the tweener belong to the scene, so the sparks and the cover are taken off
    // them before the sprite is disposed.
    scene->animationClock().remove(particles_.get());
    scene->tweener().killTweensOf(cover_.get());
    scene->tweener().killTweensOf(particles_.get());
  }
  Sprite::dispose();
}

}  // namespace zandle::ui::widget
