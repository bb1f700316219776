/*
 * Puts a signed value on a track object: positive to collect, negative to avoid. KindsOf does the
 * dynamic casts once, and WorthOf combines their result with the target's reported type and the
 * player's level. The caller can keep the kinds and ask again as the level changes.
 */
#include "bot/steering/target_worth.h"

#include "player/obstacle_type.h"
#include "track/collectables/collectable_controller.h"
#include "track/enemies/enemy_base.h"
#include "track/obstacles/obstacle_base.h"

namespace Game {

namespace {

using V = TargetWorthValues;

// Damage 3 gives -40 - 30 = -70.
TargetWorth Hazard(int damage, bool sweeps, bool moves) {
    return {V::kHitCost + V::kDamageCost * static_cast<float>(damage), false, sweeps, moves};
}

}  // namespace

TargetKinds KindsOf(const INpcTarget& target) {
    TargetKinds kinds;
    kinds.pickup = dynamic_cast<const CollectableController*>(&target);
    kinds.enemy = dynamic_cast<const EnemyBase*>(&target);
    kinds.obstacle = dynamic_cast<const ObstacleBase*>(&target);
    return kinds;
}

TargetWorth WorthOf(const INpcTarget& target, int playerNumberLevel) {
    // Repeats the casts on each call; callers that keep the kinds use the other overload.
    return WorthOf(target, KindsOf(target), playerNumberLevel);
}

TargetWorth WorthOf(const INpcTarget& target, const TargetKinds& kinds, int playerNumberLevel) {
    switch (target.NpcTargetType()) {
        case NpcTargetType::Collectable: {
            const CollectableController* pickup = kinds.pickup;
            return {static_cast<float>(pickup ? pickup->Amount() : 1), true, false, false};
        }
        case NpcTargetType::Enemy: {
            const EnemyBase* enemy = kinds.enemy;
            if (!enemy) return Hazard(3, false, true);
            // An equal level is still edible: level 5 against 5 is worth +5, while level 6 becomes
            // a hazard priced by its damage.
            if (enemy->NumberLevel() <= playerNumberLevel) {
                return {static_cast<float>(enemy->NumberLevel()), true, false, true};
            }
            return Hazard(enemy->damageAmount, false, true);
        }
        case NpcTargetType::Obstacle:
        case NpcTargetType::Bump: {
            const ObstacleBase* obstacle = kinds.obstacle;
            if (!obstacle) return Hazard(1, true, false);
            // The obstacle's own type picks the bump price, not the reported target type; without
            // an ObstacleBase either case costs -50.
            if (obstacle->MyType() == ObstacleType::Bump) return {V::kBumpCost, false, false, false};
            return Hazard(obstacle->damageAmount, true, false);
        }
        case NpcTargetType::RampUp:
            return {V::kRampWorth, true, false, false};
        case NpcTargetType::Speed:
            return {V::kSpeedPadWorth, true, false, false};
        default:
            // Zero worth makes TrackScan drop the target before placing it.
            return {0.0f, true, false, false};
    }
}

}  // namespace Game
