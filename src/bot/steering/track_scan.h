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

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "bot/steering/lane_planner.h"
#include "bot/steering/road_footprint.h"
#include "bot/steering/target_worth.h"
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
    // Scans between two re-readings of the standing things' places, and the extra reach of
    // the look-up, so a thing that moved a little since is still found.
    static constexpr int kRefreshScans = 8;
    static constexpr float kStandingSlack = 5.0f;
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
    // The ball's road's frame at a thing, remembered while the road's geometry and the key
    // (its place on the road, or its world position for a projected thing) stay the same:
    // most things stand still, so most frames are looked up only once.
    struct FrameMemo {
        bool valid = false;
        bool projected = false;  // found by projecting `at` onto the road
        uint64_t roadVersion = 0;
        float along = 0.0f;  // the key of a thing on the ball's road
        glm::vec3 at{0.0f};  // the key of a projected thing
        platform::SplineSample frame;
        float frameAlong = 0.0f;       // the frame's distance from the road's start
        float offRoadDistance = 0.0f;  // of a projected thing, from the road
    };
    struct Seen {
        platform::Ref<platform::Component> life;
        INpcTarget* target = nullptr;
        TargetKinds kinds;
        platform::Ref<platform::SplineAttachment> place;
        platform::Ref<platform::Collider> shape;
        RoadFootprint swept;  // in the frame of its place on its own road
        bool hasSwept = false;
        const platform::SplineComputer* speedRoad = nullptr;  // the road lastAlong was measured on
        float lastAlong = 0.0f;
        double lastTime = 0.0;
        float speed = 0.0f;  // units per second along its road
        FrameMemo frame;
    };
    // Where a thing stands relative to the ball's road, from the cheap first test.
    struct Reach {
        const platform::SplineAttachment* place = nullptr;
        const platform::Collider* shape = nullptr;
        bool onBallRoad = false;
        float along = 0.0f;  // on the ball's road: its place there
        glm::vec3 at{0.0f};  // elsewhere: its world position
    };
    // The ball's road as one scan reads it.
    struct ScanRoad {
        const platform::SplinePath* path = nullptr;
        uint64_t version = 0;
    };

    // A standing thing's place on its road as last read: the scan looks up the stretch of the
    // ball's road in reach instead of visiting every thing.
    struct StandingEntry {
        const platform::SplineComputer* road = nullptr;  // null: it has lost its road
        float along = 0.0f;
        glm::vec3 at{0.0f};  // its world position, if it is off the ball's road
        uint32_t seen = 0;   // index into _seen
    };

    // Re-reads the standing things' places and sorts them by road and place.
    void RefreshStanding(const BallOnTrack& ball);
    // Fills _candidates with the indices, in _seen order, of the things a scan must look at.
    void CollectCandidates(const BallOnTrack& ball, float lookahead);
    void ScanOne(Seen& seen, const BallOnTrack& ball, const ScanRoad& road, float lookahead, double now,
                 std::vector<TrackThing>& out);
    bool Live(const Seen& seen) const;
    // Where a thing off the ball's road is measured from.
    static glm::vec3 WorldPositionOf(const platform::Collider* shape, const platform::Component& life);
    void MeasureSpeed(Seen& seen, double now);
    // False when `seen` is plainly out of the ball's reach (its footprint cannot reach it).
    static bool InReach(const Seen& seen, const platform::Component& life, const BallOnTrack& ball,
                        float lookahead, Reach& reach);
    // The ball's road's frame at `seen`; false for a thing too far to the side of the road.
    static bool FrameAt(Seen& seen, const BallOnTrack& ball, const ScanRoad& road, const Reach& reach,
                        platform::SplineSample& frame, float& frameAlong);
    // Fills `thing` and answers true when `seen` lies within reach of the ball.
    bool Place(Seen& seen, const platform::Component& life, const TargetWorth& worth, const BallOnTrack& ball,
               const ScanRoad& road, float lookahead, const Reach& reach, TrackThing& thing);

    std::vector<Seen> _seen;
    // Things with a place on a road that do not roll along it, sorted by road, then place.
    std::vector<StandingEntry> _standing;
    // Indices into _seen of everything else (rolling things, things without a place), visited
    // every scan.
    std::vector<uint32_t> _always;
    std::vector<uint32_t> _candidates;
    int _scansToRefresh = 0;
    const platform::SplineComputer* _refreshedRoad = nullptr;  // the ball's road at the refresh
    uint64_t _refreshedVersion = 0;                            // and its geometry then
};

}  // namespace Game
