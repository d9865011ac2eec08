/*
 * Lets a tween read and write a mixer channel's volume by property name. Any other name reads as
 * no value and is ignored on writing.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "display/ITweenable.h"
#include "platform/audio/MixerChannel.h"

namespace zandle::core::sounds {

// A runtime channel's "volume", for the tweening library.
class ChannelVolumeTarget : public display::ITweenable {
 public:
  // The channel must not be null, since both accessors dereference it unchecked; shared ownership
  // keeps it alive during a tween.
  explicit ChannelVolumeTarget(std::shared_ptr<platform::audio::MixerChannel> channel) : channel_(std::move(channel)) {}

  std::optional<double> tweenValue(std::string_view name) const override {
    if (name != "volume") return std::nullopt;
    return channel_->volume();
  }
  void setTweenValue(std::string_view name, double value) override {
    if (name == "volume") channel_->setVolume(value);
  }

 private:
  std::shared_ptr<platform::audio::MixerChannel> channel_;
};

}  // namespace zandle::core::sounds
