// The revive button: without an ads manager a press grants the revive at once (a free reward).

#include "upgrades/start/revive_controller.h"

#include <gtest/gtest.h>

#include "ads/ad_counters.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "upgrades/values/upgrade_values.h"

namespace {

// Presses a revive button wired up by hand in an empty runtime and checks that the revive event
// and the free reward counter each go up by one. The skipped and failed callbacks are then called
// directly, and neither may raise the event again.
TEST(ReviveController, APressWithoutAnAdsManagerRevivesAtOnceAndCountsAFreeReward) {
    platform::Runtime runtime;
    platform::GameObject& object = runtime.scene().CreateGameObject("Revive");
    auto& button = object.AddComponent<platform::ui::Button>();
    auto& revive = object.AddComponent<Game::ReviveController>();
    revive.reviveButton.Reset(&button);
    revive.Awake();
    int revived = 0;
    auto link = Game::UpgradeValues::OnReviveAction.SubscribeScoped([&] { ++revived; });
    // The counter belongs to the process, not to this runtime, so the check compares with its
    // earlier value.
    const int freeBefore = Game::AdCounters::Process().rewardsFree;
    button.Click();
    EXPECT_EQ(revived, 1);
    EXPECT_EQ(Game::AdCounters::Process().rewardsFree, freeBefore + 1);
    EXPECT_EQ(revive.GetRewardName(), "RW_Revive");
    revive.OnRewardSkipped();
    revive.OnRewardFailed();
    EXPECT_EQ(revived, 1) << "a skipped or failed view changes nothing";
}

}  // namespace
