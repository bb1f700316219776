// Wall pieces after the ball broke them, the ball's bonus collider and the shield ripple.

#include <gtest/gtest.h>

#include "bonus/walls/bonus_cube.h"
#include "bonus/walls/bonus_wall_default.h"
#include "bonus_scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/templates.h"
#include "player/presentation/shield_controller.h"
#include "player/presentation/shield_interactable.h"
#include "player/presentation/shield_ripple.h"

namespace {

using bonus_test::BonusScene;
using bonus_test::Rules;

class BonusPieces : public BonusScene {};

TEST_F(BonusPieces, DebrisOfAPassedWallGoesWhileTheRunGoesOn) {
    BuildLevel(Rules::Default, 56);
    auto* first = dynamic_cast<Game::BonusWallDefault*>(Walls()[0]);
    ASSERT_NE(first, nullptr);
    EnterStage();
    runtime->StepUntil([&] { return first->IsDecided(); }, 600);
    ASSERT_TRUE(first->IsDecided());
    // Every piece was pushed and flies as debris.
    int debris = 0;
    for (const auto& cube : first->Cubes()) {
        auto* piece = dynamic_cast<Game::BonusCube*>(cube.get());
        ASSERT_NE(piece, nullptr);
        EXPECT_TRUE(piece->IsLoose());
        debris += piece->IsDebris() ? 1 : 0;
    }
    EXPECT_EQ(debris, 4);
    const float lifetime = dynamic_cast<Game::BonusCube*>(first->Cubes()[0].get())->debrisLifetime;
    Seconds(lifetime + 0.1f);
    EXPECT_EQ(State(), Game::GameState::Bonus) << "the run is still going";
    EXPECT_EQ(first->LiveCubeCount(), 0u) << "settled debris is gone";
    EXPECT_EQ(first->Cubes().size(), 0u) << "and dropped from the wall's list";
}

TEST_F(BonusPieces, BonusColliderFollowsTheNumberLevel) {
    BuildLevel(Rules::Alternative, 1);
    Game::PlayerBonusCollision* collision =
        Player().gameObject().GetComponentInChildren<Game::PlayerBonusCollision>();
    ASSERT_NE(collision, nullptr);
    platform::SphereCollider& sphere = *collision->bonusCollisionCollider;
    runtime->Step();
    struct Case {
        int level;
        float radius;
    };
    // The level's range is 1 .. 50, the scale range 0.5 .. 1.4.
    for (const Case& c : {Case{1, 0.5f}, Case{0, 0.5f}, Case{50, 1.4f}, Case{500, 1.4f},
                          Case{25, 0.5f + 0.9f * 24.0f / 49.0f}}) {
        Player().SetNumberLevel(c.level);
        EXPECT_NEAR(sphere.radius(), c.radius, 1e-4f) << "level " << c.level;
        EXPECT_NEAR(sphere.center().y, c.radius, 1e-4f);
    }
    Game::PlayerBonusCollision* found = nullptr;
    EXPECT_TRUE(TavloCore::TavloObjectHelper::TryToGetObj(collision->InstanceID(), found));
    collision->SetEnabled(false);
    EXPECT_FALSE(TavloCore::TavloObjectHelper::TryToGetObj(collision->InstanceID(), found));
}

class ShieldRippleTest : public ::testing::Test {
protected:
    static constexpr const char* kRipple = "TestShieldRipple";

    ShieldRippleTest() {
        TavloCore::TavloObjectHelper::ClearAll();
        platform::Templates::Register(
            kRipple, [](platform::Scene& scene, platform::Transform* parent) -> platform::GameObject& {
                auto& object = scene.CreateGameObject(kRipple, parent);
                object.AddComponent<platform::MeshRenderer>();
                object.AddComponent<Game::ShieldRipple>();
                return object;
            });
        platform::Scene& scene = runtime.scene();
        auto& bubble = scene.CreateGameObject("ShieldBubble");
        bubble.transform().SetPosition(glm::vec3(0.0f, 0.0f, 0.0f));
        bubble.AddComponent<platform::SphereCollider>().SetRadius(1.0f);
        shield = &bubble.AddComponent<Game::ShieldController>();
        shield->rippleVFX = kRipple;
        auto& floor = scene.CreateGameObject("Floor");
        floor.transform().SetPosition(glm::vec3(10.0f, -0.5f, 0.0f));
        floor.AddComponent<platform::BoxCollider>().SetSize(glm::vec3(4.0f, 1.0f, 4.0f));
    }
    ~ShieldRippleTest() override { TavloCore::TavloObjectHelper::ClearAll(); }

    // A falling box that strikes what lies below `position`.
    platform::GameObject& DropInteractable(const glm::vec3& position) {
        auto& object = runtime.scene().CreateGameObject("Stone");
        object.transform().SetPosition(position);
        object.AddComponent<platform::Rigidbody>();
        object.AddComponent<platform::BoxCollider>().SetSize(glm::vec3(0.3f));
        object.AddComponent<Game::ShieldInteractable>();
        return object;
    }

    platform::Runtime runtime;
    platform::TweenSystem& tweens = runtime.AddSystem<platform::TweenSystem>();
    platform::PhysicsSystem& physics = runtime.AddSystem<platform::PhysicsSystem>();
    Game::ShieldController* shield = nullptr;
};

TEST_F(ShieldRippleTest, StrikeMakesARippleAtTheContactAndTheStrikerGoes) {
    platform::Ref<platform::GameObject> stone(&DropInteractable(glm::vec3(0.0f, 2.0f, 0.0f)));
    platform::Ref<platform::GameObject> other(&DropInteractable(glm::vec3(10.0f, 1.0f, 0.0f)));
    runtime.StepUntil([&] { return !stone; }, 120);
    ASSERT_FALSE(stone) << "the striker is destroyed on its first contact with the shield";
    Game::ShieldRipple* ripple = shield->gameObject().GetComponentInChildren<Game::ShieldRipple>();
    ASSERT_NE(ripple, nullptr);
    const glm::vec3 centre = ripple->SphereCenter();
    EXPECT_NEAR(centre.y, 1.0f, 0.2f) << "on top of the bubble";
    EXPECT_NEAR(centre.x, 0.0f, 0.2f);
    runtime.StepFrames(30);
    EXPECT_TRUE(other) << "a contact with anything but the shield is ignored";
    runtime.StepFrames(static_cast<int>(Game::ShieldController::kRippleLifetime * 60.0f));
    EXPECT_EQ(shield->gameObject().GetComponentInChildren<Game::ShieldRipple>(), nullptr) << "gone after 2 s";
}

TEST_F(ShieldRippleTest, RippleGoesEvenWhileTheBubbleIsHidden) {
    Game::ShieldRipple* ripple = shield->AddRipple(glm::vec3(0.0f, 1.0f, 0.0f));
    ASSERT_NE(ripple, nullptr);
    platform::Ref<platform::GameObject> effect(&ripple->gameObject());
    shield->gameObject().SetActive(false);
    runtime.StepFrames(static_cast<int>(Game::ShieldController::kRippleLifetime * 60.0f) + 2);
    EXPECT_FALSE(effect);
}

TEST_F(ShieldRippleTest, MissingRippleTemplateMakesNothing) {
    shield->rippleVFX = "NoSuchRipple";
    EXPECT_EQ(shield->AddRipple(glm::vec3(0.0f)), nullptr);
}

}  // namespace
