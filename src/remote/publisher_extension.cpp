/*
 * Answers remote tuning reads from per-type caches that live as long as the process. Each typed
 * getter picks its cache and supplies a lambda calling the matching RemoteConfig getter;
 * ReadThroughCache then decides whether that lambda runs. The caches are shared static state, so a
 * read at one site affects later reads of the same key and type everywhere.
 */
#include "remote/publisher_extension.h"

#include <functional>
#include <unordered_map>

#include "platform/services/remote/remote_config.h"

namespace Game {

namespace {

// Together with std::equal_to<>, is_transparent lets find take a string_view directly, so a cache
// hit builds no temporary std::string for the key.
struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

template <typename T>
using RemoteCache = std::unordered_map<std::string, T, KeyHash, std::equal_to<>>;

struct RemoteCaches {
    RemoteCache<std::string> _remoteStringDict;
    RemoteCache<float> _remoteFloatDict;
    RemoteCache<int32_t> _remoteIntDict;
    RemoteCache<bool> _remoteBoolDict;
    RemoteCache<int64_t> _remoteLongDict;
};

RemoteCaches& Caches() {
    // Being local to the function, the caches are built on first use and are ready even for a read
    // made during static initialization.
    static RemoteCaches caches;
    return caches;
}

// T comes from the cache and Default from the argument, because text is cached as std::string
// while its default arrives as a string_view; T(defaultValue) makes the owned copy.
template <typename T, typename Default, typename Ask>
T ReadThroughCache(RemoteCache<T>& cache, std::string_view key, const Default& defaultValue, Ask ask) {
    if (key.empty()) return T(defaultValue);
    if (auto cached = cache.find(key); cached != cache.end()) return cached->second;
    T answer = ask(platform::RemoteConfig::Current(), key, defaultValue);
    // The cache stores its own copy of the key, since the caller's view may not last. If ask
    // throws, this line is not reached and the next read asks again.
    cache.emplace(std::string(key), answer);
    return answer;
}

}  // namespace

std::string PublisherExtension::GetRemoteString(std::string_view key, std::string_view defaultValue) {
    return ReadThroughCache(Caches()._remoteStringDict, key, defaultValue,
                            [](const platform::RemoteConfig& config, std::string_view k, std::string_view d) {
                                return config.GetString(k, d);
                            });
}

float PublisherExtension::GetRemoteFloat(std::string_view key, float defaultValue) {
    return ReadThroughCache(Caches()._remoteFloatDict, key, defaultValue,
                            [](const platform::RemoteConfig& config, std::string_view k, float d) {
                                return config.GetFloat(k, d);
                            });
}

int32_t PublisherExtension::GetRemoteInt(std::string_view key, int32_t defaultValue) {
    return ReadThroughCache(Caches()._remoteIntDict, key, defaultValue,
                            [](const platform::RemoteConfig& config, std::string_view k, int32_t d) {
                                return config.GetInt(k, d);
                            });
}

int64_t PublisherExtension::GetRemoteLong(std::string_view key, int64_t defaultValue) {
    return ReadThroughCache(Caches()._remoteLongDict, key, defaultValue,
                            [](const platform::RemoteConfig& config, std::string_view k, int64_t d) {
                                return config.GetLong(k, d);
                            });
}

bool PublisherExtension::GetRemoteBool(std::string_view key, bool defaultValue) {
    return ReadThroughCache(Caches()._remoteBoolDict, key, defaultValue,
                            [](const platform::RemoteConfig& config, std::string_view k, bool d) {
                                return config.GetBool(k, d);
                            });
}

void PublisherExtension::ResetCachesForTesting() {
    // Replacing the whole struct empties every cache in it, including one added later. Getters
    // return values, not references into the caches, so earlier answers stay valid.
    Caches() = RemoteCaches{};
}

}  // namespace Game
