// The simulated network: its outcomes, its countdowns on unscaled time and its placeholder.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/services/ads/simulated_ad_network.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_system.h"

namespace platform {
namespace {

class SimulatedAdNetworkTest : public ::testing::Test {
protected:
    // Must be called before a view is shown, since the subscriptions made here fill the fixture's
    // results and counters. The key only takes effect with a frame, so one is stepped before the
    // network is handed back.
    SimulatedAdNetwork& Network(SimulatedAdOutcome outcome) {
        SimulatedAdNetworkOptions options;
        options.outcome = outcome;
        auto& network = runtime.AddSystem<SimulatedAdNetwork>(options);
        network.Initialize("0a1b2c3d4");
        network.OnRewardedResult.Subscribe([this](AdViewId id, RewardedResult result) {
            results.push_back({id, result});
        });
        network.OnFullScreenOpened.Subscribe([this](FullScreenAdKind) { ++opened; });
        network.OnFullScreenClosed.Subscribe([this](FullScreenAdKind) { ++closed; });
        runtime.StepFrames(1);
        return network;
    }
    // The placeholder's close button, when shown.
    ui::Button* CloseButton() {
        // Searches the scene anew at each call and gives null when no button has that name, so
        // callers check the result before they click.
        for (ui::Button* button : runtime.scene().FindAll<ui::Button>()) {
            if (button->gameObject().name() == "AdCloseButton") return button;
        }
        return nullptr;
    }
    // Frames are counted at 60 a second. Adding 0.5 before the cast rounds to the nearest frame,
    // so 4.9 seconds gives 294 frames even if the float product falls just below it.
    void StepSeconds(float seconds) { runtime.StepFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    Runtime runtime;
    // Initialized from runtime, so it has to stay declared after it.
    ui::UiSystem& uiSystem = runtime.AddSystem<ui::UiSystem>();
    std::vector<std::pair<AdViewId, RewardedResult>> results;
    int opened = 0;
    int closed = 0;
};

TEST_F(SimulatedAdNetworkTest, RewardedOutcomesEndEachViewOnceOnUnscaledTime) {
    struct OutcomeCase {
        SimulatedAdOutcome outcome;
        bool available;
        // Empty when no view can start, in which case no result may arrive at all.
        std::optional<RewardedResult> result;
        float endsAfterSeconds;
        int fullScreen;  // opened-and-closed pairs
    };
    const OutcomeCase cases[] = {
        {SimulatedAdOutcome::Finished, true, RewardedResult::Finished, 5.0f, 1},
        {SimulatedAdOutcome::Skipped, true, RewardedResult::Skipped, 1.0f, 1},
        {SimulatedAdOutcome::Failed, true, RewardedResult::Failed, 0.02f, 0},
        {SimulatedAdOutcome::Unavailable, false, std::nullopt, 0.0f, 0},
    };
    for (const OutcomeCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        Runtime fresh;  // each case on a runtime of its own
        SimulatedAdNetworkOptions options;
        options.outcome = c.outcome;
        auto& network = fresh.AddSystem<SimulatedAdNetwork>(options);
        std::vector<RewardedResult> seen;
        network.OnRewardedResult.Subscribe([&](AdViewId, RewardedResult r) { seen.push_back(r); });
        network.Initialize("0a1b2c3d4");
        fresh.StepFrames(1);
        ASSERT_TRUE(network.IsInitialized());
        EXPECT_EQ(network.IsRewardedAvailable(), c.available);
        EXPECT_EQ(network.IsInterstitialReady(), c.available);
        // At scale 0 a countdown on scaled time would stand still, so the results below arrive
        // only if unscaled time drives it.
        Time::SetTimeScale(0.0f);  // the game stops its time while the view shows
        const AdViewId view = network.ShowRewarded("RW_Test");
        // An id of 0 means that no view was started.
        EXPECT_EQ(view != 0, c.available);
        // Stops two frames short of the end: 5 seconds gives 298 frames, 1 second gives 58. The
        // failing case ends after 0.02 seconds, which would give 1 - 2 = -1 frames, so the guard
        // leaves it out.
        if (c.endsAfterSeconds > 0.1f) {
            fresh.StepFrames(static_cast<int>(c.endsAfterSeconds * 60.0f) - 2);
            EXPECT_TRUE(seen.empty()) << "still showing";
            EXPECT_TRUE(network.showingFullScreen());
        }
        // Carries the view past its end, 298 + 3 = 301 frames for the 5 second case. The 600
        // frames after that give a wrongly repeated result time to show up.
        fresh.StepFrames(3);
        fresh.StepFrames(600);
        if (c.result) {
            // Comparing the whole list also proves that the result came exactly once.
            EXPECT_EQ(seen, std::vector<RewardedResult>{*c.result});
        } else {
            EXPECT_TRUE(seen.empty());
        }
        EXPECT_FALSE(network.showingFullScreen());
        // The scale is set through a static call, not on this case's runtime, so it is put back
        // before the next case.
        Time::SetTimeScale(1.0f);
    }
}

TEST_F(SimulatedAdNetworkTest, AnInterstitialClosesAfterItsCountdownOrByItsCloseButton) {
    SimulatedAdNetwork& network = Network(SimulatedAdOutcome::Finished);
    network.ShowInterstitial("Interstitial");
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(network.IsInterstitialReady()) << "one at a time";
    StepSeconds(4.9f);
    EXPECT_EQ(closed, 0);
    // 294 + 12 = 306 frames, just past the 300 of a five second countdown.
    StepSeconds(0.2f);
    EXPECT_EQ(closed, 1);
    // The second view opens only because the first one's close made the network free again.
    network.ShowInterstitial("Interstitial");
    runtime.StepFrames(2);
    int clicks = 0;
    network.OnInterstitialClicked.Subscribe([&] { ++clicks; });
    // The click on the card must be reported without ending the view, which is still showing
    // afterwards.
    for (ui::Button* button : runtime.scene().FindAll<ui::Button>()) {
        if (button->gameObject().name() == "AdCard") button->Click();
    }
    EXPECT_EQ(clicks, 1) << "a click on the card is the network's clicked notification";
    EXPECT_TRUE(network.showingFullScreen());
    ui::Button* close = CloseButton();
    ASSERT_NE(close, nullptr);
    // Click() is called straight on the button, without pointer input, so the test itself has to
    // check that the button is active.
    ASSERT_TRUE(close->gameObject().activeInHierarchy());
    close->Click();
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(network.showingFullScreen());
}

TEST_F(SimulatedAdNetworkTest, WhenThePlayerDecidesClosingEarlySkipsAndWatchingToTheEndFinishes) {
    SimulatedAdNetwork& network = Network(SimulatedAdOutcome::PlayerDecides);
    const AdViewId skipped = network.ShowRewarded("RW_Test");
    // 120 frames, well inside the countdown, so the close counts as leaving early.
    StepSeconds(2.0f);
    ASSERT_NE(CloseButton(), nullptr);
    CloseButton()->Click();
    // Shown right after the close with no frame between, so the close must have freed the network
    // at once. Each result is matched to its view by id.
    const AdViewId watched = network.ShowRewarded("RW_Test");
    StepSeconds(5.1f);
    const std::vector<std::pair<AdViewId, RewardedResult>> expected{{skipped, RewardedResult::Skipped},
                                                                   {watched, RewardedResult::Finished}};
    EXPECT_EQ(results, expected);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(closed, 2);
}

TEST_F(SimulatedAdNetworkTest, AKeyOfTheWrongFormIsRefusedAndTheBannerShowsOnlyOnceLoaded) {
    auto& refused = runtime.AddSystem<SimulatedAdNetwork>();
    refused.Initialize("");
    // The same characters in lower case are accepted below, so letter case alone refuses this key.
    // A refusal is not final: a later call with a good key still initializes.
    refused.Initialize("0A1B2C3D4");
    runtime.StepFrames(2);
    EXPECT_FALSE(refused.IsInitialized());
    EXPECT_FALSE(refused.IsRewardedAvailable());
    refused.Initialize("0a1b2c3d4");
    runtime.StepFrames(1);
    ASSERT_TRUE(refused.IsInitialized());
    EXPECT_EQ(refused.BannerHeight(), 0.0f);
    refused.LoadBanner();
    runtime.StepFrames(1);
    EXPECT_GT(refused.BannerHeight(), 0.0f);
    // Hiding keeps the loaded banner, so ShowBanner brings its height back without another load or
    // frame.
    refused.HideBanner();
    EXPECT_EQ(refused.BannerHeight(), 0.0f);
    refused.ShowBanner();
    EXPECT_GT(refused.BannerHeight(), 0.0f);
    refused.DestroyBanner();
    EXPECT_EQ(refused.BannerHeight(), 0.0f);
}

}  // namespace
}  // namespace platform
