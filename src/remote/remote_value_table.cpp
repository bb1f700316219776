/*
 * Holds the constant table that gives each remote key its type, default text and range, and the
 * checks that judge a configuration text against its row. A caller finds the row by key and passes
 * the text to CheckRemoteText, which returns nothing or a short phrase naming the problem.
 * WarnRemoteValueOnce puts such a phrase into a log line with the key and the fallback. The
 * unknown-key functions use the same lookup to pick out keys without a row. The only state that
 * changes is the set of keys already warned about.
 */
#include "remote/remote_value_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <set>
#include <vector>

#include "platform/core/log.h"
#include "platform/services/remote/invariant_number.h"
#include "remote/cosmetic_remote_keys.h"
#include "remote/game_mode_remote_keys.h"
#include "remote/monetization_remote_keys.h"
#include "remote/remote_keys.h"
#include "remote/swerve_remote_keys.h"

namespace Game {
namespace {

using T = RemoteValueType;

// Ranges are what a designer could sensibly ask for, wide enough for any tuning and narrow
// enough that no value makes a level endless, floods the log or overflows the money.
constexpr std::array kTable = std::to_array<RemoteValueRow>({
    {RemoteKeys::OverrideUpgradePriceDataKey, T::Text, ""},
    {RemoteKeys::EnableComManager, T::Bool, "true"},
    {RemoteKeys::UseAutoMinMax, T::Bool, "true"},
    {RemoteKeys::EnableAutoScaleExcludes, T::Bool, "false"},
    {RemoteKeys::AutoRandomMultiplierMin, T::Float, "1.0", 0, 100},
    {RemoteKeys::AutoRandomMultiplierMax, T::Float, "1.0", 0, 100},
    {RemoteKeys::EnableAutoRandomMultiplier, T::Bool, "true"},
    {RemoteKeys::AutoRandomMultiplierMaxLevel, T::Int, "200", 1, 100000},
    {RemoteKeys::UsePercentRandomScale, T::Bool, "false"},
    {RemoteKeys::UseFlatAddRandomScale, T::Bool, "false"},
    {RemoteKeys::UseDistanceBasedRandomScale, T::Bool, "true"},
    {RemoteKeys::DistanceBasedRandomScaleVariables, T::List, "", -10000, 10000, 6},
    {RemoteKeys::OverrideLevelSkybox, T::Text, ""},
    {RemoteKeys::OverrideLevelRoad, T::Text, ""},
    {RemoteKeys::OverrideLevelRoadSide, T::Text, ""},
    {RemoteKeys::UseRandomLevelLooks, T::Bool, "false"},
    {RemoteKeys::UseFogColorChange, T::Bool, "true"},
    {RemoteKeys::EnableFog, T::Bool, "true"},
    {RemoteKeys::StartUpgradeLevelValueRewardedCount, T::Int, "2", 0, 100},
    {RemoteKeys::StartUpgradeLevelOverrideValueCurve, T::Curve, "", -1000000, 1000000},
    {RemoteKeys::StartUpgradeLevelOverridePriceCurve, T::Curve, "", 0, 1000000000},
    {RemoteKeys::StartUpgradeIncomeValueRewardedCount, T::Int, "2", 0, 100},
    {RemoteKeys::StartUpgradeIncomeOverrideValueCurve, T::Curve, "", -1000000, 1000000},
    {RemoteKeys::StartUpgradeIncomeOverridePriceCurve, T::Curve, "", 0, 1000000000},
    {RemoteKeys::StartUpgradeShowLevelNumber, T::Int, "2", 0, 100000},
    {RemoteKeys::StartUpgradeLevelValueFreebieSettings, T::List, "", -1000000, 1000000, 2},
    {RemoteKeys::StartUpgradeIncomeValueFreebieSettings, T::List, "", -1000000, 1000000, 2},
    {RemoteKeys::EndUpgradeShieldValueRewardedCount, T::Int, "2", 0, 100},
    {RemoteKeys::EndUpgradeShieldOverrideValueCurve, T::Curve, "", -1000000, 1000000},
    {RemoteKeys::EndUpgradeShieldOverridePriceCurve, T::Curve, "", 0, 1000000000},
    {RemoteKeys::EndUpgradePowerValueRewardedCount, T::Int, "2", 0, 100},
    {RemoteKeys::EndUpgradePowerOverrideValueCurve, T::Curve, "", -1000000, 1000000},
    {RemoteKeys::EndUpgradePowerOverridePriceCurve, T::Curve, "", 0, 1000000000},
    {RemoteKeys::EndUpgradeShowLevelNumber, T::Int, "3", 0, 100000},
    {RemoteKeys::EndUpgradeShieldValueFreebieSettings, T::List, "", -1000000, 1000000, 2},
    {RemoteKeys::EndUpgradePowerValueFreebieSettings, T::List, "", -1000000, 1000000, 2},
    {RemoteKeys::BonusPlayerAdditionalSpeed, T::Float, "20.0", 0, 200},
    {RemoteKeys::BonusStartMaxWallCount, T::Int, "15", 0, 200},
    {RemoteKeys::BonusDistanceBetweenObjects, T::Float, "10.0", 1, 100},
    {RemoteKeys::BonusMoneyPerWallAmount, T::Int, "10", 0, 100000},
    {RemoteKeys::BonusMoneyParticleCount, T::Int, "10", 0, 100},
    {RemoteKeys::BonusPlayerAdditionalSpeedPerWall, T::Float, "6.0", 0, 100},
    {RemoteKeys::BonusMaxPlayerAdditionalSpeed, T::Float, "60.0", 0, 500},
    {RemoteKeys::PlayerStartMoveSpeed, T::Float, kAuthored, 0.1, 200},
    {RemoteKeys::PlayerStartTurnSpeed, T::Float, kAuthored, 0, 1000},
    {RemoteKeys::PlayerSideMoveSpeed, T::Float, kAuthored, 0, 200},
    {RemoteKeys::StoreForceOpenLevelKeys, T::Text, ""},
    {RemoteKeys::GenericOfferStartWithScoreSettings, T::List, "", -1000000000, 1000000000, 2},
    {RemoteKeys::GenericOfferStartUpgradeLevelValueSettings, T::List, "", -1000000, 1000000, 2},
    {RemoteKeys::GenericOfferStartUpgradeIncomeValueSettings, T::List, "", -1000000, 1000000, 2},
    {RemoteKeys::GenericOfferEndUpgradeShieldValueSettings, T::List, "", -1000000, 1000000, 2},
    {RemoteKeys::GenericOfferEndUpgradePowerValueSettings, T::List, "", -1000000, 1000000, 2},
    {RemoteKeys::GenericOfferBonusFinishedSettings, T::List, "", -1000000000, 1000000000, 2},
    {RemoteKeys::GenericOfferShowLevelNumber, T::Int, "0", 0, 100000},
    {RemoteKeys::GenericOfferShowPerPlayedLevelCount, T::Int, "3", 1, 1000},
    {RemoteKeys::GenericOfferEnableLastShownLevelCheck, T::Bool, "true"},
    {RemoteKeys::GenericOfferShowPercent, T::Float, "10.0", 0, 100},
    {RemoteKeys::GenericOfferWeightSettings, T::List, "", 0, 1000000, 5},
    {RemoteKeys::EnableGenericOffer, T::Bool, "true"},
    {RemoteKeys::GenericOfferEnableFirstShow, T::Bool, "false"},
    {RemoteKeys::BonusTypeSwitch, T::Bool, "false"},
    {RemoteKeys::AlternativeBonusPlayerAdditionalSpeed, T::Float, "30.0", 0, 200},
    {RemoteKeys::AlternativeBonusStartMaxWallCount, T::Int, "18", 0, 200},
    {RemoteKeys::AlternativeBonusDistanceBetweenObjects, T::Float, "10.0", 1, 100},
    {RemoteKeys::AlternativeBonusMoneyPerWallAmount, T::Int, "10", 0, 100000},
    {RemoteKeys::AlternativeBonusMoneyParticleCount, T::Int, "10", 0, 100},
    {RemoteKeys::AlternativeBonusPlayerAdditionalSpeedPerWall, T::Float, "5.0", 0, 100},
    {RemoteKeys::AlternativeBonusMaxPlayerAdditionalSpeed, T::Float, "60.0", 0, 500},
    {RemoteKeys::AlternativeBonusSuccessWallMultiplierAmount, T::Int, "5", 0, 50},
    {RemoteKeys::AlternativeBonusFinishPerkValue, T::Float, "0.0", 0, 200},
    {RemoteKeys::AlternativeBonusPodiumReward, T::Int, "1000", 0, 10000000},
    {RemoteKeys::AlternativeBonusWallIncreaseAmount, T::Int, "3", 1, 100},
    {RemoteKeys::AlternativeBonusFinishPowerFirstUpgradeBonusAmount, T::Int, "5", 0, 100},
    {RemoteKeys::AlternativeBonusDontIncreaseTheWallUntil, T::Int, "5", 0, 100},
    {RemoteKeys::AlternativeBonusStartCount, T::Int, "2", 1, 1000},
    {RemoteKeys::AlternativeBonusWallIncreasePeriodCount, T::Int, "10", 1, 1000},
    {RemoteKeys::PlayerMinScale, T::Float, kAuthored, 0.01, 100},
    {RemoteKeys::PlayerMaxScale, T::Float, kAuthored, 0.01, 100},
    {MonetizationRemoteKeys::InterAdTriggerTime, T::Float, kAuthored, 0, 3600},
    {MonetizationRemoteKeys::DelayFirstLoadingDuration, T::Float, "1.0", 0, 60},
    {MonetizationRemoteKeys::DelayAdsInitDuration, T::Float, "0.0", 0, 600},
    {MonetizationRemoteKeys::EnableAdsDebug, T::Bool, "false"},
    {MonetizationRemoteKeys::EnableGodMode, T::Bool, "false"},
    {MonetizationRemoteKeys::EnableInterAdTriggerInstantPlay, T::Bool, "false"},
    {MonetizationRemoteKeys::EnableInterAdOnAdTriggerPoint, T::Bool, "false"},
    {MonetizationRemoteKeys::InterAdTriggerInstantPlayThreshold, T::Float, kAuthored, 0, 3600},
    {MonetizationRemoteKeys::EnableAdTriggerPoints, T::Bool, "false"},
    {MonetizationRemoteKeys::EnableInterAdOnNextLevelButtonClicked, T::Bool, "true"},
    {MonetizationRemoteKeys::EnableInterAdOnLevelCompleted, T::Bool, "false"},
    {MonetizationRemoteKeys::InterAdStartLevelNumber, T::Int, "3", 0, 100000},
    {MonetizationRemoteKeys::InterAdIdleTriggerTime, T::Float, kAuthored, 0, 3600},
    {MonetizationRemoteKeys::EnableBannerAd, T::Bool, "true"},
    {MonetizationRemoteKeys::DestroyAds, T::Bool, "false"},
    {MonetizationRemoteKeys::EnableBannerCanvas, T::Bool, "true"},
    {MonetizationRemoteKeys::StoreReviewShowLevelNumber, T::Int, "2", 0, 100000},
    {MonetizationRemoteKeys::StoreReviewShowLevelNumber2, T::Int, "2", 0, 100000},
    {GameModeRemoteKeys::EnableGameModesSystem, T::Bool, "true"},
    {GameModeRemoteKeys::GameModeShowStartLevel, T::Int, "3", 0, 100000},
    {GameModeRemoteKeys::GameModeEnableInter, T::Bool, "true"},
    {GameModeRemoteKeys::GameModeEnableSinglePlay, T::Bool, "false"},
    {GameModeRemoteKeys::GameModeRaceUnlockLevel, T::Int, kAuthored, 0, 100000},
    {CosmeticRemoteKeys::CostumeKey, T::Text, kAuthored},
    {CosmeticRemoteKeys::AccessoryKey, T::Text, kAuthored},
    {CosmeticRemoteKeys::EndGameRewardKey, T::Text, kAuthored},
    {SwerveRemoteKeys::SwerveSpeed, T::Float, kAuthored, 0, 1000},
    {SwerveRemoteKeys::MinSwerveDelta, T::Float, kAuthored, 0, 1000},
    {SwerveRemoteKeys::MinDistanceToMove, T::Float, kAuthored, 0, 10},
});

// Ten significant digits without trailing zeros, so that the bounds read as they stand in the
// table: 0.1 gives "0.1", and 1000000000, which has exactly ten digits, stays out of exponent
// form. A bound of 10000000000 would print as "1e+10". The longest result of this format is well
// under 32 characters.
std::string NumberText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

// Shared by Float rows and by the single values of curves and lists. The phrase it returns has no
// subject, so a caller can use it alone or put "has a value that" or "has an entry that" in front
// of it.
std::optional<std::string> CheckNumber(const RemoteValueRow& row, std::string_view text) {
    const std::optional<float> number = platform::ParseInvariantFloat(text);
    // Comes before the range test so that an infinity or a NaN is reported as not a number instead
    // of getting a message about bounds.
    if (!number || !std::isfinite(*number)) return "is not a number";
    if (!RemoteNumberInRange(row, *number)) return "must be " + RemoteRangeText(row);
    return std::nullopt;
}

// The set is built on the first call, so it does not depend on the order in which globals are
// initialized. It holds its own copies of the keys, because the views passed to
// WarnRemoteValueOnce may point at text that is gone by the next call.
std::set<std::string, std::less<>>& WarnedKeys() {
    static std::set<std::string, std::less<>> keys;
    return keys;
}

}  // namespace

// The span views an array with static storage, so it and pointers to its rows stay valid for the
// whole run.
std::span<const RemoteValueRow> RemoteValueTable() { return kTable; }

// Cuts the text from comma to comma without trimming or dropping anything. The parts are views
// into the caller's text, which must outlive them. For "5,,7" start moves from 0 to 2 to 3, giving
// "5", "" and "7".
std::vector<std::string_view> SplitRemoteList(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) {
            // After a trailing comma start equals the text's length. substr allows that position
            // and returns an empty view, so "1,2," has three parts, the last one empty. This push
            // also means the result has at least one part, which lets the curve check count parts
            // without a special case.
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}

// A linear scan with an exact, case-sensitive comparison, so the table needs no sorting and a new
// row can go next to related ones. If a key had two rows, the first would win. The pointer leads
// into the constant table, so callers can keep it and must not free it.
const RemoteValueRow* FindRemoteValueRow(std::string_view key) {
    const auto found =
        std::find_if(kTable.begin(), kTable.end(), [key](const RemoteValueRow& row) { return row.key == key; });
    return found == kTable.end() ? nullptr : &*found;
}

// Both bounds belong to the range: a row from 0 to 200 takes 0 and 200 and refuses 201. Text and
// Bool rows leave their bounds at 0, so the answer means something only for the numeric types,
// curves and lists.
bool RemoteNumberInRange(const RemoteValueRow& row, double value) {
    return std::isfinite(value) && value >= row.min && value <= row.max;
}

std::string RemoteRangeText(const RemoteValueRow& row) {
    return "from " + NumberText(row.min) + " to " + NumberText(row.max);
}

std::string_view ToString(RemoteValueType type) {
    switch (type) {
        case T::Text: return "text";
        case T::Bool: return "bool";
        case T::Int: return "int";
        case T::Long: return "long";
        case T::Float: return "float";
        case T::Curve: return "curve";
        case T::List: return "list";
    }
    // Reached only by a value outside the enumerators. The switch has no default label, which lets
    // a compiler point out a newly added type that lacks a case.
    return "text";
}

// Judges the text without converting or replacing it; the caller decides what to use instead. Each
// phrase starts with a verb because WarnRemoteValueOnce prints it right after the value. The check
// stops at the first problem, so a text with several mistakes gets one phrase.
std::optional<std::string> CheckRemoteText(const RemoteValueRow& row, std::string_view text) {
    switch (row.type) {
        case T::Text:
            return std::nullopt;
        case T::Bool:
            if (platform::ParseInvariantBool(text)) return std::nullopt;
            return std::string("is not true or false");
        case T::Int: {
            const std::optional<int32_t> number = platform::ParseInvariantInt32(text);
            if (!number) return std::string("is not a whole number");
            // Every int32 converts to double exactly, so this comparison with the bounds involves
            // no rounding.
            if (!RemoteNumberInRange(row, *number)) return "must be " + RemoteRangeText(row);
            return std::nullopt;
        }
        case T::Long: {
            const std::optional<int64_t> number = platform::ParseInvariantInt64(text);
            if (!number) return std::string("is not a whole number");
            if (!RemoteNumberInRange(row, static_cast<double>(*number))) return "must be " + RemoteRangeText(row);
            return std::nullopt;
        }
        case T::Float:
            return CheckNumber(row, text);
        case T::Curve: {
            // Has to come before the split: a blank text splits into one part and would fail the
            // test for three values.
            if (platform::TrimWhiteSpace(text).empty()) return std::nullopt;
            const std::vector<std::string_view> parts = SplitRemoteList(text);
            if (parts.size() != 3) return std::string("is not three values 'level,start,end'");
            const std::optional<int32_t> level = platform::ParseInvariantInt32(parts[0]);
            // The level has its own limits, 1 to kMaxCurveLevel. The row's min and max apply to
            // the two values after it, so a price curve with a minimum of 0 still refuses level 0.
            if (!level || *level < 1 || *level > kMaxCurveLevel)
                return "must start with a level from 1 to " + std::to_string(kMaxCurveLevel);
            // Starts at 1 because part 0 is the level checked above. For a price curve from 0 to
            // 1000000000, "50,100,-5" passes with 50 and 100, then -5 returns "has a value that
            // must be from 0 to 1000000000".
            for (size_t i = 1; i < 3; ++i) {
                if (auto problem = CheckNumber(row, parts[i])) return "has a value that " + *problem;
            }
            return std::nullopt;
        }
        case T::List: {
            if (platform::TrimWhiteSpace(text).empty()) return std::nullopt;
            const std::vector<std::string_view> parts = SplitRemoteList(text);
            // Looks at no more than the row's count of positions and accepts a shorter list. An
            // empty entry still takes up a position: with a count of 2, "4,,9" has its "4" and its
            // empty entry visited, and the 9 is never looked at.
            for (size_t i = 0; i < parts.size() && i < static_cast<size_t>(row.count); ++i) {
                if (!platform::ParseInvariantFloat(parts[i])) continue;  // left out, as the reader does
                // The first bad entry ends the check. With the weights' range of 0 to 1000000,
                // "5,-1,-2" stops at -1 and returns "has an entry that must be from 0 to 1000000".
                if (auto problem = CheckNumber(row, parts[i])) return "has an entry that " + *problem;
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}

void WarnRemoteValueOnce(std::string_view key, std::string_view text, std::string_view problem,
                         std::string_view fallback) {
    // Recording the key and testing for it are one step: emplace reports false when the key was
    // already there. Only the key counts, so a later call with another text or problem for the
    // same key is silent too.
    if (!WarnedKeys().emplace(key).second) return;
    // Limits how much of a long value reaches the log. A text of 40 characters is shown whole; one
    // of 41 shows its first 40 and then "...".
    std::string shown(text.substr(0, 40));
    if (text.size() > 40) shown += "...";
    platform::log::Warning("remote value " + std::string(key) + " = '" + shown + "' " + std::string(problem) +
                           "; using " + std::string(fallback));
}

// A key given twice is returned twice. Each key is looked up by a scan of the table, so the cost
// grows with keys times rows, which suits a check at start-up better than one in every frame.
std::vector<std::string> UnknownRemoteKeys(const std::vector<std::string>& keys) {
    std::vector<std::string> unknown;
    for (const std::string& key : keys) {
        if (!FindRemoteValueRow(key)) unknown.push_back(key);
    }
    return unknown;
}

// Nothing here remembers earlier calls, so each call that finds unknown keys logs its line again,
// unlike WarnRemoteValueOnce.
void WarnAboutUnknownRemoteKeys(const std::vector<std::string>& keys) {
    constexpr size_t kNamed = 5;
    const std::vector<std::string> unknown = UnknownRemoteKeys(keys);
    if (unknown.empty()) return;
    std::string list;
    for (size_t i = 0; i < unknown.size() && i < kNamed; ++i) {
        // Names are cut to 60 characters and at most five are listed, which bounds the line
        // however large the configuration is.
        list += (i ? ", " : "") + unknown[i].substr(0, 60);
    }
    // With eight unknown keys the line names five and ends in " and 3 more"; with exactly five
    // nothing is added.
    if (unknown.size() > kNamed) list += " and " + std::to_string(unknown.size() - kNamed) + " more";
    platform::log::Warning("the remote configuration has keys the game does not read (ignored): " + list);
}

void ResetRemoteWarningsForTesting() { WarnedKeys().clear(); }

}  // namespace Game
