#pragma once
// The presentation pieces of the player's ball that PlayerManager drives, as contracts:
// their components live in the ball's template and are found on the ball's object tree
// when the ball is initialized. Each is optional; a ball without one skips that step.

namespace platform {
class Transform;
}

namespace Game {

class BonusEndPodium;
class PlayerManager;

// Jump and hit animations of the ball's model.
class IPlayerAnimation {
public:
    virtual ~IPlayerAnimation() = default;
    // The transform the animations move (the trail is moved under it at the bonus end).
    virtual platform::Transform* AnimationRoot() const = 0;
    // A hop backwards when the ball fails a bonus wall; `ballSize` is not used.
    virtual void PlayHitAnimation(float ballSize) = 0;
    // The jump onto the bonus-end podium.
    virtual void PlayBonusPlatformAnimation(BonusEndPodium* podium) = 0;
};

// The worn costume and its trail.
class IPlayerCostumeController {
public:
    virtual ~IPlayerCostumeController() = default;
    virtual void CloseTrail() = 0;
};

// The animated frame around the number label.
class ILevelTextHolder {
public:
    virtual ~ILevelTextHolder() = default;
    virtual void PlayCollectAnimation() = 0;
    virtual void ActivateColorize() = 0;
};

// Keeps the camera's look-at point level with the track.
class IPlayerCameraTargetSetter {
public:
    virtual ~IPlayerCameraTargetSetter() = default;
    // Called once when the ball is created: the transform the track follower turns (the
    // player holder's) and the ball's manager, then Init.
    virtual void SetFollowedTransform(platform::Transform* followed) = 0;
    virtual void SetPlayerManager(PlayerManager* manager) = 0;
    virtual void Init() = 0;
};

}  // namespace Game
