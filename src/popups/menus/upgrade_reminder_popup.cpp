/*
 * Fills a reminder with cards for a given set of upgrades and closes it after the first purchase.
 * Setting the upgrades replaces the cards and their purchase subscriptions and starts following
 * the score; closing stops the following.
 */
#include "popups/menus/upgrade_reminder_popup.h"

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/text.h"
#include "shell/locator/singleton.h"
#include "shell/score/score_manager.h"
#include "upgrades/framework/upgrade_base.h"

namespace Game {

void UpgradeReminderPopup::SetUpgrade(const std::vector<UpgradeBase*>& upgrades) {
    DestroyCards(_cards);
    _purchases.clear();
    platform::GameObject* root = spawnRoot ? spawnRoot.get() : &gameObject();
    if (upgradeCardPrefab) {
        for (UpgradeBase* upgrade : upgrades) {
            // Null entries are skipped, so the cards can be fewer than the entries passed in.
            if (!upgrade) continue;
            UpgradeBase* copy = upgrade->GetClone();
            UpgradeCard& card = upgradeCardPrefab(root->transform());
            // The card works on the clone when there is one, so a purchase goes through that
            // object and not the one passed in.
            card.SetUpgradeCard(copy ? copy : upgrade);
            card.gameObject().SetActive(true);
            _purchases.push_back(card.OnUpgradePurchased.SubscribeScoped([this] {
                // Acceptance is recorded while the popup is still open, before the close that ends
                // this showing.
                MarkAccepted();
                OnPopupClosed();
            }));
            _cards.emplace_back(&card);
        }
    }
    if (ScoreManager* score = TavloCore::Singleton::Get<ScoreManager>()) {
        auto update = [this] {
            for (UpgradeCard* card : Cards()) card->UpdateCard();
        };
        // Assigning replaces any earlier subscription, so calling this again does not double the
        // refreshes.
        _moneyUp = score->OnScoreIncreased.SubscribeScoped(update);
        _moneyDown = score->OnScoreDecreased.SubscribeScoped(update);
    }
}

void UpgradeReminderPopup::ChangeTitle(const std::string& title) {
    for (const auto& ref : titleTexts) {
        if (platform::ui::Text* text = ref.get()) text->SetText(title);
    }
}

std::vector<UpgradeCard*> UpgradeReminderPopup::Cards() const { return LiveCards(_cards); }

void UpgradeReminderPopup::OnPopupClosed() {
    if (!IsOpen()) return;
    _moneyUp.Reset();
    _moneyDown.Reset();
    ReminderPopupBase::OnPopupClosed();
}

}  // namespace Game
