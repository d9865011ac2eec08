/*
 * Subscribes the view to its own touch events through a weak self, so the subscription does not
 * keep the view alive.
 */
#include "core/game/BaseTouchableGameObjectView.h"

namespace zandle::core::game {

void BaseTouchableGameObjectView::onCreated() {
  touchListener_ = platform::ScopedListener(
      shared_from_this(), display::TouchEvent::TOUCH,
      platform::makeOwnedListener(platform::weakSelf(*this),
                                  [](BaseTouchableGameObjectView& self, platform::Event& event) {
                                    // An event that is not a TouchEvent is ignored.
                                    if (auto* touch = dynamic_cast<display::TouchEvent*>(&event)) self.onTouch(*touch);
                                  }));
}

}  // namespace zandle::core::game
