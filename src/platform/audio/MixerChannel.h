#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace zandle::platform::audio {

class Mixer;

// One playing pass on the mixer, used on the main thread. Volume and pan changes take effect from the
// next mixed block; the position counts the frames actually mixed. The end of the pass is reported
// once, on the main thread; after `stop` nothing is reported.
class MixerChannel {
 public:
  MixerChannel(std::weak_ptr<Mixer> mixer, std::size_t slot, std::uint64_t id, double volume, double pan, int rate);

  void setVolume(double volume);
  double volume() const { return volume_; }
  void setPan(double pan);
  double pan() const { return pan_; }
  double positionMs() const;
  void stop();
  bool playing() const { return !finished_; }
  void setOnEnd(std::function<void()> onEnd) { onEnd_ = std::move(onEnd); }

 private:
  friend class Mixer;
  void ended(std::int64_t cursor);

  std::weak_ptr<Mixer> mixer_;
  std::size_t slot_;
  std::uint64_t id_;
  double volume_;
  double pan_;
  int rate_;
  bool finished_ = false;
  std::int64_t finalCursor_ = 0;
  std::function<void()> onEnd_;
};

}  // namespace zandle::platform::audio
