#pragma once
// RollingBall: what the player's manager and a racer's manager share of driving their ball:
// the track follower and its parent (the holder), the ball's components (found on the ball
// object), the forward speed, halting on the track, the crash pushes, and the jump and drop
// episodes with the drop a zero-force jump waits for. Each manager owns one and adds its own
// rules (feedback, death, the level outcome).

#include "platform/core/ref.h"
#include "platform/scene/game_object.h"
#include "platform/spline/spline_follower.h"
#include "player/obstacle_type.h"
#include "player/player_physic_interaction_type.h"

namespace Game {

class BallManager;
class BallLocomotion;
class BallScaleHandler;
class PlayerPhysicHandler;

class RollingBall {
public:
    platform::SplineFollower* Follower() const { return _follower.get(); }
    void SetFollower(platform::SplineFollower* follower) { _follower.Reset(follower); }
    platform::Transform* FollowerParent() const;
    void SetFollowerParent(platform::Transform* parent);
    // The follower's place on its track, 0..1 (0 without a follower).
    double Percent() const;

    // Finds the ball's components on `ball`.
    void CacheComponents(platform::GameObject& ball);
    BallManager* Manager() const;
    BallLocomotion* Locomotion() const;
    BallScaleHandler* Scale() const;
    PlayerPhysicHandler* Physics() const;

    // The locomotion's forward speed (0 without one), world units per second.
    float Speed() const;
    void SetSpeed(float speed);
    // The locomotion stops driving and the follower stands still, not following.
    void HaltOnTrack();
    // The crash push: backwards after a hit ahead (staying stopped with dontRecover), else
    // forwards.
    void PlayCrashPush(bool atFront, bool dontRecover) const;
    // The reaction to an obstacle of `type` (ObstacleReactionOf): the bump hop is played here;
    // true when the ball must crash (its manager plays the crash). Throws std::out_of_range
    // naming "obstType" for an unknown type.
    bool PlayObstacleReaction(ObstacleType type) const;

    void ChangePhysicModeStatus(bool physicEnabled, PlayerPhysicInteractionType type, float targetJumpHeight) const;
    // A jump off a ramp; a zero-force jump remembers `rampDownInstanceID` as the drop that ends it.
    // False without a physics handler (no jump).
    bool Jump(float jumpForce, float targetHeight, float leftVal, float rightVal, bool ignoreCurrentHeight,
              int rampDownInstanceID);
    // A drop: refused (false) while a zero-force jump waits for another drop.
    bool Fall(float targetHeight, float leftVal, float rightVal, int rampDownInstanceID);
    int RampDownInstanceID() const { return _rampDownInstanceID; }

private:
    platform::Ref<platform::SplineFollower> _follower;
    platform::Ref<platform::GameObject> _followerParent;
    platform::Ref<BallManager> _ballManager;
    platform::Ref<BallLocomotion> _locomotion;
    platform::Ref<BallScaleHandler> _scaleHandler;
    platform::Ref<PlayerPhysicHandler> _physicHandler;
    int _rampDownInstanceID = 0;
};

}  // namespace Game
