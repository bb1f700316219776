#pragma once
// What a track object is worth to the autoplay bot, for the ball's current number level.
//
//   pickup                     + its amount, once
//   enemy ball, not stronger   + its number level (eating it adds that much), once
//   enemy ball, stronger       kHitCost + kDamageCost x its damage, to avoid
//   obstacle                   kHitCost + kDamageCost x its damage (a bump: kBumpCost), to avoid
//   ramp                       + kRampWorth, once: the bot likes to jump
//   speed pad                  + kSpeedPadWorth, once
//   anything else (drops, road markers, other balls): nothing

#include "shell/level/npc_target.h"

namespace Game {

struct TargetWorth {
    float value = 0.0f;
    bool once = true;  // see TrackThing::once
    // Its footprint changes over time (moving hazards): the bot keeps the widest it has seen.
    bool sweeps = false;
    bool moves = false;  // it rolls along the road (enemy balls)
};

struct TargetWorthValues {
    static constexpr float kHitCost = -40.0f;
    static constexpr float kDamageCost = -10.0f;
    static constexpr float kBumpCost = -8.0f;
    static constexpr float kRampWorth = 3.0f;
    static constexpr float kSpeedPadWorth = 1.5f;
};

class CollectableController;
class EnemyBase;
class ObstacleBase;

// What a target is besides an INpcTarget, found once (the casts are the costly part of a
// worth); a target is at most one of them.
struct TargetKinds {
    const CollectableController* pickup = nullptr;
    const EnemyBase* enemy = nullptr;
    const ObstacleBase* obstacle = nullptr;
};
TargetKinds KindsOf(const INpcTarget& target);

// Targets of `type` roll along the road (TargetWorth::moves).
inline bool MovesAlongRoad(NpcTargetType type) {
    return type == NpcTargetType::Enemy;
}

// `kinds` must be KindsOf(target).
TargetWorth WorthOf(const INpcTarget& target, const TargetKinds& kinds, int playerNumberLevel);
TargetWorth WorthOf(const INpcTarget& target, int playerNumberLevel);

}  // namespace Game
