#pragma once

#include "display/Image.h"
#include "display/Sprite.h"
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
  const TexturePtr& downState() const { return downState_; }

 private:
  void onTouch(platform::Event& event);
  void setDown(bool down);

  TexturePtr upState_, downState_;
  std::shared_ptr<Image> background_;
  platform::Listener touchListener_;
  bool down_ = false;
};

}  // namespace zandle::display
