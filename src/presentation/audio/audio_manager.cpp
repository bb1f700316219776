/*
 * Plays clips by name through one source per channel, plus a looping source that is muted and
 * unmuted rather than restarted. Initialize must run before the play calls, because they look
 * names up in the dictionaries it fills. The sound switch makes play requests return early, and
 * advertisements borrow that same switch, saving its value and putting it back afterwards.
 */
#include "presentation/audio/audio_manager.h"

#include "platform/routines/routine.h"
#include "platform/time/time.h"
#include "presentation/audio/audio_clip_helper.h"

namespace Game {

void AudioManager::Initialize() {
    if (_isInitialized) return;
    auto fill = [](ClipDictionary& dictionary, const std::vector<platform::AudioClipRef>& clips) {
        for (const platform::AudioClipRef& clip : clips) {
            // Empty references are skipped, and emplace keeps the first clip when two share a
            // name.
            if (clip) dictionary.emplace(clip->name(), clip);
        }
    };
    fill(SfxClipNameAudioDict, sFXClipList);
    fill(SoundTrackClipNameAudioDict, soundTrackClipList);
    fill(UIClipNameAudioDict, uiClipList);
    // A clip already set on the source is left alone, along with its loop setting.
    if (!soundTrackClipList.empty() && !soundTrackAudioSource.clip()) {
        soundTrackAudioSource.SetClip(soundTrackClipList.front());
        soundTrackAudioSource.SetLoop(true);
    }
    // Checked first because Lookup throws on a missing name; this clip is optional. The effect
    // dictionary must be filled by now.
    if (SfxClipNameAudioDict.count(AudioClipHelper::SfxContinuousClipSample) != 0) {
        AssignLoopingClipToSource(continuousAudioSourceSample, AudioClipHelper::SfxContinuousClipSample);
    }
    _isInitialized = true;
}

void AudioManager::OnDisable() {
    _adHooks.clear();
    // Cleared by hand because the stopped routine never reaches its own reset; left true, it would
    // keep PlayContinuousSound from starting a new one.
    _countinuousCoroutinePlaying = false;  // owned routines stop here
}

void AudioManager::JoinAdHooks(platform::Event<>& interOpened, platform::Event<>& interClosed,
                               platform::Event<>& rewardedOpened, platform::Event<>& rewardedClosed) {
    _adHooks.push_back(interOpened.SubscribeScoped([this] { OnAdStart(); }));
    _adHooks.push_back(rewardedOpened.SubscribeScoped([this] { OnAdStart(); }));
    _adHooks.push_back(interClosed.SubscribeScoped([this] { OnAdEnd(); }));
    _adHooks.push_back(rewardedClosed.SubscribeScoped([this] { OnAdEnd(); }));
}

const platform::AudioClipRef& AudioManager::Lookup(const ClipDictionary& dictionary, std::string_view name) {
    auto found = dictionary.find(std::string(name));
    if (found == dictionary.end()) throw MissingAudioClipError();
    return found->second;
}

void AudioManager::PlaySfxAudio(std::string_view name) {
    if (_disableAudio) return;
    // Raised before the lookup, so listeners hear of a request even when its name is missing and
    // the lookup throws.
    OnSfxAudioClipStarted.Raise();
    const platform::AudioClipRef& clip = Lookup(SfxClipNameAudioDict, name);
    // The pitched variant shares this source, so its last pitch has to be undone here.
    sfxAudioSource.SetPitch(1.0f);
    sfxAudioSource.PlayOneShot(clip);
}

void AudioManager::PlaySfxAudioWithPitch(std::string_view name) {
    if (_disableAudio) return;
    OnSfxAudioClipStarted.Raise();
    const platform::AudioClipRef& clip = Lookup(SfxClipNameAudioDict, name);
    if (_pitchKey.empty()) _pitchKey = name;
    // With two names, A, A, B, A play at 1.00, 1.05, 1.00 and 1.00. A PlaySfxAudio call in between
    // touches neither key nor value, so it does not break a climb.
    if (_pitchKey != name) _pitchValue = 1.0f;
    _pitchKey = name;
    sfxAudioSource.SetPitch(_pitchValue);
    sfxAudioSource.PlayOneShot(clip);
    // Raised after playing, so the first play of a climb keeps the plain pitch.
    _pitchValue += kPitchStep;
}

void AudioManager::FireOnAfterLevelLoad() {
    _pitchValue = 1.0f;
    _pitchKey.clear();
}

void AudioManager::PlaySoundTrackAudio(std::string_view name) {
    if (_disableAudio) return;
    OnSoundTrackAudioClipStarted.Raise();
    soundTrackAudioSource.SetClip(Lookup(SoundTrackClipNameAudioDict, name));
    soundTrackAudioSource.Play();
}

void AudioManager::StopSoundTrackAudio() {
    soundTrackAudioSource.Stop();
}

void AudioManager::PlayUIAudio(std::string_view name) {
    if (_disableAudio) return;
    OnUIAudioClipStarted.Raise();
    uiAudioSource.PlayOneShot(Lookup(UIClipNameAudioDict, name));
}

void AudioManager::PlayContinuousSound() {
    if (_disableAudio) return;
    if (!continuousAudioSourceSample.isPlaying()) continuousAudioSourceSample.Play();
    // Each call restarts the countdown: calls at 0 s and 0.1 s bring silence at about 0.3 s.
    _countinuousTimer = 0.0f;
    continuousAudioSourceSample.SetMute(false);
    // The flag allows one countdown routine at a time; further calls just reset the timer that
    // routine is reading.
    if (!_countinuousCoroutinePlaying && isActiveAndEnabled()) {
        _countinuousCoroutinePlaying = true;
        StartRoutine(ContinuousStopRoutine());
    }
}

platform::Routine AudioManager::ContinuousStopRoutine() {
    while (_countinuousTimer < kContinuousHold) {
        co_await platform::EndOfFrame{};
        _countinuousTimer += platform::Time::deltaTime();
    }
    StopContinuousSound();
    _countinuousCoroutinePlaying = false;
}

void AudioManager::StopContinuousSound() {
    continuousAudioSourceSample.SetMute(true);
}

void AudioManager::AssignLoopingClipToSource(platform::AudioSource& source, std::string_view key) {
    source.SetClip(Lookup(SfxClipNameAudioDict, key));
    // Muted so that the loop stays silent until PlayContinuousSound unmutes it.
    source.SetMute(true);
    source.SetLoop(true);
}

void AudioManager::SetDisableAudio(bool disabled) {
    _disableAudio = disabled;
    if (disabled) {
        sfxAudioSource.Stop();
        uiAudioSource.Stop();
        continuousAudioSourceSample.SetMute(true);
        continuousAudioSourceSample.Stop();
    } else {
        continuousAudioSourceSample.SetMute(true);
        continuousAudioSourceSample.SetLoop(true);
    }
}

void AudioManager::SetDisableMusic(bool disabled) {
    _disableMusic = disabled;
    if (disabled) {
        // Only the music source is touched; the sound switch is separate. Switching music back on
        // leaves a track that is already playing alone.
        soundTrackAudioSource.Stop();
    } else if (!soundTrackAudioSource.isPlaying()) {
        soundTrackAudioSource.Play();
    }
}

void AudioManager::OnAdStart() {
    // Saved before the switch is forced on, so a player who had sound off still has it off after
    // the advertisement.
    _lastStatus = _disableAudio;
    SetDisableAudio(true);
    soundTrackAudioSource.SetMute(true);  // the music waits under the advertisement
}

void AudioManager::OnAdEnd() {
    SetDisableAudio(_lastStatus);
    soundTrackAudioSource.SetMute(false);
}

}  // namespace Game
