#include "bot/steering/road_choice.h"

#include <algorithm>

#include "bot/random/bot_random.h"
#include "shell/level/level_road.h"

namespace Game {

void RoadChoice::Reset(RoadManager* roads) {
    _roads.Reset(roads);
    _decisions.assign(roads ? roads->roadTransitions.size() : 0, int8_t{-1});
}

bool RoadChoice::Decide(const RoadTransition& branch, const BallOnTrack& ball, const TrackScan& scan,
                        float beginDistance) {
    const platform::SplineComputer* from = branch.FromComputer();
    const platform::SplineComputer* to = branch.ToComputer();
    const float sideLength = to->path().length();
    float rejoinDistance = beginDistance + sideLength;
    if (const auto* sideRoad = to->GetComponent<LevelRoad>(); sideRoad && sideRoad->rejoinFraction > 0.0) {
        rejoinDistance = std::max(beginDistance, from->path().DistanceAtFraction(sideRoad->rejoinFraction));
    }
    const float sideWorth = scan.RoadWorth(to, 0.0f, sideLength, ball.numberLevel);
    const float stayWorth = scan.RoadWorth(from, beginDistance, rejoinDistance, ball.numberLevel);
    const float noise = BotRandom().RangeFloat(-kTieNoise, kTieNoise);
    return sideWorth + noise > stayWorth;
}

void RoadChoice::AddRules(const BallOnTrack& ball, const TrackScan& scan, float leftBound, float rightBound,
                          std::vector<LaneRule>& rules) {
    RoadManager* roads = _roads.get();
    if (!roads || !ball.road) return;
    const std::vector<RoadTransition>& branches = roads->roadTransitions;
    if (_decisions.size() < branches.size()) _decisions.resize(branches.size(), int8_t{-1});

    for (size_t index = 0; index < branches.size(); ++index) {
        const RoadTransition& branch = branches[index];
        if (branch.Center() || !branch.ToSideRoad() || branch.FromComputer() != ball.road ||
            !branch.ToComputer()) {
            continue;
        }
        const float beginDistance = ball.road->path().DistanceAtFraction(branch.TransitionBeginPercent());
        const float ahead = beginDistance - ball.alongDistance;
        const float windowEnd = ahead + branch.TransitionDistanceByMeter();
        if (windowEnd < 0.0f || ahead > kDecideDistance) continue;
        if (_decisions[index] < 0) _decisions[index] = Decide(branch, ball, scan, beginDistance) ? 1 : 0;

        const bool take = _decisions[index] == 1;
        const bool keepLeft = take == branch.Left();
        LaneRule rule;
        rule.nearDistance = std::max(0.0f, ahead - kPrepareDistance);
        rule.farDistance = windowEnd + 1.0f;
        const float clearance = take ? kTakeClearance : kPassClearance;
        rule.minOffset = keepLeft ? leftBound : clearance;
        rule.maxOffset = keepLeft ? -clearance : rightBound;
        rules.push_back(rule);
    }
}

}  // namespace Game
