/*
 * Checks how the ball's size follows its number level and how the parts that depend on it keep in
 * step: colliders, label, blob shadow and ScaleSync followers. Each test starts a level through
 * PlayerScene, changes the number level, then reads the scale handler and the affected objects.
 * The number level is placed on a straight line between a lowest and a highest level, and beyond
 * either end the scale stays at its limit.
 */
#include <gtest/gtest.h>

#include "platform/physics/sphere_collider.h"
#include "player/blob_shadow.h"
#include "player/player_scene.h"

namespace {

using testing_support::PlayerScene;

class BallScaleTest : public PlayerScene {
protected:
    // Holds the trigger sphere and the solid one; a disabled sphere is included too, so the size
    // checks cover whichever is in use.
    std::vector<platform::SphereCollider*> Colliders() const {
        return Ball().gameObject().GetComponents<platform::SphereCollider>();
    }
    float LabelHeight() const { return Scale().LevelTextHolder()->localPosition().y; }
};

TEST_F(BallScaleTest, SizeAndLabelHeightFollowTheNumberLevel) {
    struct Case {
        float minLevel, maxLevel;
        int numberLevel;
        float scale;
    };
    const Case cases[] = {
        {1, 50, 1, 0.5f},    // at the lowest expected level: the smallest scale
        {5, 50, 2, 0.5f},    // below it
        {1, 50, 50, 1.4f},   // at the highest: the largest
        {1, 50, 400, 1.4f},  // above it
        {0, 0, 55, 0.95f},   // a level without limits uses 10 .. 100: the middle is 0.95
        {0, 0, 10, 0.5f},    // and its lowest level is 10
        {1, 91, 46, 0.95f},  // the straight line in between
    };
    Game::PlayerManager& player = StartLevel();
    for (const Case& c : cases) {
        level->minPlayerLevel = c.minLevel;
        level->maxPlayerLevel = c.maxLevel;
        player.SetNumberLevel(c.numberLevel);
        const float a = c.scale;
        // For number level 46 between 1 and 91 the scale is 0.5 + 0.9 * 45 / 90 = 0.95. No frame
        // runs after the change, so the new size must reach the ball's parts at once.
        EXPECT_NEAR(Scale().CurrentScaleAmount(), a, 1e-5f) << c.numberLevel;
        EXPECT_NEAR(Visual().localScale().x, a, 1e-5f);
        EXPECT_NEAR(Visual().localPosition().y, a, 1e-5f) << "resting on the ground";
        for (platform::SphereCollider* collider : Colliders()) {
            EXPECT_NEAR(collider->radius(), a, 1e-5f);
            EXPECT_NEAR(collider->center().y, a, 1e-5f);
        }
        EXPECT_NEAR(LabelHeight(), 2.0f * a + 0.75f, 1e-5f);
    }
    level->minPlayerLevel = 1;
    level->maxPlayerLevel = 50;
    player.SetNumberLevel(1);
    EXPECT_NEAR(LabelHeight(), 1.75f, 1e-6f);
}

TEST_F(BallScaleTest, TheBlobShadowLiesOnTheRoadAndGrowsWithTheBall) {
    Game::PlayerManager& player = StartLevel();
    Game::BlobShadow* shadow = Ball().gameObject().GetComponentInChildren<Game::BlobShadow>();
    ASSERT_NE(shadow, nullptr);
    for (int numberLevel : {1, 50}) {
        player.SetNumberLevel(numberLevel);
        runtime->StepFrames(1);
        EXPECT_NEAR(shadow->transform().localScale().x,
                    Scale().CurrentScaleAmount() * Game::BlobShadow::kRadiusOverBall, 1e-5f);
        EXPECT_NEAR(shadow->transform().localPosition().y, Game::BlobShadow::kLift, 1e-6f)
            << "on the road, not lifted with the ball's size";
    }
}

TEST_F(BallScaleTest, ScaleChangesAreAnnouncedAndRemoteLimitsApply) {
    // Set before StartLevel, so the override is in place when the ball is created.
    remote.SetOverride("v2_player_maximum_scale", "2");
    Game::PlayerManager& player = StartLevel();
    std::vector<float> announced;
    auto subscription = player.OnScaleChanged.SubscribeScoped([&](float s) { announced.push_back(s); });
    player.SetNumberLevel(50);
    player.SetNumberLevel(1);
    // Stops the test if an announcement is absent, since the next lines index both entries.
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_FLOAT_EQ(announced[0], 2.0f);
    EXPECT_FLOAT_EQ(announced[1], 0.5f);
    Scale().SetScale(7.0f);
    EXPECT_FLOAT_EQ(Scale().CurrentScaleAmount(), 2.0f) << "clamped, never rejected";
}

TEST_F(BallScaleTest, ScaleSyncFollowsThePlayersSize) {
    Game::PlayerManager& player = StartLevel();
    auto& follower = runtime->scene().CreateGameObject("Follower");
    follower.transform().SetLocalScale(glm::vec3(1.0f, 2.0f, 1.0f));
    follower.AddComponent<Game::ScaleSync>();
    Frames(1);
    player.SetNumberLevel(50);
    // The follower's own y scale 2, times the ball's 1.4, times 2 gives 5.6. At the ball's 0.5 it
    // would be 2, so the check after disabling tells following from standing still.
    EXPECT_NEAR(follower.transform().localScale().y, 2.0f * 1.4f * 2.0f, 1e-5f);
    follower.GetComponent<Game::ScaleSync>()->SetEnabled(false);
    player.SetNumberLevel(1);
    EXPECT_NEAR(follower.transform().localScale().y, 2.0f * 1.4f * 2.0f, 1e-5f) << "no longer follows";
}

TEST_F(BallScaleTest, OtherBallsUseTheFixedRange) {
    StartLevel();
    auto& enemy = runtime->scene().CreateGameObject("Enemy");
    auto& visual = runtime->scene().CreateGameObject("Visual", &enemy.transform());
    auto& scale = enemy.AddComponent<Game::BallScaleHandler>();
    scale.SetTargetTransform(&visual.transform());
    level->minPlayerLevel = 10;
    level->maxPlayerLevel = 100;
    scale.SetNumberLevel(55);
    EXPECT_NEAR(scale.CurrentScaleAmount(), 0.95f, 1e-5f);
    scale.SetNumberLevel(1000);
    EXPECT_NEAR(scale.CurrentScaleAmount(), 1.4f, 1e-5f);
    bool removed = false;
    // The unbound change may go below the smallest scale of 0.5, here to 0 in 0.4 s. The callback
    // must wait for the end: 12 frames are too early, 15 more make 0.45 s.
    scale.SetUnboundScaleByTime(0.0f, 0.4f, [&] { removed = true; });
    Seconds(0.2f);
    EXPECT_FALSE(removed);
    Seconds(0.25f);
    EXPECT_TRUE(removed);
    EXPECT_FLOAT_EQ(visual.transform().localScale().x, 0.0f);
}

}  // namespace
