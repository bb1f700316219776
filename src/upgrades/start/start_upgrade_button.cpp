/*
 * Turns a click on an upgrade button into a gift, a money purchase or an advertisement view, and
 * keeps the button's look in step with the money and the saved level. Build must run first,
 * because it creates the upgrade object that prices, levels and grants come from. CheckChange then
 * picks the mode and OnUpgrade acts on it. The grant paths meet in Upgrade, which raises the
 * level, saves and fires the shared purchase event, so that other built buttons refresh too.
 */
#include "upgrades/start/start_upgrade_button.h"

#include <algorithm>
#include <cmath>

#include "ads/ad_counters.h"
#include "ads/ads_manager.h"
#include "platform/scene/game_object.h"
#include "remote/publisher_events/publisher_events.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "presentation/effects/play_fx.h"
#include "shell/level/level_game_manager.h"
#include "shell/locator/singleton.h"
#include "shell/score/score_manager.h"
#include "upgrades/start/start_upgrade_kinds.h"
#include "upgrades/values/upgrade_values.h"
#include "util/saturating.h"

namespace Game {

namespace {

void SetAllActive(const std::vector<platform::Ref<platform::GameObject>>& objects, bool active) {
    for (const platform::Ref<platform::GameObject>& object : objects) {
        if (platform::GameObject* o = object.get()) o->SetActive(active);
    }
}

// Without a score manager the money counts as 0, so a positive price puts the button in
// advertisement mode, while a price of 0 is still covered.
int32_t Money() {
    const ScoreManager* score = TavloCore::Singleton::Get<ScoreManager>();
    return score ? score->GameScore() : 0;
}

}  // namespace

void StartUpgradeButton::Awake() {
    if (platform::ui::Button* button = targetButton.get()) {
        _click = button->OnClick.SubscribeScoped([this] { OnUpgrade(); });
    }
}

// Ends the refresh after purchases until the next Build. The click subscription made in Awake is
// kept.
void StartUpgradeButton::OnDisable() {
    SetAllActive(disableOnBuild, false);
    _purchased.Reset();
}

// May run again on the same button: the upgrade object is kept and its curves are set anew. The
// curves must be ready before SetUpgradedValue and CheckChange, since the published value and the
// price are read from them.
void StartUpgradeButton::Build() {
    SetAllActive(disableOnBuild, false);
    // The kind is fixed at the first successful Build; changing startTypes later does not replace
    // the upgrade object.
    if (!_currentUpgrade) _currentUpgrade = CreateStartUpgrade(startTypes);
    if (!_currentUpgrade) return;
    _currentUpgrade->Build(valueCurve, priceCurve);
    _currentUpgrade->SetCurve();
    _currentUpgrade->SetUpgradedValue();
    int gift = 0;
    _isFreebiesActive = _currentUpgrade->SetFreebie(enableFreebie, freebieValue, gift);
    // A negative gift value falls back to the authored one: -1 with an authored 5 gives 5, while 0
    // is kept as 0.
    _freebieValue = gift < 0 ? freebieValue : gift;
    CheckChange();
    EnablePurchase();
    RefreshTexts();
    _purchased = UpgradeValues::OnStartUpgradePurchased.SubscribeScoped([this] { UpdateButton(); });
}

void StartUpgradeButton::RefreshTexts() {
    SetPriceText(GetPrice());
    SetLevelText(GetLevel());
}

void StartUpgradeButton::UpdateButton() {
    if (!_currentUpgrade) return;
    CheckChange();
    RefreshTexts();
}

// Money equal to the price is enough for price mode. The gift is decided afterwards and laid over
// that mode, so _isFreebie and _isRewarded can both be true; OnUpgrade therefore tests the gift
// first.
void StartUpgradeButton::CheckChange() {
    if (!_currentUpgrade) return;
    if (Money() < GetPrice()) {
        TurnRewarded();
    } else {
        TurnPrice();
    }
    if (!_isFreebiesActive) return;
    // Any one of the three ends the gift: the saved flag, a level already above 0, or a gift taken
    // through this button object.
    const bool giftOver =
        _currentUpgrade->IsFreebieCollected() || GetLevel() > 0 || _isFirstPurchaseCompletedFreebie;
    SetAllActive(freebieObjectsToOpen, !giftOver);
    SetAllActive(freebieObjectsToClose, giftOver);
    _isFreebie = !giftOver;
}

// Also called directly by StartUpgradeManager::InstantUpgrade, without comparing money and price.
// The mode then holds until the next CheckChange.
void StartUpgradeButton::TurnRewarded() {
    SetAllActive(openOnRewarded, true);
    SetAllActive(closeOnRewarded, false);
    PrepareExtraText();
    _isRewarded = true;
}

void StartUpgradeButton::TurnPrice() {
    _isRewarded = false;
    SetAllActive(openOnRewarded, false);
    SetAllActive(closeOnRewarded, true);
}

void StartUpgradeButton::PrepareExtraText() {
    // Hidden first, because the upgrade shows the root again only when an advertisement gives more
    // than one level.
    if (platform::GameObject* root = extraRoot.get()) root->SetActive(false);
    if (_currentUpgrade) {
        _currentUpgrade->PrepareExtraText(extraRoot.get(), extraRewardedTextField.get(), prefixForExtra,
                                          suffixForExtra);
    }
}

void StartUpgradeButton::EnablePurchase() {
    if (platform::ui::Button* button = targetButton.get()) button->SetInteractable(true);
    if (platform::GameObject* root = disableRoot.get()) root->SetActive(false);
}

void StartUpgradeButton::DisablePurchase() {
    if (platform::ui::Button* button = targetButton.get()) button->SetInteractable(false);
    if (platform::GameObject* root = disableRoot.get()) root->SetActive(true);
}

void StartUpgradeButton::SetPriceText(int price) {
    if (platform::ui::Text* text = upgradePriceTextField.get()) text->SetText(std::to_string(price) + "$");
}

void StartUpgradeButton::SetLevelText(int level) {
    if (platform::ui::Text* text = upgradeLevelTextField.get()) {
        text->SetText("等级" + std::to_string(TavloCore::SaturatingAdd(level, 1)));
    }
}

bool StartUpgradeButton::TryPurchase(int price) const {
    return Money() >= price;
}

// The first price is the curve at 1, not at 0: level 0 without advertisement levels gives index 1.
// Level 5 with 2 of them granted by advertisements gives 5 - 2 + 1 = 4. Both the index and the
// resulting price are held at 0 or above.
int StartUpgradeButton::GetPrice() const {
    if (!_currentUpgrade) return 0;
    const int index = std::max(0, _currentUpgrade->GetPrice(GetLevel()));
    const float price = _currentUpgrade->PriceCurve.Evaluate(static_cast<float>(index));
    return std::max(0, TavloCore::ClampToInt32(static_cast<double>(price)));
}

int StartUpgradeButton::GetValue() const {
    return _currentUpgrade ? _currentUpgrade->GetValue() : 0;
}

float StartUpgradeButton::GetValueFloat() const {
    return _currentUpgrade ? _currentUpgrade->GetValueFloat() : 0.0f;
}

int StartUpgradeButton::GetLevel() const {
    return _currentUpgrade ? _currentUpgrade->GetLevel() : 0;
}

int StartUpgradeButton::GetRewardedUpgradeCount() const {
    return _currentUpgrade ? _currentUpgrade->GetRewardedUpgradeCount() : 0;
}

void StartUpgradeButton::OnUpgrade() {
    if (!_currentUpgrade) return;
    if (_isFreebie) {
        Upgrade(1);
        CheckChange();
        return;
    }
    if (_isRewarded) {
        if (AdsManager* ads = AdsManager::Instance()) {
            ads->PlayRewardedAd(*this);
            return;
        }
        ++AdCounters::Process().rewardsFree;
        GrantRewardedLevels();
        return;
    }
    // Price and money are read again at the click, as the mode may date from an earlier check. If
    // the money falls short, only the mode is refreshed.
    const int price = GetPrice();
    if (!TryPurchase(price)) {
        CheckChange();
        return;
    }
    // Both managers are looked up before any money is taken, so a missing one leaves the score
    // untouched.
    ScoreManager* score = TavloCore::Singleton::Get<ScoreManager>();
    ILevelGameManager* gm = ILevelGameManager::Find();
    if (!score || !gm) {
        CheckChange();
        return;
    }
    score->DecreaseScore(price);
    gm->CalculateScoreForSave();
    gm->SaveRecord();
    Upgrade(1);
    CheckChange();
}

// The advertisement levels are added first, because Upgrade refreshes the price text and saves the
// record. With a count of 2, level 3 and 1 advertisement level become 5 and 3, and the price index
// stays 3. Callers must have checked _currentUpgrade.
void StartUpgradeButton::GrantRewardedLevels() {
    const int count = _currentUpgrade->ApplyRewardedUpgradeCount();
    Upgrade(count < 2 ? 1 : count);
}

void StartUpgradeButton::Upgrade(int value) {
    if (!_currentUpgrade) return;
    // A call made while the gift is on offer uses the gift up, whoever makes it. The flags are set
    // before the purchase event below, whose handler runs CheckChange and has to find the gift
    // taken.
    if (_isFreebie) {
        _currentUpgrade->SetFreebieCollect(true);
        _isFirstPurchaseCompletedFreebie = true;
    }
    _currentUpgrade->Upgrade(value);
    RefreshTexts();
    PlayFx::ButtonPurchase();
    if (ILevelGameManager* gm = ILevelGameManager::Find()) gm->SaveRecord();
    UpgradeValues::FireOnStartUpgradePurchased();
    SendPurchaseEvent("start_upgrade_purchased");
}

// An advertisement grant sends two analytics events: the general one from Upgrade, then this one.
// Both carry the level after the grant.
void StartUpgradeButton::OnReward() {
    if (!_currentUpgrade) return;
    GrantRewardedLevels();
    SendPurchaseEvent("rw_start_upgrade_purchased");
}

std::string StartUpgradeButton::GetRewardName() const {
    return StartTypeName(startTypes);
}

float StartUpgradeButton::GetRewardAmount() const {
    const float level = static_cast<float>(GetLevel());
    return std::round(valueCurve.Evaluate(level));
}

void StartUpgradeButton::SendPurchaseEvent(const char* name) const {
    PublisherEvents::TavloEvent(
        name, TavloParams::New().Set("new_upgrade_level", GetLevel()).Set("start_upgrade_name", GetRewardName()));
}

}  // namespace Game
