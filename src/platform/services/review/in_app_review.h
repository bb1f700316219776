#pragma once
// InAppReview: the platform store's in-app review flow. A review is asked for in two steps:
// RequestReviewFlow answers (later, on the main thread) with the flow's info or nothing when
// the store declines; LaunchReviewFlow shows the flow and calls back when the player is done
// with it. The game is never told what the player chose.
//
// The desktop has no store: the game installs its in-game review card (analytics/review);
// without it, the logging service below answers at once and writes
// {"event": "review_flow", "frame": n} to the analytics log. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>

namespace platform {

struct ReviewInfo {
    uint64_t id = 0;
};

class InAppReview {
public:
    virtual ~InAppReview() = default;
    virtual void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void()> done) = 0;

    // The installed service, else the logging one.
    static InAppReview& Current();
    // Not owned; nullptr goes back to the logging service.
    static void SetCurrent(InAppReview* review);
};

}  // namespace platform
