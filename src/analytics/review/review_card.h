#pragma once
// ReviewCard: the desktop's in-app review flow, an in-game card drawn over the game by its own
// interface (kept across scene loads, above the level screens, below advertisements):
//   "ReviewCard"          full-screen dim that takes every touch, with a card asking for a rating
//   "ReviewStar1".."5"    rate with that many stars: thanks the player and closes
//   "ReviewLaterButton"   "Not now": closes without a rating
// A closed card ends the flow; what the player chose is written to the analytics log as
// {"event": "review_flow", "frame": n, "stars": 0..5} (0: not now) and never told to the game.
// Headless runs build the same card (the bot closes it as a player would).

#include <functional>
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/game_object.h"
#include "platform/services/review/in_app_review.h"

namespace Game {

class ReviewCard final : public platform::InAppReview {
public:
    static constexpr const char* kCardName = "ReviewCard";
    static constexpr const char* kLaterButton = "ReviewLaterButton";
    static constexpr const char* kStarButtonPrefix = "ReviewStar";

    ~ReviewCard() override;

    void RequestReviewFlow(std::function<void(std::optional<platform::ReviewInfo>)> done) override;
    void LaunchReviewFlow(const platform::ReviewInfo& info, std::function<void()> done) override;

    bool showing() const;
    // Called each time the card shows (the run report counts it among the popups seen).
    void SetOnShown(std::function<void()> onShown) { _onShown = std::move(onShown); }

private:
    bool EnsureBuilt();
    void Close(int stars);

    platform::Ref<platform::GameObject> _root;
    platform::Ref<platform::GameObject> _card;
    std::function<void()> _done;
    std::function<void()> _onShown;
    uint64_t _flows = 0;
};

}  // namespace Game
