#pragma once
// AudioOutput: the sound device and its mixer (SDL2_mixer), opened once by the program for a
// windowed run. Headless runs never open one; without a device (or with the `dummy` driver)
// TryOpen says why and the game plays on silently: every AudioSource then keeps its state
// (clip, volume, playing loops) without making a sound.
//
// Mixing format: 44.1 kHz, signed 16-bit, stereo. Channels 0..kReservedChannels-1 belong to
// the sources that keep one voice (music, loops); one-shots take any other free channel.
//
// Main thread only. The output must outlive every clip and source that played on it (the
// program closes it after the runtime).

#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/audio_clip.h"

namespace platform {

class AudioOutput {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kReservedChannels = 8;
    static constexpr int kOneShotChannels = 24;

    struct OpenResult {
        std::unique_ptr<AudioOutput> output;  // null when there is no usable device
        std::string error;                    // why, when null
    };
    // Opens the device and makes it current. Fails (with the reason) without a device and
    // for the dummy driver, which makes no sound.
    static OpenResult TryOpen();
    // The open output, or null (headless, no device).
    static AudioOutput* Current() { return _current; }

    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    const std::string& driverName() const { return _driver; }

    // A dedicated channel (music, loops), or -1 when all are taken. Give it back with
    // ReleaseChannel.
    int ReserveChannel();
    void ReleaseChannel(int channel);

private:
    AudioOutput() = default;
    static inline AudioOutput* _current = nullptr;
    std::string _driver;
    unsigned _channelsInUse = 0;  // bit per reserved channel
};

// Clips by asset name, loaded from the asset folder's sounds/<name>.ogg (or .wav) when an
// output is open, else kept as names only. A clip whose file is missing or unreadable is
// reported once and stays silent.
AudioClipRef LoadAudioClip(std::string_view name);

}  // namespace platform
