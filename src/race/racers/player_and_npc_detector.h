#pragma once
// PlayerAndNpcDetector: the ball-to-ball contact of a race, on every ball (the player's and
// each racer's), beside the ball's trigger sphere. While enabled it is registered in the object
// registry under PlayerAndNpcDetector, keyed by its ball object's instance id.
//
// On a trigger contact with another registered detector (never itself), when it has a
// follower: the ball whose distance from the start of its own path is strictly smaller is
// behind and calls SlowDown on its ball (InteractableObject). Each detector runs the rule for
// itself, so only the ball behind slows; at equal distances neither does.

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/spline/spline_follower.h"
#include "player/interface_ref.h"
#include "player/race_contracts.h"
#include "shell/locator/tavlo_object.h"

namespace Game {

class PlayerAndNpcDetector : public platform::Component, public TavloCore::ITavloObject, public IRacerDetector {
public:
    int32_t InstanceID() const override { return _instanceId; }
    platform::SplineFollower* Follower() const { return _follower.get(); }
    void SetFollower(platform::SplineFollower* follower) override { _follower.Reset(follower); }
    IDoInteractWithNpc* InteractableObject() const { return _ball.get(); }
    // `ball` must be a component (the ball's manager).
    void SetInteractableObject(IDoInteractWithNpc* ball) override { _ball.Reset(ball); }
    // Distance from the start of the ball's path to the ball, world units (0 without a path).
    float DistanceOnTrack() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(const platform::Contact& contact) override;

private:
    int32_t _instanceId = 0;
    bool _registered = false;
    platform::Ref<platform::SplineFollower> _follower;
    InterfaceRef<IDoInteractWithNpc> _ball;
};

}  // namespace Game
