#pragma once

namespace zandle::core::sounds {
class ISoundManager;
}

namespace zandle::game {

// Applies the stored sound setting: muted pauses every sound and sets type 0 to volume 0; unmuted
// resumes them and sets type 0 to volume 1. Every sound of the game, the music included, is of type 0.
void applySoundMute(core::sounds::ISoundManager& soundManager, bool muted);

}  // namespace zandle::game
