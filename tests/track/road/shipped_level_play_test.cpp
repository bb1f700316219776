// Plays every shipped level with a steering stand-in that sees what a player sees: it goes
// for the nearest pickup or green ball ahead, keeps clear of red balls, takes every side
// road, and moves the ball sideways no faster than a finger comfortably does. Such a run must
// survive each level and end near the top of its number-level range.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "levels/level_file.h"
#include "levels/level_templates.h"
#include "platform/physics/physics_system.h"
#include "platform/runtime/runtime.h"
#include "platform/tween/tween_system.h"
#include "player/ball_scale_handler.h"
#include "player/player_manager.h"
#include "shell/locator/singleton.h"
#include "shell/locator/tavlo_object_helper.h"
#include "shell/state/game_state_handler.h"
#include "track/collectables/collectable_controller.h"
#include "track/enemies/enemy_base.h"
#include "track/road/road_manager.h"
#include "track/road/shipped_levels.h"

namespace {

using nlohmann::json;

constexpr float kSteerSpeed = 9.0f;  // world units per second of sideways motion
constexpr float kLookAhead = 32.0f;  // world units ahead in which targets are seen
constexpr float kClearance = 0.6f;   // world units kept between the ball and a red ball

struct Seen {
    glm::vec3 local;  // in the frame of the ball's track place: x to the side, z ahead
    float radius;
    bool avoid;
    bool ball;  // an enemy ball (else a pickup)
};

class Steering {
public:
    Steering(platform::Scene& scene, Game::PlayerManager& player) : _scene(scene), _player(player) {}

    void Step(float dt) {
        platform::Transform& holder = *_player.FollowerParent();
        platform::Transform& ball = _player.transform();
        const float bound = _player.PlayerController()->XBound();
        const float ballRadius = _player.ScaleHandler()->CurrentScaleAmount();
        std::vector<Seen> seen = Look(holder);
        float wanted = ball.localPosition().x;
        const Seen* goal = nullptr;
        for (const Seen& s : seen) {
            // Pickups and green balls in reach of this road, nearest first; a green ball is
            // worth a detour past a pickup or two.
            if (s.avoid || std::abs(s.local.x) > bound + 0.5f) continue;
            if (!goal || Priority(s) < Priority(*goal)) goal = &s;
        }
        if (goal) wanted = goal->local.x;
        if (auto branch = SideRoadAhead(holder)) wanted = *branch;
        for (const Seen& s : seen) {
            if (!s.avoid || s.local.z > 24.0f) continue;
            // Keep to the side of the red ball nearer the wanted place, whichever leaves room.
            const float gap = s.radius + ballRadius + kClearance;
            const float leftLane = s.local.x - gap;
            const float rightLane = s.local.x + gap;
            const bool leftFits = leftLane >= -bound;
            const bool rightFits = rightLane <= bound;
            if (wanted > leftLane && wanted < rightLane) {
                if (leftFits && rightFits) {
                    wanted =
                        std::abs(wanted - leftLane) < std::abs(wanted - rightLane) ? leftLane : rightLane;
                } else if (leftFits || rightFits) {
                    wanted = leftFits ? leftLane : rightLane;
                } else {
                    wanted = s.local.x > 0.0f ? -bound : bound;
                }
            }
        }
        wanted = std::clamp(wanted, -bound, bound);
        glm::vec3 local = ball.localPosition();
        const float step = kSteerSpeed * dt;
        local.x += std::clamp(wanted - local.x, -step, step);
        ball.SetLocalPosition(local);
    }

private:
    static float Priority(const Seen& s) { return s.local.z - (s.ball ? 12.0f : 0.0f); }

    std::vector<Seen> Look(platform::Transform& holder) const {
        std::vector<Seen> seen;
        for (auto* pickup : _scene.FindAll<Game::CollectableController>()) {
            const glm::vec3 local = holder.InverseTransformPoint(pickup->transform().position());
            if (local.z > 0.5f && local.z < kLookAhead && std::abs(local.y) < 3.0f)
                seen.push_back({local, 1.0f, false, false});
        }
        for (auto* enemy : _scene.FindAll<Game::EnemyBase>()) {
            const glm::vec3 local = holder.InverseTransformPoint(enemy->transform().position());
            if (local.z < -1.5f || local.z > kLookAhead || std::abs(local.y) > 3.0f) continue;
            const float radius = enemy->GetComponent<Game::BallScaleHandler>()->CurrentScaleAmount();
            seen.push_back({local, radius, enemy->NumberLevel() > _player.NumberLevel(), true});
        }
        return seen;
    }
    // The side to hold for a side road branching within reach, if any.
    std::optional<float> SideRoadAhead(platform::Transform& holder) const {
        Game::RoadManager* roads = Game::RoadManager::Instance();
        if (!roads || !_player.ReadyForBonus) return std::nullopt;
        for (const Game::RoadTransition& t : roads->roadTransitions) {
            if (!t.ToSideRoad() || t.FromComputer() != roads->CurrentComputer()) continue;
            const platform::SplinePath& path = t.FromComputer()->path();
            const glm::vec3 branch =
                holder.InverseTransformPoint(path.Evaluate(t.TransitionBeginPercent()).position);
            if (branch.z > -2.0f && branch.z < 40.0f) return t.Left() ? -2.0f : 2.0f;
        }
        return std::nullopt;
    }

    platform::Scene& _scene;
    Game::PlayerManager& _player;
};

TEST(ShippedLevelPlayTest, ASteeringPlayerSurvivesEveryLevelNearTheTopOfItsRange) {
    shipped_levels::RegisterKinds();
    for (const std::string& name : shipped_levels::Names()) {
        SCOPED_TRACE(name);
        shipped_levels::BuiltLevel level(name);
        ASSERT_NE(level.root, nullptr) << level.error;
        platform::Runtime& runtime = level.runtime;
        platform::Scene& scene = runtime.scene();
        platform::GameObject& root = *level.root;
        Game::PlayerManager* player = Game::PlayerManager::Instance();
        ASSERT_NE(player, nullptr);
        // The level makes every enemy follow the player's level one frame after its start.
        for (auto* enemy : root.GetComponentsInChildren<Game::EnemyBase>()) enemy->RegisterPlayerEvents();
        player->StartMovement();
        Steering steering(scene, *player);
        platform::SplineFollower& follower = *player->Follower();
        int maxLevel = 0;
        for (int frame = 0; frame < 60 * 150; ++frame) {
            steering.Step(1.0f / 60.0f);
            runtime.Step();
            maxLevel = std::max(maxLevel, player->NumberLevel());
            if (player->IsDead()) break;
            if (player->ReadyForBonus && follower.percent() >= 0.999) break;
        }
        EXPECT_FALSE(player->IsDead());
        EXPECT_GE(follower.percent(), 0.999) << "reached the end of the main road";
        const float top = level.data.maxPlayerLevel;
        EXPECT_GE(player->NumberLevel(), 0.75f * top) << "ended at " << player->NumberLevel();
        EXPECT_LE(maxLevel, 1.15f * top);
    }
    TavloCore::Singleton::RemoveAll();
    TavloCore::TavloObjectHelper::ClearAll();
}

}  // namespace
