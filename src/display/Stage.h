#pragma once

#include "display/Sprite.h"

namespace zandle::display {

// The top of the framework's tree. Its space is stage pixels; touches that hit nothing else hit it,
// and it sends the key events.
class Stage : public Sprite {
 public:
  int stageWidth() const { return stageWidth_; }
  int stageHeight() const { return stageHeight_; }
  void setStageSize(int width, int height) {
    stageWidth_ = width;
    stageHeight_ = height;
  }

  std::shared_ptr<DisplayObject> hitTest(const Point& local) override;

 private:
  int stageWidth_ = 0, stageHeight_ = 0;
};

}  // namespace zandle::display
