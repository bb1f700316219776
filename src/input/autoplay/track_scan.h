#pragma once
// TrackScan: the autoplay bot's view of a level's track content.
//
// Reset collects every INpcTarget under the level (pickups, enemy balls, obstacles, ramps,
// speed pads, ...) with the road it sits on and the collider through which it meets the
// ball; only live objects are read afterwards (a collected pickup is simply gone).
// Scan turns those near the ball into TrackThings on the ball's road: where their footprint
// lies relative to the ball and what they are worth for its number level. Things on the
// ball's road are placed by their own place on it; things on another road (a branch beside)
// by projecting them onto the ball's road when they are close. It also remembers:
//   - for moving hazards (rotating bars, rollers, smashers) the widest footprint seen, so the
//     bot keeps clear of where they sweep, not just of where they are now;
//   - for enemy balls their speed along the road, so the bot aims where it will meet them.
//
// Units: world units and scaled game seconds.

#include <vector>

#include <glm/glm.hpp>

#include "input/autoplay/lane_planner.h"
#include "input/autoplay/road_footprint.h"
#include "input/autoplay/target_worth.h"
#include "platform/core/ref.h"
#include "platform/physics/collider.h"
#include "platform/scene/component.h"
#include "platform/spline/spline_attachment.h"
#include "platform/spline/spline_computer.h"
#include "shell/level/npc_target.h"

namespace Game {

// The player's ball as the bot reads it.
struct BallOnTrack {
    const platform::SplineComputer* road = nullptr;
    double fraction = 0.0;       // on `road`
    float alongDistance = 0.0f;  // from the road's start
    float sideOffset = 0.0f;
    float heightOffset = 0.0f;  // above the road, where the ball's bottom rolls
    float radius = 0.5f;
    int numberLevel = 1;
    float forwardSpeed = 0.0f;  // units per second along the road
    glm::vec3 worldPosition{0.0f};
};

class TrackScan {
public:
    // Things further to the side of the ball's road than this are off it.
    static constexpr float kOffRoadDistance = 6.0f;
    // Enemy balls closing in slower than this never meet the ball within the lookahead.
    static constexpr float kSlowestClosingSpeed = 0.5f;
    // Share of a hazard's cost a road branch is charged for it (most can be steered round).
    static constexpr float kAvoidableShare = 0.15f;

    // Forgets the last level's content and collects the content under `levelRoot` (null:
    // nothing).
    void Reset(const platform::GameObject* levelRoot);
    size_t targetCount() const { return _seen.size(); }

    // Replaces `out` with the things whose footprint reaches from a little behind the ball to
    // `lookahead` ahead of it. `now` is the scaled game time.
    void Scan(const BallOnTrack& ball, float lookahead, double now, std::vector<TrackThing>& out);

    // What the content placed on `road` between the two distances (from its start) is worth
    // to a ball of `numberLevel`: pickups and edible balls in full, hazards at
    // kAvoidableShare.
    float RoadWorth(const platform::SplineComputer* road, float fromDistance, float toDistance,
                    int numberLevel) const;

private:
    struct Seen {
        platform::Ref<platform::Component> life;
        INpcTarget* target = nullptr;
        platform::Ref<platform::SplineAttachment> place;
        platform::Ref<platform::Collider> shape;
        RoadFootprint swept;  // in the frame of its place on its own road
        bool hasSwept = false;
        const platform::SplineComputer* speedRoad = nullptr;  // the road lastAlong was measured on
        float lastAlong = 0.0f;
        double lastTime = 0.0;
        float speed = 0.0f;  // units per second along its road
    };

    bool Live(const Seen& seen) const;
    void MeasureSpeed(Seen& seen, double now);
    // Fills `thing` and answers true when `seen` lies within reach of the ball.
    bool Place(Seen& seen, const TargetWorth& worth, const BallOnTrack& ball, float lookahead,
               TrackThing& thing);

    std::vector<Seen> _seen;
};

}  // namespace Game
