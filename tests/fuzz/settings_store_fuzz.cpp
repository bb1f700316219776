// Fuzz target: the settings store's file. Opening never crashes or throws; every entry it
// accepted survives a save and a reopen unchanged; a rejected file is kept aside, never lost.

#include <cstdint>

#include "fuzz_support.h"
#include "platform/storage/settings_store.h"

using fuzz_support::FuzzCheck;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz_support::FuzzScratchFolder scratch;
    const std::filesystem::path file = scratch.Fresh() / "settings.json";
    fuzz_support::WriteBytes(file, fuzz_support::AsText(data, size));
    platform::SettingsStore store(file);
    if (store.openOutcome() == platform::LoadOutcome::StartedNew) {
        FuzzCheck(std::filesystem::exists(file.string() + ".corrupt-1"), "a rejected file is kept aside");
    }
    // Keys the game uses, read as both kinds.
    for (const char* key : {"TavloPlayerMusicNew", "RaceLevel", "InterCount", "ID", "TimeSpendSeconds"}) {
        (void)store.GetInt(key, 7);
        (void)store.GetString(key, "x");
    }
    store.SetInt("InterCount", store.GetInt("InterCount") == 2147483647 ? 0 : store.GetInt("InterCount") + 1);
    FuzzCheck(store.Save().ok(), "the store can be saved");
    platform::SettingsStore reopened(file);
    FuzzCheck(reopened.openOutcome() == platform::LoadOutcome::Loaded, "a saved store reopens");
    for (const char* key : {"TavloPlayerMusicNew", "RaceLevel", "InterCount", "ID", "TimeSpendSeconds"}) {
        FuzzCheck(reopened.HasKey(key) == store.HasKey(key) && reopened.GetInt(key, 7) == store.GetInt(key, 7) &&
                      reopened.GetString(key, "x") == store.GetString(key, "x"),
                  "entries survive a save");
    }
    return 0;
}
