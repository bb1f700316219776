#pragma once
// UpgradeCard: the card of one upgrade of the upgrade framework (upgrade_manager.h), hosted by
// the upgrade menus and the reminder. It is bought again and again, one level per purchase,
// until the upgrade's cap.
//   SetUpgradeCard(u)  shows u's picture, name, level (capped) and price (its current cost,
//                      rounded), follows u's text and picture changes, sets the buttons
//   buttons            as every card (price, one view, several views, free); an upgrade sold
//                      only for views shows its advertisement button alone; a timed upgrade
//                      (WithTimer) swaps the level slider for its duration text
//   a purchase         applies the upgrade (one level), saves the record, runs OnClaimAction,
//                      sends its event ("upgrade_purchased_with_money", "upgrade_direct_claimed",
//                      "rw_upgrade_purchased"; "rw_upgrade_unlock" per watched view of several,
//                      with "remaining_count"), each with "new_upgrade_level" and "upgrade_name".
//                      A timed upgrade then counts down on its timer button (the other buttons
//                      hidden) and is reverted when the timer ends; the card then updates.
//   status             the price button is usable while the money covers the price and the
//                      level is below the money limit (at the limit the direct button is
//                      finished); at the level cap the advertisement buttons are finished and
//                      the finished mark shows. The fill shows the level against the cap when
//                      rewarded buttons are enabled for upgrades, else against the money limit.
// Money is taken before the level is given; one payment buys one level, and a view result
// arriving for a card already at its cap pays nothing.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "popups/cards/card_base.h"
#include "popups/cards/timer_popup_button.h"

namespace platform {
class GameObject;
}
namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace Game {

class UpgradeBase;

class UpgradeCard : public CardBase, public ICooldownTarget {
public:
    platform::Ref<DefaultTimerButton> timerButton;
    platform::Ref<platform::ui::Image> upgradeImage;
    platform::Ref<platform::GameObject> finishProgressImage;  // the finished mark
    platform::Ref<platform::GameObject> fillImage;            // drawn as its horizontal scale
    platform::Ref<platform::GameObject> highlightImage;
    platform::Ref<platform::GameObject> sliderRootImage;
    platform::Ref<platform::ui::Text> upgradeNameTextField;
    platform::Ref<platform::ui::Text> upgradeLevelTextField;
    platform::Ref<platform::ui::Text> durationTextField;
    platform::Ref<platform::GameObject> BadgeTargetTransform;
    std::function<void()> OnClaimAction;

    // `upgrade` is the upgrade manager's copy (not owned; it outlives the card).
    void SetUpgradeCard(UpgradeBase* upgrade);
    UpgradeBase* MyUpgradeBase() const { return _upgrade; }
    int CurrentUpgradePrice() const { return _price; }
    PopupButtonInteractionType InteractionType() const { return _interaction; }
    float FillAmount() const { return _fill; }

    bool CanPurchaseWithMoney() const override;
    int RewardedCountToUnlock() const override;
    int PriceValue() const override { return _price; }
    bool TryPurchase() const override;
    std::string GetCardName() const override;

    void SetButtons() override;
    void UpdateCard() override;
    void PurchaseWithMoney() override;
    void PurchaseDirect() override;
    void OnRewardedFinished() override;
    void OnUnlockRewardedFinished() override;
    void OnClaimed() override;
    void OnRewardedButtonPressed() override;

    void UpdatePrice();
    void CheckUpgradeStatus();
    void UpdateFillImage();

    // The rewarded view's reward: the upgrade (by its display text), no amount.
    float GetRewardAmount() const override { return 0.0f; }

    // ICooldownTarget: the upgrade's name, picture and duration in whole seconds.
    std::string GetName() const override;
    std::string GetSprite() const override;
    int32_t GetDuration() const override;

    // Raised after every purchase the card made (the reminder closes on it).
    platform::Event<> OnUpgradePurchased;

private:
    bool AtCap() const;
    bool OnlyByViews() const;
    void SendPurchase(std::string_view event, int remainingCount = -1) const;
    void OnTimerStarted();
    void OnTimerFinished();

    UpgradeBase* _upgrade = nullptr;
    int _price = 0;
    float _fill = 0.0f;
    PopupButtonInteractionType _interaction = PopupButtonInteractionType::Direct;
    platform::ScopedSubscription _textChanged;
    platform::ScopedSubscription _imageChanged;
};

// The cards of `cards` still alive, in order.
std::vector<UpgradeCard*> LiveCards(const std::vector<platform::Ref<UpgradeCard>>& cards);
// Hides every card of `cards` (so it no longer counts as a row) and destroys it; empties `cards`.
void DestroyCards(std::vector<platform::Ref<UpgradeCard>>& cards);

}  // namespace Game
