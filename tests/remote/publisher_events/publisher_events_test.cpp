/*
 * Checks what each PublisherEvents call sends, stores and triggers, using the recorders of the
 * fixture. Level calls pass through to the publisher and the settings, and may also send
 * attribution tokens or open a review prompt. Ads and prompts depend on remote switches whose
 * values are cached. A test that changes a switch therefore resets the caches first, sets the
 * override next and makes the call last.
 */
#include <gtest/gtest.h>

#include "remote/publisher_events/adjust_keys.h"
#include "remote/publisher_events/generic_event_keys.h"
#include "remote/publisher_events/publisher_events_fixture.h"

namespace Game {
namespace {

TEST_F(PublisherEventsTest, LevelEventsStoreTheLevelAndReachThePublisherAndTheStudioRecorder) {
    PublisherEvents::LevelStarted(4);
    EXPECT_EQ(settings.GetInt("CURRENT_LEVEL"), 4);
    // Failing level 5 without starting it shows that this call stores the level by itself.
    PublisherEvents::LevelFailed(5);
    EXPECT_EQ(settings.GetInt("CURRENT_LEVEL"), 5);
    EXPECT_EQ(TavloInGameEventManager::Level(), 5);

    ASSERT_EQ(EventNames(), (std::vector<std::string>{"started", "failed"}));
    EXPECT_EQ(publisher.events[0].level, 4);
    EXPECT_TRUE(publisher.events[0].parameters.empty());
    EXPECT_EQ(publisher.events[1].level, 5);
    // The recorder was emptied in SetUp, so the two waiting entries are the start and the failure.
    EXPECT_EQ(TavloInGameEventManager::waitingOneTimeEvents(), 2u);
}

TEST_F(PublisherEventsTest, LevelCompletedCarriesTheBonusResultIntsFirst) {
    game.bonus = {37, 12.5};
    PublisherEvents::LevelCompleted(1);
    ASSERT_EQ(publisher.events.size(), 1u);
    EXPECT_EQ(publisher.events[0].level, 1);
    // Comparing the dumped text also fixes the order: the whole number 37, sent under both
    // spellings, comes before the fractional 12.5.
    EXPECT_EQ(publisher.events[0].parameters.dump(), R"({"score":37,"Score":37,"distance":12.5})");
}

// Levels 9 and 11 send nothing, and level 10 sends its token both times. Unlike the count
// milestones, nothing here remembers that a token was already sent.
TEST_F(PublisherEventsTest, LevelMilestoneFollowsEveryStartOfAMilestoneLevel) {
    for (int level : {9, 10, 11, 10, 75}) PublisherEvents::LevelStarted(level);
    EXPECT_EQ(attribution.tokens, (std::vector<std::string>{std::string(AdjustKeys::AdjustLevel10),
                                                            std::string(AdjustKeys::AdjustLevel10),
                                                            std::string(AdjustKeys::AdjustLevel75)}));
}

TEST_F(PublisherEventsTest, CustomEventsCarryTheLevelBeingPlayed) {
    struct Case {
        std::optional<int> record;
        bool decrease;
        int expected;
    };
    // A record of 4 is sent as 5 because the record counts from 0. The decrease flag takes the 1
    // off again, and a missing record gives -1.
    for (const Case& c : {Case{4, false, 5}, Case{4, true, 4}, Case{std::nullopt, false, -1}}) {
        publisher.events.clear();
        game.levelNumber = c.record;
        PublisherEvents::TavloEvent(GenericEventKeys::StoreOpen, std::nullopt, c.decrease);
        ASSERT_EQ(publisher.events.size(), 1u);
        EXPECT_EQ(publisher.events[0].name, "store_open");
        EXPECT_EQ(publisher.events[0].level, c.expected);
    }
    // With no game link at all the level is -1 too, and the event is still sent.
    PublisherEvents::SetGameLink(nullptr);
    PublisherEvents::TavloEvent(GenericEventKeys::StoreClose);
    EXPECT_EQ(publisher.events.back().level, -1);
}

TEST_F(PublisherEventsTest, CustomEventParametersAreSentAsSet) {
    PublisherEvents::TavloEvent(GenericEventKeys::GenericOfferClaimed,
                                TavloParams::New().Set("offer", "StartWithMoney").Set("amount", 100));
    ASSERT_EQ(publisher.events.size(), 1u);
    // The amount comes out first although the offer was set first: whole numbers go ahead of
    // strings.
    EXPECT_EQ(publisher.events[0].parameters.dump(), R"({"amount":100,"offer":"StartWithMoney"})");
}

TEST_F(PublisherEventsTest, DebugEventsOnlyWhileTheDebugSwitchIsOn) {
    PublisherEvents::TavloEventDebug("inter_timer");
    EXPECT_TRUE(publisher.events.empty());

    // The call above has already read the switch as off, so the cached value must be dropped for
    // the override to be seen.
    PublisherExtension::ResetCachesForTesting();
    _config.SetOverride("mt_enable_ads_debug", "true");
    PublisherEvents::TavloEventDebug("inter_timer");
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"DEBUG_inter_timer"}));
}

// The running totals are kept in the settings store, and a token is sent as the total reaches its
// milestone. Five interstitials send one token, at the fourth, while the count goes on to 5.
TEST_F(PublisherEventsTest, CountMilestonesFireOncePerInstall) {
    for (int i = 0; i < 5; ++i) PublisherEvents::CheckInterCount();
    EXPECT_EQ(attribution.tokens, (std::vector<std::string>{std::string(AdjustKeys::Inter4)}));
    EXPECT_EQ(settings.GetInt("InterCount"), 5);

    attribution.tokens.clear();
    // Counts 3 and 4 each have a token of their own, so four calls send two.
    for (int i = 0; i < 4; ++i) PublisherEvents::CheckRewardedCount();
    EXPECT_EQ(attribution.tokens,
              (std::vector<std::string>{std::string(AdjustKeys::Rewarded3), std::string(AdjustKeys::Rewarded4)}));
    EXPECT_EQ(settings.GetInt("RewardedCount"), 4);

    attribution.tokens.clear();
    // The minutes are passed in as a total and not added up: 7 sends nothing, 8 sends its token,
    // and the stored value is 8 rather than 15.
    PublisherEvents::CheckGameTime(7);
    PublisherEvents::CheckGameTime(8);
    EXPECT_EQ(attribution.tokens, (std::vector<std::string>{std::string(AdjustKeys::Minutes8)}));
    EXPECT_EQ(settings.GetInt("TimeSpendMinutes"), 8);
}

TEST_F(PublisherEventsTest, LevelFlowInterstitialsNeedTheirSwitchAndTheStartLevel) {
    PublisherEvents::PlayInterAdOnLevelCompleted(5);  // off by default
    PublisherEvents::PlayInterAdOnNextLevelButtonClicked(2);  // below level 3
    EXPECT_EQ(interstitials, 0);
    PublisherEvents::PlayInterAdOnNextLevelButtonClicked(3);
    EXPECT_EQ(interstitials, 1);

    PublisherExtension::ResetCachesForTesting();
    _config.SetOverride("mt_enable_inter_ad_on_level_completed", "true");
    // Level 3 is the start level itself, so the limit is inclusive.
    PublisherEvents::PlayInterAdOnLevelCompleted(3);
    EXPECT_EQ(interstitials, 2);

    PublisherEvents::SetInterstitialPlayer(nullptr);
    PublisherEvents::PlayInterAdOnLevelCompleted(9);  // no ads manager: nothing
    EXPECT_EQ(interstitials, 2);
}

// The review prompts seen over a run of completed levels, as (level, try) pairs.
std::vector<std::pair<int, int>> PromptsOver(PublisherEventsTest& test, FakeGameLink& game,
                                             RecordingPublisher& publisher, std::initializer_list<int> levels) {
    std::vector<std::pair<int, int>> prompts;
    for (int level : levels) {
        // The flags are read before the call and compared after it, which ties a prompt to the
        // level that caused it. Both may change in one call, giving two pairs for the same level.
        const bool first = game.shown[0], second = game.shown[1];
        publisher.events.clear();
        PublisherEvents::LevelCompleted(level);
        if (game.shown[0] != first) prompts.emplace_back(level, 0);
        if (game.shown[1] != second) prompts.emplace_back(level, 1);
    }
    return prompts;
}

// Each prompt appears once, at the first completed level that reaches its number. With 3 and 10,
// completing 3 gives try 0 and 10 gives try 1, while completing 11 straight away gives both. With
// 2 and 2 there is no second prompt.
TEST_F(PublisherEventsTest, ReviewPromptFollowsItsTwoLevelNumbers) {
    struct Case {
        const char* r1;
        const char* r2;
        std::initializer_list<int> levels;
        std::vector<std::pair<int, int>> prompts;
    };
    const Case cases[] = {
        {"2", "2", {1, 2, 3, 4}, {{2, 0}}},
        {"2", "2", {5, 6}, {{5, 0}}},  // level 2 missed: the first level above it prompts
        {"3", "10", {3, 4, 10, 11}, {{3, 0}, {10, 1}}},
        {"3", "10", {11}, {{11, 0}, {11, 1}}},
    };
    for (const Case& c : cases) {
        PublisherExtension::ResetCachesForTesting();
        _config.SetOverride("mt_rate_us", c.r1);
        _config.SetOverride("mt_rate_us_2", c.r2);
        // Assigned in place, so the link installed in SetUp still points at this object while its
        // flags start afresh for the case.
        game = FakeGameLink{};
        EXPECT_EQ(PromptsOver(*this, game, publisher, c.levels), c.prompts) << c.r1 << "/" << c.r2;
    }
}

// No override is set, so this also shows that the first prompt comes at level 2 by default. The
// completed event goes out before rate_us.
TEST_F(PublisherEventsTest, APromptSendsRateUsStartsTheReviewFlowAndSavesItsFlag) {
    PublisherEvents::LevelCompleted(2);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"completed", "rate_us"}));
    EXPECT_EQ(publisher.events[1].level, 1);  // the record's levelNumber 0 + 1
    EXPECT_EQ(reviewFlows, 1);
    EXPECT_TRUE(game.shown[0]);
    EXPECT_EQ(game.saves, 1);
}

// The shown flags live behind the game link, so without one there is no prompt even though 7 is
// above the default first number. The completed event does not need the link and is still sent.
TEST_F(PublisherEventsTest, ACompletedLevelAboveTheFirstNumberWithoutAGameNeverPrompts) {
    PublisherEvents::SetGameLink(nullptr);
    PublisherEvents::LevelCompleted(7);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"completed"}));
    EXPECT_EQ(reviewFlows, 0);
}

}  // namespace
}  // namespace Game
