/*
 * Opens and closes the start-upgrade panel and keeps its buttons current. Open builds the buttons
 * of both lists and then decides whether the panel shows; outside race levels it also links the
 * start buttons to the score events. Close undoes the showing and the links but leaves the
 * published values in force. The store's events, once followed, drive the same two methods.
 */
#include "upgrades/start/start_upgrade_manager.h"

#include "platform/scene/game_object.h"
#include "remote/publisher_extension.h"
#include "remote/remote_keys.h"
#include "shell/level/base_level_manager.h"
#include "shell/level/level.h"
#include "shell/level/level_game_manager.h"
#include "shell/locator/singleton.h"
#include "shell/score/score_manager.h"
#include "upgrades/start/start_upgrade_button.h"
#include "upgrades/values/upgrade_values.h"

namespace Game {

namespace {

// A missing manager, level list or current level, or one that is not a Level, counts as no race,
// so the panel is treated as on a normal level.
bool OnRaceLevel() {
    ILevelGameManager* gm = ILevelGameManager::Find();
    const BaseLevelManager* levels = gm ? gm->Levels() : nullptr;
    const auto* level = levels ? dynamic_cast<const Level*>(levels->CurrentLevel()) : nullptr;
    return level && level->IsRaceLevel();
}

// The saved number counts from 0: a saved 0 is displayed as 1, which is also the answer without a
// manager.
int DisplayedLevelNumber() {
    ILevelGameManager* gm = ILevelGameManager::Find();
    return gm ? gm->SaveData().levelNumber + 1 : 1;
}

}  // namespace

int StartUpgradeManager::ShowLevelNumber() {
    return PublisherExtension::GetRemoteInt(RemoteKeys::StartUpgradeShowLevelNumber, 2);
}

void StartUpgradeManager::OnDisable() {
    _moneyLinks.clear();
}

// Following again replaces the earlier subscriptions instead of adding to them.
void StartUpgradeManager::FollowStore(platform::Event<>& storeOpened, platform::Event<>& storeClosed) {
    _storeOpened = storeOpened.SubscribeScoped([this] { Close(); });
    _storeClosed = storeClosed.SubscribeScoped([this] { Open(); });
}

void StartUpgradeManager::Open() {
    platform::GameObject* root = mainRoot.get();
    // Every button is built, shown or not, so that every saved level takes effect (the start
    // level and shields of the racers too).
    for (const platform::Ref<StartUpgradeButton>& ref : endUpgradeButtonList) {
        if (StartUpgradeButton* button = ref.get()) button->Build();
    }
    for (const platform::Ref<StartUpgradeButton>& ref : startUpgradeButtonList) {
        if (StartUpgradeButton* button = ref.get()) button->Build();
    }
    if (OnRaceLevel()) {
        if (root) root->SetActive(false);
        return;
    }
    if (root) root->SetActive(true);
    FollowMoney();
    _open = true;
    // Only the root is hidden here: the panel still counts as open and follows the money. With the
    // default of 2, a saved level number of 0 (displayed 1) hides it and 1 (displayed 2) shows it.
    if (root && DisplayedLevelNumber() < ShowLevelNumber()) root->SetActive(false);
}

void StartUpgradeManager::FollowMoney() {
    // Dropping the old links first keeps a second Open without a Close from checking each button
    // twice per score change.
    _moneyLinks.clear();
    ScoreManager* score = TavloCore::Singleton::Get<ScoreManager>();
    if (!score) return;
    for (const platform::Ref<StartUpgradeButton>& ref : startUpgradeButtonList) {
        StartUpgradeButton* button = ref.get();
        if (!button) continue;
        // Captures a copy of the reference, not the raw pointer, and resolves it at each event, so
        // a button that no longer exists is skipped.
        auto check = [ref] {
            if (StartUpgradeButton* b = ref.get()) b->CheckChange();
        };
        _moneyLinks.push_back(score->OnScoreIncreasedAction.SubscribeScoped(check));
        _moneyLinks.push_back(score->OnScoreDecreasedAction.SubscribeScoped(check));
    }
}

void StartUpgradeManager::Close() {
    if (platform::GameObject* root = mainRoot.get()) root->SetActive(false);
    _moneyLinks.clear();
    _open = false;
}

StartUpgradeButton* StartUpgradeManager::EndUpgradeButton(StartTypes type) const {
    for (const platform::Ref<StartUpgradeButton>& ref : endUpgradeButtonList) {
        if (StartUpgradeButton* button = ref.get(); button && button->StartType() == type) return button;
    }
    return nullptr;
}

// Looks only at the start buttons and serves the first match; without one, nothing is granted.
void StartUpgradeManager::InstantUpgrade(StartTypes type, int increaseLevel) {
    for (const platform::Ref<StartUpgradeButton>& ref : startUpgradeButtonList) {
        StartUpgradeButton* button = ref.get();
        if (!button || button->StartType() != type) continue;
        button->Upgrade(increaseLevel);
        // Has to follow Upgrade, whose purchase event makes a built button run CheckChange and
        // could put it back in price mode.
        button->TurnRewarded();
        return;
    }
}

void StartUpgradeManager::ResetExtraStartLevel() {
    UpgradeValues::ChangeCurrentExtraStartLevelValue(0);
}

}  // namespace Game
