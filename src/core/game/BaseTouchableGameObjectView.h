#pragma once

#include <memory>
#include <utility>

#include "core/game/BaseGameObjectView.h"
#include "display/Sprite.h"
#include "display/TouchEvent.h"
#include "platform/ScopedListener.h"

namespace zandle::core::game {

// A game view that hears its own display "touch" events (bubbled up from its children included) in
// `onTouch`. Made through `create`, since the listener needs the view's shared pointer.
class BaseTouchableGameObjectView : public display::Sprite, public BaseGameObjectView {
 public:
  template <class T, class... Args>
  static std::shared_ptr<T> create(Args&&... args) {
    auto view = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<BaseTouchableGameObjectView&>(*view).onCreated();
    return view;
  }

  // Stops listening to touches.
  virtual void destroy() { touchListener_.reset(); }

 protected:
  // Runs once, right after construction, with the view held by a shared pointer. Subclasses that
  // build children through virtual hooks do it here, after calling the base.
  virtual void onCreated();
  virtual void onTouch(display::TouchEvent& /*event*/) {}

 private:
  platform::ScopedListener touchListener_;
};

}  // namespace zandle::core::game
