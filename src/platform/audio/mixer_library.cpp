/*
 * Fills the table of mixer functions, from the linked symbols in the browser and from the shared
 * library elsewhere. Load passes Fill to the one shared table, and Loaded reads that same table
 * back, so Load has to succeed before other audio code calls through it.
 */
#include "platform/audio/mixer_library.h"

#include "platform/core/shared_library.h"

namespace platform {
namespace {

// The library's name as the system's dynamic linker knows it (SDL2_mixer 2.x).
[[maybe_unused]] constexpr const char* kMixerSoname = "libSDL2_mixer-2.0.so.0";

// A function added to MixerLibrary must be added to both branches here, or its pointer stays null
// on one platform.
bool Fill(MixerLibrary& mixer, [[maybe_unused]] std::string& error) {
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
    return true;
#else
    const SharedLibrary library = SharedLibrary::Open(kMixerSoname, error);
    // The chain stops at the first failure, so later binds do not run and cannot overwrite
    // `error`. One missing function makes the whole fill fail, which spares callers from testing
    // single pointers.
    return library.open() && library.Bind("Mix_OpenAudio", mixer.OpenAudio, error) &&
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
#endif
}

OnceLoadedTable<MixerLibrary>& Table() {
    // Built on first use, so it does not depend on the order in which other static objects are
    // initialised.
    static OnceLoadedTable<MixerLibrary> table;
    return table;
}

}  // namespace

const MixerLibrary* MixerLibrary::Load(std::string& error) { return Table().Load(Fill, error); }

const MixerLibrary& MixerLibrary::Loaded() { return Table().Loaded(); }

}  // namespace platform
