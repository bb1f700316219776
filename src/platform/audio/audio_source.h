#pragma once
// AudioSource: a voice of the mixer with its clip, volume, pitch, loop and mute, like the
// sources a scene's sound objects carry.
//
// Play() starts the source's clip from its start (looping when `loop`); PlayOneShot() plays
// a clip once beside whatever the source plays (one-shots overlap). Stop() silences both.
// Mute keeps the source playing at volume 0. Volume is 0..1.
//
// Without an open AudioOutput the source keeps its state and makes no sound: a looping clip
// counts as playing until stopped, a one-shot never does. Main thread only.

#include <vector>

#include "platform/audio/audio_clip.h"

namespace platform {

class AudioSource {
public:
    AudioSource() = default;
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    const AudioClipRef& clip() const { return _clip; }
    void SetClip(AudioClipRef clip) { _clip = std::move(clip); }
    float volume() const { return _volume; }
    void SetVolume(float volume);
    float pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch > 0.01f ? pitch : 0.01f; }
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool mute() const { return _mute; }
    void SetMute(bool mute);

    void Play();
    void PlayOneShot(const AudioClipRef& clip, float volumeScale = 1.0f);
    void Stop();
    // The source's own clip is sounding (or, silently, a loop was started and not stopped).
    bool isPlaying() const;

    // Clips started on this source since it was made (own clip and one-shots), for tests
    // and the run's diagnostics.
    int playCount() const { return _playCount; }

private:
    int MixVolume() const;
    void ApplyVolume();
    void ForgetFinishedOneShots();

    AudioClipRef _clip;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _mute = false;
    int _channel = -1;  // the reserved channel of Play(), once taken
    bool _silentLoopPlaying = false;
    struct OneShot {
        int channel;
        const void* chunk;
        float volumeScale;
    };
    std::vector<OneShot> _oneShots;
    int _playCount = 0;
};

}  // namespace platform
