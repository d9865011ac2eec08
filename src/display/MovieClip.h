#pragma once

#include <vector>

#include "display/IAnimatable.h"
#include "display/Image.h"

namespace zandle::display {

// A frame clip: an image that steps through frames at a rate while it is playing and on the
// animation clock. It loops, and sends "complete" each time it has shown its last frame.
class MovieClip : public Image, public IAnimatable {
 public:
  // The frames are copied: the list handed in is shared by other callers and stays as it is.
  MovieClip(const std::vector<TexturePtr>& frames, double fps = 12);

  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }

  std::size_t numFrames() const { return frames_.size(); }
  std::size_t currentFrame() const { return current_; }
  // Shows that frame and starts its time afresh.
  void setCurrentFrame(std::size_t frame);
  double fps() const { return fps_; }

  void advanceTime(double seconds) override;
  void dispose() override;

 private:
  std::vector<TexturePtr> frames_;
  double fps_;
  double frameTime_ = 0;  // time spent on the current frame
  std::size_t current_ = 0;
  bool playing_ = true;
  bool loop_ = true;
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

}  // namespace zandle::display
