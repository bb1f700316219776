#pragma once
// BonusManager: the root of the bonus stage. It stands at the end of the level's track
// (Construct, called by the BonusHolder that created it) and carries the stage's own path,
// on which every wall, road piece, the end and the high-score post stand.
//
// Start: SetRemoteVariables chooses the rule set ("v1_bonus_type_switch": true selects the
// default rule set, false or absent the alternative one), the chosen rule-set template is
// created under the stage and builds the stage with GenerateBonus(this, path). A template
// that is missing or has no rule set is logged and the stage stays empty.

#include <string>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/spline/spline_computer.h"
#include "platform/spline/spline_positioner.h"

namespace Game {

class BonusTypeBase;

class BonusManager : public platform::Component {
public:
    // World units the stage path is carried on beyond the last placed object.
    static constexpr float kPathMargin = 60.0f;

    // Authored. isDefaultBonus is overwritten from the remote configuration at Start.
    bool isDefaultBonus = true;
    platform::Ref<platform::SplineComputer> splineComputer;
    platform::Ref<platform::SplinePositioner> splinePositioner;
    std::string bonusTypeDefault;      // template of a BonusTypeDefault
    std::string bonusTypeAlternative;  // template of a BonusTypeAlternative

    // The rule set that runs (null before Start).
    BonusTypeBase* BonusType() const { return _bonusType.get(); }
    platform::SplineComputer* SplineComputer() const { return splineComputer.get(); }

    // Puts the stage's positioner on the path of `constructPositioner` at the same place, so
    // that the stage stands at that point of the track. The stage path's holder then moves to
    // the scene root where it stands (every read of a path composes its holder's chain of
    // parents, and the stage objects read the stage path many times a frame); the stage
    // destroys it with itself.
    void Construct(const platform::SplinePositioner& constructPositioner);
    void SetRemoteVariables();
    // Carries the stage path's last point on along its end direction until the path is at
    // least `distanceFromStart` + kPathMargin long, so that objects placed up to that distance
    // stand on it (a straight end stays straight). Nothing when it is long enough; true when
    // the path was changed.
    bool EnsurePathLength(float distanceFromStart);

    void Start() override;
    void OnDestroy() override;

private:
    platform::Ref<BonusTypeBase> _bonusType;
    bool _ownsDetachedPath = false;
};

}  // namespace Game
