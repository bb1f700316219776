#pragma once
// BonusCubeBase: a piece of a bonus wall. The wall drives its pieces through these operations;
// every one does nothing here, and each piece kind takes the ones it needs.

#include <glm/glm.hpp>

#include "platform/scene/component.h"

namespace Game {

class BonusCubeBase : public platform::Component {
public:
    // A push of `additionalGravity` (velocity change, world units/s) down and forward, each frame.
    virtual void AdditionalGravity(float additionalGravity) {}
    // The wall is done with the piece (cleared behind the ball, or the run ended).
    virtual void ReturnToThePool() {}
    // The ball is close and strong enough: the piece becomes a loose physical piece.
    virtual void OpenCubeCollision() {}
    // The ball broke the wall: an explosion push from `worldPoint`.
    virtual void PlayerBallHit(const glm::vec3& worldPoint, float explosionForce, float explosionRadius) {}
    // The ball touched the piece.
    virtual void PlayerBallHit(bool hit) {}
    // A power wall was smashed.
    virtual void BonusWallHit() {}
    // Local position within the wall.
    virtual void SetDistance(const glm::vec3& localPosition) {}
    // The wall fell asleep or woke up (see BonusWallBase): a standing piece's collider follows.
    virtual void SetAwake(bool awake) {}
};

}  // namespace Game
