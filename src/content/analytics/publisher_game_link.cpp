/*
 * Connects the publisher events with the running game in both directions. PublisherGameLink
 * answers questions about the level, the bonus result and the review flags, looking up the game
 * manager on every call instead of keeping a pointer to it. InstallPublisherEvents hands out that
 * link and gives three analytics classes the same sender, which turns their JSON parameters into a
 * publisher event.
 */
#include "content/analytics/publisher_game_link.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "ads/ads_manager.h"
#include "analytics/review/android_reviewer.h"
#include "analytics/review/review_card.h"
#include "bonus/stage/bonus_analytics.h"
#include "bonus/stage/bonus_save_data.h"
#include "player/player_analytics.h"
#include "popups/framework/popup_journal.h"
#include "race/modes/game_mode_analytics.h"
#include "remote/publisher_events/publisher_events.h"
#include "shell/level/level_game_manager.h"

namespace Game::Content {
namespace {

class PublisherGameLink final : public IPublisherGameLink {
public:
    std::optional<int> RecordLevelNumber() const override {
        ILevelGameManager* gm = ILevelGameManager::Find();
        if (!gm) return std::nullopt;
        return gm->SaveData().levelNumber;
    }

    PublisherBonusResult LastBonusResult() const override {
        return {BonusSaveData::PlayerScore, AsShortestDouble(BonusSaveData::PlayerDistance)};
    }

private:
    // The float's own decimal value (68.2333 rather than 68.23333740234375 in the event).
    static double AsShortestDouble(float value) {
        char text[32];
        // Seven significant digits drop the noise that appears when a float is widened to double;
        // the text is then parsed back into a double.
        std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
        return std::strtod(text, nullptr);
    }

    bool ReviewPromptShown(int tryCount) const override {
        ILevelGameManager* gm = ILevelGameManager::Find();
        // Without a record the prompt counts as shown, since MarkReviewPromptShown could not store
        // that it had been.
        if (!gm) return true;
        const ActiveSaveData& record = gm->SaveData();
        return tryCount == 0 ? record.ratingPopupShown : record.ratingPopupShownSecondTime;
    }

    void MarkReviewPromptShown(int tryCount) override {
        ILevelGameManager* gm = ILevelGameManager::Find();
        if (!gm) return;
        ActiveSaveData& record = gm->SaveData();
        (tryCount == 0 ? record.ratingPopupShown : record.ratingPopupShownSecondTime) = true;
        gm->SaveRecord();
    }
};

void SendThroughPublisher(std::string_view name, const nlohmann::ordered_json& parameters) {
    PublisherEvents::TavloEvent(name, TavloParams::FromJson(parameters));
}

}  // namespace

void InstallPublisherEvents() {
    // Static because only its address is handed over, so it has to outlive this call; the same
    // holds for the review card below.
    static PublisherGameLink link;
    PublisherEvents::SetGameLink(&link);
    PlayerAnalytics::SetSender(SendThroughPublisher);
    BonusAnalytics::SetSender(SendThroughPublisher);
    GameModeAnalytics::SetSender(SendThroughPublisher);
    static ReviewCard reviewCard;
    reviewCard.SetOnShown([] { PopupJournal::Process().Shown(PopupJournal::kReviewName); });
    platform::InAppReview::SetCurrent(&reviewCard);
    PublisherEvents::SetReviewFlowStarter(AndroidReviewer::StartInCurrentScene);
    PublisherEvents::SetInterstitialPlayer([] {
        // With no ads manager the request is simply dropped.
        if (AdsManager* ads = AdsManager::Instance()) ads->PlayInterAd();
    });
}

}  // namespace Game::Content
