#pragma once
// StartUpgradeButton: the button that sells one start or end upgrade (startTypes), on the
// start panel (Income, Level) or in the end-upgrade choice popup (Shield, Power).
//
// Modes, recomputed by CheckChange (on every money change while the panel is open and after
// every purchase):
//   gift          the gift feature is on and the upgrade's very first level is not taken yet:
//                 a click grants one level for free and saves the gift flag
//   price         the money covers the price: a click pays it (DecreaseScore), settles the
//                 money for saving, saves and grants one level
//   advertisement the money does not cover the price: a click asks the ads manager for a
//                 rewarded view (granted in OnReward); without an ads manager it is granted at
//                 once (counted as a free reward). The grant is the remote levels per
//                 advertisement (at least 1), also added to the saved advertisement levels, so
//                 the next money price is unchanged.
// Texts: price text = price + "$"; level text = "等级" + (level + 1).
// Price = the price curve at max(0, level - advertisement levels + 1), rounded.
//
// Build() prepares the button (curves with their remote overrides, the published value, the
// gift, the mode, the texts) and refreshes it after any purchase of any upgrade
// (UpgradeValues::OnStartUpgradePurchased). A startTypes value outside the enumeration leaves
// the button without an upgrade. Purchases raise OnStartUpgradePurchased and send the
// analytics events "start_upgrade_purchased" (and "rw_start_upgrade_purchased" after an
// advertisement) with "new_upgrade_level" and "start_upgrade_name".

#include <memory>
#include <string>
#include <vector>

#include "ads/ad_reward.h"
#include "platform/core/ref.h"
#include "platform/curve/float_curve.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "upgrades/start/start_upgrade_base.h"

namespace platform {
class GameObject;
}
namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

namespace Game {

class StartUpgradeButton : public platform::Component, public IAdReward {
public:
    // Authored fields.
    StartTypes startTypes = StartTypes::Income;
    platform::Ref<platform::ui::Button> targetButton;
    platform::Ref<platform::ui::Text> upgradeLevelTextField;
    platform::Ref<platform::ui::Text> upgradePriceTextField;
    platform::Ref<platform::ui::Text> extraRewardedTextField;
    platform::Ref<platform::GameObject> disableRoot;
    std::vector<platform::Ref<platform::GameObject>> openOnRewarded;
    std::vector<platform::Ref<platform::GameObject>> closeOnRewarded;
    platform::Ref<platform::GameObject> extraRoot;
    std::vector<platform::Ref<platform::GameObject>> disableOnBuild;
    platform::FloatCurve priceCurve;
    platform::FloatCurve valueCurve;
    std::string prefixForExtra;
    std::string suffixForExtra;
    bool enableFreebie = false;
    int freebieValue = 5;
    std::vector<platform::Ref<platform::GameObject>> freebieObjectsToOpen;
    std::vector<platform::Ref<platform::GameObject>> freebieObjectsToClose;

    StartTypes StartType() const { return startTypes; }
    void SetStartType(StartTypes type) { startTypes = type; }

    // Wires the target button's click to OnUpgrade.
    void Awake() override;
    void OnDisable() override;

    void Build();
    void CheckChange();
    void UpdateButton();
    // The click.
    void OnUpgrade();
    void Upgrade(int value = 1);
    void TurnRewarded();
    void TurnPrice();
    void PrepareExtraText();
    void EnablePurchase();
    void DisablePurchase();
    void SetPriceText(int price);
    void SetLevelText(int level);
    // The money covers `price`.
    bool TryPurchase(int price) const;
    int GetPrice() const;
    int GetValue() const;
    float GetValueFloat() const;
    int GetLevel() const;
    int GetRewardedUpgradeCount() const;

    // IAdReward.
    void OnReward() override;
    void OnRewardFailed() override {}
    void OnRewardSkipped() override {}
    std::string GetRewardName() const override;
    float GetRewardAmount() const override;

    bool IsFreebie() const { return _isFreebie; }
    bool IsFirstPurchaseCompletedFreebie() const { return _isFirstPurchaseCompletedFreebie; }
    bool IsFreebiesActive() const { return _isFreebiesActive; }
    int FreebieValue() const { return _freebieValue; }
    bool IsRewarded() const { return _isRewarded; }
    StartUpgradeBase* CurrentUpgrade() const { return _currentUpgrade.get(); }

private:
    // Grants the levels of one advertisement (at least 1).
    void GrantRewardedLevels();
    void RefreshTexts();
    void SendPurchaseEvent(const char* name) const;

    std::unique_ptr<StartUpgradeBase> _currentUpgrade;
    bool _isFreebie = false;
    bool _isFirstPurchaseCompletedFreebie = false;
    bool _isFreebiesActive = false;
    int _freebieValue = 0;
    bool _isRewarded = false;
    platform::ScopedSubscription _click;
    platform::ScopedSubscription _purchased;
};

}  // namespace Game
