/*
 * Bridges the static UpgradeValues to the player's interface: getters read straight through
 * without a cached copy, and three change events are re-raised as player notifications. Install
 * connects the one process-wide instance, then publishes it as the current source.
 */
#include "upgrades/values/upgrade_values_for_player.h"

#include "upgrades/values/upgrade_values.h"

namespace Game {

namespace {

UpgradeValuesForPlayer& ProcessInstance() {
    static UpgradeValuesForPlayer instance;
    return instance;
}

}  // namespace

// Assigning to the members replaces earlier subscriptions, so a repeated Install does not double
// the notifications.
void UpgradeValuesForPlayer::Connect() {
    _levelSubscription =
        UpgradeValues::OnLevelValueChangedAction.SubscribeScoped([this] { OnLevelValueChanged.Raise(); });
    _extraStartLevelSubscription = UpgradeValues::OnChangeCurrentExtraStartLevelAction.SubscribeScoped(
        [this] { OnExtraStartLevelChanged.Raise(); });
    _shieldSubscription =
        UpgradeValues::OnShieldValueChangedAction.SubscribeScoped([this] { OnShieldValueChanged.Raise(); });
}

int UpgradeValuesForPlayer::CurrentLevelValue() const {
    return UpgradeValues::CurrentLevelValue();
}
int UpgradeValuesForPlayer::CurrentExtraStartLevelValue() const {
    return UpgradeValues::CurrentExtraStartLevelValue();
}
int UpgradeValuesForPlayer::CurrentShieldValue() const {
    return UpgradeValues::CurrentShieldValue();
}
bool UpgradeValuesForPlayer::EnableSingleText() const {
    return UpgradeValues::EnableSingleText();
}

void UpgradeValuesForPlayer::Install() {
    ProcessInstance().Connect();
    PlayerUpgradeValues::SetCurrent(&ProcessInstance());
}

void UpgradeValuesForPlayer::Uninstall() {
    // A source set by someone else in the meantime is left in place. The event subscriptions stay
    // connected.
    if (PlayerUpgradeValues::Current() == &ProcessInstance()) PlayerUpgradeValues::SetCurrent(nullptr);
}

}  // namespace Game
