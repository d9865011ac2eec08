/*
 * Pauses or resumes the sounds first and then sets the volume of type 0, in the same order both
 * ways.
 */
#include "game/gameplay/controller/SoundMute.h"

#include "core/sounds/ISoundManager.h"

namespace zandle::game {

void applySoundMute(core::sounds::ISoundManager& soundManager, bool muted) {
  if (muted) {
    soundManager.pauseAllSounds();
    soundManager.setSoundTypeVolume(0, 0);
  } else {
    soundManager.resumeAllSounds();
    soundManager.setSoundTypeVolume(0, 1);
  }
}

}  // namespace zandle::game
