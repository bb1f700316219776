#pragma once
// INpcBallActions: what obstacles, ramps, drops, rail-free boosts and fail triggers ask of
// a racer's ball (the same operations the player's ball offers). The racer's manager
// implements it next to INpcPlayerManager; track content reaches it from the racer that
// its PlayerDetector reports (NpcBallActionsOf).

#include "player/obstacle_type.h"
#include "track/detection/npc_player_manager.h"

namespace platform {
class Transform;
}

namespace Game {

class INpcBallActions {
public:
    virtual ~INpcBallActions() = default;

    // Lowers the racer's level by `damageAmount` and plays the reaction of `obstType`.
    virtual void OnObstacleHit(ObstacleType obstType, int damageAmount, bool atPlayerFront) = 0;
    // Slows the racer for `duration` seconds (a bump in a race).
    virtual void InteractWithSlow(float duration) = 0;
    // Boosts the racer for `duration` seconds (a speed pad).
    virtual void InteractWithSpeed(float duration) = 0;
    // Throws the racer into a jump; `leftVal`/`rightVal` bound its side offset in the air.
    virtual void Jump(float jumpForce, platform::Transform* targetPoint, float targetHeight, float leftVal,
                      float rightVal, bool ignorePlayerHeight, int rampDownInstanceID) = 0;
    // Lets the racer drop to `targetHeight`.
    virtual void Fall(float targetHeight, float leftVal, float rightVal, int rampDownInstanceID) = 0;
    // The racer fell off the track.
    virtual void DieFromTrigger() = 0;
};

// The actions of the racer `racer`, or null when its manager does not offer them.
inline INpcBallActions* NpcBallActionsOf(INpcPlayerManager* racer) {
    return dynamic_cast<INpcBallActions*>(racer);
}

}  // namespace Game
