#pragma once
// CameraTextRotator: keeps a label facing the way the track runs. Late in each frame the
// target turns to look along the forward direction of followerParent; when that is not set,
// the parent of the player's ball (the object the track follower carries) is taken, once,
// as soon as there is a player. The target is this object's transform unless
// targetTransform is set; rootRotationTransform is kept for the label's authored frame.

#include "platform/scene/component.h"
#include "track/helpers/transform_ref.h"

namespace Game {

class CameraTextRotator : public platform::Component {
public:
    // Authored.
    TransformRef targetTransform;
    TransformRef rootRotationTransform;
    TransformRef followerParent;

    void Awake() override;
    void LateUpdate() override;

private:
    bool _tookPlayerParent = false;
};

}  // namespace Game
