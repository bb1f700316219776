/*
 * Runs the in-app review flow in a headless scene, from the prompt to the analytics line it
 * leaves. Starting the flow creates an AndroidReviewer, which has the installed review card shown;
 * the tests then press a button of that card by raising its click event. The outcome is read from
 * three places: whether the card still shows, whether a reviewer is left in the scene, and the
 * last recorded analytics line.
 */
#include <gtest/gtest.h>

#include <string>

#include "analytics/review/android_reviewer.h"
#include "analytics/review/review_card.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/services/analytics/analytics_log.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_system.h"

namespace Game {
namespace {

class ReviewCardTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The card is made of UI buttons, so the runtime gets the UI system before a test opens
        // the card.
        runtime.AddSystem<platform::ui::UiSystem>();
        platform::AnalyticsLog::SetCurrent(&analytics);
        platform::InAppReview::SetCurrent(&card);
    }
    void TearDown() override {
        platform::InAppReview::SetCurrent(nullptr);
        platform::AnalyticsLog::SetCurrent(nullptr);
    }
    // The named button of the card (clicked as the UI system does for a finger).
    platform::ui::Button* ButtonNamed(const std::string& name) {
        // Gives null when no button has that name, for example while the card is closed.
        for (platform::ui::Button* button : runtime.scene().FindAll<platform::ui::Button>()) {
            if (button->gameObject().name() == name) return button;
        }
        return nullptr;
    }
    int Reviewers() {
        return static_cast<int>(runtime.scene().FindAll<AndroidReviewer>().size());
    }

    platform::Runtime runtime;
    platform::AnalyticsLog analytics;
    ReviewCard card;
};

TEST_F(ReviewCardTest, AStarRatesClosesTheCardAndEndsTheFlow) {
    AndroidReviewer::StartInCurrentScene();
    runtime.StepFrames(2);
    ASSERT_TRUE(card.showing());
    EXPECT_EQ(Reviewers(), 1);
    platform::ui::Button* star = ButtonNamed("ReviewStar4");
    ASSERT_NE(star, nullptr);
    star->OnClick.Raise();
    // The reviewer ends in the frames after the click and not inside it, so frames are stepped
    // before it is counted.
    runtime.StepFrames(2);
    EXPECT_FALSE(card.showing());
    EXPECT_EQ(Reviewers(), 0) << "the reviewer goes once its flow is over";
    ASSERT_FALSE(analytics.recordedLines().empty());
    // The last line must be the review event, so nothing may be logged after it; the fourth star
    // is reported as 4.
    EXPECT_NE(analytics.recordedLines().back().find(R"("event":"review_flow")"), std::string::npos);
    EXPECT_NE(analytics.recordedLines().back().find(R"("stars":4)"), std::string::npos);
}

TEST_F(ReviewCardTest, NotNowClosesWithoutARating) {
    AndroidReviewer::StartInCurrentScene();
    runtime.StepFrames(1);
    ButtonNamed("ReviewLaterButton")->OnClick.Raise();
    runtime.StepFrames(1);
    EXPECT_FALSE(card.showing());
    // Leaving without a rating is still reported, with 0 stars.
    EXPECT_NE(analytics.recordedLines().back().find(R"("stars":0)"), std::string::npos);
    // A later prompt shows the same card again.
    AndroidReviewer::StartInCurrentScene();
    runtime.StepFrames(1);
    // The card object is the same one as before, so closing it must leave it ready to open again.
    EXPECT_TRUE(card.showing());
}

}  // namespace
}  // namespace Game
