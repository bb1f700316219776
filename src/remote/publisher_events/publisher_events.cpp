/*
 * Routes level, custom, review and milestone reports to the publisher's analytics, the studio
 * recorder, the attribution service and the settings store, and gates interstitial requests. The
 * game link, interstitial player and review starter sit in one process-wide record, and each use
 * tests whether its entry is set, so calls made before installation fall back or do nothing. A
 * completed level passes from the store through both recorders into the review check, which may
 * send a further event. The advertising and review switches are read from remote configuration on
 * each call.
 */
#include "remote/publisher_events/publisher_events.h"

#include <string>

#include "analytics/studio/tavlo_in_game_event_manager.h"
#include "platform/services/analytics/publisher_analytics.h"
#include "platform/services/attribution/attribution.h"
#include "platform/storage/settings_store.h"
#include "remote/monetization_remote_keys.h"
#include "remote/publisher_events/adjust_keys.h"
#include "remote/publisher_events/monetization_event_keys.h"
#include "remote/publisher_extension.h"
#include "platform/core/log.h"
#include "shell/save/default_value_keys.h"
#include "shell/save/settings_store_keys.h"
#include "util/saturating.h"

namespace Game {
namespace {

// The game link is a borrowed pointer, so it has to be cleared with SetGameLink(nullptr) before
// the object behind it is destroyed. The two functions are held by value.
struct Installed {
    IPublisherGameLink* game = nullptr;
    PublisherEvents::InterstitialPlayer interstitials;
    PublisherEvents::ReviewFlowStarter review;
};

// The local static is built on first use, so an installer that runs during static initialization
// still finds it constructed.
Installed& Links() {
    static Installed installed;
    return installed;
}

// Sets the value without calling Save, unlike AdvanceCounter.
void StoreCurrentLevel(int levelNumber) {
    platform::SettingsStore::Current().SetInt(SettingsStoreKeys::CurrentLevel.name, levelNumber);
}

template <size_t N>
void SendMilestone(const MilestoneTable<N>& table, int count) {
    if (auto token = MilestoneToken(table, count)) platform::Attribution::Current().TrackEvent(std::string(*token));
}

// Adds one to the counter and sends the milestone of the new count; the count is saved at once
// so that a milestone fires once per install even after a crash.
template <size_t N>
void AdvanceCounter(const IntSettingKey& key, const MilestoneTable<N>& table) {
    platform::SettingsStore& store = platform::SettingsStore::Current();
    // With 3 stored under "InterCount" the new count is 4, which sends Inter4; the next call
    // reaches 5 and sends nothing.
    const int count = TavloCore::SaturatingAdd(store.GetInt(key.name, key.defaultOnRead), 1);
    SendMilestone(table, count);
    store.SetInt(key.name, count);
    // A failed save is logged and goes no further, so callers do not learn of it.
    if (auto saved = store.Save(); !saved) platform::log::Error(std::string(key.name) + " not saved: " + saved.error());
}

void PlayInterAdWhen(bool enabled, int levelIndex) {
    // The bound is inclusive: with a start level of 3, an index of 2 is refused and 3 goes on to
    // the player. When the switch is off, the start level is not read at all.
    if (!enabled || levelIndex < PublisherEvents::InterAdStartLevelNumber()) return;
    if (const auto& player = Links().interstitials) player();
}

}  // namespace

void PublisherEvents::LevelStarted(int levelNumber) {
    StoreCurrentLevel(levelNumber);
    platform::PublisherAnalytics::Current().LevelStarted(levelNumber, platform::EventParameters::object());
    TavloInGameEventManager::LevelStarted();
    SendMilestone(AdjustDict, levelNumber);
}

void PublisherEvents::LevelCompleted(int levelNumber) {
    StoreCurrentLevel(levelNumber);
    const PublisherBonusResult bonus = Links().game ? Links().game->LastBonusResult() : PublisherBonusResult{};
    const TavloParams params =
        TavloParams::New().Set("score", bonus.score).Set("distance", bonus.distance).Set("Score", bonus.score);
    platform::PublisherAnalytics::Current().LevelCompleted(levelNumber, params.ConvertToParams());
    TavloInGameEventManager::LevelCompleted();
    // Runs last, so that a "rate_us" event follows the level-completed event that led to it.
    CheckRateUs(levelNumber);
}

void PublisherEvents::LevelFailed(int levelNumber) {
    StoreCurrentLevel(levelNumber);
    TavloInGameEventManager::LevelFailed();
    platform::PublisherAnalytics::Current().LevelFailed(levelNumber, platform::EventParameters::object());
}

void PublisherEvents::TavloEvent(std::string_view key, const std::optional<TavloParams>& param, bool decreaseLevel) {
    int level = -1;
    if (Links().game) {
        // With 4 completed levels in the record the event carries 5, or 4 with decreaseLevel. A
        // link that has no record leaves the level at -1.
        if (auto record = Links().game->RecordLevelNumber()) level = decreaseLevel ? *record : *record + 1;
    }
    const platform::EventParameters parameters = param ? param->ConvertToParams() : platform::EventParameters::object();
    platform::PublisherAnalytics::Current().CustomEvent(key, level, parameters);
}

void PublisherEvents::TavloEventDebug(std::string_view key, const std::optional<TavloParams>& param,
                                      bool decreaseLevel) {
    // Tested before the prefixed key is built and the parameters are converted, so a disabled
    // debug event costs only the remote read.
    if (!PublisherExtension::GetRemoteBool(MonetizationRemoteKeys::EnableAdsDebug, false)) return;
    TavloEvent("DEBUG_" + std::string(key), param, decreaseLevel);
}

void PublisherEvents::PlayInterAdOnLevelCompleted(int levelIndex) {
    PlayInterAdWhen(EnableInterAdOnLevelCompleted(), levelIndex);
}

void PublisherEvents::PlayInterAdOnNextLevelButtonClicked(int levelIndex) {
    PlayInterAdWhen(EnableInterAdOnNextButtonClicked(), levelIndex);
}

void PublisherEvents::CheckInterCount() { AdvanceCounter(SettingsStoreKeys::InterCount, AdjustInterAdCountDict); }

void PublisherEvents::CheckRewardedCount() { AdvanceCounter(SettingsStoreKeys::RewardedCount, AdjustRewardedAdCountDict); }

// Takes the total, not an increment: the stored number is overwritten, and a second call with the
// same milestone minute sends its token again.
void PublisherEvents::CheckGameTime(int minutes) {
    platform::SettingsStore::Current().SetInt(SettingsStoreKeys::TimeSpendMinutes.name, minutes);
    SendMilestone(AdjustTimeSpendDict, minutes);
}

void PublisherEvents::CheckRateUs(int levelNumber) {
    IPublisherGameLink* game = Links().game;
    if (!game) return;
    const int r1 = ReviewShowLevelNumber();
    const int r2 = ReviewShowLevelNumber2();
    // With r1 = 2, level 2 prompts whatever the flag says, while level 3 prompts only if the flag
    // of try 0 is still unset, which catches up on a missed prompt.
    if (levelNumber == r1 || (levelNumber > r1 && !game->ReviewPromptShown(0))) RateUs(0);
    // Both tries can run in one call: with r1 = 2, r2 = 5 and neither flag set, completing level 6
    // runs try 0 and then try 1.
    if (r1 < r2 && (levelNumber == r2 || (levelNumber > r2 && !game->ReviewPromptShown(1)))) RateUs(1);
}

// tryCount only selects the flag to mark; the event does not carry it, so both tries look the same
// in analytics.
void PublisherEvents::RateUs(int tryCount) {
    TavloEvent(MonetizationEventKeys::RateUs);
    if (const auto& review = Links().review) review();
    if (Links().game) Links().game->MarkReviewPromptShown(tryCount);
}

int PublisherEvents::ReviewShowLevelNumber() {
    return PublisherExtension::GetRemoteInt(MonetizationRemoteKeys::StoreReviewShowLevelNumber,
                                            DefaultValueKeys::StoreReviewShowLevelNumber);
}

// Falls back to the same default as the first number. Without remote values the two are equal, r1
// < r2 is false and CheckRateUs leaves out the second try.
int PublisherEvents::ReviewShowLevelNumber2() {
    return PublisherExtension::GetRemoteInt(MonetizationRemoteKeys::StoreReviewShowLevelNumber2,
                                            DefaultValueKeys::StoreReviewShowLevelNumber);
}

bool PublisherEvents::EnableInterAdOnNextButtonClicked() {
    return PublisherExtension::GetRemoteBool(MonetizationRemoteKeys::EnableInterAdOnNextLevelButtonClicked,
                                             DefaultValueKeys::EnableInterAdOnNextLevelButtonClicked);
}

bool PublisherEvents::EnableInterAdOnLevelCompleted() {
    return PublisherExtension::GetRemoteBool(MonetizationRemoteKeys::EnableInterAdOnLevelCompleted,
                                             DefaultValueKeys::EnableInterAdOnLevelCompleted);
}

int PublisherEvents::InterAdStartLevelNumber() {
    return PublisherExtension::GetRemoteInt(MonetizationRemoteKeys::InterAdStartLevelNumber,
                                            DefaultValueKeys::InterAdStartLevelNumber);
}

void PublisherEvents::SetGameLink(IPublisherGameLink* link) { Links().game = link; }

// An empty function uninstalls the player, because PlayInterAdWhen tests it before calling.
void PublisherEvents::SetInterstitialPlayer(InterstitialPlayer player) { Links().interstitials = std::move(player); }

void PublisherEvents::SetReviewFlowStarter(ReviewFlowStarter starter) { Links().review = std::move(starter); }

}  // namespace Game
