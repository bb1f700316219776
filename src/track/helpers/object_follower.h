#pragma once
// ObjectFollower: keeps a transform at another object's world position (not its rotation),
// copied each frame and again late in the frame, so it also catches movers that run in
// Update. Following is possible while transformToFollow is set and alive; the target is
// this object's transform unless targetTransform is set.

#include "platform/scene/component.h"
#include "track/helpers/transform_ref.h"

namespace Game {

class ObjectFollower : public platform::Component {
public:
    // Authored.
    TransformRef transformToFollow;
    TransformRef targetTransform;

    bool CanFollow() const { return transformToFollow && targetTransform; }

    void Awake() override;
    void Update() override { Follow(); }
    void LateUpdate() override { Follow(); }

private:
    void Follow();
};

}  // namespace Game
