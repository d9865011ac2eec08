#pragma once

#include <memory>

#include "display/Tweener.h"
#include "platform/Random.h"
#include "platform/audio/Mixer.h"

namespace zandle::core::sounds {

// What clips and channels play with: the tweening library for fades and scheduled calls, the random
// source and the mixer.
struct SoundServices {
  display::Tweener* tweener = nullptr;
  std::shared_ptr<display::Tweener> ownedTweener;  // keeps `tweener` alive when it is not the scene's
  // What keeps `tweener` alive when something else owns it (the display scene), held weakly: a channel
  // still playing when the scene goes at shutdown then schedules on `ownedTweener`, which nothing
  // advances, instead of a freed tweener.
  std::weak_ptr<const void> tweenerOwner;
  bool tweenerOwned = false;
  std::shared_ptr<platform::Random> random;
  std::shared_ptr<platform::audio::Mixer> mixer;

  void useTweenerOf(std::weak_ptr<const void> owner, display::Tweener& borrowed) {
    tweener = &borrowed;
    tweenerOwner = std::move(owner);
    tweenerOwned = true;
    if (!ownedTweener) ownedTweener = std::make_shared<display::Tweener>();
  }
  display::Tweener* activeTweener() const {
    if (tweenerOwned && tweenerOwner.expired()) return ownedTweener.get();
    return tweener;
  }
};

using SoundServicesPtr = std::shared_ptr<const SoundServices>;

}  // namespace zandle::core::sounds
