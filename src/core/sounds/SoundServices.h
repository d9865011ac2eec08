#pragma once

#include <memory>

#include "display/Tweener.h"
#include "platform/Random.h"
#include "platform/audio/Mixer.h"

namespace zandle::core::sounds {

// What clips and channels play with: the tweening library for fades and scheduled calls (it must
// outlive the sounds), the random source and the mixer.
struct SoundServices {
  display::Tweener* tweener = nullptr;
  std::shared_ptr<display::Tweener> ownedTweener;  // keeps `tweener` alive when it is not the scene's
  std::shared_ptr<platform::Random> random;
  std::shared_ptr<platform::audio::Mixer> mixer;
};

using SoundServicesPtr = std::shared_ptr<const SoundServices>;

}  // namespace zandle::core::sounds
