// Scaler: each axis follows its own looping curve.

#include "track/helpers/scaler.h"

#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"

namespace {

platform::FloatCurve Ramp(float length, float from, float to) {
    platform::FloatCurve curve;
    curve.AddKey(0.0f, from);
    curve.AddKey(length, to);
    return curve;
}

// Lengths between frame times, so a loop happens on a known frame.
constexpr float kXLength = 0.51f;
constexpr float kZLength = 0.26f;
constexpr float kFrame = 1.0f / 60.0f;

class ScalerTest : public ::testing::Test {
protected:
    Game::Scaler& MakeScaler(Game::SwerveUpdateType updateType) {
        platform::GameObject& object = runtime.scene().CreateGameObject("pulsing");
        object.SetActive(false);
        auto& scaler = object.AddComponent<Game::Scaler>();
        scaler.curveX = Ramp(kXLength, 1.0f, 2.0f);
        scaler.curveY = Ramp(1.0f, 1.0f, 2.0f);
        scaler.curveZ = Ramp(kZLength, 1.0f, 2.0f);
        scaler.updateType = updateType;
        object.SetActive(true);
        return scaler;
    }
    platform::Runtime runtime;
};

TEST_F(ScalerTest, CurvesOfDifferentLengthsLoopEachOnItsOwn) {
    for (auto type : {Game::SwerveUpdateType::Normal, Game::SwerveUpdateType::Fixed}) {
        Game::Scaler& scaler = MakeScaler(type);
        const platform::Transform& t = scaler.transform();
        // Frame n shows each curve at its timer after n - 1 steps; a timer that passes its
        // curve's length restarts at 0 (z on step 16, x on step 31).
        // Physics steps start the frame after the component started.
        runtime.StepFrames(type == Game::SwerveUpdateType::Fixed ? 26 : 25);
        EXPECT_NEAR(t.localScale().x, 1.0f + 24 * kFrame / kXLength, 1e-3f);
        EXPECT_NEAR(t.localScale().y, 1.0f + 24 * kFrame, 1e-3f);
        EXPECT_NEAR(t.localScale().z, 1.0f + 8 * kFrame / kZLength, 1e-3f);
        runtime.StepFrames(12);
        EXPECT_NEAR(t.localScale().x, 1.0f + 5 * kFrame / kXLength, 1e-3f);
        EXPECT_NEAR(t.localScale().y, 1.0f + 36 * kFrame, 1e-3f);
        runtime.scene().DestroyImmediate(scaler.gameObject());
    }
}

}  // namespace
