/*
 * Stands the bonus stage on the level's track, picks one of two rule sets and lets that rule set
 * build the stage. The holder calls Construct right after creating the stage, while Start reads
 * the remote switch and passes the rule set this stage and its path. EnsurePathLength lengthens
 * that path, and OnDestroy cleans it up if Construct detached it.
 */
#include "bonus/stage/bonus_manager.h"

#include <vector>

#include "bonus/rules/bonus_type_base.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "platform/scene/templates.h"
#include "remote/publisher_extension.h"
#include "remote/remote_keys.h"
#include "shell/save/default_value_keys.h"

namespace Game {

void BonusManager::Construct(const platform::SplinePositioner& constructPositioner) {
    platform::SplinePositioner* own = splinePositioner.get();
    if (!own) return;
    own->SetSpline(constructPositioner.spline());
    own->SetPercent(constructPositioner.percent());
    // Only a path that still has a parent is detached and claimed, so one already at the scene
    // root is left alone by OnDestroy.
    if (platform::SplineComputer* path = splineComputer.get(); path && path->transform().parent()) {
        path->transform().SetParent(nullptr, true);
        _ownsDetachedPath = true;
    }
}

void BonusManager::OnDestroy() {
    if (!_ownsDetachedPath) return;
    // A detached path is no longer a child, so it would outlive the stage without this; one
    // already due for destruction is skipped.
    if (platform::SplineComputer* path = splineComputer.get(); path && !path->gameObject().destroyPending()) {
        platform::Destroy(path->gameObject());
    }
}

void BonusManager::SetRemoteVariables() {
    isDefaultBonus =
        PublisherExtension::GetRemoteBool(RemoteKeys::BonusTypeSwitch, DefaultValueKeys::BonusTypeSwitch);
}

bool BonusManager::EnsurePathLength(float distanceFromStart) {
    platform::SplineComputer* computer = splineComputer.get();
    if (!computer) return false;
    const float wanted = distanceFromStart + kPathMargin;
    const platform::SplinePath& path = computer->path();
    const float length = path.length();
    std::vector<platform::SplineControlPoint> points = computer->points();
    const auto& worldPoints = path.controlPoints();
    if (length >= wanted || points.size() < 2 || worldPoints.size() < 2) return false;
    const glm::vec3 localChord = points.back().position - points[points.size() - 2].position;
    const glm::vec3 worldChord = worldPoints.back().position - worldPoints[worldPoints.size() - 2].position;
    const float localChordLength = glm::length(localChord);
    // A chord of zero length gives no direction or scale and would lead to a division by zero
    // below.
    if (localChordLength <= 0.0f || glm::length(worldChord) <= 0.0f) return false;
    const float worldPerLocal = glm::length(worldChord) / localChordLength;
    // Lengths are in world units but points are stored in local ones. With a length of 100, a
    // wanted length of 130 and 2 world units per local unit, the last point moves 15 local units
    // along the final chord.
    points.back().position += localChord / localChordLength * ((wanted - length) / worldPerLocal);
    computer->SetPoints(std::move(points));
    return true;
}

void BonusManager::Start() {
    SetRemoteVariables();
    const std::string& blueprint = isDefaultBonus ? bonusTypeDefault : bonusTypeAlternative;
    platform::GameObject* created = platform::Templates::Instantiate(blueprint, &transform());
    BonusTypeBase* bonusType = created ? created->GetComponent<BonusTypeBase>() : nullptr;
    if (!bonusType || !splineComputer) {
        platform::log::Error("bonus stage '" + gameObject().name() + "': rule set '" + blueprint +
                             "' or the stage path is missing; the stage stays empty");
        return;
    }
    _bonusType.Reset(bonusType);
    bonusType->GenerateBonus(*this, *splineComputer);
}

}  // namespace Game
