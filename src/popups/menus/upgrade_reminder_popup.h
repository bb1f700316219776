#pragma once
// UpgradeReminderPopup (type ReminderMenu): reminds the player of a few upgrades.
//   SetUpgrade(upgrades)  the old cards go; one UpgradeCard per given upgrade, showing the
//                         upgrade manager's copy of it (the upgrade itself when it has none),
//                         made under spawnRoot; while open the cards follow the money
//   a purchase            on any card marks the showing accepted and closes the reminder
// ReminderPopupBase is the empty base of reminders.

#include <functional>
#include <vector>

#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "popups/cards/upgrade_card.h"
#include "popups/framework/popup_base.h"

namespace platform {
class GameObject;
class Transform;
}
namespace platform::ui {
class Text;
}

namespace Game {

class ReminderPopupBase : public PopupBase {};

class UpgradeReminderPopup : public ReminderPopupBase {
public:
    std::vector<platform::Ref<platform::ui::Text>> titleTexts;
    std::function<UpgradeCard&(platform::Transform& parent)> upgradeCardPrefab;
    platform::Ref<platform::GameObject> spawnRoot;

    void SetUpgrade(const std::vector<UpgradeBase*>& upgrades);
    void ChangeTitle(const std::string& title);
    std::vector<UpgradeCard*> Cards() const;

    void OnPopupClosed() override;

private:
    std::vector<platform::Ref<UpgradeCard>> _cards;
    std::vector<platform::ScopedSubscription> _purchases;
    platform::ScopedSubscription _moneyUp;
    platform::ScopedSubscription _moneyDown;
};

}  // namespace Game
