#pragma once

#include "display/Image.h"
#include "display/Sprite.h"
#include "display/Touch.h"
#include "platform/EventDispatcher.h"

namespace zandle::display {

// A picture that shows its down texture while pressed and sends "triggered" (bubbling) when a touch
// that began on it ends on it. It is a container, so a label can be added as a child.
class Button : public Sprite {
 public:
  static constexpr const char* TRIGGERED = "triggered";
  // How far outside its bounds a moving touch may go before the press is abandoned.
  static constexpr double MAX_DRAG_DISTANCE = 50;

  explicit Button(TexturePtr upState, TexturePtr downState = nullptr);

  bool isDown() const { return down_; }
  const TexturePtr& upState() const { return upState_; }
  // Shown at once unless the button is down. A button made without a down texture keeps using the
  // up texture when pressed.
  void setUpState(TexturePtr texture);
  const TexturePtr& downState() const { return downState_; }

  // A disabled button ignores touches and is drawn at `alphaWhenDisabled`; a change lets it go up.
  bool enabled() const { return enabled_; }
  void setEnabled(bool value);
  double alphaWhenDisabled() const { return alphaWhenDisabled_; }
  void setAlphaWhenDisabled(double value) { alphaWhenDisabled_ = value; }
  // The pointer shows a hand while a touch on the enabled button goes on.
  bool useHandCursor() const { return useHandCursor_; }
  void setUseHandCursor(bool value) { useHandCursor_ = value; }

  void render(RenderSupport& support, const Matrix& matrix, double alpha) override;

 protected:
  // Runs for every touch on the button before the button reacts to it, so a subclass can still
  // enable or disable it for that touch.
  virtual void prepareTouch(const Touch& /*touch*/) {}

 private:
  void onTouch(platform::Event& event);
  void setDown(bool down);

  TexturePtr upState_, downState_;
  bool sharedDownState_ = false;
  std::shared_ptr<Image> background_;
  platform::Listener touchListener_;
  bool down_ = false;
  bool enabled_ = true;
  double alphaWhenDisabled_ = 0.5;
  bool useHandCursor_ = true;
};

}  // namespace zandle::display
