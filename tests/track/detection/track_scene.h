#pragma once
// The player's scene (a straight main road along +z, the holder and the ball; see
// player/player_scene.h) with helpers that place track content on it in code, and a racer
// stand-in that the object registry knows as a racer.

#include <vector>

#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/spline/spline_positioner.h"
#include "player/player_scene.h"
#include "shell/locator/tavlo_object_helper.h"
#include "track/collectables/collectable_controller.h"
#include "track/collectables/collectable_template.h"
#include "track/detection/npc_player_manager.h"
#include "track/detection/player_detector.h"
#include "track/enemies/enemy_base.h"
#include "track/enemies/enemy_template.h"

namespace track_test {

// A racer's ball as far as track content cares: registered under INpcPlayerManager while
// enabled, a kinematic trigger ball carried by its own follower on the road.
class FakeRacer : public platform::Component, public Game::INpcPlayerManager {
public:
    int32_t InstanceID() const override { return gameObject().GetInstanceID(); }
    void OnCollectableHit(int amount) override { collected.push_back(amount); }
    void OnEnable() override { TavloCore::TavloObjectHelper::AddObj<Game::INpcPlayerManager>(this); }
    void OnDisable() override { TavloCore::TavloObjectHelper::RemoveObj<Game::INpcPlayerManager>(this); }

    std::vector<int> collected;
};

class TrackScene : public testing_support::PlayerScene {
protected:
    platform::Scene& scene() { return runtime->scene(); }

    // Adds a SplinePositioner on the main road at `distance` with `side` offset to `object`.
    platform::SplinePositioner& PlaceOnMainRoad(platform::GameObject& object, float distance,
                                                float side = 0.0f) {
        auto& positioner = object.AddComponent<platform::SplinePositioner>();
        positioner.SetSpline(road);
        positioner.SetDistance(distance);
        positioner.SetMotionOffset(glm::vec2(side, 0.0f));
        return positioner;
    }

    Game::CollectableController& PlaceCollectable(float distance, int amount, float side = 0.0f) {
        platform::GameObject& root = Game::BuildCollectable(scene(), nullptr, amount, false);
        root.GetComponent<Game::PlayerDetector>()->positioner = &PlaceOnMainRoad(root, distance, side);
        return *root.GetComponent<Game::CollectableController>();
    }

    Game::EnemyBase& PlaceEnemy(float distance, const Game::EnemySetup& setup, float side = 0.0f) {
        platform::GameObject& root = Game::BuildEnemy(scene(), nullptr, setup);
        auto* follower = root.GetComponent<platform::SplineFollower>();
        follower->SetSpline(road);
        follower->SetDistance(distance);
        follower->SetMotionOffset(glm::vec2(side, 0.0f));
        return *root.GetComponentInChildren<Game::EnemyBase>();
    }

    // A racer ball at `distance`, rolling forward at `speed` units/s.
    FakeRacer& PlaceRacer(float distance, float speed, float side = 0.0f) {
        auto& root = scene().CreateGameObject("Racer");
        auto& carrier = root.AddComponent<platform::SplineFollower>();
        carrier.SetSpline(road);
        carrier.SetDistance(distance);
        carrier.SetMotionOffset(glm::vec2(side, 0.0f));
        carrier.SetFollowSpeed(speed);
        auto& ball = scene().CreateGameObject("RacerBall", &root.transform());
        auto& body = ball.AddComponent<platform::Rigidbody>();
        body.SetIsKinematic(true);
        body.SetUseGravity(false);
        auto& sphere = ball.AddComponent<platform::SphereCollider>();
        sphere.SetIsTrigger(true);
        sphere.SetCenter(glm::vec3(0.0f, 0.5f, 0.0f));
        return ball.AddComponent<FakeRacer>();
    }

    // Puts the player's follower `distance` units along the road.
    void MovePlayerTo(float distance) { follower->SetDistance(distance); }
};

}  // namespace track_test
