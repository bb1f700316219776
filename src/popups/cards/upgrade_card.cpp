/*
 * Sells one upgrade level by level: it binds the card to an upgrade, draws its name, level, price
 * and fill, and turns a payment, a free claim or a watched advertisement into a level. The
 * purchase paths check the claim flag and the level cap, hand over to CardBase and then send their
 * event; OnClaimed applies the level and saves the record. _price and _fill are cached, so
 * UpdateCard has to run after the upgrade's level or cost changes. A timed upgrade goes on through
 * the timer callbacks, and OnTimerFinished reverts it.
 */
#include "popups/cards/upgrade_card.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "remote/generic_remote_keys.h"
#include "remote/publisher_events/generic_event_keys.h"
#include "remote/publisher_events/publisher_events.h"
#include "remote/publisher_events/tavlo_params.h"
#include "remote/publisher_extension.h"
#include "shell/level/level_game_manager.h"
#include "shell/locator/singleton.h"
#include "shell/score/score_manager.h"
#include "upgrades/framework/upgrade_base.h"
#include "upgrades/timing/time_helper.h"

namespace Game {

namespace {

// Passes false as the fallback, so views for upgrades are opt-in, while the price button below
// falls back to true.
bool RewardedButtonsEnabled() {
    return PublisherExtension::GetRemoteBool(GenericRemoteKeys::EnableRewardedButtonForUpgrades, false);
}

bool PriceButtonsEnabled() {
    return PublisherExtension::GetRemoteBool(GenericRemoteKeys::EnablePriceButtonForUpgrades, true);
}

// Both overloads accept null, so a card whose template lacks a part can go through the same code.
void Show(platform::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void Show(PopupButtonBase* button, bool shown) {
    if (button) button->SetShown(shown);
}

}  // namespace

// Can be called again with another upgrade: the old subscriptions are dropped before anything
// else, so the previous upgrade can no longer write into this card. Null leaves the card unbound,
// and the methods below then treat it as being at its cap.
void UpgradeCard::SetUpgradeCard(UpgradeBase* upgrade) {
    SetCard();
    _upgrade = upgrade;
    _textChanged.Reset();
    _imageChanged.Reset();
    if (!upgrade) return;
    upgrade->OnUpgradeInit();
    _interaction = static_cast<PopupButtonInteractionType>(upgrade->PopupButtonInteractionType());
    purchaseType = static_cast<RewardedPopupButtonPurchaseType>(upgrade->RewardedPopupPurchaseType());
    // The callback captures this, so the subscription is held in a member and ends with the card
    // or at the next Reset.
    _textChanged = upgrade->OnUpgradeTextChanged.SubscribeScoped([this](const std::string& text) {
        if (platform::ui::Text* name = upgradeNameTextField.get()) name->SetText(text);
    });
    _imageChanged = upgrade->OnUpgradeImageChanged.SubscribeScoped([this](const std::string& image) {
        if (platform::ui::Image* picture = upgradeImage.get(); picture && !image.empty()) picture->SetSprite(image);
    });
    if (platform::ui::Image* picture = upgradeImage.get(); picture && !upgrade->settings().upgradeSprite.empty()) {
        picture->SetSprite(upgrade->settings().upgradeSprite);
    }
    if (platform::ui::Text* name = upgradeNameTextField.get()) name->SetText(upgrade->GetNameText());
    UpdateCard();
    SetButtons();
}

// No upgrade counts as capped, which makes every purchase path refuse without a null check of its
// own.
bool UpgradeCard::AtCap() const { return !_upgrade || _upgrade->UpgradeLevelContainer() >= _upgrade->MaxReachableLevel(); }

bool UpgradeCard::OnlyByViews() const { return _upgrade && _upgrade->settings().purchaseByOnlyRewarded; }

bool UpgradeCard::CanPurchaseWithMoney() const { return !OnlyByViews(); }

int UpgradeCard::RewardedCountToUnlock() const { return _upgrade ? _upgrade->RewardedCountToUnlock() : 0; }

// Only tests; the money is taken by PurchaseWithMoney. Two limits apply, the reachable level and
// the money limit, and a score equal to the price is enough: 120 buys at a price of 120. The price
// is the one cached by the last UpdatePrice.
bool UpgradeCard::TryPurchase() const {
    if (!_upgrade || AtCap() || _upgrade->CurrentUpgradeLevel() >= _upgrade->settings().maxLevelForMoney) return false;
    const ScoreManager* score = TavloCore::Singleton::Get<ScoreManager>();
    return score && score->GameScore() >= _price;
}

std::string UpgradeCard::GetCardName() const { return _upgrade ? _upgrade->GetNameText() : CardBase::GetCardName(); }

void UpgradeCard::SetButtons() {
    CardBase::SetButtons();
    // Runs after the base class has set its buttons, because it overrides them: a views-only
    // upgrade keeps at most one button, chosen by whether one view or several are needed.
    if (OnlyByViews()) {
        Show(directButton.get(), false);
        Show(priceButton.get(), false);
        Show(rewardedButton.get(), purchaseType == RewardedPopupButtonPurchaseType::Single);
        Show(unlockRewardButton.get(), purchaseType == RewardedPopupButtonPurchaseType::Multiple);
    }
    const bool timed = _interaction == PopupButtonInteractionType::WithTimer;
    if (DefaultTimerButton* timer = timerButton.get()) {
        if (timed) {
            timer->OnTimerStartedAction = [this] { OnTimerStarted(); };
            timer->OnTimerFinishedAction = [this] { OnTimerFinished(); };
        }
        if (!timer->EnableTimer()) timer->SetShown(false);
    }
    Show(sliderRootImage.get(), !timed);
    if (platform::ui::Text* duration = durationTextField.get()) {
        duration->gameObject().SetActive(timed);
        if (timed) duration->SetText(TimeHelper::ConvertSecondsToTimerString(GetDuration()));
    }
}

void UpgradeCard::UpdateCard() {
    if (_upgrade) {
        if (platform::ui::Text* level = upgradeLevelTextField.get()) {
            level->SetText("LV " + std::to_string(_upgrade->CurrentUpgradeLevel()));
        }
    }
    // The price comes first because CheckUpgradeStatus compares the score with _price.
    UpdatePrice();
    CheckUpgradeStatus();
    UpdateFillImage();
    UpdatePurchaseButton();
}

// The rounded whole number is what the button shows, what TryPurchase compares and what is
// charged, so the three agree. Halves round away from zero: a cost of 12.5 becomes 13.
void UpgradeCard::UpdatePrice() {
    if (!_upgrade) return;
    _upgrade->CalculateCost();
    _price = static_cast<int>(std::lround(_upgrade->CurrentCost()));
    if (PopupButtonBase* price = priceButton.get()) price->ChangeButtonText(std::to_string(_price) + "$");
}

void UpgradeCard::CheckUpgradeStatus() {
    if (!_upgrade) return;
    const ScoreManager* score = TavloCore::Singleton::Get<ScoreManager>();
    const int level = _upgrade->CurrentUpgradeLevel();
    if (PopupButtonBase* direct = directButton.get()) {
        direct->SetInteractable(score && score->GameScore() >= _price);
        // Comes after SetInteractable so that the finished state has the last word at the money
        // limit, even when the score covers the price.
        if (level >= _upgrade->settings().maxLevelForMoney) direct->OnFinished();
    }
    const bool capped = AtCap();
    for (PopupButtonBase* views : {rewardedButton.get(), unlockRewardButton.get()}) {
        if (!views) continue;
        if (capped) {
            views->OnFinished();
        } else {
            // The finished state has to be undone as well as set, since a timed upgrade is
            // reverted and its level may fall below the cap again.
            views->OnFinishedRevert();
        }
    }
    Show(finishProgressImage.get(), capped);
}

// With a reachable level of 10 and a money limit of 4, level 3 fills 0.3 when rewarded buttons are
// enabled and 0.75 when they are not. Level 6 against the limit of 4 would give 1.5 and is clamped
// to 1. A cap of zero gives an empty bar instead of a division by zero.
void UpgradeCard::UpdateFillImage() {
    if (!_upgrade) return;
    const int cap = RewardedButtonsEnabled() ? _upgrade->MaxReachableLevel() : _upgrade->settings().maxLevelForMoney;
    const int level = std::min(_upgrade->CurrentUpgradeLevel(), _upgrade->MaxReachableLevel());
    _fill = cap > 0 ? std::clamp(static_cast<float>(level) / static_cast<float>(cap), 0.0f, 1.0f) : 0.0f;
    if (platform::GameObject* fill = fillImage.get()) {
        glm::vec3 scale = fill->transform().localScale();
        scale.x = _fill;
        fill->transform().SetLocalScale(scale);
    }
}

void UpgradeCard::PurchaseWithMoney() {
    // TakeMoney stands last so that short-circuiting keeps the score untouched when an earlier
    // check refuses. A refusal redraws the card, as its price or buttons may be out of date.
    if (_claimed || !TryPurchase() || !TakeMoney(_price)) {
        UpdateCard();
        return;
    }
    CardBase::PurchaseWithMoney();
    SendPurchase(GenericEventKeys::OnUpgradePurchasedWithMoney);
}

void UpgradeCard::PurchaseDirect() {
    if (_claimed || AtCap()) return;
    CardBase::PurchaseDirect();
    SendPurchase(GenericEventKeys::OnUpgradePurchasedDirect);
}

void UpgradeCard::OnRewardedButtonPressed() {
    if (AtCap()) return;
    CardBase::OnRewardedButtonPressed();
}

void UpgradeCard::OnRewardedFinished() {
    // The cap is tested again here, not only at the press, because the level can change while the
    // advertisement plays.
    if (_claimed || AtCap()) {
        UpdateCard();
        return;
    }
    CardBase::OnRewardedFinished();
    SendPurchase(GenericEventKeys::OnUpgradePurchasedWithRewarded);
}

void UpgradeCard::OnUnlockRewardedFinished() {
    if (_claimed || AtCap()) {
        UpdateCard();
        return;
    }
    // The views still missing after this one (the count itself restarts once it claims).
    const int remaining = std::max(0, GetRemainingAdCount() - 1);
    CardBase::OnUnlockRewardedFinished();
    // With 3 views missing, this one sends 2; the last one sends 0, which is still reported
    // because only negative counts are left out.
    SendPurchase(GenericEventKeys::OnUpgradeUnlockRewarded, remaining);
}

// The order matters: the level is applied before the record is saved, so the save includes it, and
// _claimed is cleared before OnUpgradePurchased is raised, so listeners find a card that can sell
// again. With a timer the redraw is left to OnTimerFinished.
void UpgradeCard::OnClaimed() {
    if (_claimed || !_upgrade) return;
    CardBase::OnClaimed();
    Show(highlightImage.get(), false);
    _upgrade->OnUpgraded();
    if (ILevelGameManager* gameManager = ILevelGameManager::Find()) gameManager->SaveRecord();
    if (OnClaimAction) OnClaimAction();
    // The card sells its next level: it may claim again.
    _claimed = false;
    if (_interaction == PopupButtonInteractionType::WithTimer && timerButton) {
        timerButton->StartTimer(GetDuration());
    } else {
        UpdateCard();
    }
    OnUpgradePurchased.Raise();
}

void UpgradeCard::OnTimerStarted() {
    Show(directButton.get(), false);
    Show(rewardedButton.get(), false);
    Show(unlockRewardButton.get(), false);
    Show(priceButton.get(), false);
    Show(timerButton.get(), true);
}

void UpgradeCard::OnTimerFinished() {
    // A views-only upgrade gets its advertisement button back even when the remote switch is off,
    // as it has no other way to be bought.
    const bool views = RewardedButtonsEnabled() || OnlyByViews();
    if (PriceButtonsEnabled() && !OnlyByViews()) {
        Show(CanPurchaseWithMoney() ? priceButton.get() : directButton.get(), true);
    }
    if (views) {
        Show(rewardedButton.get(), purchaseType == RewardedPopupButtonPurchaseType::Single);
        Show(unlockRewardButton.get(), purchaseType == RewardedPopupButtonPurchaseType::Multiple);
    }
    Show(timerButton.get(), false);
    // Reverted before UpdateCard, so the price, level and fill are drawn from the reverted
    // upgrade.
    if (_upgrade) _upgrade->RevertUpgrade();
    UpdateCard();
}

// The level is read at the moment of sending, so callers send only after the base class has
// handled the purchase. A negative remainingCount, the default, omits that parameter.
void UpgradeCard::SendPurchase(std::string_view event, int remainingCount) const {
    TavloParams params = TavloParams::New();
    if (remainingCount >= 0) params.Set("remaining_count", int32_t{remainingCount});
    params.Set("new_upgrade_level", int32_t{_upgrade ? _upgrade->CurrentUpgradeLevel() : 0});
    params.Set("upgrade_name", GetCardName());
    PublisherEvents::TavloEvent(event, params);
}

std::string UpgradeCard::GetName() const { return GetCardName(); }

std::string UpgradeCard::GetSprite() const { return _upgrade ? _upgrade->settings().upgradeSprite : std::string(); }

int32_t UpgradeCard::GetDuration() const {
    return _upgrade ? static_cast<int32_t>(std::lround(_upgrade->UpgradeDuration())) : 0;
}

// The pointers are not owning and are meant for immediate use; a card destroyed later leaves its
// entry dangling.
std::vector<UpgradeCard*> LiveCards(const std::vector<platform::Ref<UpgradeCard>>& cards) {
    std::vector<UpgradeCard*> live;
    for (const auto& ref : cards) {
        if (UpgradeCard* card = ref.get()) live.push_back(card);
    }
    return live;
}

void DestroyCards(std::vector<platform::Ref<UpgradeCard>>& cards) {
    for (UpgradeCard* card : LiveCards(cards)) {
        card->gameObject().SetActive(false);
        platform::Destroy(card->gameObject());
    }
    cards.clear();
}

}  // namespace Game
