#pragma once
// CharacterPhysicHandler: what the steering controller and the racers rely on in a ball's
// physics handler: whether the ball is off the track rail (physic mode) or on rails, the
// track follower, and the sample positioner that follows the track under a free ball.

#include "input/physic_mode_source.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/spline/spline_follower.h"
#include "platform/spline/spline_positioner.h"

namespace Game {

class CharacterPhysicHandler : public platform::Component, public IPhysicModeSource {
public:
    bool inPhysicMode = false;
    bool inRails = false;

    platform::SplineFollower* Follower() const { return _follower.get(); }
    void SetFollower(platform::SplineFollower* follower) { _follower.Reset(follower); }
    // The positioner that samples the track under the ball while it is free; null before the
    // handler was initialized.
    virtual platform::SplinePositioner* SampleFollower() const = 0;

    bool InPhysicMode() const override { return inPhysicMode; }

protected:
    platform::Ref<platform::SplineFollower> _follower;
};

}  // namespace Game
