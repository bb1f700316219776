/*
 * Runs the fader on a real runtime and samples its alpha, its image and its flags at chosen
 * moments of game time. The fixture builds one object holding an image, a canvas group and the
 * fader, and StepTo advances frames relative to start, which a test must set just before it begins
 * a fade. The creation test builds its own runtimes instead, because there the start-up itself has
 * to fail.
 */
#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "presentation/effects/fader.h"

namespace {

class FaderTest : public ::testing::Test {
protected:
    FaderTest() {
        auto& object = runtime.scene().CreateGameObject("Fader");
        image = &object.AddComponent<platform::ui::Image>();
        // The image starts off and the alpha starts at 0.7, so a later alpha of 0 or an enabled
        // image can only be the fader's work.
        image->SetEnabled(false);
        group = &object.AddComponent<platform::ui::CanvasGroup>();
        group->SetAlpha(0.7f);
        // Added last, because the fader needs the image and the canvas group on its object when it
        // is created.
        fader = &object.AddComponent<Game::Fader>();
    }
    // Steps until `seconds` of game time have passed since the fade began.
    void StepTo(double seconds) {
        while (runtime.clock().time() + 1e-6 < start + seconds) runtime.Step();
    }

    platform::Runtime runtime;
    platform::ui::Image* image = nullptr;
    platform::ui::CanvasGroup* group = nullptr;
    Game::Fader* fader = nullptr;
    double start = 0.0;
};

TEST_F(FaderTest, FadeInOutTakesItsDurationsToBlackAndBack) {
    EXPECT_FLOAT_EQ(fader->alpha(), 0.0f) << "created clear";
    fader->fadeInDuration = 0.5f;
    fader->waitDuration = 0.0f;
    fader->fadeOutDuration = 1.0f;
    start = runtime.clock().time();
    fader->FadeInOut();
    EXPECT_TRUE(image->enabled());
    EXPECT_TRUE(fader->fading());
    StepTo(0.25);
    EXPECT_NEAR(fader->alpha(), 0.5f, 0.05f) << "half way in, eased";
    StepTo(0.5);
    EXPECT_FLOAT_EQ(fader->alpha(), 1.0f) << "black after fadeInDuration";
    // Both requests arrive at 0.5 s, when the screen is black but the fade still runs. Had either
    // restarted it, the alpha at 1.0 s would not be near 0.5.
    fader->FadeInOut();
    fader->Fade();
    StepTo(1.0);
    EXPECT_NEAR(fader->alpha(), 0.5f, 0.05f) << "half way back after 0.5 of the 1.0 s";
    StepTo(1.5);
    runtime.Step();
    EXPECT_FLOAT_EQ(fader->alpha(), 0.0f);
    EXPECT_FALSE(image->enabled()) << "image off once clear";
    EXPECT_FALSE(fader->fading()) << "requests during the fade were ignored";
}

TEST_F(FaderTest, FadeAlternatesBetweenBlackAndClear) {
    fader->Fade();
    EXPECT_TRUE(fader->isFadeIn());
    // At 1/60 s a frame, 31 frames are about 0.517 s, enough for a fade with the default duration
    // to end.
    runtime.StepFrames(31);
    EXPECT_FLOAT_EQ(fader->alpha(), 1.0f);
    fader->Fade();
    EXPECT_FALSE(fader->isFadeIn());
    runtime.StepFrames(31);
    EXPECT_FLOAT_EQ(fader->alpha(), 0.0f);
    EXPECT_TRUE(image->enabled()) << "Fade leaves the image on";
}

TEST(FaderCreation, MissingImageOrCanvasGroupStopsStartUp) {
    {
        platform::Runtime runtime;
        runtime.scene().CreateGameObject("Bare").AddComponent<Game::Fader>();
        // Both parts are missing here and the image is the one reported, so it is looked for
        // before the canvas group.
        EXPECT_EQ(runtime.scene().fatalError(), "FadeImg not found! From Fader!");
    }
    platform::Runtime runtime;
    auto& object = runtime.scene().CreateGameObject("ImageOnly");
    object.AddComponent<platform::ui::Image>();
    object.AddComponent<Game::Fader>();
    EXPECT_EQ(runtime.scene().fatalError(), "CanvasGroup not found! From Fader!");
}

}  // namespace
