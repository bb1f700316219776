// The track as the player sees it, drawn in a window (an offscreen GL context) with the game's
// own camera, light and road: solids show their shape, balls cast shadows. Frames are saved
// beside the test's temporary files for a look. Skipped without a GL context.

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "platform/render/camera.h"
#include "platform/render/texture_library.h"
#include "platform/scene/templates.h"
#include "platform/scene/transform.h"
#include "player/blob_shadow.h"
#include "player/player_manager.h"
#include "shell/game/game_window_test_fixture.h"
#include "track/enemies/enemy_template.h"
#include "track/ramps/ramp_templates.h"

namespace {

float Brightness(const platform::TextureImage& image, glm::ivec2 pixel) {
    pixel = glm::clamp(pixel, glm::ivec2(0), glm::ivec2(image.width - 1, image.height - 1));
    const uint8_t* p = &image.rgba[(static_cast<size_t>(pixel.y) * image.width + pixel.x) * 4];
    return (p[0] + p[1] + p[2]) / (3.0f * 255.0f);
}

class TrackLooksWindowTest : public testing_support::GameSceneWindowTest {
protected:
    TrackLooksWindowTest() : GameSceneWindowTest({270, 480}) {}

    // The pixel (from the top-left corner) where a world point is drawn in `frame`.
    static glm::ivec2 PixelOf(const platform::TextureImage& frame, const glm::vec3& world) {
        const platform::Camera& camera = *platform::Camera::main();
        const float aspect = static_cast<float>(frame.width) / static_cast<float>(frame.height);
        const glm::vec4 clip = camera.ProjectionMatrix(aspect) * camera.ViewMatrix() * glm::vec4(world, 1.0f);
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        return {static_cast<int>((0.5f + 0.5f * ndc.x) * (frame.width - 1)),
                static_cast<int>((0.5f - 0.5f * ndc.y) * (frame.height - 1))};
    }
    // The ball's place on the road and the road's directions there.
    void ReadRoad() {
        Game::PlayerManager* player = runtime->scene().FindFirst<Game::PlayerManager>();
        ASSERT_NE(player, nullptr);
        const platform::Transform& holder = *player->transform().parent();
        ball = player->transform().position();
        forward = holder.forward();
        right = holder.right();
    }

    glm::vec3 ball{0.0f}, forward{0.0f, 0.0f, 1.0f}, right{1.0f, 0.0f, 0.0f};
};

TEST_F(TrackLooksWindowTest, ARampsSlopeAndSideAreShadedApart) {
    using V = Game::RampTemplateValues;
    StartInWindow();
    runtime->StepFrames(3);
    ReadRoad();
    platform::GameObject* ramp = platform::Templates::Instantiate(Game::RampTemplateNames::kRamp, nullptr);
    ASSERT_NE(ramp, nullptr);
    // Turned a little, so the camera behind the ball sees the slope and one side at once.
    ramp->transform().SetPosition(ball + forward * 9.0f - right * 1.0f);
    ramp->transform().SetRotation(platform::LookRotation(glm::normalize(forward + right * 0.8f)));
    runtime->StepFrames(2);
    const platform::TextureImage frame = Shot("ramp_faces");
    const platform::Transform& t = ramp->transform();
    const glm::vec3 slopeMiddle = t.TransformPoint({0.0f, V::kRampHeight * 0.5f, V::kRampLength * 0.5f});
    const glm::vec3 sideMiddle = t.TransformPoint({V::kRampWidth * 0.5f, V::kRampHeight * 0.35f, V::kRampLength * 0.7f});
    const glm::vec3 roadBeside = ball + forward * 9.0f + right * 3.0f;
    const float slope = Brightness(frame, PixelOf(frame, slopeMiddle));
    const float side = Brightness(frame, PixelOf(frame, sideMiddle));
    const float road = Brightness(frame, PixelOf(frame, roadBeside));
    EXPECT_GT(std::abs(slope - side), 0.08f) << "slope " << slope << ", side " << side;
    EXPECT_GT(std::abs(slope - road), 0.05f) << "the slope stands out of the road";
}

TEST_F(TrackLooksWindowTest, AnEnemyBallCastsAShadowOnTheRoad) {
    StartInWindow();
    runtime->StepFrames(3);
    ReadRoad();
    Game::EnemySetup setup;
    setup.numberLevel = 2;
    platform::GameObject& enemy = Game::BuildEnemy(runtime->scene(), nullptr, setup);
    const glm::vec3 foot = ball + forward * 8.0f + right * 1.2f;
    enemy.transform().SetPosition(foot);
    enemy.transform().SetRotation(platform::LookRotation(forward));
    runtime->StepFrames(3);
    const Game::BlobShadow* shadow = enemy.GetComponentInChildren<Game::BlobShadow>();
    ASSERT_NE(shadow, nullptr) << "the enemy ball has a shadow";
    const platform::TextureImage frame = Shot("enemy_shadow");
    const float radius = shadow->visual->localScale().x;
    // Just in front of the ball (towards the camera), inside the shadow; and the same spot of
    // road a few ball widths aside, in the open.
    const glm::vec3 shaded = foot - forward * (radius * 1.05f);
    const glm::vec3 open = shaded - right * (radius * 3.0f);
    const float inShadow = Brightness(frame, PixelOf(frame, shaded));
    const float inTheOpen = Brightness(frame, PixelOf(frame, open));
    EXPECT_LT(inShadow, inTheOpen * 0.85f) << "shadow " << inShadow << ", open road " << inTheOpen;
}

}  // namespace
