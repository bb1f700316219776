#pragma once
// The game's sounds: every clip of AudioClipHelper in the audio manager's three lists, and
// the authored volumes of its sources. The clips are the files under assets/sounds/, made by
// tools/make-sounds.sh.

namespace Game {
class AudioManager;
}

namespace Game::Content {

// Fills the lists before the manager's first lookup (which builds its dictionaries).
void FillGameSounds(AudioManager& audio);

}  // namespace Game::Content
