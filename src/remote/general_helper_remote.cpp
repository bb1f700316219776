/*
 * Turns one remote text into a curve override or a sparse map of numbers. Both readers fetch the
 * text, stop when it is blank and look up the key's row in the remote value table; a value the row
 * rejects is reported with a warning, while keys without a row get only the parse checks. The
 * curve reader is all or nothing and ends in SetCurve, whereas the list reader drops single
 * entries and keeps the rest.
 */
#include "remote/general_helper_remote.h"

#include <string>
#include <vector>

#include "platform/services/remote/invariant_number.h"
#include "remote/publisher_extension.h"
#include "remote/remote_value_table.h"

namespace Game::GeneralHelper {

namespace {

bool IsBlank(std::string_view text) {
    return platform::TrimWhiteSpace(text).empty();
}

}  // namespace

bool SetRemoteCurve(std::string_view remoteKey, platform::FloatCurve& curve,
                    std::string_view overrideDefault) {
    const std::string text = PublisherExtension::GetRemoteString(remoteKey, overrideDefault);
    if (IsBlank(text)) return false;
    if (const RemoteValueRow* row = FindRemoteValueRow(remoteKey)) {
        if (auto problem = CheckRemoteText(*row, text)) {
            WarnRemoteValueOnce(remoteKey, text, *problem, "the built-in curve");
            return false;
        }
    }
    const std::vector<std::string_view> parts = SplitRemoteList(text);
    if (parts.size() != 3) return false;
    const auto maxLevel = platform::ParseInvariantInt32(parts[0]);
    const auto valueAtZero = platform::ParseInvariantFloat(parts[1]);
    const auto valueAtMaxLevel = platform::ParseInvariantFloat(parts[2]);
    // The three parts are parsed before the curve is touched, so a text such as "10,1,x" cannot
    // leave it half changed.
    if (!maxLevel || !valueAtZero || !valueAtMaxLevel) return false;
    SetCurve(curve, *valueAtZero, *valueAtMaxLevel, static_cast<float>(*maxLevel));
    return true;
}

std::map<int, float> SetRemoteVariables(std::string_view remoteKey, int variableCount,
                                        std::string_view overrideDefault) {
    std::map<int, float> values;
    const std::string text = PublisherExtension::GetRemoteString(remoteKey, overrideDefault);
    if (IsBlank(text)) return values;
    const std::vector<std::string_view> parts = SplitRemoteList(text);
    const RemoteValueRow* row = FindRemoteValueRow(remoteKey);
    for (int position = 0; position < variableCount && position < static_cast<int>(parts.size());
         ++position) {
        const std::string_view part = parts[static_cast<size_t>(position)];
        const std::optional<float> value = platform::ParseInvariantFloat(part);
        if (!value) continue;
        if (row && !RemoteNumberInRange(*row, *value)) {
            WarnRemoteValueOnce(remoteKey, text, "has an entry that must be " + RemoteRangeText(*row),
                                "the built-in value for that entry");
            continue;
        }
        // Storing by position keeps later entries at their own index when one is dropped: "1,x,3"
        // with variableCount 3 gives {0: 1, 2: 3}.
        values.emplace(position, *value);
    }
    return values;
}

void SetCurve(platform::FloatCurve& curve, float minValue, float maxValue, float maxTime) {
    if (curve.KeyCount() > 0) curve.RemoveKey(0);
    // The count is read again because the line above may have removed the only key, which would
    // make this index -1.
    if (curve.KeyCount() > 0) curve.RemoveKey(curve.KeyCount() - 1);
    curve.AddKey(0.0f, minValue);
    curve.AddKey(maxTime, maxValue);
}

bool ConvertToBool(float value) {
    return value > 0.0f;
}

}  // namespace Game::GeneralHelper
