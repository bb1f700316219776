#pragma once
// BonusHighScore: the high-score post, a sign at the best previous result of the bonus stage.
//
// The rule set places the post on the stage path (or hides it) when it builds the row and
// sets MaxDistance to the end's distance minus one wall spacing. At stage entry it may call
// Initialize(path, isDefault): the post shows and begins; in the default rule set its
// offset becomes 3. Each frame once begun:
//   - until the ball has passed it: when the ball's place on the path is beyond the post's,
//     the post starts following (its positioner switches to distance mode);
//   - while following: when the ball's distance along the path is at most MaxDistance (or
//     always in the default rule set) the post is placed `offset` ahead of the ball.
// So the passed post runs ahead of the ball and, in the alternative rule set, stays put once
// the ball is within one wall spacing of the end. Distances are world units along the path.
// The post is only looked at: in a run that never draws (headless) following moves its place
// (Positioner()->distance()) and leaves its pose where it was.

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/spline/spline_computer.h"
#include "platform/spline/spline_positioner.h"

namespace Game {

class BonusHighScore : public platform::Component {
public:
    static constexpr float kDefaultRuleSetOffset = 3.0f;

    // Authored.
    platform::Ref<platform::SplinePositioner> splinePositioner;
    float offset = 6.0f;

    platform::SplinePositioner* Positioner() const { return splinePositioner.get(); }
    float MaxDistance() const { return _maxDistance; }
    void SetMaxDistance(float distance) { _maxDistance = distance; }
    bool IsBegun() const { return _bonusStart; }
    bool IsFollowing() const { return _openFollow; }

    void Initialize(platform::SplineComputer& splineComputer, bool isDefault);

    void Update() override;

private:
    float _maxDistance = 9999.0f;
    bool _openFollow = false;
    bool _bonusStart = false;
    bool _isDefault = false;
    platform::Ref<platform::SplineComputer> _mySpline;
};

}  // namespace Game
