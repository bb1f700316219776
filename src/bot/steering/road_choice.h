#pragma once
// RoadChoice: whether the autoplay bot takes the road branches ahead, given to the planner
// as lane rules.
//
// A branch that needs a choice is a switch of the level's RoadManager from the ball's road
// to a side road that takes only a ball on its side. Once the ball is within kDecideDistance
// of its beginning the bot decides, once per branch and level: it takes the side road when
// what lies on it is worth more than what lies on the ball's road over the same stretch
// (TrackScan::RoadWorth; a little seeded noise breaks near-ties). From kPrepareDistance
// before the beginning to the end of its window the ball then keeps to the branch's side,
// at least kTakeClearance off the centre line, or to the other side, at least kPassClearance
// off it. Switches that take every ball need no choice and make no rule.

#include <cstdint>
#include <vector>

#include "bot/steering/lane_planner.h"
#include "bot/steering/track_scan.h"
#include "platform/core/ref.h"
#include "track/road/road_manager.h"

namespace Game {

class RoadChoice {
public:
    static constexpr float kDecideDistance = 60.0f;
    static constexpr float kPrepareDistance = 4.0f;
    static constexpr float kTakeClearance = 0.6f;
    static constexpr float kPassClearance = 0.3f;
    static constexpr float kTieNoise = 1.0f;  // worth units, either way

    // Forgets earlier decisions; `roads` is the level's road manager (null: no branches).
    void Reset(RoadManager* roads);

    // Appends the rules for the branches ahead of `ball`.
    void AddRules(const BallOnTrack& ball, const TrackScan& scan, float leftBound, float rightBound,
                  std::vector<LaneRule>& rules);

    // The decision for switch `index` of the road manager: -1 not made yet, 0 pass, 1 take.
    int Decision(size_t index) const { return index < _decisions.size() ? _decisions[index] : -1; }

private:
    bool Decide(const RoadTransition& branch, const BallOnTrack& ball, const TrackScan& scan,
                float beginDistance);

    platform::Ref<RoadManager> _roads;
    std::vector<int8_t> _decisions;
};

}  // namespace Game
