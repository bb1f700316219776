// Fuzz target: the remote configuration file, then every key of the value table read as the
// game reads it. Nothing crashes or throws, and every answer is either the reading site's
// default or a value within the key's range.

#include <cstdint>

#include "fuzz_support.h"
#include "platform/curve/float_curve.h"
#include "platform/services/remote/remote_config.h"
#include "remote/general_helper_remote.h"
#include "remote/publisher_extension.h"
#include "remote/remote_value_table.h"

using fuzz_support::FuzzCheck;
using Game::RemoteValueType;

// Puts a fresh configuration in place for each input, loads the input into it and reads the whole
// table through the game's own getters. A rejected input does not return early: its answers must
// keep to the same rule.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::RemoteConfig config;
    platform::RemoteConfig::SetCurrent(&config);
    // libFuzzer runs many inputs in one process, so answers remembered from the previous input
    // must go before this one is read.
    Game::PublisherExtension::ResetCachesForTesting();
    const auto loaded = config.LoadOverridesFromText(fuzz_support::AsText(data, size), "fuzz.json");
    FuzzCheck(loaded.ok() || !loaded.error.empty(), "a rejected file says why");
    (void)Game::UnknownRemoteKeys(config.OverrideKeys());

    for (const Game::RemoteValueRow& row : Game::RemoteValueTable()) {
        // Takes a double, which holds each int32 and float value exactly, so one check serves
        // several types.
        const auto inRange = [&row](double value) { return Game::RemoteNumberInRange(row, value); };
        // There is no default case, so a compiler with switch warnings turned on points out a
        // value type added later.
        switch (row.type) {
            case RemoteValueType::Int: {
                // Passed as the default, so getting it back means that no override was used; any
                // other answer has to be in range.
                constexpr int32_t kSentinel = -123456789;
                const int32_t value = Game::PublisherExtension::GetRemoteInt(row.key, kSentinel);
                FuzzCheck(value == kSentinel || inRange(value), "an int answer is the default or in range");
                break;
            }
            case RemoteValueType::Long: {
                constexpr int64_t kSentinel = -123456789;
                const int64_t value = Game::PublisherExtension::GetRemoteLong(row.key, kSentinel);
                // The cast is exact up to 2^53 and rounds beyond that, which is close enough for a
                // range check.
                FuzzCheck(value == kSentinel || inRange(static_cast<double>(value)),
                          "a long answer is the default or in range");
                break;
            }
            case RemoteValueType::Float: {
                // This number has an exact float form, so comparing with == is reliable.
                constexpr float kSentinel = -123456.5f;
                const float value = Game::PublisherExtension::GetRemoteFloat(row.key, kSentinel);
                FuzzCheck(value == kSentinel || inRange(value), "a float answer is the default or in range");
                break;
            }
            // Both answers are valid, so the call is made only to show that it does not crash or
            // throw.
            case RemoteValueType::Bool:
                (void)Game::PublisherExtension::GetRemoteBool(row.key, true);
                break;
            // Starts from a two-key curve running from 1 at time 0 to 2 at time 10. The checks
            // apply only when the call reports an override.
            case RemoteValueType::Curve: {
                platform::FloatCurve curve;
                curve.AddKey(0.0f, 1.0f);
                curve.AddKey(10.0f, 2.0f);
                if (Game::GeneralHelper::SetRemoteCurve(row.key, curve, "")) {
                    FuzzCheck(curve.KeyCount() == 2, "a curve override keeps two end keys");
                    FuzzCheck(inRange(curve.Evaluate(0.0f)), "a curve override starts in range");
                }
                break;
            }
            case RemoteValueType::List:
                // Positions count from 0, so a row with count 3 may answer 0, 1 and 2.
                for (const auto& [position, value] : Game::GeneralHelper::SetRemoteVariables(row.key, row.count, "")) {
                    FuzzCheck(position >= 0 && position < row.count && inRange(value), "list entries in range");
                }
                break;
            case RemoteValueType::Text:
                (void)Game::PublisherExtension::GetRemoteString(row.key, "");
                break;
        }
    }
    // `config` lives on this stack frame; leaving it as the current one would keep a dangling
    // pointer after the return.
    platform::RemoteConfig::SetCurrent(nullptr);
    return 0;
}
