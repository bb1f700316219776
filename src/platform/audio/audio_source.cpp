/*
 * Plays a source's own clip on one reserved channel and its one-shots on whichever channels the
 * mixer has free. The reserved channel is taken at the first Play that has samples and kept until
 * destruction, while one-shots are tracked by channel and chunk. Since the mixer reuses finished
 * channels, ForgetFinishedOneShots has to run before the tracked ones are adjusted or halted.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_output.h"
#include "platform/audio/mixer_library.h"

namespace platform {

AudioSource::~AudioSource() {
    Stop();
    if (_channel >= 0) {
        if (AudioOutput* output = AudioOutput::Current()) output->ReleaseChannel(_channel);
    }
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    ApplyVolume();
}

int AudioSource::MixVolume() const {
    // Scales to the mixer's range of 0 to 128: a volume of 0.5 gives 64.
    return _mute ? 0 : static_cast<int>(std::lround(_volume * MIX_MAX_VOLUME));
}

void AudioSource::ApplyVolume() {
    if (!AudioOutput::Current()) return;
    if (_channel >= 0) MixerLibrary::Loaded().Volume(_channel, MixVolume());
    // Without this, the loop below could change the volume of another source's sound.
    ForgetFinishedOneShots();
    for (const OneShot& shot : _oneShots) {
        MixerLibrary::Loaded().Volume(shot.channel, static_cast<int>(std::lround(MixVolume() * shot.volumeScale)));
    }
}

void AudioSource::Play() {
    if (!_clip) return;
    ++_playCount;
    AudioOutput* output = AudioOutput::Current();
    if (!output) {
        // Starting a clip that does not loop also ends an earlier silent loop.
        _silentLoopPlaying = _loop;
        return;
    }
    // Pitch is applied here by choosing the samples, so SetPitch affects the next start and not a
    // sound already running.
    auto* chunk = static_cast<Mix_Chunk*>(_clip->ChunkAt(_pitch));
    if (!chunk) return;
    if (_channel < 0) _channel = output->ReserveChannel();
    // All reserved channels are taken: this start stays silent, and the next Play asks again.
    if (_channel < 0) return;
    // Set before starting, because the channel may still carry its former owner's volume.
    MixerLibrary::Loaded().Volume(_channel, MixVolume());
    MixerLibrary::Loaded().PlayChannel(_channel, chunk, _loop ? -1 : 0);
}

void AudioSource::PlayOneShot(const AudioClipRef& clip, float volumeScale) {
    if (!clip) return;
    ++_playCount;
    if (!AudioOutput::Current()) return;
    auto* chunk = static_cast<Mix_Chunk*>(clip->ChunkAt(_pitch));
    if (!chunk) return;
    // Runs before the new start: if the mixer reused a finished channel for the same chunk, the
    // old entry would seem alive again and the channel would be listed twice.
    ForgetFinishedOneShots();
    const int channel = MixerLibrary::Loaded().PlayChannel(-1, chunk, 0);
    if (channel < 0) return;  // every one-shot channel busy: dropped
    const float scale = std::clamp(volumeScale, 0.0f, 1.0f);
    // The channel is known only once playing. At volume 0.5 and scale 0.25 it gets 64 * 0.25 = 16.
    MixerLibrary::Loaded().Volume(channel, static_cast<int>(std::lround(MixVolume() * scale)));
    _oneShots.push_back({channel, chunk, scale});
}

void AudioSource::Stop() {
    _silentLoopPlaying = false;
    if (!AudioOutput::Current()) {
        _oneShots.clear();
        return;
    }
    // Halts the voice but keeps the reservation for a later Play.
    if (_channel >= 0) MixerLibrary::Loaded().HaltChannel(_channel);
    ForgetFinishedOneShots();
    for (const OneShot& shot : _oneShots) MixerLibrary::Loaded().HaltChannel(shot.channel);
    _oneShots.clear();
}

bool AudioSource::isPlaying() const {
    if (!AudioOutput::Current()) return _silentLoopPlaying;
    return _channel >= 0 && MixerLibrary::Loaded().Playing(_channel) != 0;
}

void AudioSource::ForgetFinishedOneShots() {
    // A channel that finished may have been taken by another source's one-shot since.
    std::erase_if(_oneShots, [](const OneShot& shot) {
        // The chunk pointer is only compared, never read through.
        return MixerLibrary::Loaded().Playing(shot.channel) == 0 || MixerLibrary::Loaded().GetChunk(shot.channel) != shot.chunk;
    });
}

}  // namespace platform
