/*
 * Checks the two jumps of the ball's model: the hop back after a hit and the leap onto the bonus
 * podium. Both move the model's transform over several frames of a tween system, and tests look at
 * it once on the way and once after landing. The hop ends under the ball at ground height, while
 * the leap ends with the model attached to the podium's interaction point. Without a tween system
 * the hop's end position is applied at once.
 */
#include "player/presentation/view/player_animation.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "bonus/stage/bonus_end_podium.h"
#include "platform/runtime/runtime.h"
#include "platform/tween/tween_system.h"

namespace {

// A ball's model (with an animation player) under its ball object, 1/60 s frames.
class PlayerAnimationTest : public ::testing::Test {
protected:
    PlayerAnimationTest() {
        platform::Scene& scene = runtime.scene();
        // Delays the start of the components until the constructor ends, so the animation finds
        // its animator and root, which are set only after it was added.
        platform::Scene::BuildScope scope(scene);
        ball = &scene.CreateGameObject("Ball");
        ball->transform().SetPosition(glm::vec3(0.0f, 0.0f, 20.0f));
        model = &scene.CreateGameObject("Model", &ball->transform()).transform();
        // An offset on every axis, under a ball that is itself away from the origin, makes a
        // mix-up of local and world positions visible.
        model->SetLocalPosition(glm::vec3(0.5f, 0.3f, 1.0f));
        modelAnimator = &model->gameObject().AddComponent<platform::Animator>();
        animation = &ball->AddComponent<Game::PlayerAnimation>();
        animation->SetAnimator(modelAnimator);
        animation->SetAnimationRoot(model);
    }

    // The podium at z 30 with its interaction point 2 units up.
    Game::BonusEndPodium& AddPodium() {
        platform::Scene& scene = runtime.scene();
        auto& object = scene.CreateGameObject("Podium");
        object.transform().SetPosition(glm::vec3(1.0f, 0.0f, 30.0f));
        auto& podium = object.AddComponent<Game::BonusEndPodium>();
        auto& animator = object.AddComponent<platform::Animator>();
        // Starts the podium in a state other than the one the landing switches to, so the change
        // can be seen.
        animator.AddState({.name = "Idle"});
        animator.AddState({.name = std::string(Game::BonusEndPodium::Podium)});
        podium.myAnimator.Reset(&animator);
        auto& point = scene.CreateGameObject("InteractionPoint", &object.transform());
        point.transform().SetLocalPosition(glm::vec3(0.0f, 2.0f, 0.0f));
        podium.podiumInteractionTransform.Reset(&point);
        return podium;
    }

    // Steps `seconds` of frames; answers the highest world height the model reached.
    float Run(float seconds) {
        float highest = model->position().y;
        // Adding 0.5 before the cast rounds to the nearest frame; 0.55 s, for example, gives 33
        // frames whichever way the float product falls.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f + 0.5f); ++frame) {
            runtime.Step();
            highest = std::max(highest, model->position().y);
        }
        return highest;
    }

    platform::Runtime runtime;
    platform::TweenSystem& tweens = runtime.AddSystem<platform::TweenSystem>();
    platform::GameObject* ball = nullptr;
    platform::Transform* model = nullptr;
    platform::Animator* modelAnimator = nullptr;
    Game::PlayerAnimation* animation = nullptr;
};

TEST_F(PlayerAnimationTest, CreationSwitchesTheAnimationPlayerOffAndRemembersTheRest) {
    EXPECT_FALSE(modelAnimator->enabled());
    EXPECT_EQ(animation->InitialLocalPosition(), glm::vec3(0.5f, 0.3f, 1.0f));
}

TEST_F(PlayerAnimationTest, TheHitHopGoesBackTwoUnitsAndComesToRestOnTheGround) {
    // The animator was switched off at creation already, so it is turned on again to show that the
    // hop does so by itself.
    modelAnimator->SetEnabled(true);
    animation->PlayHitAnimation(1.3f);
    EXPECT_FALSE(modelAnimator->enabled()) << "switched off before the hop";
    EXPECT_TRUE(animation->IsPlaying());

    // The model rests at 0.3, so a height above 0.6 can only come from the hop. Halfway, z lies
    // between its start at 1 and its end at -1.
    const float highest = Run(0.5f);
    EXPECT_TRUE(animation->IsPlaying());
    EXPECT_GT(highest, 0.6f) << "it hops";
    EXPECT_LT(model->localPosition().z, 1.0f);
    EXPECT_GT(model->localPosition().z, -1.0f);

    // Brings the total to 1.05 s, just past the end of the hop. Sideways the model stays at 0.5, z
    // goes from 1 to 1 - 2 = -1, and the height ends at 0, not at the 0.3 it started from.
    Run(0.55f);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_NEAR(model->localPosition().x, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(model->localPosition().y, 0.0f);
    EXPECT_NEAR(model->localPosition().z, -1.0f, 1e-5f);
    EXPECT_EQ(model->parent(), &ball->transform());
    Run(0.5f);
    EXPECT_NEAR(model->localPosition().z, -1.0f, 1e-5f) << "stays at rest";
}

TEST_F(PlayerAnimationTest, ASecondHitStartsFromWhereTheFirstStands) {
    animation->PlayHitAnimation(1.0f);
    Run(0.5f);
    const float halfway = model->localPosition().z;
    animation->PlayHitAnimation(1.0f);
    Run(1.05f);
    // The second hop replaces the first and measures its two units from the point of interruption.
    // Had the first been completed before it, the model would end at -3.
    EXPECT_NEAR(model->localPosition().z, halfway - 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(model->localPosition().y, 0.0f);
}

TEST_F(PlayerAnimationTest, ThePodiumJumpLandsOnTheInteractionPointAndStartsThePodium) {
    Game::BonusEndPodium& podium = AddPodium();
    modelAnimator->SetEnabled(true);
    animation->PlayBonusPlatformAnimation(&podium);
    EXPECT_TRUE(modelAnimator->enabled()) << "the podium jump switches nothing else";

    // After 0.4 s the model is in the air, above the landing height of 2. The new parent and the
    // podium's own animation both have to wait for the landing, which comes within the next 0.35
    // s.
    const float highest = Run(0.4f);
    EXPECT_GT(highest, 3.0f) << "a high jump";
    EXPECT_EQ(model->parent(), &ball->transform()) << "still on the way";
    EXPECT_NE(podium.myAnimator->currentStateName(), Game::BonusEndPodium::Podium);

    Run(0.35f);
    platform::Transform& point = *podium.PodiumInteractionTransform();
    EXPECT_EQ(model->parent(), &point);
    EXPECT_NEAR(glm::length(model->position() - point.position()), 0.0f, 1e-4f);
    EXPECT_EQ(podium.myAnimator->currentStateName(), Game::BonusEndPodium::Podium);
}

TEST_F(PlayerAnimationTest, APodiumWithoutAnInteractionPointIsSkipped) {
    Game::BonusEndPodium& podium = AddPodium();
    // With no place to land, the call must leave the model alone, and so must a null podium. The
    // full second of frames would reveal a jump that started late.
    podium.podiumInteractionTransform.Reset();
    const glm::vec3 before = model->position();
    animation->PlayBonusPlatformAnimation(&podium);
    animation->PlayBonusPlatformAnimation(nullptr);
    Run(1.0f);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_EQ(model->position(), before);
    EXPECT_EQ(model->parent(), &ball->transform());
}

TEST(PlayerAnimationWithoutTweens, LandsAtOnce) {
    platform::Runtime runtime;
    auto& ball = runtime.scene().CreateGameObject("Ball");
    auto& animation = ball.AddComponent<Game::PlayerAnimation>();
    ball.transform().SetLocalPosition(glm::vec3(1.0f, 0.5f, 4.0f));
    animation.SetAnimationRoot(&ball.transform());
    animation.PlayHitAnimation(1.0f);
    // No frame is stepped: x stays, the height drops to 0 and z goes from 4 to 4 - 2 = 2 within
    // the call itself.
    EXPECT_EQ(ball.transform().localPosition(), glm::vec3(1.0f, 0.0f, 2.0f));
}

}  // namespace
