/*
 * Copies one transform's world position onto another; Awake supplies the default target, and
 * Follow does nothing while either end is missing.
 */
#include "track/helpers/object_follower.h"

namespace Game {

void ObjectFollower::Awake() {
    if (!targetTransform) targetTransform = &transform();
}

void ObjectFollower::Follow() {
    platform::Transform* followed = transformToFollow.get();
    platform::Transform* target = targetTransform.get();
    if (!followed || !target) return;
    target->SetPosition(followed->position());
}

}  // namespace Game
