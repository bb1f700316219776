// Wall pieces after the ball broke them, the ball's bonus collider and the shield ripple.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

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

class BonusPieces : public BonusScene {
protected:
    // A default row the ball enters strong enough for; answers its first wall once the ball
    // has broken it (null when it did not).
    Game::BonusWallDefault* BreakFirstDefaultWall() {
        // Level 56 is enough for the whole row up to its end, so the run is still going long after
        // the first wall broke.
        BuildLevel(Rules::Default, 56);
        auto* first = dynamic_cast<Game::BonusWallDefault*>(Walls()[0]);
        if (!first) return nullptr;
        EnterStage();
        // The wait also ends at its limit of 600, which is why the wall is asked again before it
        // is returned.
        runtime->StepUntil([&] { return first->IsDecided(); }, 600);
        return first->IsDecided() ? first : nullptr;
    }
};

TEST_F(BonusPieces, DebrisOfAPassedWallGoesWhileTheRunGoesOn) {
    Game::BonusWallDefault* first = BreakFirstDefaultWall();
    ASSERT_NE(first, nullptr);
    // Every piece was pushed and flies as debris.
    int debris = 0;
    for (const auto& cube : first->Cubes()) {
        auto* piece = dynamic_cast<Game::BonusCube*>(cube.get());
        ASSERT_NE(piece, nullptr);
        EXPECT_TRUE(piece->IsLoose());
        debris += piece->IsDebris() ? 1 : 0;
    }
    EXPECT_EQ(debris, 4);
    // Read before the wait, because the wall's list is empty afterwards and has no first piece to
    // ask.
    const float lifetime = dynamic_cast<Game::BonusCube*>(first->Cubes()[0].get())->debrisLifetime;
    Seconds(lifetime + 0.1f);
    // The end of a run removes the pieces of all walls too. The state is checked first to show
    // that these went because their own lifetime was over.
    EXPECT_EQ(State(), Game::GameState::Bonus) << "the run is still going";
    EXPECT_EQ(first->LiveCubeCount(), 0u) << "settled debris is gone";
    EXPECT_EQ(first->Cubes().size(), 0u) << "and dropped from the wall's list";
}

TEST_F(BonusPieces, DebrisFliesOffTheRoadAheadAndLandsOnItsWallsGround) {
    Game::BonusWallDefault* first = BreakFirstDefaultWall();
    ASSERT_NE(first, nullptr);
    const platform::BallisticGround ground = first->DebrisGround();
    const float base = first->transform().position().y;
    // The test keeps its own list, since the wall drops pieces from its list once they are gone.
    std::vector<Game::BonusCube*> pieces;
    for (const auto& cube : first->Cubes()) pieces.push_back(dynamic_cast<Game::BonusCube*>(cube.get()));
    ASSERT_EQ(pieces.size(), 4u);
    const glm::vec3 wallAt = first->transform().position();
    float lowestOnGround = 1e9f;
    bool rose = false;
    bool landed = false;
    for (int frame = 0; frame < 40; ++frame) {
        runtime->Step();
        for (Game::BonusCube* piece : pieces) {
            // A returned piece is no longer in flight, so its position says nothing about the
            // debris.
            if (piece->IsReturned()) continue;
            const glm::vec3 at = piece->transform().position();
            // Both flags latch: it is enough that one piece rises or touches down in some frame,
            // as the pieces need not do so together.
            rose = rose || at.y > base + 2.0f;
            landed = landed || piece->Body().touchingGround();
            const glm::vec3 offset = at - ground.centre;
            // The ground is a rectangle around its centre, with halfSize.x measured along right
            // and halfSize.y along forward. Pieces beyond its edges have no road under them and
            // may fall lower, so they are left out of the minimum.
            const bool overGround = std::abs(glm::dot(offset, ground.right)) <= ground.halfSize.x &&
                                    std::abs(glm::dot(offset, ground.forward)) <= ground.halfSize.y;
            if (overGround) lowestOnGround = std::min(lowestOnGround, at.y);
        }
    }
    EXPECT_TRUE(rose) << "the push throws the pieces up";
    EXPECT_TRUE(landed) << "and they come down on the road before they go";
    // A piece over its ground never sinks into it: its centre stays at least half its
    // smallest side (1 unit: the wall's pieces are 2 x 3 x 2) above the road.
    EXPECT_GE(lowestOnGround, base + 0.99f);
    // And they fly on along the road, away from the ball.
    for (Game::BonusCube* piece : pieces) {
        if (!piece->IsReturned()) {
            // A positive product with the forward direction puts the piece ahead of the place
            // where the wall stands.
            EXPECT_GT(glm::dot(piece->transform().position() - wallAt, ground.forward), 0.0f);
        }
    }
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
        // Level 25 is 24/49 of the way from 1 to 50, which gives a radius of about 0.941; 0 and
        // 500 are held at the ends of the range. No step runs before the checks, so the collider
        // has to follow within the call itself.
        Player().SetNumberLevel(c.level);
        EXPECT_NEAR(sphere.radius(), c.radius, 1e-4f) << "level " << c.level;
        // The centre is raised by the radius, so the lowest point of the sphere stays at its
        // object's height whatever the size.
        EXPECT_NEAR(sphere.center().y, c.radius, 1e-4f);
    }
    Game::PlayerBonusCollision* found = nullptr;
    EXPECT_TRUE(TavloCore::TavloObjectHelper::TryToGetObj(collision->InstanceID(), found));
    // Disabling the component has to take it out of the lookup at once, without a step in between.
    collision->SetEnabled(false);
    EXPECT_FALSE(TavloCore::TavloObjectHelper::TryToGetObj(collision->InstanceID(), found));
}

class ShieldRippleTest : public ::testing::Test {
protected:
    static constexpr const char* kRipple = "TestShieldRipple";

    ShieldRippleTest() {
        // The lookup is shared by the whole process. It is cleared before and after each test, so
        // objects of one test are not found by the next.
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
        // Radius 1 around the origin puts the top of the bubble at y = 1, where the strike is
        // expected.
        bubble.AddComponent<platform::SphereCollider>().SetRadius(1.0f);
        shield = &bubble.AddComponent<Game::ShieldController>();
        shield->rippleVFX = kRipple;
        auto& floor = scene.CreateGameObject("Floor");
        // The box is 1 high and centred at y = -0.5, so its upper face is at y = 0. It spans x
        // from 8 to 12, well clear of the bubble.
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

    // Has to be declared before the two systems: members are initialised in this order, and the
    // initialisers below call into it. Both systems are therefore in place when the constructor
    // body makes its objects.
    platform::Runtime runtime;
    platform::TweenSystem& tweens = runtime.AddSystem<platform::TweenSystem>();
    platform::PhysicsSystem& physics = runtime.AddSystem<platform::PhysicsSystem>();
    Game::ShieldController* shield = nullptr;
};

TEST_F(ShieldRippleTest, StrikeMakesARippleAtTheContactAndTheStrikerGoes) {
    // The reference turns empty when its object is destroyed, which is what the wait below looks
    // for.
    platform::Ref<platform::GameObject> stone(&DropInteractable(glm::vec3(0.0f, 2.0f, 0.0f)));
    // Both stones fall equally far. With a half height of 0.15, one has 2 - 0.15 - 1 = 0.85 to the
    // bubble and the other 1 - 0.15 - 0 = 0.85 to the floor.
    platform::Ref<platform::GameObject> other(&DropInteractable(glm::vec3(10.0f, 1.0f, 0.0f)));
    runtime.StepUntil([&] { return !stone; }, 120);
    ASSERT_FALSE(stone) << "the striker is destroyed on its first contact with the shield";
    Game::ShieldRipple* ripple = shield->gameObject().GetComponentInChildren<Game::ShieldRipple>();
    ASSERT_NE(ripple, nullptr);
    const glm::vec3 centre = ripple->SphereCenter();
    EXPECT_NEAR(centre.y, 1.0f, 0.2f) << "on top of the bubble";
    EXPECT_NEAR(centre.x, 0.0f, 0.2f);
    // The second stone has landed at about the same time as the first struck; the extra frames
    // give a wrong reaction to the floor time to show.
    runtime.StepFrames(30);
    EXPECT_TRUE(other) << "a contact with anything but the shield is ignored";
    // The lifetime of 2 s is 120 frames at 60 per second, and the 30 frames above already count
    // towards it.
    runtime.StepFrames(static_cast<int>(Game::ShieldController::kRippleLifetime * 60.0f));
    EXPECT_EQ(shield->gameObject().GetComponentInChildren<Game::ShieldRipple>(), nullptr) << "gone after 2 s";
}

TEST_F(ShieldRippleTest, RippleGoesEvenWhileTheBubbleIsHidden) {
    Game::ShieldRipple* ripple = shield->AddRipple(glm::vec3(0.0f, 1.0f, 0.0f));
    ASSERT_NE(ripple, nullptr);
    // Taken while the ripple exists, because the plain pointer cannot tell later whether its
    // object is gone.
    platform::Ref<platform::GameObject> effect(&ripple->gameObject());
    // Hiding the bubble also hides the ripple below it, so its removal must not depend on the
    // hidden objects being updated.
    shield->gameObject().SetActive(false);
    runtime.StepFrames(static_cast<int>(Game::ShieldController::kRippleLifetime * 60.0f) + 2);
    EXPECT_FALSE(effect);
}

TEST_F(ShieldRippleTest, MissingRippleTemplateMakesNothing) {
    shield->rippleVFX = "NoSuchRipple";
    // An unregistered name gives null, so callers of AddRipple have to check the result before
    // using it.
    EXPECT_EQ(shield->AddRipple(glm::vec3(0.0f)), nullptr);
}

}  // namespace
