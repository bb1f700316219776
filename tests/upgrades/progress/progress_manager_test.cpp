// The segmented progress bar: segments and their looks, progress events, the fill's speed, and
// the final payout paid once by its coins.

#include <gtest/gtest.h>

#include "platform/scene/game_object.h"
#include "platform/scene/templates.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_factory.h"
#include "shell/game/game_test_fixture.h"
#include "shell/score/score_manager.h"
#include "upgrades/progress/progress_manager.h"

namespace {

// Builds a three-part progress bar by hand in the game scene and takes it through one whole run:
// filling a part, finishing it, moving to the next and paying out. Build supplies the toggle
// template, images and settings that a level would otherwise provide. Progress values change at
// once, while the fill, the toggle's scale and the payout need frames to pass, so only those
// checks come after StepFrames.
class ProgressManagerTest : public testing_support::GameSceneTest {
protected:
    Game::ProgressManager& Build() {
        // Templates are registered by name outside the scene, so a later Build finds this one
        // still there and must not register it again.
        if (!platform::Templates::Has("TestProgressToggle")) {
            platform::Templates::Register("TestProgressToggle", [](platform::Scene& scene, platform::Transform* parent)
                                                                    -> platform::GameObject& {
                auto& rect = platform::ui::CreateElement(scene, "Toggle", parent, {});
                auto& toggle = rect.gameObject().AddComponent<Game::ProgressToggle>();
                toggle.toggleCheckImage.Reset(&platform::ui::AddImage(rect, glm::vec4(1.0f)));
                return rect.gameObject();
            });
        }
        auto& canvas = platform::ui::CreateCanvas(runtime->scene(), "ProgressCanvas", nullptr, 10);
        auto& bar = platform::ui::CreateElement("Bar", canvas.transform(), {});
        auto& progress = bar.gameObject().AddComponent<Game::ProgressManager>();
        progress.progressImage.Reset(&platform::ui::AddImage(bar, glm::vec4(1.0f)));
        progress.partTogglePrefab = "TestProgressToggle";
        progress.partCount = 3;
        progress.fillSpeed = 2.0f;
        progress.completedPartToggleSprite = "done";
        progress.currentPartToggleSprite = "current";
        // Comes last because it creates the toggles from the template name and part count set
        // above.
        progress.InitProgressSlider();
        return progress;
    }
};

TEST_F(ProgressManagerTest, SegmentsFillAndFinishAndTheFinalPayoutIsPaidOnce) {
    Game::GameManager& gm = StartGame();
    runtime->StepFrames(3);
    Game::ProgressManager& progress = Build();
    ASSERT_EQ(progress.ToggleCount(), 3);
    int increased = 0, finished = 0;
    auto a = progress.OnProgressIncreasedAction.SubscribeScoped([&] { ++increased; });
    auto b = progress.OnProgressFinishedAction.SubscribeScoped([&] { ++finished; });

    progress.SetProgressPart(0, 10.0f);
    // 4 of 10 gives 0.4 at once; the image gets only 0.1 s x 2 = 0.2 of the way there in the six
    // frames below.
    progress.IncreaseProgress(4.0f);
    EXPECT_FLOAT_EQ(progress.CurrentProgressPercent(), 0.4f);
    runtime->StepFrames(6);  // 0.1 s at 2 per second
    EXPECT_NEAR(progress.progressImage->fillAmount(), 0.2f, 0.02f) << "the fill moves at its speed";
    // 4 + 8 = 12 exceeds the part's 10, so progress stops at 1 and the finish is raised, once.
    progress.IncreaseProgress(8.0f);
    EXPECT_FLOAT_EQ(progress.CurrentProgressPercent(), 1.0f) << "clamped";
    EXPECT_EQ(increased, 2);
    EXPECT_EQ(finished, 1);

    // Moving on to part 1 is what marks part 0 as done; it also makes 5 the new maximum.
    progress.SetProgressPart(1, 5.0f);
    EXPECT_TRUE(progress.Toggle(0)->isOn);
    EXPECT_EQ(progress.Toggle(0)->toggleCheckImage->sprite(), "done");
    EXPECT_EQ(progress.Toggle(1)->toggleCheckImage->sprite(), "current");
    runtime->StepFrames(120);
    EXPECT_FLOAT_EQ(progress.Toggle(1)->transform().localScale().x, 1.25f) << "the current segment enlarged";
    progress.DecreaseProgress(2.0f);
    EXPECT_EQ(increased, 2) << "a decrease raises nothing";
    // The first part counts as its full 10, not the 12 added, and a decrease on the still empty
    // second part takes nothing off.
    EXPECT_FLOAT_EQ(progress.LevelProgressScore(), 10.0f);

    const int before = gm.ScoreManager->GameScore();
    progress.EndProgress();
    runtime->StepFrames(120);
    EXPECT_EQ(gm.ScoreManager->GameScore(), before + 20 * 1) << "20 coins of round(10 / 20) = 1, paid once";
    // Valid parts are 0 to 2, so the maximum stays at the 5 set for part 1.
    progress.SetProgressPart(7, 1.0f);  // no such segment: nothing happens
    EXPECT_FLOAT_EQ(progress.MaxProgressValue(), 5.0f);
}

}  // namespace
