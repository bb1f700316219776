/*
 * Builds and keeps up a menu with one card per upgrade. Cards are made under a page chosen by
 * upgrade type, then a layout pass stacks the visible ones and switches the empty label; filtering
 * by type only toggles cards and runs that pass again. Score changes refresh the cards through
 * subscriptions that last from button setup until the popup closes.
 */
#include "popups/menus/upgrade_popup_menu.h"

#include <algorithm>
#include <map>

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "shell/locator/singleton.h"
#include "shell/score/score_manager.h"
#include "upgrades/framework/upgrade_manager.h"

namespace Game {

void UpgradePopupMenuBase::SetButtons() {
    PopupMenuBase::SetButtons();
    SetUpgrades();
    // Both directions matter: a rise in money can make a card affordable and a fall can make it
    // too dear. Without a score manager the cards are still built but do not follow the money.
    if (ScoreManager* score = TavloCore::Singleton::Get<ScoreManager>()) {
        _moneyUp = score->OnScoreIncreased.SubscribeScoped([this] { UpdateAllCards(); });
        _moneyDown = score->OnScoreDecreased.SubscribeScoped([this] { UpdateAllCards(); });
    }
}

// The first live page that lists the type wins. Otherwise the search runs from the back, skipping
// dead references: with pages A, B and a dead third, an unlisted type lands on B. Null comes back
// only when no page is alive.
platform::GameObject* UpgradePopupMenuBase::PageRootFor(UpgradeType type) const {
    UpgradeTabPage* chosen = nullptr;
    if (useTabs) {
        for (const auto& ref : tabPages) {
            if (UpgradeTabPage* page = ref.get(); page && page->Shows(type)) {
                chosen = page;
                break;
            }
        }
    }
    if (!chosen) {
        for (auto it = tabPages.rbegin(); it != tabPages.rend() && !chosen; ++it) chosen = it->get();
    }
    if (!chosen) return nullptr;
    return chosen->cardSpawnRoot ? chosen->cardSpawnRoot.get() : &chosen->gameObject();
}

void UpgradePopupMenuBase::SetUpgrades() {
    DestroyCards(_cards);
    // Drops the subscriptions to the destroyed cards; the loop below adds one for each new card.
    _purchases.clear();
    UpgradeManager* upgrades = TavloCore::Singleton::Get<UpgradeManager>();
    if (upgrades && upgradeCardPrefab) {
        for (const std::unique_ptr<UpgradeBase>& upgrade : upgrades->AllUpgradesList()) {
            platform::GameObject* root = PageRootFor(upgrade->settings().upgradeType);
            // The fallback page does not depend on the type, so a null root here means the
            // remaining upgrades would find none either.
            if (!root) break;
            UpgradeCard& card = upgradeCardPrefab(root->transform());
            card.SetUpgradeCard(upgrade.get());
            card.gameObject().SetActive(!upgrade->settings().manuelStart);
            _purchases.push_back(card.OnUpgradePurchased.SubscribeScoped([this] { MarkAccepted(); }));
            _cards.emplace_back(&card);
        }
    }
    if (useTabs) {
        if (TabGroupBase* group = tabGroup.get()) group->BuildButtons();
    }
    LayOut();
}

// Rows are counted per parent, so each page starts again at the top. Hidden cards take no row:
// with a step of 120 and the second of three cards hidden, the first sits at 0 and the third at
// -120. The x position is kept.
void UpgradePopupMenuBase::StackCards() {
    if (cardRowStep <= 0.0f) return;
    std::map<const platform::Transform*, int> rows;
    for (UpgradeCard* card : Cards()) {
        if (!card->gameObject().activeSelf()) continue;
        auto* rect = card->gameObject().GetComponent<platform::ui::RectTransform>();
        if (!rect) continue;
        const int row = rows[card->transform().parent()]++;
        rect->SetAnchoredPosition({rect->anchoredPosition().x, -cardRowStep * static_cast<float>(row)});
    }
}

void UpgradePopupMenuBase::LayOut() {
    StackCards();
    platform::ui::Text* label = emptyLabel.get();
    if (!label) return;
    bool anyShown = false;
    for (UpgradeCard* card : Cards()) anyShown = anyShown || card->gameObject().activeSelf();
    label->gameObject().SetActive(!anyShown);
}

// This replaces the visibility set at build time, so a card hidden for a manual start does appear
// when its type is listed. An empty list hides every card and brings up the empty label.
void UpgradePopupMenuBase::SetByType(const std::vector<UpgradeType>& types) {
    for (UpgradeCard* card : Cards()) {
        const UpgradeBase* upgrade = card->MyUpgradeBase();
        const bool shown = upgrade && std::find(types.begin(), types.end(), upgrade->settings().upgradeType) != types.end();
        card->gameObject().SetActive(shown);
    }
    LayOut();
}

void UpgradePopupMenuBase::ChangeTitle(const std::string& title) {
    platform::ui::Text* field = titleTextField.get();
    if (!field) return;
    const bool blank = title.find_first_not_of(" \t\n") == std::string::npos;
    field->SetText(blank ? std::string(kDefaultTitle) : title);
}

void UpgradePopupMenuBase::UpdateAllCards() {
    for (UpgradeCard* card : Cards()) card->UpdateCard();
}

std::vector<UpgradeCard*> UpgradePopupMenuBase::Cards() const { return LiveCards(_cards); }

void UpgradePopupMenuBase::OnPopupClosed() {
    // Makes a repeated close harmless; past this point the money subscriptions go first, so no
    // refresh arrives while the base closes.
    if (!IsOpen()) return;
    _moneyUp.Reset();
    _moneyDown.Reset();
    PopupMenuBase::OnPopupClosed();
}

}  // namespace Game
