#pragma once
// StartUpgradeBase: the effect and price of one start or end upgrade (one instance per
// button). A value curve turns the saved level into the effect; a price curve turns the price
// index (levels not granted by advertisements, + 1) into the next price. The base answers
// neutral values; the four kinds (start_upgrade_kinds.h) keep their state in the save record.

#include <string>

#include "platform/curve/float_curve.h"

namespace platform {
class GameObject;
}
namespace platform::ui {
class Text;
}

namespace Game {

enum class StartTypes : int32_t { Income = 0, Level = 1, Shield = 2, Power = 3 };

// "Income", "Level", "Shield", "Power" (also the names in analytics); "" for other values.
const char* StartTypeName(StartTypes type);

class StartUpgradeBase {
public:
    virtual ~StartUpgradeBase() = default;

    platform::FloatCurve ValueCurve;
    platform::FloatCurve PriceCurve;
    int FreebiePoint = 0;  // the gift value of the remote settings (kept, not used further)
    bool IsFreebiesActive = false;

    void Build(platform::FloatCurve valueCurve, platform::FloatCurve priceCurve);

    virtual int GetRewardedUpgradeCount() const { return 2; }
    // Applies the kind's remote curve overrides.
    virtual void SetCurve() {}
    // Publishes the value for the current level without raising an event.
    virtual void SetUpgradedValue() {}
    // Raises the saved level by `value`, publishes the value and raises the kind's event.
    virtual void Upgrade(int value = 1) { (void)value; }
    // Shows `extraRoot` with prefix + count + suffix when more than one level comes per
    // advertisement.
    void PrepareExtraText(platform::GameObject* extraRoot, platform::ui::Text* extraText,
                          const std::string& prefix, const std::string& suffix) const;
    // The price index of `level`.
    virtual int GetPrice(int level) const { return level; }
    virtual int GetLevel() const { return -1; }
    // Adds the levels per advertisement to the saved advertisement levels; answers that count.
    virtual int ApplyRewardedUpgradeCount() { return GetRewardedUpgradeCount(); }
    virtual int GetValue() const;
    virtual float GetValueFloat() const;
    // The gift switch and value (from the remote settings where given, else the defaults).
    virtual bool SetFreebie(bool defaultBool, int defaultValue, int& newValue);
    virtual bool IsFreebieCollected() const { return false; }
    virtual void SetFreebieCollect(bool status) { (void)status; }
};

}  // namespace Game
