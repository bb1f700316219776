/*
 * Decides per wall whether its pieces need a visit this frame, using bounds cached in a
 * WallRecord. LateUpdate places the wall along the view relative to the ball, and only an
 * undecided or unsettled wall passes the frame on to its pieces' Follow. Their answers decide
 * whether the wall can be skipped next time.
 */
#include "bonus/walls/row_view_clearance.h"

#include <algorithm>

#include "bonus/rules/bonus_type_base.h"
#include "bonus/walls/bonus_wall_base.h"
#include "bonus/walls/piece_view_clearance.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"
#include "player/player_manager.h"

namespace Game {

namespace {

template <class F>
void ForEachPieceClearance(const BonusWallBase& wall, F&& call) {
    for (const auto& cube : wall.Cubes()) {
        const BonusCubeBase* piece = cube.get();
        if (!piece) continue;
        PieceViewClearance* clearance = piece->GetComponent<PieceViewClearance>();
        if (clearance && clearance->isActiveAndEnabled()) call(*clearance);
    }
}

}  // namespace

RowViewClearance::WallRecord& RowViewClearance::RecordOf(size_t index, const BonusWallBase& wall) {
    if (_walls.size() <= index) _walls.resize(index + 1);
    WallRecord& record = _walls[index];
    // Another wall at the same index, as after a rebuilt row, gets fresh bounds and starts
    // unsettled.
    if (record.wall == &wall) return record;
    // The pieces stand still on their wall: their reach from its place holds for the run.
    record = WallRecord{&wall, 0.0f, 0.0f, Look::Unsettled};
    const glm::vec3 centre = wall.transform().position();
    bool first = true;
    ForEachPieceClearance(wall, [&](PieceViewClearance& piece) {
        const float reach = glm::length(piece.transform().position() - centre);
        // Along a unit direction a piece lies at most reach from the wall's centre, whichever way
        // the camera looks. A reach of 4 with a half depth of 0.5 gives the bounds -3.5 and 4.5.
        const float low = piece.halfDepth - reach;
        const float high = piece.halfDepth + reach;
        record.lowest = first ? low : std::min(record.lowest, low);
        record.highest = first ? high : std::max(record.highest, high);
        first = false;
    });
    return record;
}

void RowViewClearance::LateUpdate() {
    const platform::Camera* camera = platform::Camera::main();
    const PlayerManager* player = PlayerManager::Instance();
    const BonusTypeBase* rules = GetComponent<BonusTypeBase>();
    if (!camera || !player || !rules) return;
    if (PieceViewClearance::ResetCount() != _resetsSeen) {
        // A disabled piece has jumped back to its full look, so a wall settled as Cleared would
        // otherwise be skipped with that piece still opaque.
        _resetsSeen = PieceViewClearance::ResetCount();
        for (WallRecord& record : _walls) record.settled = Look::Unsettled;
    }
    const glm::vec3 ball = player->transform().position();
    const glm::vec3 forward = camera->transform().forward();
    const float seconds = platform::Time::deltaTime();
    const auto& walls = rules->BonusWallList();
    for (size_t i = 0; i < walls.size(); ++i) {
        const BonusWallBase* wall = walls[i].get();
        if (!wall) continue;
        WallRecord& record = RecordOf(i, *wall);
        // A piece is cleared when (piece - ball) . forward + halfDepth < 0.
        const float along = glm::dot(wall->transform().position() - ball, forward);
        // With bounds of -3.5 and 4.5, a wall at -5 is Cleared, one at 4 is Shown, and one at 0
        // may have pieces on both sides.
        const Look side = along + record.highest < 0.0f   ? Look::Cleared
                          : along + record.lowest >= 0.0f ? Look::Shown
                                                          : Look::Unsettled;
        if (side != Look::Unsettled && side == record.settled) continue;
        bool allReached = true;
        ForEachPieceClearance(*wall, [&](PieceViewClearance& piece) {
            // Follow stands before the && so that it still runs after an earlier piece has
            // answered false.
            allReached = piece.Follow(ball, forward, seconds) && allReached;
        });
        record.settled = allReached ? side : Look::Unsettled;
    }
}

}  // namespace Game
