// The lane planner on hand-made roads: what it steers to, and what it refuses.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "bot/steering/lane_planner.h"

namespace {

using Game::LanePlanInput;
using Game::LanePlanner;
using Game::LaneRule;
using Game::TrackThing;

// A road of the player's width (bounds +-3.35) at the ball's pace, the finger fast enough
// to cross half the road in about a second.
LanePlanInput Road(float ballOffset = 0.0f) {
    LanePlanInput input;
    input.leftBound = -3.35f;
    input.rightBound = 3.35f;
    input.ballOffset = ballOffset;
    input.ballRadius = 0.5f;
    input.forwardSpeed = 16.0f;
    input.sideSpeed = 14.4f;
    input.lookahead = 50.0f;
    return input;
}

TrackThing Pickup(float distance, float offset, float value = 1.0f) {
    return {distance - 1.1f, distance + 1.1f, offset - 1.1f, offset + 1.1f, value, true};
}

TrackThing Hazard(float distance, float offset, float halfWidth = 0.6f, float value = -60.0f) {
    return {distance - 0.6f, distance + 0.6f, offset - halfWidth, offset + halfWidth, value, false};
}

// Where the ball ends up at `distance` when it follows the planner from the start, re-planned
// every slice, moving at most its side speed.
float FollowPlans(LanePlanInput input, std::vector<TrackThing> things, float distance,
                  std::vector<LaneRule> rules = {}) {
    LanePlanner planner;
    const float step = LanePlanner::kSliceLength;
    const float maxSide = input.sideSpeed * step / input.forwardSpeed;
    for (float travelled = 0.0f; travelled < distance; travelled += step) {
        const float aim = planner.Plan(input, things, rules);
        input.ballOffset += std::clamp(aim - input.ballOffset, -maxSide, maxSide);
        input.previousOffset = aim;
        for (TrackThing& thing : things) {
            thing.nearDistance -= step;
            thing.farDistance -= step;
        }
        for (LaneRule& rule : rules) {
            rule.nearDistance -= step;
            rule.farDistance -= step;
        }
    }
    return input.ballOffset;
}

TEST(LanePlanner, SteersToAPickupAndAwayFromAHazard) {
    struct Case {
        std::string name;
        std::vector<TrackThing> things;
        float wantedSign;  // the side the ball should be on when it gets there
    };
    const std::vector<Case> cases = {
        {"pickup left", {Pickup(20.0f, -2.2f)}, -1.0f},
        {"pickup right", {Pickup(20.0f, 2.2f)}, 1.0f},
        {"hazard in the middle, pickup right", {Hazard(20.0f, 0.0f), Pickup(20.0f, 2.2f)}, 1.0f},
        {"pickup left, stronger ball right", {Pickup(20.0f, -2.2f), Hazard(20.0f, 2.2f, 1.0f)}, -1.0f},
        {"stronger ball left, pickup right", {Hazard(20.0f, -2.2f, 1.0f), Pickup(20.0f, 2.2f)}, 1.0f},
        {"a big pickup beats a small one", {Pickup(20.0f, -2.2f, 1.0f), Pickup(20.0f, 2.2f, 8.0f)}, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float offset = FollowPlans(Road(), c.things, 20.0f);
        EXPECT_GT(offset * c.wantedSign, 1.2f) << "offset " << offset;
    }
}

TEST(LanePlanner, KeepsClearOfAHazardOnItsLane) {
    // The ball sits right on a crate's line; it must leave it by the margin, not graze it.
    const float offset = FollowPlans(Road(0.0f), {Hazard(12.0f, 0.0f)}, 11.0f);
    EXPECT_GT(std::abs(offset), 0.6f + 0.5f + LanePlanner::kHazardMargin - 0.25f) << "offset " << offset;
}

TEST(LanePlanner, TheFirstStepStaysWithinReach) {
    LanePlanInput input = Road(-3.0f);
    input.sideSpeed = 4.0f;  // a slow finger
    LanePlanner planner;
    const float aim = planner.Plan(input, {Pickup(30.0f, 3.0f, 5.0f)}, {});
    const float spacing = 6.7f / static_cast<float>(LanePlanner::kLaneCount - 1);
    const float reach = input.sideSpeed * LanePlanner::kSliceLength / input.forwardSpeed + 0.5f * spacing;
    EXPECT_GT(aim, input.ballOffset) << "it starts towards the pickup";
    EXPECT_LE(aim - input.ballOffset, reach + 1e-4f);
}

TEST(LanePlanner, APickupBehindACrateIsNotWorthTheCrate) {
    // Two crates leave a gap; a big pickup lies just beyond the right one, too close to
    // weave round it: the ball goes through the gap and lets the pickup be.
    std::vector<TrackThing> things = {Hazard(6.0f, -1.9f, 1.4f), Hazard(6.0f, 2.4f, 0.9f),
                                      Pickup(7.0f, 2.4f, 5.0f)};
    const float offset = FollowPlans(Road(0.5f), things, 6.0f);
    EXPECT_GT(offset, -0.5f + 0.5f - 1e-3f) << "clear of the left crate";
    EXPECT_LT(offset, 1.5f - 0.5f + 1e-3f) << "clear of the right crate";
}

TEST(LanePlanner, ARoadRuleOutweighsPickups) {
    // A branch to pass on the right: a pickup left of the centre in that stretch is left be.
    const std::vector<LaneRule> rules = {{5.0f, 20.0f, 0.3f, 3.35f}};
    LanePlanner planner;
    LanePlanInput input = Road(0.5f);
    const float aim = planner.Plan(input, {Pickup(12.0f, -2.2f, 5.0f)}, rules);
    EXPECT_GE(aim, 0.3f);
}

TEST(LanePlanner, NarrowOrInvertedBoundsAnswerTheClampedBall) {
    LanePlanner planner;
    LanePlanInput input = Road(2.0f);
    input.leftBound = 1.0f;
    input.rightBound = 1.0f;
    EXPECT_FLOAT_EQ(planner.Plan(input, {Pickup(10.0f, -2.0f)}, {}), 1.0f);
    input.leftBound = 2.0f;
    input.rightBound = -2.0f;  // given the wrong way round
    const float aim = planner.Plan(input, {Pickup(10.0f, -1.5f)}, {});
    EXPECT_GE(aim, -2.0f);
    EXPECT_LE(aim, 2.0f);
}

}  // namespace
