// The win screen's wheel: what it offers and pays, once, for every way a view can end.

#include <gtest/gtest.h>

#include "ads/ads_test_fixture.h"
#include "bonus/spin/spin_controller.h"
#include "bonus/spin/spin_wheel_view.h"
#include "platform/time/time.h"
#include "shell/ui/ui_scene.h"

namespace Game {
namespace {

using platform::RewardedResult;
using testing_ads::ScriptedNetwork;

// A wheel on a headless UI scene is driven against a scripted ad network, so each test decides
// when and how a rewarded view ends. A typical run builds the wheel for some level money, fixes
// the pointer, presses spin, reports a result and steps time past the delayed payout. The outcome
// is read from the change in score and from the number of next presses. A finished view pays level
// money times the multiplier under the pointer, while any other ending pays nothing and still
// leads on.
class SpinWheelTest : public testing_support::UiScene {
protected:
    SpinWheelTest() {
        platform::RemoteConfig::SetCurrent(&config);
        PublisherExtension::ResetCachesForTesting();
        platform::SettingsStore::SetCurrent(&settings);
        platform::AnalyticsLog::SetCurrent(&analytics);
        platform::AdMediation::SetCurrent(&network);
        // The counters are shared by the whole process, so they start from zero here; the exact
        // count of granted rewards checked below depends on it.
        AdCounters::Process() = AdCounters{};
        ads = &scene.CreateGameObject("AdsManager").AddComponent<AdsManager>();
        ads->appKey = "0a1b2c3d4";
        wheel = &BuildSpinWheel(*ui);
        wheel->gameObject().SetActive(true);
        // The subscription is a member, so it ends before the base class takes down the UI it
        // listens to.
        nextLink = ui->OnNextButtonClicked.SubscribeScoped([this] { ++nextPresses; });
        runtime.StepFrames(2);
    }
    ~SpinWheelTest() override {
        // The body runs before the members are destroyed, so the process-wide pointers are cleared
        // while the objects they point to still exist.
        platform::AdMediation::SetCurrent(nullptr);
        platform::AnalyticsLog::SetCurrent(nullptr);
        platform::SettingsStore::SetCurrent(nullptr);
        PublisherExtension::ResetCachesForTesting();
        platform::RemoteConfig::SetCurrent(nullptr);
    }
    // Builds the wheel for `levelScore` and holds the pointer at `phase`.
    void BuildAt(int32_t levelScore, float phase) {
        wheel->Build(levelScore);
        wheel->SetPhase(phase);
        // A zero time step brings the wheel up to date with the new phase without moving the
        // pointer.
        wheel->UpdateSpin(0.0f);
    }
    // Frames are 1/60 s. Adding 0.5 rounds to the nearest frame, so 1.3 s gives 78 frames even if
    // the product falls just below that.
    void StepSeconds(float seconds) { runtime.StepFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    std::string ClaimText() const { return wheel->claimTextField->text(); }

    // Declared before settings, which takes its path from it: members are built in this order and
    // destroyed in reverse, so the folder outlives the store.
    testing_support::TempFolder folder;
    platform::RemoteConfig config;
    platform::SettingsStore settings{folder.path() / "settings.json"};
    platform::AnalyticsLog analytics;
    ScriptedNetwork network;
    AdsManager* ads = nullptr;
    SpinController* wheel = nullptr;
    int nextPresses = 0;
    platform::ScopedSubscription nextLink;
};

TEST_F(SpinWheelTest, AFinishedViewPaysTheMultiplierUnderThePointerOnce) {
    struct PayCase {
        float phase;
        int32_t levelScore;
        float multiplier;
        int32_t paid;
    };
    // The bands mirror around the middle: 0.5 gives 5, 0.3 and 0.7 give 3, 0.1 and 0.9 give 2.
    // Level money of 0 pays 0 but must still complete the whole sequence.
    const PayCase cases[] = {{0.5f, 120, 5, 600}, {0.7f, 120, 3, 360}, {0.9f, 120, 2, 240}, {0.1f, 120, 2, 240},
                             {0.3f, 120, 3, 360}, {0.5f, 0, 5, 0},     {0.5f, 7, 5, 35}};
    for (const PayCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "phase " << c.phase << ", level money " << c.levelScore);
        nextPresses = 0;
        BuildAt(c.levelScore, c.phase);
        EXPECT_EQ(ClaimText(), std::to_string(c.paid));
        // The score carries over from case to case, so each payment is measured as a difference.
        const int32_t before = score().GameScore();
        // No frame runs between BuildAt and this press, so the pointer is still at the phase of
        // the case.
        wheel->OnSpinButtonPressed();
        ASSERT_TRUE(wheel->waitingForAdvertisement());
        const platform::AdViewId view = network.lastView;
        StepSeconds(1.0f);
        network.Finish(view, RewardedResult::Finished);
        network.Finish(view, RewardedResult::Finished);  // a duplicated result
        wheel->OnReward();                               // and a stray direct call
        EXPECT_FALSE(wheel->visible());
        EXPECT_EQ(score().GameScore(), before) << "paid 1.2 s later";
        StepSeconds(1.3f);
        EXPECT_EQ(score().GameScore(), before + c.paid);
        EXPECT_EQ(nextPresses, 1);
        // An empty result becomes 0, which no case expects, so a missing multiplier fails the
        // check.
        EXPECT_EQ(wheel->paidMultiplier().value_or(0.0f), c.multiplier);
        StepSeconds(3.0f);
        EXPECT_EQ(score().GameScore(), before + c.paid) << "paid once";
        EXPECT_EQ(nextPresses, 1);
    }
    // One grant for each of the seven cases, the zero payment included; the duplicated results and
    // direct calls add none.
    EXPECT_EQ(AdCounters::Process().rewardsGranted, 7);
}

TEST_F(SpinWheelTest, WithoutAFinishedViewNothingMoreIsPaidAndTheNextLevelFollows) {
    struct EndCase {
        const char* name;
        bool available;
        std::optional<RewardedResult> result;
    };
    const EndCase cases[] = {{"skipped", true, RewardedResult::Skipped},
                             {"failed", true, RewardedResult::Failed},
                             {"unavailable", false, std::nullopt}};
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        nextPresses = 0;
        network.rewardedAvailable = c.available;
        BuildAt(120, 0.5f);
        const int32_t before = score().GameScore();
        wheel->OnSpinButtonPressed();
        // The unavailable case has no result to report, so there the press alone must settle the
        // outcome before the late result arrives.
        if (c.result) network.Finish(network.lastView, *c.result);
        network.Finish(network.lastView, RewardedResult::Finished);  // too late: the wheel has decided
        StepSeconds(2.0f);
        EXPECT_EQ(score().GameScore(), before);
        EXPECT_EQ(nextPresses, 1);
        EXPECT_FALSE(wheel->visible());
        EXPECT_FALSE(wheel->paidMultiplier().has_value());
        EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    }
}

TEST_F(SpinWheelTest, TheSkipButtonShowsAfterThreeSecondsAndLeadsOnWithoutPaying) {
    BuildAt(120, 0.5f);
    EXPECT_FALSE(wheel->skipButton->gameObject().activeSelf());
    // 174 frames, then 12 more, put the two checks at 2.9 s and 3.1 s, on either side of the
    // three-second mark.
    StepSeconds(2.9f);
    EXPECT_FALSE(wheel->skipButton->gameObject().activeSelf());
    StepSeconds(0.2f);
    EXPECT_TRUE(wheel->skipButton->gameObject().activeSelf());
    const int32_t before = score().GameScore();
    wheel->OnSkipButtonPressed();
    wheel->OnSpinButtonPressed();  // too late
    StepSeconds(2.0f);
    EXPECT_EQ(nextPresses, 1);
    EXPECT_EQ(score().GameScore(), before);
    // No placement was recorded, so the late spin press did not ask for an ad view.
    EXPECT_TRUE(network.placements.empty());
}

TEST_F(SpinWheelTest, TheWinPanelsNextDuringThePayoutLeadsOnOnceAndTheMoneyIsStillPaid) {
    BuildAt(120, 0.5f);
    const int32_t before = score().GameScore();
    wheel->OnSpinButtonPressed();
    network.Finish(network.lastView, RewardedResult::Finished);
    // This falls between the finished view and the delayed payment. The wheel must not press next
    // a second time, yet still pays 120 x 5 = 600.
    ui->NextLevelButtonAction();  // the player taps the win panel's next meanwhile
    StepSeconds(2.0f);
    EXPECT_EQ(nextPresses, 1);
    EXPECT_EQ(score().GameScore(), before + 600);
}

TEST_F(SpinWheelTest, ThePointerSwingsOverTheBandsAndTurnsAtTheEnds) {
    BuildAt(10, 0.5f);
    std::vector<float> seen;
    // 120 steps make two seconds, one full swing: half the range up, the whole range down, half up
    // again.
    for (int frame = 0; frame < 120; ++frame) {
        wheel->UpdateSpin(1.0f / 60.0f);
        // Only changes are recorded. The pointer turns inside an end band, so each visit to an end
        // adds a single 2.
        if (seen.empty() || seen.back() != wheel->CurrentMultiplier()) seen.push_back(wheel->CurrentMultiplier());
    }
    // From the middle up to 1, back down to 0, and up to the middle again.
    const std::vector<float> expected{5, 3, 2, 3, 5, 3, 2, 3, 5};
    EXPECT_EQ(seen, expected);
    EXPECT_NEAR(wheel->phase(), 0.5f, 0.05f);  // each turn may run a frame past its end
}

}  // namespace
}  // namespace Game
