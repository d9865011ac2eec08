/*
 * Ties a button's look to its count: setCount switches the enabled state, and apply spends one use
 * through setCount. Subclasses supply the two pictures and decide when the button is in use.
 */
#pragma once

#include <memory>

#include "core/assets/textureManager/ITextureManager.h"
#include "core/game/BaseTouchableGameObjectView.h"
#include "core/ui/components/textfield/TovTextField.h"
#include "display/Image.h"
#include "game/gameplay/powerup/IPowerupView.h"

namespace zandle::game {

// A power-up button: its enabled and disabled pictures (made by the subclass) and the counter under
// them. Made through BaseTouchableGameObjectView::create<...>(textureManager, texturesSetIndex).
class BasePowerupView : public core::game::BaseTouchableGameObjectView, public virtual IPowerupView {
 public:
  // Counter sizes are given before scaling; mri multiplies them by the set index.
  static constexpr double COUNTER_HEIGHT = 60;
  static constexpr double COUNTER_FONT_SIZE = 35;
  static constexpr std::uint32_t COUNTER_COLOR = 16777215;

  BasePowerupView(std::shared_ptr<core::assets::ITextureManager> textureManager, int texturesSetIndex);

  std::shared_ptr<display::DisplayObject> displayObject() override { return self(); }
  int count() const override { return count_; }
  void setCount(int value) override;
  // Can be called on its own and leaves the count alone, so a button with uses left may be
  // disabled. The next setCount above 0 enables it again.
  void setEnabled(bool value) override;
  bool enabled() const override { return enabled_; }
  bool isInUse() const override { return inUse_; }
  bool apply() override;

  const display::ImagePtr& background() const { return background_; }
  const display::ImagePtr& disabledImage() const { return disabledImage_; }
  const std::shared_ptr<core::ui::components::textfield::TovTextField>& counter() const { return counter_; }

 protected:
  // The children are made here and not in the constructor, where a virtual call would not reach
  // the subclass's createBackground and createDisabledState.
  void onCreated() override;
  // Must not return null, as the base reads the picture's size and switches its visibility.
  virtual display::ImagePtr createBackground() = 0;
  virtual display::ImagePtr createDisabledState() = 0;
  void createCounter();
  // With a set index of 2, the counter height of 60 becomes 120.
  double mri(double value) const { return value * f_; }
  void setInUse(bool value) { inUse_ = value; }

  std::shared_ptr<core::assets::ITextureManager> textureManager_;

 private:
  int f_;
  int count_ = 0;
  // Starts false to match a count of 0, so the first positive setCount enables the button.
  bool enabled_ = false;
  bool inUse_ = false;
  display::ImagePtr background_;
  display::ImagePtr disabledImage_;
  std::shared_ptr<core::ui::components::textfield::TovTextField> counter_;
};

}  // namespace zandle::game
