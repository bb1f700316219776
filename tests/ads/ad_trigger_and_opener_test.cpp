// The track's advertisement trigger points and the rewarded object opener.

#include "ads/inter_ad_trigger_target.h"
#include "ads/object_opener_ad_reward.h"
#include "ads_test_fixture.h"
#include "track/triggers/ad_trigger_point.h"

namespace Game::testing_ads {
namespace {

using platform::RewardedResult;

class AdTriggerTest : public AdsTest {
protected:
    // The tests call the point's enter and exit methods directly, so no physical contact between
    // objects is needed.
    AdTriggerPoint& Point() { return runtime.scene().CreateGameObject("Point").AddComponent<AdTriggerPoint>(); }
    platform::GameObject& Ball() {
        auto& ball = runtime.scene().CreateGameObject("Ball");
        // This component tags the ball as a target; the stranger in the first test goes without it
        // and is ignored.
        ball.AddComponent<InterAdTriggerTarget>();
        return ball;
    }
};

TEST_F(AdTriggerTest, APointWaitsInsideForTheIntervalAndAsksOncePerEntry) {
    Remote("mt_enable_inter_ad_on_ad_trigger_point", "true");
    Remote("mt_inter_ad_trigger_time", "10");
    CreateManager();
    AdTriggerPoint& point = Point();
    platform::GameObject& ball = Ball();
    platform::GameObject& stranger = runtime.scene().CreateGameObject("Stranger");
    runtime.StepFrames(1);
    // The 10 s interval runs from the manager's start, not from the entry: 6 s outside and 3 s
    // inside make 9 s, which is too early, and 1.6 s more make 10.6 s. The extra 0.6 s leaves room
    // for one full 0.5 s check period.
    StepSeconds(6.0f);
    point.OnTargetEntered(stranger);
    EXPECT_FALSE(point.isPlayerTriggered()) << "only the tagged ball counts";
    point.OnTargetEntered(ball);
    point.OnTargetEntered(ball);  // a second contact of the same entry
    StepSeconds(3.0f);
    EXPECT_EQ(network.interstitialsShown, 0) << "the interval has not elapsed";
    StepSeconds(1.6f);
    EXPECT_EQ(network.interstitialsShown, 1) << "checked every 0.5 s while inside";
    network.CloseInterstitial();
    // 12 s exceed the 10 s interval, so by time a second ad would be due; it is held back because
    // this entry has already asked.
    StepSeconds(12.0f);
    EXPECT_EQ(network.interstitialsShown, 1) << "once per entry";
    point.OnTargetExited(ball);
    point.OnTargetEntered(ball);
    // One frame is enough, so a new entry is checked at once and does not wait 0.5 s first.
    runtime.StepFrames(1);
    EXPECT_EQ(network.interstitialsShown, 2) << "a new entry may ask again";
    EXPECT_EQ(point.requests(), 2);
}

TEST_F(AdTriggerTest, LeavingStopsTheChecksAndTheSwitchOffDoesNothing) {
    Remote("mt_enable_inter_ad_on_ad_trigger_point", "true");
    AdsManager& ads = CreateManager();
    AdTriggerPoint& point = Point();
    platform::GameObject& ball = Ball();
    runtime.StepFrames(1);
    point.OnTargetEntered(ball);
    StepSeconds(5.0f);
    point.OnTargetExited(ball);
    // 35 s in total pass the default interval of 30 s, so an ad is due and its absence comes from
    // the exit.
    StepSeconds(30.0f);
    EXPECT_TRUE(ads.CanTriggerInterAd());
    EXPECT_EQ(network.interstitialsShown, 0);

    // The caches are cleared before the override so that the point, which lives on, reads the
    // switch as off.
    PublisherExtension::ResetCachesForTesting();
    Remote("mt_enable_inter_ad_on_ad_trigger_point", "false");
    point.OnTargetEntered(ball);
    StepSeconds(2.0f);
    EXPECT_FALSE(point.isPlayerTriggered());
    EXPECT_EQ(network.interstitialsShown, 0);
}

TEST_F(AdsTest, AnObjectOpenerOpensOnAFinishedViewAndIsRemovedOnAFailedOne) {
    struct OpenerCase {
        const char* name;
        bool available;
        // Empty where no view starts: CheckAd returns false and there is nothing to finish.
        std::optional<RewardedResult> result;
        bool dontDestroy;
        bool opened;
        bool removed;
    };
    const OpenerCase cases[] = {
        {"finished", true, RewardedResult::Finished, false, true, true},
        {"finished, kept", true, RewardedResult::Finished, true, true, false},
        {"skipped", true, RewardedResult::Skipped, false, false, true},
        {"failed, kept", true, RewardedResult::Failed, true, false, false},
        {"unavailable", false, std::nullopt, false, false, false},
    };
    CreateManager();
    for (const OpenerCase& c : cases) {
        SCOPED_TRACE(c.name);
        network.rewardedAvailable = c.available;
        auto& door = runtime.scene().CreateGameObject("Door");
        auto& hidden = runtime.scene().CreateGameObject("Treasure");
        hidden.SetActive(false);
        auto& opener = door.AddComponent<ObjectOpenerAdReward>();
        opener.rewardName = "RW_Door";
        opener.dontDestroyObject = c.dontDestroy;
        opener.openOnPurchase.emplace_back(&hidden);
        // The opener's own door is in the close list, so the "finished, kept" case shows that
        // closing an object does not remove it.
        opener.closeOnPurchase.emplace_back(&door);
        int completed = 0;
        opener.OnComplete.Subscribe([&] { ++completed; });
        // The door may be destroyed below, so its end is read through a Ref, which then gives
        // null, and not through the plain reference.
        platform::Ref<platform::GameObject> doorRef(&door);
        EXPECT_EQ(opener.CheckAd(), c.available);
        if (c.result) {
            EXPECT_EQ(network.placements.back(), "RW_Door");
            network.Finish(network.lastView, *c.result);
            // The repeated result must change nothing: after Finished the count stays 1, and after
            // Skipped or Failed this late Finished must not open the door.
            network.Finish(network.lastView, RewardedResult::Finished);  // duplicated
        }
        runtime.StepFrames(1);
        EXPECT_EQ(completed, c.opened ? 1 : 0);
        EXPECT_EQ(hidden.activeSelf(), c.opened);
        EXPECT_EQ(doorRef.get() == nullptr, c.removed);
    }
}

}  // namespace
}  // namespace Game::testing_ads
