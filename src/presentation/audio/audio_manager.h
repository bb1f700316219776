#pragma once
// AudioManager: the game's sounds on three channels (effects, music, interface) plus one
// looping "continuous" source, with the sound and music switches of the settings panel.
//
// Clips come in three authored lists and are played by name; a name missing from its list
// fails with "Given audio clip name doesn't exist in Audio Manager" (an authoring error:
// PlayFx filters blank names). The music source loops the first soundtrack clip; the
// continuous source loops "SFX_ContinuousClipSample" when the effect list has it.
//
// Initialized once by the game manager's start-up (first lookup). Without an open audio
// output every source stays silent but keeps its state, so the switches and events behave
// the same headless.

#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "shell/locator/initializable.h"

namespace Game {

class AudioManager : public platform::Component, public TavloCore::IInitializable {
public:
    static constexpr float kPitchStep = 0.05f;
    // The continuous sound falls silent this long after its last request (seconds).
    static constexpr float kContinuousHold = 0.2f;

    // Authored.
    std::vector<platform::AudioClipRef> sFXClipList;
    std::vector<platform::AudioClipRef> soundTrackClipList;
    std::vector<platform::AudioClipRef> uiClipList;
    platform::AudioSource sfxAudioSource;
    platform::AudioSource soundTrackAudioSource;
    platform::AudioSource uiAudioSource;
    platform::AudioSource continuousAudioSourceSample;

    // Fills the name dictionaries from the lists; readies the music and continuous loops.
    void Initialize() override;
    // Lets go of the advertisement hooks.
    void OnDisable() override;

    // Mutes while a full-screen advertisement shows: OnAdStart on each opened hook,
    // OnAdEnd on each closed one (kept until this component is disabled).
    void JoinAdHooks(platform::Event<>& interOpened, platform::Event<>& interClosed,
                     platform::Event<>& rewardedOpened, platform::Event<>& rewardedClosed);

    void PlaySfxAudio(std::string_view name);
    // Repeating one clip climbs in pitch (1.00, 1.05, 1.10, ...) until another clip is
    // played this way or a level loads.
    void PlaySfxAudioWithPitch(std::string_view name);
    // After every level load but the first: the pitch climb starts again.
    void FireOnAfterLevelLoad();
    void PlaySoundTrackAudio(std::string_view name);
    void StopSoundTrackAudio();
    void PlayUIAudio(std::string_view name);
    // Keeps the continuous sound playing; it falls silent kContinuousHold seconds after the
    // last call.
    void PlayContinuousSound();
    void StopContinuousSound();
    // Gives `source` the effect clip `key`, muted and looping.
    void AssignLoopingClipToSource(platform::AudioSource& source, std::string_view key);

    // Sound switch: true stops the effect and interface sources and mutes and stops the
    // continuous one; false readies the continuous loop again (muted; nothing restarts).
    bool DisableAudio() const { return _disableAudio; }
    void SetDisableAudio(bool disabled);
    // Music switch: true stops the music, false plays it.
    bool DisableMusic() const { return _disableMusic; }
    void SetDisableMusic(bool disabled);

    // Full-screen advertisement: the sound switch is remembered and sound is off (the music
    // muted) until OnAdEnd restores it.
    void OnAdStart();
    void OnAdEnd();

    float pitchValue() const { return _pitchValue; }
    const std::string& pitchKey() const { return _pitchKey; }
    bool isInitialized() const { return _isInitialized; }

    platform::Event<> OnSfxAudioClipStarted;
    platform::Event<> OnSoundTrackAudioClipStarted;
    platform::Event<> OnUIAudioClipStarted;

private:
    using ClipDictionary = std::unordered_map<std::string, platform::AudioClipRef>;
    static const platform::AudioClipRef& Lookup(const ClipDictionary& dictionary, std::string_view name);
    platform::Routine ContinuousStopRoutine();

    ClipDictionary SfxClipNameAudioDict;
    ClipDictionary SoundTrackClipNameAudioDict;
    ClipDictionary UIClipNameAudioDict;
    bool _disableAudio = false;
    bool _disableMusic = false;
    bool _isInitialized = false;
    bool _lastStatus = false;
    std::string _pitchKey;
    float _pitchValue = 1.0f;
    float _countinuousTimer = 0.0f;
    bool _countinuousCoroutinePlaying = false;
    std::vector<platform::ScopedSubscription> _adHooks;
};

// The stated failure of a clip name no list holds.
class MissingAudioClipError : public std::runtime_error {
public:
    MissingAudioClipError() : std::runtime_error("Given audio clip name doesn't exist in Audio Manager") {}
};

}  // namespace Game
