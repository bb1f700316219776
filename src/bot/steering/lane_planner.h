#pragma once
// LanePlanner: picks the side offset the autoplay bot steers the ball to.
//
// The road ahead of the ball is cut into slices of kSliceLength world units (up to the
// lookahead) and its width into kLaneCount evenly spaced lanes between the steering bounds.
// Every thing ahead adds its value to the cells it covers; the best path through the grid
// is found backwards slice by slice, where from one slice to the next the ball can only
// reach the lanes its side speed allows. Nearer slices weigh more (kSliceWeight per slice),
// so a pickup close by beats the same pickup further on, and a small share of each thing's
// value reaches back over its approach, so the ball lines up early instead of at the last
// moment. The answer is the lane the best path takes in the first slice.
//
// Units: distances along the road and side offsets in world units, measured from the ball's
// centre along its road and from the road's centre line (right positive); speeds in world
// units per second.

#include <optional>
#include <vector>

namespace Game {

// One thing on the ball's road, as the planner weighs it. Its footprint is the area in which
// it touches a ball's centre line, before the ball's own radius is added.
struct TrackThing {
    float nearDistance = 0.0f;  // along the road, from the ball's centre to the near edge
    float farDistance = 0.0f;   // ... to the far edge
    float minOffset = 0.0f;     // side offsets of the footprint's edges
    float maxOffset = 0.0f;
    float value = 0.0f;  // > 0: worth running into; < 0: to stay clear of
    // A pickup counts once, in the slice of its centre, most in its middle; a hazard counts
    // in every slice and lane it reaches, and a little in a margin around it.
    bool once = true;
};

// A stretch of road on which the ball must keep its side offset within [minOffset,
// maxOffset] (taking or passing a road branch); lanes outside cost kRulePenalty per slice.
struct LaneRule {
    float nearDistance = 0.0f;
    float farDistance = 0.0f;
    float minOffset = 0.0f;
    float maxOffset = 0.0f;
};

struct LanePlanInput {
    float leftBound = -1.0f;  // the steering bounds (side offsets)
    float rightBound = 1.0f;
    float ballOffset = 0.0f;
    float ballRadius = 0.5f;
    float forwardSpeed = 1.0f;
    float sideSpeed = 1.0f;  // the fastest side movement the finger gives
    float lookahead = 50.0f;
    // The offset the last plan steered to: a lane there wins ties, so plans do not flicker.
    std::optional<float> previousOffset;
};

class LanePlanner {
public:
    static constexpr int kLaneCount = 21;
    static constexpr float kSliceLength = 1.5f;
    static constexpr float kSliceWeight = 0.98f;
    static constexpr float kHazardMargin = 0.4f;        // world units of clearance wanted
    static constexpr float kHazardMarginShare = 0.35f;  // of a hazard's value, in its margin
    static constexpr float kRulePenalty = 400.0f;
    static constexpr float kLaneChangeCost = 0.02f;  // per lane moved from one slice to the next
    static constexpr float kCentreCost = 0.003f;     // per world unit off centre, per slice
    static constexpr float kKeepBonus = 0.05f;
    // Over this stretch before a thing the ball is drawn into its lanes (a pickup) or out of
    // them (a hazard) with kApproachShare of its value per slice, so it gets there early.
    static constexpr float kApproachLength = 8.0f;
    static constexpr float kApproachShare = 0.04f;

    // The side offset to steer towards now, within the bounds.
    float Plan(const LanePlanInput& input, const std::vector<TrackThing>& things,
               const std::vector<LaneRule>& rules);

    // What the path chosen by the last Plan is worth (0 before any).
    float bestValue() const { return _bestValue; }

private:
    float& Cell(int slice, int lane) { return _cells[static_cast<size_t>(slice * kLaneCount + lane)]; }
    void AddThing(const TrackThing& thing, float ballRadius);
    void AddRule(const LaneRule& rule);

    std::vector<float> _cells;  // slice-major; slice 0 is the first slice ahead
    std::vector<float> _best;   // best value from each cell to the end
    std::vector<float> _offsets;
    int _slices = 0;
    float _bestValue = 0.0f;
};

}  // namespace Game
