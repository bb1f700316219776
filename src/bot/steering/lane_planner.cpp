#include "bot/steering/lane_planner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Game {

namespace {

// The slice whose centre distance is nearest to `distance` (may lie outside the grid).
int SliceNearest(float distance) {
    return static_cast<int>(std::lround(distance / LanePlanner::kSliceLength)) - 1;
}

// The smallest (`pick` keeps the lesser of two) or largest value of a row of lanes, taken
// four lanes side by side; only ever compared, so the order of the picks does not matter.
template <class Pick>
[[gnu::always_inline]] inline float RowExtreme(const float* row, Pick pick) {
    constexpr int kWide = 4;
    static_assert(LanePlanner::kLaneCount >= kWide);
    std::array<float, kWide> picks;
    for (int k = 0; k < kWide; ++k) picks[static_cast<size_t>(k)] = row[k];
    int lane = kWide;
    for (; lane + kWide <= LanePlanner::kLaneCount; lane += kWide) {
        for (int k = 0; k < kWide; ++k) picks[static_cast<size_t>(k)] = pick(picks[static_cast<size_t>(k)], row[lane + k]);
    }
    for (; lane < LanePlanner::kLaneCount; ++lane) picks[0] = pick(picks[0], row[lane]);
    return pick(pick(picks[0], picks[1]), pick(picks[2], picks[3]));
}

[[gnu::always_inline]] inline float RowMin(const float* row) {
    return RowExtreme(row, [](float a, float b) { return std::min(a, b); });
}

[[gnu::always_inline]] inline float RowMax(const float* row) {
    return RowExtreme(row, [](float a, float b) { return std::max(a, b); });
}

}  // namespace

void LanePlanner::AddThing(const TrackThing& thing, float ballRadius) {
    const float near = thing.nearDistance - ballRadius;
    const float far = thing.farDistance + ballRadius;
    if (far < 0.0f || near > static_cast<float>(_slices) * kSliceLength) return;
    const float minOffset = thing.minOffset - ballRadius;
    const float maxOffset = thing.maxOffset + ballRadius;

    const float centre = 0.5f * (minOffset + maxOffset);
    const float halfWidth = std::max(0.5f * (maxOffset - minOffset), 1e-3f);
    int first = 0;
    int last = 0;
    if (thing.once) {
        first = last =
            std::clamp(SliceNearest(0.5f * (thing.nearDistance + thing.farDistance)), 0, _slices - 1);
    } else {
        first = std::max(0, static_cast<int>(std::floor(near / kSliceLength)) - 1);
        last = std::min(_slices - 1, static_cast<int>(std::ceil(far / kSliceLength)) - 1);
    }
    const int approachFirst =
        std::max(0, first - static_cast<int>(std::lround(kApproachLength / kSliceLength)));

    for (int lane = 0; lane < kLaneCount; ++lane) {
        const float offset = _offsets[static_cast<size_t>(lane)];
        float share = 0.0f;
        if (offset >= minOffset && offset <= maxOffset) {
            share = thing.once ? 1.0f - 0.3f * std::abs(offset - centre) / halfWidth : 1.0f;
        } else if (!thing.once && offset >= minOffset - kHazardMargin &&
                   offset <= maxOffset + kHazardMargin) {
            share = kHazardMarginShare;
        }
        if (share == 0.0f) continue;
        for (int slice = first; slice <= last; ++slice) Cell(slice, lane) += thing.value * share;
        for (int slice = approachFirst; slice < first; ++slice) {
            Cell(slice, lane) += thing.value * share * kApproachShare;
        }
    }
}

void LanePlanner::AddRule(const LaneRule& rule) {
    const int first = std::max(0, static_cast<int>(std::floor(rule.nearDistance / kSliceLength)) - 1);
    const int last = std::min(_slices - 1, static_cast<int>(std::ceil(rule.farDistance / kSliceLength)) - 1);
    for (int lane = 0; lane < kLaneCount; ++lane) {
        const float offset = _offsets[static_cast<size_t>(lane)];
        if (offset >= rule.minOffset && offset <= rule.maxOffset) continue;
        for (int slice = first; slice <= last; ++slice) Cell(slice, lane) -= kRulePenalty;
    }
}

float LanePlanner::Plan(const LanePlanInput& input, const std::vector<TrackThing>& things,
                        const std::vector<LaneRule>& rules) {
    const float left = std::min(input.leftBound, input.rightBound);
    const float right = std::max(input.leftBound, input.rightBound);
    const float spacing = (right - left) / static_cast<float>(kLaneCount - 1);
    if (!(spacing > 1e-4f)) {
        _bestValue = 0.0f;
        return std::clamp(input.ballOffset, left, right);
    }

    _slices = std::max(2, static_cast<int>(std::ceil(input.lookahead / kSliceLength)));
    _cells.assign(static_cast<size_t>(_slices * kLaneCount), 0.0f);
    _best.resize(_cells.size());  // every cell is written below
    _offsets.resize(kLaneCount);
    for (int lane = 0; lane < kLaneCount; ++lane) _offsets[static_cast<size_t>(lane)] = left + spacing * lane;

    for (int slice = 0; slice < _slices; ++slice) {
        for (int lane = 0; lane < kLaneCount; ++lane) {
            Cell(slice, lane) -= kCentreCost * std::abs(_offsets[static_cast<size_t>(lane)]);
        }
    }
    for (const TrackThing& thing : things) AddThing(thing, input.ballRadius);
    for (const LaneRule& rule : rules) AddRule(rule);

    // Lanes reachable from one slice to the next.
    const float forwardSpeed = std::max(input.forwardSpeed, 0.1f);
    const float sideStep = std::max(input.sideSpeed, 0.0f) * kSliceLength / forwardSpeed;
    const int laneStep = std::max(1, static_cast<int>(std::floor(sideStep / spacing)));

    // Backwards: _best holds the value of the best path from a cell to the end. A cell's best
    // continuation is the largest of the reachable cells of the next slice less the cost of
    // moving there; taken shift by shift over all lanes at once, so the lanes run side by side.
    const int shiftLimit = std::min(laneStep, kLaneCount - 1);
    float weight = std::pow(kSliceWeight, static_cast<float>(_slices - 1));
    for (int lane = 0; lane < kLaneCount; ++lane) {
        _best[static_cast<size_t>((_slices - 1) * kLaneCount + lane)] = Cell(_slices - 1, lane) * weight;
    }
    // Shifts are tried nearest first, every lane at once (the lanes run side by side), and
    // the search stops once even the best cell of the next slice, less the cost of a longer
    // move, falls below what the worst-off lane has: subtraction is monotonic, so the skipped
    // cells could not have won, and a cell that cannot win leaves a lane's maximum as it is.
    // The next slice's values sit between borders of -inf, so a move off the road never wins.
    constexpr int kBorder = kLaneCount - 1;
    std::array<float, kLaneCount + 2 * kBorder> padded;
    padded.fill(-std::numeric_limits<float>::infinity());
    std::array<float, kLaneCount> next;
    std::array<float, kLaneCount + 1> moveCosts;
    for (int shift = 0; shift <= shiftLimit; ++shift) {
        moveCosts[static_cast<size_t>(shift)] = kLaneChangeCost * static_cast<float>(shift);
    }
    for (int slice = _slices - 2; slice >= 0; --slice) {
        weight /= kSliceWeight;
        const float* later = &_best[static_cast<size_t>((slice + 1) * kLaneCount)];
        std::copy(later, later + kLaneCount, padded.begin() + kBorder);
        std::copy(later, later + kLaneCount, next.begin());
        const float laterBest = RowMax(later);
        float lowest = RowMin(later);
        for (int shift = 1; shift <= shiftLimit; ++shift) {
            const float moveCost = moveCosts[static_cast<size_t>(shift)];
            if (laterBest - moveCost < lowest) break;
            const float* toLeft = padded.data() + kBorder - shift;
            const float* toRight = padded.data() + kBorder + shift;
            for (int lane = 0; lane < kLaneCount; ++lane) {
                next[static_cast<size_t>(lane)] =
                    std::max(next[static_cast<size_t>(lane)], std::max(toLeft[lane], toRight[lane]) - moveCost);
            }
            lowest = RowMin(next.data());
        }
        float* cells = &_best[static_cast<size_t>(slice * kLaneCount)];
        for (int lane = 0; lane < kLaneCount; ++lane) {
            cells[lane] = Cell(slice, lane) * weight + next[static_cast<size_t>(lane)];
        }
    }

    // The first slice: lanes within reach of where the ball is now.
    const float reach = sideStep + 0.5f * spacing;
    int bestLane = -1;
    float bestScore = -std::numeric_limits<float>::infinity();
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int lane = 0; lane < kLaneCount; ++lane) {
        const float offset = _offsets[static_cast<size_t>(lane)];
        const float distance = std::abs(offset - input.ballOffset);
        if (distance > reach) continue;
        float score = _best[static_cast<size_t>(lane)] - kLaneChangeCost * distance / spacing;
        if (input.previousOffset && std::abs(offset - *input.previousOffset) <= 0.5f * spacing)
            score += kKeepBonus;
        if (score > bestScore || (score == bestScore && distance < bestDistance)) {
            bestScore = score;
            bestDistance = distance;
            bestLane = lane;
        }
    }
    if (bestLane < 0) {
        // The ball sits outside the bounds: the nearest lane.
        bestLane =
            static_cast<int>(std::lround((std::clamp(input.ballOffset, left, right) - left) / spacing));
        bestScore = _best[static_cast<size_t>(bestLane)];
    }
    _bestValue = bestScore;
    return _offsets[static_cast<size_t>(bestLane)];
}

}  // namespace Game
