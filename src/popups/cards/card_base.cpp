/*
 * Runs the claim flow of a popup card, from its buttons to the moment it counts as claimed.
 * SetButtons wires the buttons; a money or free press goes straight to OnClaimed, while a rewarded
 * press requests a view whose result comes back through OnReward, OnRewardFailed or
 * OnRewardSkipped. purchaseType picks the branch for that result, and _claimed, raised in
 * OnClaimed and lowered by SetCard, makes late results do nothing.
 */
#include "popups/cards/card_base.h"

#include <algorithm>

#include "ads/ads_manager.h"
#include "platform/scene/game_object.h"
#include "presentation/haptics/haptic_manager.h"
#include "presentation/audio/audio_manager.h"
#include "shell/level/level_game_manager.h"
#include "shell/locator/singleton.h"
#include "shell/score/score_manager.h"

namespace Game {

std::string CardBase::GetCardName() const { return gameObject().name(); }

// Needs purchaseType and whatever CanPurchaseWithMoney reads to be set beforehand. An
// advertisement button and the price button can show together, but the direct button needs both to
// be absent: None without a money price shows only the direct button, while Single with one shows
// the rewarded and price buttons.
void CardBase::SetButtons() {
    _hasButton = false;
    PopupButtonBase* rewarded = rewardedButton.get();
    PopupButtonBase* unlock = unlockRewardButton.get();
    auto pressed = [this] { OnRewardedButtonPressed(); };
    switch (purchaseType) {
        case RewardedPopupButtonPurchaseType::Single:
            if (rewarded) {
                rewarded->SetOnButtonPressed(pressed);
                rewarded->SetShown(true);
            }
            if (unlock) unlock->SetShown(false);
            _hasButton = true;
            break;
        case RewardedPopupButtonPurchaseType::Multiple:
            if (unlock) {
                unlock->SetOnButtonPressed(pressed);
                unlock->SetShown(true);
            }
            if (rewarded) rewarded->SetShown(false);
            UpdateCounter();
            _hasButton = true;
            break;
        case RewardedPopupButtonPurchaseType::None:
            if (rewarded) rewarded->SetShown(false);
            if (unlock) unlock->SetShown(false);
            break;
    }
    PopupButtonBase* direct = directButton.get();
    PopupButtonBase* price = priceButton.get();
    if (direct) direct->SetShown(false);
    if (CanPurchaseWithMoney()) {
        if (price) {
            price->SetShown(true);
            price->SetOnButtonPressed([this] { PurchaseWithMoney(); });
        }
        return;
    }
    if (!_hasButton && direct) {
        direct->SetShown(true);
        direct->SetOnButtonPressed([this] { PurchaseDirect(); });
    }
    if (price) price->SetShown(false);
}

void CardBase::UpdatePurchaseButton() {
    PopupButtonBase* price = priceButton.get();
    if (!price) return;
    price->SetInteractable(TryPurchase());
    price->ChangeButtonText(std::to_string(PriceValue()) + "$");
}

bool CardBase::TakeMoney(int price) {
    ScoreManager* score = TavloCore::Singleton::Get<ScoreManager>();
    if (!score || score->GameScore() < price) return false;
    // The deduction comes first so that the recalculation and the save run on the reduced score.
    // Without a level manager the money is still taken and the result is true, but nothing is
    // saved here.
    score->DecreaseScore(price);
    if (ILevelGameManager* gameManager = ILevelGameManager::Find()) {
        gameManager->CalculateScoreForSave();
        gameManager->SaveRecord();
    }
    return true;
}

// Claims without taking money; a card that charges has to take the price before calling this, as
// OfferCard does.
void CardBase::PurchaseWithMoney() { OnClaimed(); }

void CardBase::PurchaseDirect() { OnClaimed(); }

void CardBase::OnRewardedButtonPressed() {
    if (_claimed) return;
    RequestRewardedAd(*this);
}

// purchaseType is read when the result arrives, not when the button was pressed, so changing it in
// between changes which handler runs.
void CardBase::OnReward() {
    if (_claimed) return;
    if (purchaseType == RewardedPopupButtonPurchaseType::Multiple) {
        OnUnlockRewardedFinished();
    } else {
        OnRewardedFinished();
    }
}

void CardBase::OnRewardFailed() {
    if (_claimed) return;
    if (purchaseType == RewardedPopupButtonPurchaseType::Multiple) {
        OnUnlockRewardFailed();
    } else {
        OnRewardedFailed();
    }
}

void CardBase::OnRewardSkipped() { OnRewardFailed(); }

int CardBase::GetRemainingAdCount() const { return std::max(0, RewardedCountToUnlock() - _currentWatchedRewardedCount); }

void CardBase::OnUnlockRewardedFinished() {
    PlaySuccessFx("");
    ++_currentWatchedRewardedCount;
    // With 3 views required, the first two leave 2 and 1; the third leaves 0, resets the count and
    // claims, so the counter then reads 0/3. A required count of 0 claims on the first view,
    // because the remainder is clamped at 0.
    if (GetRemainingAdCount() == 0) {
        _currentWatchedRewardedCount = 0;
        OnUnlockRewardedClaimed();
        OnClaimed();
    }
    UpdateCounter();
}

void CardBase::UpdateCounter() {
    if (PopupButtonBase* unlock = unlockRewardButton.get()) {
        unlock->ChangeCounter(_currentWatchedRewardedCount, RewardedCountToUnlock());
    }
}

void CardBase::OnRewardedFinished() { OnClaimed(); }

void CardBase::OnClaimed() {
    // Set before UpdateCard, so an override that runs from there already sees the card as claimed.
    _claimed = true;
    PlaySuccessFx("");
    UpdateCard();
}

void CardBase::OnRewardedFailed() {
    PlayFailFx();
    UpdateCard();
}

void CardBase::OnUnlockRewardFailed() {
    PlayFailFx();
    UpdateCard();
}

void CardBase::PlaySuccessFx(const std::string& targetClipKey) {
    if (targetClipKey.find_first_not_of(" \t") == std::string::npos) return;
    if (auto* audio = TavloCore::Singleton::Get<AudioManager>()) audio->PlayUIAudio(targetClipKey);
    if (auto* haptics = TavloCore::Singleton::Get<HapticManager>()) haptics->GiveSuccessHaptic();
}

void CardBase::PlayFailFx() {
    if (auto* haptics = TavloCore::Singleton::Get<HapticManager>()) haptics->GiveFailureHaptic();
}

}  // namespace Game
