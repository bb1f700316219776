/*
 * Loads the clips named in AudioClipHelper into the audio manager's lists and sets the volume of
 * its four sources. Clips are appended to what a list already holds, so a second call on the same
 * manager would double them.
 */
#include "content/audio/game_sounds.h"

#include "platform/audio/audio_output.h"
#include "presentation/audio/audio_clip_helper.h"
#include "presentation/audio/audio_manager.h"

namespace Game::Content {

namespace {
constexpr float kEffectVolume = 0.9f;
constexpr float kInterfaceVolume = 0.7f;
constexpr float kMusicVolume = 0.45f;
constexpr float kContinuousVolume = 0.5f;

// The array's length is deduced from the argument, so a name added to a table is loaded without a
// count to update here.
template <size_t N>
void Load(std::vector<platform::AudioClipRef>& list, const char* const (&names)[N]) {
    list.reserve(N);
    for (const char* name : names) list.push_back(platform::LoadAudioClip(name));
}
}  // namespace

void FillGameSounds(AudioManager& audio) {
    Load(audio.sFXClipList, AudioClipHelper::kEffectClips);
    Load(audio.soundTrackClipList, AudioClipHelper::kSoundTrackClips);
    Load(audio.uiClipList, AudioClipHelper::kInterfaceClips);
    audio.sfxAudioSource.SetVolume(kEffectVolume);
    audio.uiAudioSource.SetVolume(kInterfaceVolume);
    audio.soundTrackAudioSource.SetVolume(kMusicVolume);
    audio.continuousAudioSourceSample.SetVolume(kContinuousVolume);
}

}  // namespace Game::Content
