/*
 * Moves a post along the path ahead of the ball once the ball has passed it. Initialize stores the
 * path and starts the work; until then Update returns at once. Update first compares path
 * percentages, then switches to distances and stays in that mode.
 */
#include "bonus/stage/bonus_high_score.h"

#include "bonus/stage/stage_placement.h"
#include "platform/render/render_system.h"
#include "platform/scene/game_object.h"
#include "player/player_manager.h"

namespace Game {

void BonusHighScore::Initialize(platform::SplineComputer& splineComputer, bool isDefault) {
    _isDefault = isDefault;
    if (isDefault) offset = kDefaultRuleSetOffset;
    _mySpline.Reset(&splineComputer);
    _bonusStart = true;
    gameObject().SetActive(true);
}

void BonusHighScore::Update() {
    if (!_bonusStart) return;
    platform::SplinePositioner* positioner = Positioner();
    const PlayerManager* player = PlayerManager::Instance();
    if (!positioner || !player) return;
    const double ballPercent = player->Percent();
    if (!_openFollow) {
        if (ballPercent <= positioner->percent() || !positioner->spline()) return;
        _openFollow = true;
        positioner->SetPlaceMode(platform::SplinePlaceMode::Distance);
        positioner->Rebuild();
    }
    const float reached = DistanceAlong(positioner->spline(), ballPercent);
    // With a limit of 90 and an offset of 6, a ball at 90 puts the post at 96; beyond 90 it stays
    // there unless _isDefault is set.
    if (reached <= _maxDistance || _isDefault) {
        const float place = DistanceAlong(_mySpline.get(), ballPercent) + offset;
        // Only ever looked at (no collider, nothing reads its pose): a run that never draws
        // moves its place alone.
        if (platform::RenderSystem::Current()) {
            positioner->SetDistance(place);
        } else {
            positioner->SetDistanceLeavingPose(place);
        }
    }
}

}  // namespace Game
