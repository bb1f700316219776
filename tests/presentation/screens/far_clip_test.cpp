// The game camera sees no farther than the fog's end while the fog is on (past it a surface
// is all fog colour and would hang in the sky as a pale slab), and its full distance without.

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/render_settings.h"
#include "shell/game/game_test_fixture.h"

namespace {

class FarClipTest : public testing_support::GameSceneTest {};

TEST_F(FarClipTest, TheCameraSeesUpToTheFogsEndWhileTheFogIsOn) {
    StartGame();
    runtime->StepFrames(2);
    platform::RenderSettings& settings = platform::RenderSettings::Current();
    struct Case {
        bool fog;
        float start, end;
        float expectedFar;
    };
    const Case cases[] = {
        {true, 60.0f, 260.0f, 260.0f},
        {true, 20.0f, 150.0f, 150.0f},
        {true, 60.0f, 900.0f, 600.0f},  // never farther than the camera's own distance
        {false, 60.0f, 260.0f, 600.0f},
        {true, 300.0f, 100.0f, 600.0f},  // an end before the start is no fog
    };
    for (const Case& c : cases) {
        settings.fog = c.fog;
        settings.fogStartDistance = c.start;
        settings.fogEndDistance = c.end;
        runtime->Step();
        ASSERT_NE(platform::Camera::main(), nullptr);
        EXPECT_FLOAT_EQ(platform::Camera::main()->farClipPlane, c.expectedFar)
            << c.fog << " " << c.start << ".." << c.end;
    }
}

}  // namespace
