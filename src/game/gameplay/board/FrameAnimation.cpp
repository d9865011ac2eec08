#include "game/gameplay/board/FrameAnimation.h"

namespace zandle::game {

FrameAnimation::FrameAnimation(std::string objectInfo, int dx, int dy, const std::vector<display::TexturePtr>& frames,
                               double fps)
    : MovieClip(frames, fps), objectInfo_(std::move(objectInfo)), dx_(dx), dy_(dy) {
  setTouchable(false);
  stop();
}

// Stopped on its first frame until its owner plays it.
void FrameAnimation::onGetFromPool() {
  stop();
  setCurrentFrame(0);
  data_.reset();
}

void FrameAnimation::onReturnToPool() {
  removeFromParent();
  stop();
  setCurrentFrame(0);
  data_.reset();
}

}  // namespace zandle::game
