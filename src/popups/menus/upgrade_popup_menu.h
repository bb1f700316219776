#pragma once
// The upgrade menus (types PopupUpgrade, with tabs, and PopupUpgradeSingle): one UpgradeCard per
// upgrade of the scene's upgrade manager (upgrade_manager.h).
//   built              SetUpgrades(); while open every card follows the money
//   SetUpgrades()      the old cards go; one card per upgrade copy, made under the page of its
//                      type when tabs are used (else, and for a type no page lists, under the
//                      last page); a card shows only when its upgrade does not start by hand.
//                      With tabs the tab group is built and its first tab selected.
//   SetByType(types)   only the cards of those types show
//   empty              with no card showing, emptyLabel shows
//   ChangeTitle(t)     the title shows t; an empty or blank t shows "Upgrades"
// A purchase on any card marks the menu's showing accepted (once per opening).
// PopupMenuBase is the empty base of the menus.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "popups/cards/upgrade_card.h"
#include "popups/framework/popup_base.h"
#include "popups/tabs/tab_system.h"

namespace platform {
class Transform;
}
namespace platform::ui {
class Text;
}

namespace Game {

class PopupMenuBase : public PopupBase {};

class UpgradePopupMenuBase : public PopupMenuBase {
public:
    static constexpr const char* kDefaultTitle = "Upgrades";

    std::function<UpgradeCard&(platform::Transform& parent)> upgradeCardPrefab;
    std::vector<platform::Ref<UpgradeTabPage>> tabPages;
    platform::Ref<TabGroupBase> tabGroup;
    bool useTabs = false;
    platform::Ref<platform::ui::Text> titleTextField;
    platform::Ref<platform::ui::Text> emptyLabel;  // shown while the menu has no card showing
    // Reference units from one card row to the next: the shown cards of each page are stacked
    // from its top (0: the cards keep the places the template gave them).
    float cardRowStep = 0.0f;

    void SetUpgrades();
    void SetByType(UpgradeType type) { SetByType(std::vector<UpgradeType>{type}); }
    void SetByType(const std::vector<UpgradeType>& types);
    void ChangeTitle(const std::string& title);
    void UpdateAllCards();

    // The cards made by the last SetUpgrades, in the upgrade manager's order.
    std::vector<UpgradeCard*> Cards() const;

    void OnPopupClosed() override;

protected:
    void SetButtons() override;

private:
    platform::GameObject* PageRootFor(UpgradeType type) const;
    // Stacks the shown cards and shows the empty label when none shows.
    void LayOut();
    void StackCards();

    std::vector<platform::Ref<UpgradeCard>> _cards;
    std::vector<platform::ScopedSubscription> _purchases;
    platform::ScopedSubscription _moneyUp;
    platform::ScopedSubscription _moneyDown;
};

}  // namespace Game
