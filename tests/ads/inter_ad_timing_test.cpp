// When an interstitial may show, on simulated game time.

#include "ads_test_fixture.h"
#include "platform/time/time.h"

namespace Game::testing_ads {
namespace {

using platform::RewardedResult;

TEST_F(AdsTest, AnInterstitialNeedsTheIntervalAfterAnyAdvertisement) {
    AdsManager& ads = CreateManager();
    RecordingReward reward;
    ASSERT_TRUE(ads.PlayRewardedAd(reward));
    StepSeconds(3.0f);  // game time is stopped while the view shows: the timer stands still
    // The rewarded view has also set the timer back, which is why it reads close to 0 and not the
    // time since the start.
    EXPECT_LT(ads.InterAdCurrentTimer(), 0.01f);
    network.Finish(network.lastView, RewardedResult::Finished);
    // The default interval is 30 s, counted from the end of the rewarded view: 29 s are refused
    // and 31 s accepted.
    StepSeconds(29.0f);
    EXPECT_FALSE(ads.PlayInterAd()) << "29 s after a rewarded view";
    StepSeconds(2.0f);
    EXPECT_TRUE(ads.PlayInterAd()) << "31 s after it";
    network.CloseInterstitial();
    // The rewarded view is not counted here; the one interstitial is.
    EXPECT_EQ(AdCounters::Process().interstitials, 1);
    EXPECT_FALSE(ads.CanTriggerInterAd());
    StepSeconds(10.0f);
    EXPECT_FALSE(ads.PlayInterAd()) << "10 s after an interstitial";
    // Closing the ad must let game time run again at normal speed, or the timers would stand still
    // for good.
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
}

TEST_F(AdsTest, TheIntervalIsARemoteValue) {
    Remote("mt_inter_ad_trigger_time", "5");
    AdsManager& ads = CreateManager();
    // With the interval at 5 s, 4 s are too early and 5.5 s are enough; under the default of 30 s
    // both calls would be refused.
    StepSeconds(4.0f);
    EXPECT_FALSE(ads.PlayInterAd());
    StepSeconds(1.5f);
    EXPECT_TRUE(ads.PlayInterAd());
}

TEST_F(AdsTest, LevelFlowRulesFollowTheirSwitchesAndTheStartLevel) {
    struct RuleCase {
        const char* name;
        const char* levelCompletedSwitch;  // null: default
        const char* nextLevelSwitch;
        bool nextLevelButton;              // else level completed
        int levelNumber;
        bool shows;
    };
    // Levels 2 and 3 lie on either side of the default start level: an ad may show from level 3
    // on. The first and last cases use levels 5 and 8, well above it, so there the switch alone
    // keeps the ad away.
    const RuleCase cases[] = {
        {"level completed is off by default", nullptr, nullptr, false, 5, false},
        {"level completed on, level 3", "true", nullptr, false, 3, true},
        {"level completed on, level 2 is below the start", "true", nullptr, false, 2, false},
        {"next level on by default, level 3", nullptr, nullptr, true, 3, true},
        {"next level on by default, level 2", nullptr, nullptr, true, 2, false},
        {"next level switched off", nullptr, "false", true, 8, false},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both the caches and the overrides go, so a null switch in the table really means the
        // default and not the value of the case before.
        PublisherExtension::ResetCachesForTesting();
        _config.ClearOverrides();
        if (c.levelCompletedSwitch) Remote("mt_enable_inter_ad_on_level_completed", c.levelCompletedSwitch);
        if (c.nextLevelSwitch) Remote("mt_enable_inter_ad_on_next_level_button_clicked", c.nextLevelSwitch);
        AdsManager& ads = CreateManager();
        // 31 s pass the default interval of 30 s, so timing cannot be what refuses the ad.
        StepSeconds(31.0f);
        // The network lives through all the cases and its counter keeps growing, so each case
        // compares with the value before its own request.
        const int before = network.interstitialsShown;
        if (c.nextLevelButton) {
            PublisherEvents::PlayInterAdOnNextLevelButtonClicked(c.levelNumber);
        } else {
            ads.RequestLevelCompletedInterstitial(c.levelNumber);
        }
        EXPECT_EQ(network.interstitialsShown - before, c.shows ? 1 : 0);
        if (c.shows) network.CloseInterstitial();
        // Destroyed at once, because a manager still alive would make the next case's manager
        // remove itself as a second one.
        runtime.scene().DestroyImmediate(ads.gameObject());
    }
}

TEST_F(AdsTest, PausedTimingKeepsCountingAndDecidesOnTheFrameAfterResuming) {
    AdsManager& ads = CreateManager();
    ads.PauseInterAd();
    StepSeconds(40.0f);
    // The pause blocks the decision and not the clock: the timer stands near 40 s, past the 30 s
    // interval, yet no ad may show. After resuming, one frame brings the decision up to date
    // without a new wait.
    EXPECT_FALSE(ads.CanTriggerInterAd());
    EXPECT_GT(ads.InterAdCurrentTimer(), 39.0f);
    ads.ResumeInterAd();
    runtime.StepFrames(1);
    EXPECT_TRUE(ads.CanTriggerInterAd());
}

TEST_F(AdsTest, TheIdlePathShowsAnInterstitialOnceBothTimersAreDue) {
    Remote("mt_inter_ad_idle_trigger_time", "10");
    AdsManager& ads = CreateManager();
    StepSeconds(25.0f);
    ads.StartIdleTimer();
    // At 30.5 s the interval is due, but the idle timer, started at 25 s, has 5.5 of its 10 s.
    // Another 5 s bring it to 10.5 s, and the ad shows without any call from the test.
    StepSeconds(5.5f);  // interval due at 30 s, idle only 5.5 s
    EXPECT_EQ(network.interstitialsShown, 0);
    StepSeconds(5.0f);
    EXPECT_EQ(network.interstitialsShown, 1);
    // The ad opens about 0.5 s before the stepping ends and is left open. A reading below 0.1 s
    // shows that the idle timer was set back and did not count that remainder.
    EXPECT_LT(ads.InterAdIdleTimer(), 0.1f);
}

TEST_F(AdsTest, InitialisationWaitsForTheDelayAndHappensOnce) {
    Remote("mt_delay_ads_init_duration", "2");
    int raised = 0;
    // Built by hand because CreateManager steps frames before it returns, and the listeners here
    // must be in place before the first one.
    auto& ads = runtime.scene().CreateGameObject("AdsManager").AddComponent<AdsManager>();
    ads.appKey = "0a1b2c3d4";
    ads.OnAdsInitAction.Subscribe([&] { ++raised; });
    bool lateCall = false;
    ads.CallOnceWhenInitialized([&] { lateCall = true; });
    // The delay is 2 s: after 1.5 s the network has not been called, and after 2.5 s it has been
    // called once with the key.
    StepSeconds(1.5f);
    EXPECT_TRUE(network.initializeCalls.empty());
    EXPECT_FALSE(ads.IsAdsInit());
    StepSeconds(1.0f);
    ASSERT_EQ(network.initializeCalls, std::vector<std::string>{"0a1b2c3d4"});
    EXPECT_TRUE(ads.IsAdsInit());
    EXPECT_TRUE(ads.IsInterAdReady());
    EXPECT_TRUE(lateCall);
    EXPECT_EQ(network.bannerLoads, 1);
    network.CompleteInitialization();  // a second notification changes nothing
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(network.bannerLoads, 1);
}

TEST_F(AdsTest, DestroyAdsAndASecondManagerRemoveThemselves) {
    AdsManager& first = CreateManager();
    auto& second = runtime.scene().CreateGameObject("Second").AddComponent<AdsManager>();
    runtime.StepFrames(2);
    EXPECT_EQ(AdsManager::Instance(), &first);
    EXPECT_EQ(runtime.scene().FindFirst<AdsManager>(), &first);
    (void)second;
    // With the first manager gone, Instance becomes null, so the check on the third one cannot
    // pass or fail because of it.
    runtime.scene().DestroyImmediate(first.gameObject());
    EXPECT_EQ(AdsManager::Instance(), nullptr);
    PublisherExtension::ResetCachesForTesting();
    Remote("mt_destroy_ads", "true");
    runtime.scene().CreateGameObject("Third").AddComponent<AdsManager>();
    runtime.StepFrames(2);
    EXPECT_EQ(AdsManager::Instance(), nullptr);
    // The one call came from the first manager; neither the second nor the third got as far as
    // initialising the network.
    EXPECT_EQ(network.initializeCalls.size(), 1u);
}

}  // namespace
}  // namespace Game::testing_ads
