/*
 * Answers typed remote reads from one cache per type and asks the configuration on a miss. Each
 * getter hands its cache and a small asking function to ReadThroughCache. For float, int, long and
 * bool that function runs CheckedAnswer, which tests the stored text against the key's table row
 * before the configuration is asked for the typed value; text reads go without this check. The
 * getters share the one RemoteCaches object behind Caches(), so whatever the first read of a
 * non-empty key returned, a fallback default included, is what later reads of that type see.
 */
#include "remote/publisher_extension.h"

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "platform/services/remote/remote_config.h"
#include "remote/remote_value_table.h"

namespace Game {

namespace {

// Hashes keys as string_view. Together with equal_to<>, is_transparent lets find take a
// string_view directly, so a cache hit builds no temporary std::string.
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
    // Created on the first call, so a read made during the static initialisation of another source
    // file still finds constructed caches.
    static RemoteCaches caches;
    return caches;
}

template <typename T, typename Default, typename Ask>
T ReadThroughCache(RemoteCache<T>& cache, std::string_view key, const Default& defaultValue, Ask ask) {
    // The conversion matters for text: Default is then string_view, and the caller gets a
    // std::string of its own.
    if (key.empty()) return T(defaultValue);
    if (auto cached = cache.find(key); cached != cache.end()) return cached->second;
    T answer = ask(platform::RemoteConfig::Current(), key, defaultValue);
    cache.emplace(std::string(key), answer);
    return answer;
}

// The configuration's answer for a key of the value table: a text that does not parse as the
// row's type, or a value outside its range, gives the site's default with one warning.
// Keys without a row (and rows of another type) are answered as the configuration does.
template <typename T, typename Ask>
T CheckedAnswer(const platform::RemoteConfig& config, std::string_view key, T defaultValue, RemoteValueType asked,
                Ask ask) {
    const RemoteValueRow* row = FindRemoteValueRow(key);
    if (row && row->type == asked) {
        // Without a stored text there is nothing to check, and the read goes on to ask below.
        if (const std::optional<std::string> text = config.FindText(key)) {
            if (std::optional<std::string> problem = CheckRemoteText(*row, *text)) {
                std::string fallback;
                // std::to_string would turn a bool into 1 or 0, so the warning spells it out.
                // Numbers do go through to_string, which prints a float with six decimals: 1.5
                // becomes 1.500000.
                if constexpr (std::is_same_v<T, bool>) {
                    fallback = defaultValue ? "true" : "false";
                } else {
                    fallback = std::to_string(defaultValue);
                }
                WarnRemoteValueOnce(key, *text, *problem, "the default " + fallback);
                // Goes back to ReadThroughCache, which stores the default, so later reads of this
                // key as T skip the check.
                return defaultValue;
            }
        }
    }
    return ask(config, key, defaultValue);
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
                                return CheckedAnswer(config, k, d, RemoteValueType::Float,
                                                     [](const platform::RemoteConfig& c, std::string_view key,
                                                        float fallback) { return c.GetFloat(key, fallback); });
                            });
}

int32_t PublisherExtension::GetRemoteInt(std::string_view key, int32_t defaultValue) {
    return ReadThroughCache(Caches()._remoteIntDict, key, defaultValue,
                            [](const platform::RemoteConfig& config, std::string_view k, int32_t d) {
                                return CheckedAnswer(config, k, d, RemoteValueType::Int,
                                                     [](const platform::RemoteConfig& c, std::string_view key,
                                                        int32_t fallback) { return c.GetInt(key, fallback); });
                            });
}

int64_t PublisherExtension::GetRemoteLong(std::string_view key, int64_t defaultValue) {
    return ReadThroughCache(Caches()._remoteLongDict, key, defaultValue,
                            [](const platform::RemoteConfig& config, std::string_view k, int64_t d) {
                                return CheckedAnswer(config, k, d, RemoteValueType::Long,
                                                     [](const platform::RemoteConfig& c, std::string_view key,
                                                        int64_t fallback) { return c.GetLong(key, fallback); });
                            });
}

bool PublisherExtension::GetRemoteBool(std::string_view key, bool defaultValue) {
    return ReadThroughCache(Caches()._remoteBoolDict, key, defaultValue,
                            [](const platform::RemoteConfig& config, std::string_view k, bool d) {
                                return CheckedAnswer(config, k, d, RemoteValueType::Bool,
                                                     [](const platform::RemoteConfig& c, std::string_view key,
                                                        bool fallback) { return c.GetBool(key, fallback); });
                            });
}

void PublisherExtension::ResetCachesForTesting() {
    // Assigns into the existing static object, so references obtained from Caches() stay valid.
    // The warning state is reset along with it, because once-only warnings outlive a single read
    // just as cached answers do.
    Caches() = RemoteCaches{};
    ResetRemoteWarningsForTesting();
}

}  // namespace Game
