#pragma once
// StartUpgradeManager: the start-upgrade panel of every normal level (mainRoot with its
// buttons, StartUpgradeButton) and the level's upgrade collaborator (ILevelUpgrades).
//
//   Open()    (the level prepares its start) every button is built (publishing its saved
//             value); on a race level the panel stays hidden; otherwise the buttons follow
//             the money (CheckChange on every
//             rise and fall of the score), and the panel shows from the displayed level
//             "v1_start_upgrade_show_level_number" (default 2) on; below it the panel stays
//             hidden (the buttons are still built, so their values are published)
//   Close()   (the first touch; the store opening) hides the panel and stops following
//             the money; the store's closing opens it again (FollowStore)
// The end upgrades' buttons (endUpgradeButtonList: Shield, Power, shown by the end-upgrade
// choice popup) are built on Open as well, so their saved levels take effect in every level
// (shields on the ball, free power walls) whether or not the popup shows.
// InstantUpgradeScoreLevel / InstantUpgradeIncome grant levels from an offer to the first
// Level / Income button, which then shows its advertisement mode.

#include <vector>

#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "shell/level/level_collaborators.h"
#include "upgrades/start/start_upgrade_base.h"

namespace Game {

class StartUpgradeButton;

class StartUpgradeManager : public platform::Component, public ILevelUpgrades {
public:
    std::vector<platform::Ref<StartUpgradeButton>> startUpgradeButtonList;
    std::vector<platform::Ref<StartUpgradeButton>> endUpgradeButtonList;
    platform::Ref<platform::GameObject> mainRoot;

    // The displayed level number from which the panel shows (remote, default 2).
    static int ShowLevelNumber();

    void OnDisable() override;

    void Open();
    void Close();
    // The end-upgrade button of `type` (Shield or Power), or null.
    StartUpgradeButton* EndUpgradeButton(StartTypes type) const;
    void InstantUpgradeScoreLevel(int increaseLevel) { InstantUpgrade(StartTypes::Level, increaseLevel); }
    void InstantUpgradeIncome(int increaseLevel) { InstantUpgrade(StartTypes::Income, increaseLevel); }
    bool IsOpen() const { return _open; }

    // The panel makes way for the store: closed when `storeOpened` is raised, opened again
    // when `storeClosed` is (the events of the scene's store).
    void FollowStore(platform::Event<>& storeOpened, platform::Event<>& storeClosed);

    // ILevelUpgrades.
    void OpenStartUpgradePanel() override { Open(); }
    void CloseStartUpgradePanel() override { Close(); }
    void ResetExtraStartLevel() override;

private:
    void FollowMoney();
    void InstantUpgrade(StartTypes type, int increaseLevel);

    bool _open = false;
    std::vector<platform::ScopedSubscription> _moneyLinks;
    platform::ScopedSubscription _storeOpened;
    platform::ScopedSubscription _storeClosed;
};

}  // namespace Game
