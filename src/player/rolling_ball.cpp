/*
 * Drives one ball through the components found on its object, with each call checking for the
 * component it needs and otherwise doing nothing or giving a fallback value. CacheComponents has
 * to run before the component calls have any effect, while the follower and its parent are set
 * separately. Jump and Fall are linked by the remembered ramp id, which decides which drop may end
 * a zero-force jump.
 */
#include "player/rolling_ball.h"

#include "player/ball_hit_rules.h"
#include "player/ball_locomotion.h"
#include "player/ball_manager.h"
#include "player/ball_scale_handler.h"
#include "player/player_physic_handler.h"

namespace Game {

platform::Transform* RollingBall::FollowerParent() const {
    return _followerParent ? &_followerParent->transform() : nullptr;
}

void RollingBall::SetFollowerParent(platform::Transform* parent) {
    _followerParent.Reset(parent ? &parent->gameObject() : nullptr);
}

double RollingBall::Percent() const {
    const platform::SplineFollower* follower = Follower();
    return follower ? follower->percent() : 0.0;
}

// Calling this again for another ball replaces all four references, and a component that ball
// lacks becomes null. The follower, its parent and a remembered drop id are left as they were.
void RollingBall::CacheComponents(platform::GameObject& ball) {
    _ballManager.Reset(ball.GetComponent<BallManager>());
    _locomotion.Reset(ball.GetComponent<BallLocomotion>());
    _scaleHandler.Reset(ball.GetComponent<BallScaleHandler>());
    _physicHandler.Reset(ball.GetComponent<PlayerPhysicHandler>());
}

BallManager* RollingBall::Manager() const {
    return _ballManager.get();
}
BallLocomotion* RollingBall::Locomotion() const {
    return _locomotion.get();
}
BallScaleHandler* RollingBall::Scale() const {
    return _scaleHandler.get();
}
PlayerPhysicHandler* RollingBall::Physics() const {
    return _physicHandler.get();
}

float RollingBall::Speed() const {
    const BallLocomotion* locomotion = Locomotion();
    return locomotion ? locomotion->MoveSpeed() : 0.0f;
}

void RollingBall::SetSpeed(float speed) {
    if (BallLocomotion* locomotion = Locomotion()) locomotion->SetMoveSpeed(speed);
}

void RollingBall::HaltOnTrack() {
    if (BallLocomotion* locomotion = Locomotion()) locomotion->StopMovement();
    if (platform::SplineFollower* follower = Follower()) {
        // The speed is overwritten as well as following being switched off, so whoever restarts
        // the follower must set a speed again.
        follower->SetFollowSpeed(0.0f);
        follower->SetFollow(false);
    }
}

void RollingBall::PlayCrashPush(bool atFront, bool dontRecover) const {
    BallManager* ball = Manager();
    if (!ball) return;
    if (atFront) {
        ball->PlayFrontCrashAnimation(dontRecover);
    } else {
        // A push from behind has no staying-stopped form, so dontRecover is ignored here.
        ball->PlayBackCrashAnimation();
    }
}

bool RollingBall::PlayObstacleReaction(ObstacleType type) const {
    switch (ObstacleReactionOf(type)) {
        case ObstacleReaction::BumpHop:
            if (BallManager* ball = Manager()) ball->PlayBumpAnimation();
            // The hop is not a crash, so the caller gets false whether or not there was a manager
            // to play it.
            return false;
        case ObstacleReaction::None:
            return false;
        case ObstacleReaction::Crash:
            return true;
    }
    return false;
}

void RollingBall::ChangePhysicModeStatus(bool physicEnabled, PlayerPhysicInteractionType type,
                                         float targetJumpHeight) const {
    if (PlayerPhysicHandler* physics = Physics()) physics->ChangePhysicModeStatus(physicEnabled, type, targetJumpHeight);
}

bool RollingBall::Jump(float jumpForce, float targetHeight, float leftVal, float rightVal, bool ignoreCurrentHeight,
                       int rampDownInstanceID) {
    // Only a force of exactly zero stores the id; a jump with force leaves an id remembered
    // earlier in place.
    if (jumpForce == 0.0f) _rampDownInstanceID = rampDownInstanceID;
    PlayerPhysicHandler* physics = Physics();
    if (!physics) return false;
    // These fields are filled before the mode switch because they are not among its arguments; set
    // afterwards, the switch would run with the previous episode's values.
    physics->jumpForce = jumpForce;
    physics->leftHorizontal = leftVal;
    physics->rightHorizontal = rightVal;
    physics->ignoreCurrentHeight = ignoreCurrentHeight;
    physics->ChangePhysicModeStatus(true, PlayerPhysicInteractionType::Jump, targetHeight);
    return true;
}

bool RollingBall::Fall(float targetHeight, float leftVal, float rightVal, int rampDownInstanceID) {
    // An id of 0 means no drop is awaited, so any fall is accepted. After a zero-force jump with
    // id 42, a fall with id 7 is refused, while one with id 42 goes ahead and clears the id.
    if (_rampDownInstanceID != 0 && rampDownInstanceID != _rampDownInstanceID) return false;
    if (PlayerPhysicHandler* physics = Physics()) {
        // The side limits are replaced, but jumpForce and ignoreCurrentHeight keep the values of
        // the last jump.
        physics->leftHorizontal = leftVal;
        physics->rightHorizontal = rightVal;
        physics->ChangePhysicModeStatus(true, PlayerPhysicInteractionType::Fall, targetHeight);
    }
    _rampDownInstanceID = 0;
    // True means the drop was accepted, which is also the answer when there is no physics handler
    // to carry it out.
    return true;
}

}  // namespace Game
