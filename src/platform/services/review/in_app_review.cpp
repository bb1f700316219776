/*
 * Answers both review steps inside the call itself, so a caller's state must be ready before it
 * calls; only a launch is written to the analytics log.
 */
#include "platform/services/review/in_app_review.h"

#include "platform/services/analytics/analytics_log.h"

namespace platform {
namespace {

class LoggedReview final : public InAppReview {
public:
    void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) override {
        // The first flow gets id 1, which keeps it distinct from a default ReviewInfo.
        if (done) done(ReviewInfo{++_flows});
    }
    void LaunchReviewFlow(const ReviewInfo&, std::function<void()> done) override {
        AnalyticsLog::Current().Record("review_flow");
        if (done) done();
    }

private:
    uint64_t _flows = 0;
};

InAppReview* g_review = nullptr;

}  // namespace

InAppReview& InAppReview::Current() {
    static LoggedReview logged;
    return g_review ? *g_review : logged;
}

void InAppReview::SetCurrent(InAppReview* review) { g_review = review; }

}  // namespace platform
