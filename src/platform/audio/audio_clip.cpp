/*
 * Measures decoded mixer samples and makes copies of them at other pitches. ChunkAt rounds the
 * pitch to hundredths, looks for a copy under that key and otherwise has Resampled build one,
 * which the clip keeps until it is destroyed. Sizes in bytes become frames and seconds through the
 * format the mixer reports, so the samples must be in that same format.
 */
#include "platform/audio/audio_clip.h"

#include "platform/audio/mixer_library.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace platform {

namespace {
Mix_Chunk* AsChunk(void* chunk) { return static_cast<Mix_Chunk*>(chunk); }


// Frame layout of the mixer: signed 16-bit samples, `channels` per frame.
int MixerChannels() {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // QuerySpec answers 0 when no device is open; stereo is then assumed.
    return MixerLibrary::Loaded().QuerySpec(&frequency, &format, &channels) ? channels : 2;
}

int MixerFrequency() {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    return MixerLibrary::Loaded().QuerySpec(&frequency, &format, &channels) ? frequency : 44100;
}

// A copy of `source` played `pitch` times faster (linear interpolation between frames).
Mix_Chunk* Resampled(const Mix_Chunk& source, float pitch) {
    const int channels = MixerChannels();
    const auto* in = reinterpret_cast<const int16_t*>(source.abuf);
    const size_t inFrames = source.alen / (sizeof(int16_t) * static_cast<size_t>(channels));
    const size_t outFrames = static_cast<size_t>(std::floor(static_cast<double>(inFrames) / pitch));
    // Interpolation reads a frame and its right neighbour, so at least two are needed.
    if (inFrames < 2 || outFrames == 0) return nullptr;
    const size_t bytes = outFrames * static_cast<size_t>(channels) * sizeof(int16_t);
    // Must come from SDL's allocator, because Mix_FreeChunk releases the samples with SDL_free.
    auto* out = static_cast<int16_t*>(SDL_malloc(bytes));
    if (!out) return nullptr;
    for (size_t frame = 0; frame < outFrames; ++frame) {
        const double at = static_cast<double>(frame) * pitch;
        // Keeps left + 1 inside the source. For 1000 frames at pitch 0.5, output frame 1999 falls
        // at 999.5: left is held at 998 and blend at 1.0, which repeats the last source frame.
        const size_t left = std::min(static_cast<size_t>(at), inFrames - 2);
        const double blend = std::min(at - static_cast<double>(left), 1.0);
        for (int c = 0; c < channels; ++c) {
            const double a = in[left * channels + c];
            const double b = in[(left + 1) * channels + c];
            out[frame * channels + c] = static_cast<int16_t>(std::lround(a + (b - a) * blend));
        }
    }
    Mix_Chunk* chunk = MixerLibrary::Loaded().QuickLoad_RAW(reinterpret_cast<Uint8*>(out), static_cast<Uint32>(bytes));
    if (!chunk) {
        SDL_free(out);
        return nullptr;
    }
    chunk->allocated = 1;  // Mix_FreeChunk frees the samples too
    return chunk;
}
}  // namespace

AudioClip::AudioClip(std::string name, void* chunk) : _name(std::move(name)), _chunk(chunk) {}

// Must run while the mixer is open. A clip without samples has no copies either, so it never
// touches the mixer table.
AudioClip::~AudioClip() {
    for (auto& [pitch, chunk] : _pitched) MixerLibrary::Loaded().FreeChunk(AsChunk(chunk));
    if (_chunk) MixerLibrary::Loaded().FreeChunk(AsChunk(_chunk));
}

float AudioClip::length() const {
    if (!_chunk) return 0.0f;
    // In 16-bit stereo at 44100 Hz, 176400 bytes are 44100 frames, or one second.
    const double frames =
        static_cast<double>(AsChunk(_chunk)->alen) / (sizeof(int16_t) * static_cast<double>(MixerChannels()));
    return static_cast<float>(frames / MixerFrequency());
}

void* AudioClip::ChunkAt(float pitch) const {
    if (!_chunk) return nullptr;
    // A pitch of 1.256 gives key 126 and is resampled at 1.26; 1.004 gives 100 and uses the
    // original samples.
    const int hundredths = static_cast<int>(std::lround(pitch * 100.0f));
    if (hundredths == 100 || hundredths <= 0) return _chunk;
    if (auto found = _pitched.find(hundredths); found != _pitched.end()) return found->second;
    Mix_Chunk* made = Resampled(*AsChunk(_chunk), static_cast<float>(hundredths) / 100.0f);
    // Falls back to the original pitch. The failure is not stored, so the next call tries again.
    if (!made) return _chunk;
    _pitched.emplace(hundredths, made);
    return made;
}

}  // namespace platform
