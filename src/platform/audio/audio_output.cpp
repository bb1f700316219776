/*
 * Opens and closes the sound device, hands out the mixer's reserved channels and loads clips.
 * TryOpen starts SDL audio, loads the mixer, opens the device and then publishes the output
 * through the static `_current`; the destructor undoes this in reverse. LoadAudioClip consults
 * that pointer, so clips loaded before the output opens stay without samples.
 */
#include "platform/audio/audio_output.h"

#include <SDL.h>

#include <set>
#include <system_error>

#include "platform/audio/mixer_library.h"
#include "platform/core/log.h"
#include "platform/storage/asset_folder.h"

namespace platform {

AudioOutput::OpenResult AudioOutput::TryOpen() {
    OpenResult result;
    if (_current) {
        result.error = "the audio output is already open";
        return result;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        result.error = std::string("no audio device: ") + SDL_GetError();
        return result;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    // SDL answers null when no driver is active, and a std::string cannot be built from null.
    const std::string driverName = driver ? driver : "";
    if (driverName == "dummy") {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        result.error = "the dummy audio driver makes no sound";
        return result;
    }
    // The mixer (and the codec libraries it pulls in) is loaded only once a driver that makes
    // sound has started.
    std::string libraryError;
    const MixerLibrary* mixer = MixerLibrary::Load(libraryError);
    if (!mixer) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        result.error = "no sound mixer: " + libraryError;
        return result;
    }
    if (mixer->OpenAudio(kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        // The error text is taken before SDL audio is shut down, which could replace it.
        result.error = std::string("no audio device (") + driverName + "): " + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return result;
    }
    mixer->AllocateChannels(kReservedChannels + kOneShotChannels);
    // Keeps channels 0 to 7 out of the mixer's own search for a free channel, so a one-shot cannot
    // land on a source's dedicated voice.
    mixer->ReserveChannels(kReservedChannels);
    result.output.reset(new AudioOutput());
    result.output->_driver = driverName;
    _current = result.output.get();
    return result;
}

AudioOutput::~AudioOutput() {
    // An output exists only after TryOpen loaded the table, so Loaded is valid here.
    const MixerLibrary& mixer = MixerLibrary::Loaded();
    mixer.HaltChannel(-1);
    mixer.CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (_current == this) _current = nullptr;
}

// Takes the lowest clear bit: with channels 0 and 2 in use (binary 101) it returns 1 and the mask
// becomes 111.
int AudioOutput::ReserveChannel() {
    for (int channel = 0; channel < kReservedChannels; ++channel) {
        if (_channelsInUse & (1u << channel)) continue;
        _channelsInUse |= 1u << channel;
        return channel;
    }
    return -1;
}

void AudioOutput::ReleaseChannel(int channel) {
    // Ignores the -1 of a failed reservation, and keeps one-shot channels from being halted
    // through here.
    if (channel < 0 || channel >= kReservedChannels) return;
    MixerLibrary::Loaded().HaltChannel(channel);
    // The channel is silenced first, so its next owner does not inherit a running sound.
    _channelsInUse &= ~(1u << channel);
}

AudioClipRef LoadAudioClip(std::string_view name) {
    const std::string clipName(name);
    if (!AudioOutput::Current()) return std::make_shared<AudioClip>(clipName, nullptr);
    std::filesystem::path file;
    // The order decides: when both files exist, the .ogg is used.
    for (const char* extension : {".ogg", ".wav"}) {
        const auto candidate = AssetFolder::PathOf("sounds/" + clipName + extension);
        std::error_code error;
        // The error_code overload reports a failed lookup as false instead of throwing.
        if (std::filesystem::is_regular_file(candidate, error)) {
            file = candidate;
            break;
        }
    }
    // Despite its name, Mix_LoadWAV also decodes Ogg files. Each call loads afresh; sharing a clip
    // is up to the caller.
    Mix_Chunk* chunk = file.empty() ? nullptr : MixerLibrary::Loaded().LoadWAV(file.string().c_str());
    if (!chunk) {
        static std::set<std::string> reported;
        // insert reports whether the name is new, which limits the warning to one per name.
        if (reported.insert(clipName).second) {
            log::Warning("sound " + clipName + " is silent: " +
                         (file.empty() ? std::string("no sounds/") + clipName + ".ogg or .wav in the assets"
                                       : file.string() + ": " + SDL_GetError()));
        }
    }
    return std::make_shared<AudioClip>(clipName, chunk);
}

}  // namespace platform
