#include "display/MovieClip.h"

#include <stdexcept>

#include "platform/Event.h"

namespace zandle::display {
namespace {

TexturePtr firstFrame(const std::vector<TexturePtr>& frames) {
  if (frames.empty() || !frames.front()) throw std::invalid_argument("A clip needs at least one frame");
  return frames.front();
}

}  // namespace

MovieClip::MovieClip(const std::vector<TexturePtr>& frames, double fps)
    : Image(firstFrame(frames)), frames_(frames), fps_(fps > 0 ? fps : 12) {
  for (const auto& frame : frames_) {
    if (!frame) throw std::invalid_argument("A clip frame is missing");
  }
}

void MovieClip::setCurrentFrame(std::size_t frame) {
  current_ = frame < frames_.size() ? frame : frames_.size() - 1;
  frameTime_ = 0;
  setTexture(frames_[current_]);
}

void MovieClip::advanceTime(double seconds) {
  if (!playing_ || seconds <= 0 || isDisposed()) return;
  const auto hold = weak_from_this().lock();  // a "complete" handler may drop the clip
  const double frameDuration = 1.0 / fps_;
  frameTime_ += seconds;
  // A little slack: time arrives in milliseconds, and 0.3 s must make three frames of 0.1 s.
  while (playing_ && frameTime_ + 1e-9 >= frameDuration) {
    frameTime_ -= frameDuration;
    if (current_ + 1 < frames_.size()) {
      ++current_;
      setTexture(frames_[current_]);
      continue;
    }
    // The last frame has been shown for its time: one pass is over.
    if (loop_) {
      current_ = 0;
      setTexture(frames_[0]);
    } else {
      playing_ = false;
      frameTime_ = 0;
    }
    platform::Event complete(platform::Event::COMPLETE);
    dispatchEvent(complete);
    if (isDisposed()) return;
  }
}

void MovieClip::dispose() {
  playing_ = false;
  Image::dispose();
}

}  // namespace zandle::display
