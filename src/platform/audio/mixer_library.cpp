#include "platform/audio/mixer_library.h"

#include <cassert>
#include <optional>

#ifndef __EMSCRIPTEN__
#include "platform/core/shared_library.h"
#endif

namespace platform {
namespace {

// The library's name as the system's dynamic linker knows it (SDL2_mixer 2.x).
[[maybe_unused]] constexpr const char* kMixerSoname = "libSDL2_mixer-2.0.so.0";

struct LoadOutcome {
    std::optional<MixerLibrary> table;
    std::string error;
};

LoadOutcome LoadOnce() {
    LoadOutcome loaded;
    MixerLibrary mixer;
#ifdef __EMSCRIPTEN__
    mixer.OpenAudio = &Mix_OpenAudio;
    mixer.CloseAudio = &Mix_CloseAudio;
    mixer.QuerySpec = &Mix_QuerySpec;
    mixer.AllocateChannels = &Mix_AllocateChannels;
    mixer.ReserveChannels = &Mix_ReserveChannels;
    mixer.LoadWAV = &Mix_LoadWAV;
    mixer.QuickLoad_RAW = &Mix_QuickLoad_RAW;
    mixer.FreeChunk = &Mix_FreeChunk;
    mixer.PlayChannel = &Mix_PlayChannel;
    mixer.HaltChannel = &Mix_HaltChannel;
    mixer.Volume = &Mix_Volume;
    mixer.Playing = &Mix_Playing;
    mixer.GetChunk = &Mix_GetChunk;
#else
    const SharedLibrary library = SharedLibrary::Open(kMixerSoname, loaded.error);
    std::string& error = loaded.error;
    const bool bound = library.open() && library.Bind("Mix_OpenAudio", mixer.OpenAudio, error) &&
                       library.Bind("Mix_CloseAudio", mixer.CloseAudio, error) &&
                       library.Bind("Mix_QuerySpec", mixer.QuerySpec, error) &&
                       library.Bind("Mix_AllocateChannels", mixer.AllocateChannels, error) &&
                       library.Bind("Mix_ReserveChannels", mixer.ReserveChannels, error) &&
                       library.Bind("Mix_LoadWAV", mixer.LoadWAV, error) &&
                       library.Bind("Mix_QuickLoad_RAW", mixer.QuickLoad_RAW, error) &&
                       library.Bind("Mix_FreeChunk", mixer.FreeChunk, error) &&
                       library.Bind("Mix_PlayChannel", mixer.PlayChannel, error) &&
                       library.Bind("Mix_HaltChannel", mixer.HaltChannel, error) &&
                       library.Bind("Mix_Volume", mixer.Volume, error) &&
                       library.Bind("Mix_Playing", mixer.Playing, error) &&
                       library.Bind("Mix_GetChunk", mixer.GetChunk, error);
    if (!bound) return loaded;
#endif
    loaded.table = mixer;
    return loaded;
}

const MixerLibrary* loadedTable = nullptr;  // set by the first successful Load

}  // namespace

const MixerLibrary* MixerLibrary::Load(std::string& error) {
    static const LoadOutcome loaded = LoadOnce();
    if (!loaded.table) {
        error = loaded.error;
        return nullptr;
    }
    loadedTable = &*loaded.table;
    return loadedTable;
}

const MixerLibrary& MixerLibrary::Loaded() {
    assert(loadedTable && "the sound mixer is used before it was loaded");
    return *loadedTable;
}

}  // namespace platform
