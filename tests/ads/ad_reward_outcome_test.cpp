// Every way a rewarded view can end: the reward is granted once and only after a finished
// view of a requester that still exists, and the game is left playable (time running, a
// new request possible).

#include <functional>
#include <memory>
#include <optional>

#include "ads_test_fixture.h"
#include "platform/time/time.h"

namespace Game::testing_ads {
namespace {

using platform::RewardedResult;

// One row of the outcome table: what the network does with a view, and what the requester and the
// process counters must show afterwards. The expected calls are compared with an empty list when
// the script has destroyed the requester, so such a row shows its result through the counters
// alone.
struct OutcomeCase {
    const char* name;
    bool available;
    // What the network does after the request; `view` is the id it handed out. May drop
    // the requester (reset) to stand for one that is gone.
    std::function<void(ScriptedNetwork&, platform::AdViewId view, std::unique_ptr<RecordingReward>& requester)> script;
    std::vector<std::string> expectedCalls;
    int granted;
    int finished;
};

// Runs the rows against one manager, one after the other, so a row that left a view or the stopped
// clock behind would also disturb the rows after it.
TEST_F(AdsTest, RewardedOutcomesGrantOnceAndOnlyOnAFinishedView) {
    const OutcomeCase cases[] = {
        {"finished", true, [](auto& n, auto v, auto&) { n.Finish(v, RewardedResult::Finished); }, {"reward"}, 1, 1},
        {"skipped", true, [](auto& n, auto v, auto&) { n.Finish(v, RewardedResult::Skipped); }, {"skipped"}, 0, 0},
        {"failed", true, [](auto& n, auto v, auto&) { n.Finish(v, RewardedResult::Failed); }, {"failed"}, 0, 0},
        {"unavailable", false, [](auto&, auto, auto&) {}, {}, 0, 0},
        {"finish twice", true,
         [](auto& n, auto v, auto&) {
             n.Finish(v, RewardedResult::Finished);
             // The view is already settled by the first result, so the repeat must leave both
             // counters at 1.
             n.Finish(v, RewardedResult::Finished);
         },
         {"reward"}, 1, 1},
        {"finish after a skip", true,
         [](auto& n, auto v, auto&) {
             n.Finish(v, RewardedResult::Skipped);
             // The first result decides: a later finish must not turn a skipped view into a
             // reward.
             n.Finish(v, RewardedResult::Finished);
         },
         {"skipped"}, 0, 0},
        {"late finish of an unknown view", true,
         [](auto& n, auto v, auto&) {
             // Stands for a view the manager does not know. Its result must neither pay out nor
             // close the real view, which the skip on the next line shows by still reaching the
             // requester.
             n.Finish(v + 7, RewardedResult::Finished);
             n.Finish(v, RewardedResult::Skipped);
         },
         {"skipped"}, 0, 0},
        {"finish after the requester is gone", true,
         [](auto& n, auto v, auto& requester) {
             // The view still counts as finished, but with nobody left to receive it no reward is
             // granted: 0 granted, 1 finished.
             requester.reset();
             n.Finish(v, RewardedResult::Finished);
         },
         {}, 0, 1},
    };
    AdsManager& ads = CreateManager();
    ASSERT_TRUE(ads.IsAdsInit());
    for (const OutcomeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The counters belong to the process, so they are zeroed to let each row compare absolute
        // numbers.
        AdCounters::Process() = AdCounters{};
        network.rewardedAvailable = c.available;
        auto requester = std::make_unique<RecordingReward>();
        // A plain pointer for reading the calls; it dangles once the script resets the requester,
        // so it is used only after checking that one.
        RecordingReward* seen = requester.get();
        std::vector<std::string> calls;
        const bool started = ads.PlayRewardedAd(*requester);
        EXPECT_EQ(started, c.available);
        // When nothing started, lastView could still hold the view of an earlier row, so 0 is
        // passed instead.
        const platform::AdViewId view = started ? network.lastView : 0;
        if (started) {
            EXPECT_EQ(platform::Time::timeScale(), 0.0f) << "game time stops while the view shows";
        }
        c.script(network, view, requester);
        if (requester) calls = seen->calls;
        EXPECT_EQ(calls, c.expectedCalls);
        EXPECT_EQ(AdCounters::Process().rewardsGranted, c.granted);
        EXPECT_EQ(AdCounters::Process().rewardedFinished, c.finished);
        // An offer is counted even when no ad was available. This must be checked before the
        // follow-up request below, which goes through the same manager.
        EXPECT_EQ(AdCounters::Process().rewardedOffered, 1);
        // Still playable: time runs again and a new request goes through.
        EXPECT_EQ(platform::Time::timeScale(), 1.0f);
        EXPECT_FALSE(ads.GameTimeStopped());
        // The unavailable row switched this off, and the follow-up request needs an ad to show.
        network.rewardedAvailable = true;
        RecordingReward next;
        ASSERT_TRUE(ads.PlayRewardedAd(next));
        network.Finish(network.lastView, RewardedResult::Finished);
        EXPECT_EQ(next.calls, std::vector<std::string>{"reward"});
    }
}

// A second request takes over from the first while its view is still open. The late result of the
// first view must then reach neither requester, and the second view must still pay out on its own
// result.
TEST_F(AdsTest, AResultOfAnOlderViewDoesNotReachTheNewerRequester) {
    AdsManager& ads = CreateManager();
    RecordingReward first;
    RecordingReward second;
    ASSERT_TRUE(ads.PlayRewardedAd(first));
    const platform::AdViewId firstView = network.lastView;
    ASSERT_TRUE(ads.PlayRewardedAd(second));
    network.Finish(firstView, RewardedResult::Finished);
    EXPECT_TRUE(first.calls.empty());
    EXPECT_TRUE(second.calls.empty());
    network.Finish(network.lastView, RewardedResult::Finished);
    EXPECT_EQ(second.calls, std::vector<std::string>{"reward"});
    EXPECT_EQ(AdCounters::Process().rewardsGranted, 1);
}

// A refused request must not replace the stored requester: the view already running still pays the
// one who asked for it.
TEST_F(AdsTest, ARequestThatShowsNothingLeavesTheViewInProgressToItsRequester) {
    AdsManager& ads = CreateManager();
    RecordingReward watching;
    RecordingReward latecomer;
    ASSERT_TRUE(ads.PlayRewardedAd(watching));
    network.rewardedAvailable = false;  // busy with the first view
    EXPECT_FALSE(ads.PlayRewardedAd(latecomer));
    network.Finish(network.lastView, RewardedResult::Finished);
    EXPECT_EQ(watching.calls, std::vector<std::string>{"reward"});
    EXPECT_TRUE(latecomer.calls.empty());
}

TEST_F(AdsTest, ARequesterComponentDestroyedDuringTheViewGetsNothing) {
    // Being a component, this requester is owned by the scene, so its life ends through Destroy
    // and not through a pointer held by the test.
    struct RewardComponent : platform::Component, RecordingReward {};
    AdsManager& ads = CreateManager();
    auto& object = runtime.scene().CreateGameObject("Opener");
    auto& requester = object.AddComponent<RewardComponent>();
    ASSERT_TRUE(ads.PlayRewardedAd(requester));
    runtime.scene().Destroy(object);
    runtime.StepFrames(1);  // destroyed at the end of the frame
    network.Finish(network.lastView, RewardedResult::Finished);
    EXPECT_EQ(AdCounters::Process().rewardsGranted, 0);
    EXPECT_EQ(AdCounters::Process().rewardedFinished, 1);
    // The clock must restart even though there is no requester left to tell.
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
}

// Covers the two ways to a reward without a view: first with no manager at all, then with a
// manager in god mode.
TEST_F(AdsTest, GodModeAndNoManagerGrantAtOnceAsFreeRewards) {
    {
        RecordingReward reward;
        EXPECT_TRUE(RequestRewardedAd(reward));  // no manager yet
        EXPECT_EQ(reward.calls, std::vector<std::string>{"reward"});
        EXPECT_TRUE(RewardedAdAvailable());
    }
    Remote("mt_enable_ads_god_mode", "true");
    AdsManager& ads = CreateManager();
    RecordingReward reward;
    EXPECT_TRUE(RequestRewardedAd(reward));
    EXPECT_EQ(reward.calls, std::vector<std::string>{"reward"});
    EXPECT_TRUE(network.placements.empty()) << "god mode shows nothing";
    // One free reward from each of the two requests; neither counts as granted, since no view was
    // finished.
    EXPECT_EQ(AdCounters::Process().rewardsFree, 2);
    EXPECT_EQ(AdCounters::Process().rewardsGranted, 0);
    // Lets game time pass, so the checks below show that interstitials and banners stay off later
    // on too, not just at the start.
    StepSeconds(40.0f);
    EXPECT_FALSE(ads.PlayInterAd());
    EXPECT_EQ(network.interstitialsShown, 0);
    EXPECT_EQ(network.bannerLoads, 0);
}

TEST_F(AdsTest, FinishedViewsAdvanceTheSavedRewardedCountAndSendItsMilestone) {
    AdsManager& ads = CreateManager();
    for (int i = 0; i < 3; ++i) {
        RecordingReward reward;
        ASSERT_TRUE(ads.PlayRewardedAd(reward));
        // The second of the three views is skipped, so the loop yields two finished views and a
        // count of 2.
        network.Finish(network.lastView, i == 1 ? RewardedResult::Skipped : RewardedResult::Finished);
    }
    // Opens the settings file afresh, which shows that the count was written to disk and not just
    // kept in memory.
    EXPECT_EQ(platform::SettingsStore(_folder.path() / "settings.json").GetInt("RewardedCount"), 2);
    EXPECT_EQ(CountEvents("attribution"), 0);
    RecordingReward reward;
    ASSERT_TRUE(ads.PlayRewardedAd(reward));
    // This is the fourth view but the third finished one, so the event shows that the milestone
    // follows finished views and not requests.
    network.Finish(network.lastView, RewardedResult::Finished);
    EXPECT_EQ(CountEvents("attribution"), 1) << "the third finished view is a milestone";
}

}  // namespace
}  // namespace Game::testing_ads
