/*
 * Reads a start upgrade's value from a curve at its current level and supplies shared helpers for
 * its labels and freebies.
 */
#include "upgrades/start/start_upgrade_base.h"

#include <cmath>
#include <utility>

#include "platform/scene/game_object.h"
#include "platform/ui/text.h"
#include "util/saturating.h"

namespace Game {

const char* StartTypeName(StartTypes type) {
    switch (type) {
        case StartTypes::Income: return "Income";
        case StartTypes::Level: return "Level";
        case StartTypes::Shield: return "Shield";
        case StartTypes::Power: return "Power";
    }
    // Reached only by a value outside the four named types.
    return "";
}

void StartUpgradeBase::Build(platform::FloatCurve valueCurve, platform::FloatCurve priceCurve) {
    ValueCurve = std::move(valueCurve);
    PriceCurve = std::move(priceCurve);
}

void StartUpgradeBase::PrepareExtraText(platform::GameObject* extraRoot, platform::ui::Text* extraText,
                                        const std::string& prefix, const std::string& suffix) const {
    const int count = GetRewardedUpgradeCount();
    // With a count of 1 or less the extra root is left as it was, not hidden. A count of 3 with
    // prefix "+" and suffix "x" shows "+3x".
    if (count <= 1) return;
    if (extraRoot) extraRoot->SetActive(true);
    if (extraText) extraText->SetText(prefix + std::to_string(count) + suffix);
}

int StartUpgradeBase::GetValue() const {
    // Clamping keeps a steep curve from overflowing the integer.
    return TavloCore::ClampToInt32(static_cast<double>(GetValueFloat()));
}

float StartUpgradeBase::GetValueFloat() const {
    return ValueCurve.Evaluate(static_cast<float>(GetLevel()));
}

bool StartUpgradeBase::SetFreebie(bool defaultBool, int defaultValue, int& newValue) {
    // Written even when the result is false, so the caller's value is set either way.
    newValue = defaultValue;
    return defaultBool;
}

}  // namespace Game
