#pragma once
// UpgradeValuesForPlayer: hands UpgradeValues to the player's ball (the ball reads its upgrade
// values through IPlayerUpgradeValues, so the player code does not depend on the upgrades).
// Each UpgradeValues change event is passed on as the matching player notification.
//
// Install() makes the process-wide instance the ball's source and (re)connects it to the
// UpgradeValues events (at start-up, before the first ball is created); Uninstall() removes it.

#include "platform/events/event.h"
#include "player/player_upgrade_values.h"

namespace Game {

class UpgradeValuesForPlayer final : public IPlayerUpgradeValues {
public:
    int CurrentLevelValue() const override;
    int CurrentExtraStartLevelValue() const override;
    int CurrentShieldValue() const override;
    bool EnableSingleText() const override;

    static void Install();
    static void Uninstall();

private:
    void Connect();

    platform::ScopedSubscription _levelSubscription;
    platform::ScopedSubscription _extraStartLevelSubscription;
    platform::ScopedSubscription _shieldSubscription;
};

}  // namespace Game
