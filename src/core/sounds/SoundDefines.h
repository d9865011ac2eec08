#pragma once

namespace zandle::core::sounds {

// The constants of the sound system.
class SoundDefines {
 public:
  static constexpr int TYPE_ALL = -1;
  static constexpr int TYPE_SFX = 0;
  static constexpr int TYPE_MUSIC = 1;
  static constexpr int TYPE_VOICEOVER = 2;
  static constexpr int TYPE_NUM = 3;
  static constexpr int DEFAULT_LOOPS = -2;
  static constexpr int INFINITE_LOOPS = -1;
  static constexpr int RANDOM_POSITION = -1;
  // Declared and read nowhere; the per-sound limit defaults to 35.
  static constexpr int MAX_PLAYBACKS = 32;
};

}  // namespace zandle::core::sounds
