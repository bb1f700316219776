#pragma once
// PublisherEvents: the game's one door to the publisher's analytics and the attribution
// service. Level events carry the displayed level number n (the record's levelNumber + 1)
// and are forwarded to the studio's event recorder; custom events carry the level being
// played; milestone tokens go to the attribution service when a count reaches them
// (AdjustKeys). Counters live in the settings store (SettingsStoreKeys): "CURRENT_LEVEL"
// (last level reported), "InterCount", "RewardedCount", "TimeSpendMinutes".
//
// Every subsystem sends its analytics through here:
//   PublisherEvents::TavloEvent(GenericEventKeys::StoreOpen);
//   PublisherEvents::TavloEvent(GenericEventKeys::GenericOfferClaimed, TavloParams::New().Set("offer", name));
// Main thread only.

#include <functional>
#include <optional>
#include <string_view>

#include "remote/publisher_events/publisher_game_link.h"
#include "remote/publisher_events/tavlo_params.h"

namespace Game {

class PublisherEvents {
public:
    // Stores n under "CURRENT_LEVEL", sends level-started (no parameters), forwards to the
    // studio recorder and sends the level milestone when n has one (every time n starts).
    static void LevelStarted(int levelNumber);
    // Stores n, sends level-completed with "score" (int), "distance" (number) and "Score"
    // (int) from the latest bonus result, forwards to the studio recorder, then runs the
    // review check for n.
    static void LevelCompleted(int levelNumber);
    // Stores n, forwards to the studio recorder, then sends level-failed (no parameters).
    static void LevelFailed(int levelNumber);

    // A custom event at the level being played (the record's levelNumber + 1, or levelNumber
    // with `decreaseLevel` for senders reporting after the record advanced; -1 without a game).
    static void TavloEvent(std::string_view key, const std::optional<TavloParams>& param = std::nullopt,
                           bool decreaseLevel = false);
    // TavloEvent with "DEBUG_" before the key, only while "mt_enable_ads_debug" (default false) is on.
    static void TavloEventDebug(std::string_view key, const std::optional<TavloParams>& param = std::nullopt,
                                bool decreaseLevel = false);

    // Interstitial at a won level: when "mt_enable_inter_ad_on_level_completed" (default false)
    // is on and levelIndex >= "mt_start_all_inter_ads_level_number" (default 3).
    static void PlayInterAdOnLevelCompleted(int levelIndex);
    // The same gate with "mt_enable_inter_ad_on_next_level_button_clicked" (default true).
    static void PlayInterAdOnNextLevelButtonClicked(int levelIndex);

    // Counts one more interstitial shown / rewarded view finished (saved at once) and sends its
    // milestone once.
    static void CheckInterCount();
    static void CheckRewardedCount();
    // Stores the minutes played and sends the minute milestone when `minutes` has one.
    static void CheckGameTime(int minutes);

    // Review prompt (R1 = "mt_rate_us", R2 = "mt_rate_us_2", both default 2), after each
    // completed level n: prompt try 0 when n = R1, or n > R1 and not shown yet; then, only if
    // R1 < R2, try 1 when n = R2, or n > R2 and not shown yet.
    static void CheckRateUs(int levelNumber);
    // Sends "rate_us", starts the review flow and marks the try's flag in the record (saved).
    static void RateUs(int tryCount);

    static int ReviewShowLevelNumber();
    static int ReviewShowLevelNumber2();
    static bool EnableInterAdOnNextButtonClicked();
    static bool EnableInterAdOnLevelCompleted();
    static int InterAdStartLevelNumber();

    // Installed by the composition root; not owned. nullptr: no game (see publisher_game_link.h).
    static void SetGameLink(IPublisherGameLink* link);
    // Plays an interstitial when the conditions of the ads manager allow it. Installed by the
    // ads manager while it exists; without one, the interstitial requests do nothing.
    using InterstitialPlayer = std::function<void()>;
    static void SetInterstitialPlayer(InterstitialPlayer player);
    // Starts the platform's review flow (the in-game review card). Installed by the
    // composition root; without one the prompt still sends its event and sets its flag.
    using ReviewFlowStarter = std::function<void()>;
    static void SetReviewFlowStarter(ReviewFlowStarter starter);
};

}  // namespace Game
