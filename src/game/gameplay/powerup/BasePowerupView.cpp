/*
 * Builds the button's pictures and counter and keeps them in step with the number of uses left.
 * onCreated must run before setCount, setEnabled or apply, which use those children without a null
 * check.
 */
#include "game/gameplay/powerup/BasePowerupView.h"

#include <string>

#include "setting/AssetsHelper.h"

namespace zandle::game {

BasePowerupView::BasePowerupView(std::shared_ptr<core::assets::ITextureManager> textureManager, int texturesSetIndex)
    : textureManager_(std::move(textureManager)), f_(texturesSetIndex) {}

void BasePowerupView::onCreated() {
  BaseTouchableGameObjectView::onCreated();
  // The background comes before the counter, which takes its width and its vertical place from it.
  background_ = createBackground();
  addChild(background_);
  disabledImage_ = createDisabledState();
  addChild(disabledImage_);
  createCounter();
}

void BasePowerupView::createCounter() {
  counter_ = std::make_shared<core::ui::components::textfield::TovTextField>(
      background_->width(), mri(COUNTER_HEIGHT), "0", setting::AssetsHelper::FONT_BIG_BLUE, mri(COUNTER_FONT_SIZE),
      COUNTER_COLOR, false);
  counter_->setHAlign("center");
  counter_->setVAlign("center");
  counter_->setX(0);
  counter_->setY(background_->height());
  addChild(counter_);
}

void BasePowerupView::setEnabled(bool value) {
  enabled_ = value;
  background_->setVisible(value);
  disabledImage_->setVisible(!value);
}

// Zero and negative values both become 0. setEnabled is called only when the state changes.
void BasePowerupView::setCount(int value) {
  if (value <= 0) {
    count_ = 0;
    if (enabled_) setEnabled(false);
  } else {
    count_ = value;
    if (!enabled_) setEnabled(true);
  }
  counter_->setVisible(count_ > 0);
  counter_->setText("x " + std::to_string(count_));
}

// With one use left, this returns true, disables the button and hides the counter; the next call
// returns false and changes nothing.
bool BasePowerupView::apply() {
  if (count_ <= 0) return false;
  setCount(count_ - 1);
  return true;
}

}  // namespace zandle::game
