#pragma once
// MixerLibrary: the SDL2_mixer functions the audio layer calls, reached through one table.
// On the desktop the library is loaded when the audio output first opens, once SDL's audio
// has started with a driver that makes sound (a screenshot, a headless run, a run whose audio
// cannot start or that has only the dummy driver never loads it, nor the codec libraries it
// pulls in); in the browser the table holds the statically linked functions.
//
// Main thread only, like the rest of the audio layer.

#include <string>

#include <SDL_mixer.h>

namespace platform {

struct MixerLibrary {
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_ReserveChannels) ReserveChannels = nullptr;
    decltype(&Mix_LoadWAV) LoadWAV = nullptr;
    decltype(&Mix_QuickLoad_RAW) QuickLoad_RAW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_GetChunk) GetChunk = nullptr;

    // Loads the library once per process and binds every function: the table, or null with
    // the reason in `error` (then the game plays without sound).
    static const MixerLibrary* Load(std::string& error);
    // The table Load answered. Only for code that holds a chunk, a channel or the open
    // output: each of those came through a loaded table.
    static const MixerLibrary& Loaded();
};

}  // namespace platform
