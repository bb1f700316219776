#pragma once
// RowViewClearance: follows the camera's view for the pieces of the row of walls that the
// rule set on its object built (PieceViewClearance), once a frame in LateUpdate, after the
// camera has moved. Without a main camera, a ball or a rule set it leaves the pieces as they
// are.
//
// Cheap for a long row: a wall whose pieces all lie on one side of the ball along the view
// (a bound from the wall's place and its pieces' reach) and have all reached that side's
// look is skipped; only walls beside the ball, or with a fade under way, visit their pieces.

#include <cstdint>
#include <vector>

#include "platform/scene/component.h"

namespace Game {

class BonusTypeBase;
class BonusWallBase;

class RowViewClearance : public platform::Component {
public:
    void LateUpdate() override;

private:
    enum class Look : unsigned char { Unsettled, Shown, Cleared };
    struct WallRecord {
        const BonusWallBase* wall = nullptr;
        // Bounds of (piece - wall) along any unit direction, plus each piece's half depth.
        float lowest = 0.0f;
        float highest = 0.0f;
        Look settled = Look::Unsettled;
    };
    WallRecord& RecordOf(size_t index, const BonusWallBase& wall);

    std::vector<WallRecord> _walls;
    uint64_t _resetsSeen = 0;
};

}  // namespace Game
