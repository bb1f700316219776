#pragma once
// PublisherExtension: the one access point of the game to remote tuning values.
//
// Read rule, the same for every type:
//   1. an empty key answers `defaultValue`; nothing is asked and nothing is cached;
//   2. a key already in the type's cache answers the cached value (`defaultValue` is ignored);
//   3. otherwise the remote configuration (platform::RemoteConfig::Current()) is asked with
//      `defaultValue`, and its answer is cached under the key and returned.
// So the first read of a key fixes its value for the rest of the process, and when two sites
// read one key with different defaults the first read decides for both. Caches are per type:
// the same key read as int and as float is asked twice. A stored text that does not parse as
// the asked type answers the default of that first read (and the default is what is cached).
//
// Main thread only; the caches have no lock. Every read after the first is one hash lookup.

#include <cstdint>
#include <string>
#include <string_view>

namespace Game {

class PublisherExtension {
public:
    static std::string GetRemoteString(std::string_view key, std::string_view defaultValue);
    static float GetRemoteFloat(std::string_view key, float defaultValue);
    static int32_t GetRemoteInt(std::string_view key, int32_t defaultValue);
    static int64_t GetRemoteLong(std::string_view key, int64_t defaultValue);
    static bool GetRemoteBool(std::string_view key, bool defaultValue);

    // Empties all five caches, so that a test starts as a fresh process would. The game never calls it.
    static void ResetCachesForTesting();
};

}  // namespace Game
