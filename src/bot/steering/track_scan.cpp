/*
 * Turns the level's targets into a list of things ahead of the ball, measured in the frame of the
 * ball's road. Reset gathers the targets and splits them into standing ones, kept sorted for a
 * range look-up, and the rest, which each scan visits. Scan picks candidates from both, then takes
 * each through liveness, worth, reach, frame and footprint tests. Speeds, swept footprints and
 * frames are kept per target between scans, so results depend on earlier calls. RoadWorth reads
 * the same targets directly, without the sorted index.
 */
#include "bot/steering/track_scan.h"

#include <algorithm>
#include <functional>

#include "bot/steering/target_worth.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "track/detection/player_detector.h"

namespace Game {

namespace {

// How far behind the ball's centre a footprint may end and still count (the ball is passing it).
constexpr float kBehindDistance = 1.0f;
// Extra reach of the cheap along-the-road test before the footprint is worked out.
constexpr float kPlaceSlack = 10.0f;

// The trigger through which `target` meets balls: its player detector's trigger collider, or
// any trigger collider in its tree.
platform::Collider* MeetingColliderOf(const platform::Component& target) {
    const platform::GameObject& object = target.gameObject();
    const platform::GameObject* holder = &object;
    // Narrows the first search to the detector's own object, so another trigger elsewhere in the
    // tree is taken only when that object has none.
    if (auto* detector = object.GetComponentInChildren<PlayerDetector>(true))
        holder = &detector->gameObject();
    for (platform::Collider* collider : holder->GetComponents<platform::Collider>()) {
        if (collider->isTrigger()) return collider;
    }
    for (platform::Collider* collider : object.GetComponentsInChildren<platform::Collider>(true)) {
        if (collider->isTrigger()) return collider;
    }
    return nullptr;
}

}  // namespace

void TrackScan::Reset(const platform::GameObject* levelRoot) {
    _seen.clear();
    if (!levelRoot) return;
    for (INpcTarget* target : levelRoot->GetComponentsInChildren<INpcTarget>(true)) {
        auto* component = dynamic_cast<platform::Component*>(target);
        // Liveness, place and shape are all reached through the component, so a target that is not
        // one cannot be tracked.
        if (!component) continue;
        Seen seen;
        seen.life.Reset(component);
        seen.target = target;
        seen.kinds = KindsOf(*target);
        seen.place.Reset(component->gameObject().GetComponentInParent<platform::SplineAttachment>());
        seen.shape.Reset(MeetingColliderOf(*component));
        _seen.push_back(seen);
    }
    _standing.clear();
    _always.clear();
    // Both lists store indices into _seen, so _seen must not be reordered or shrunk while they are
    // in use.
    for (uint32_t index = 0; index < _seen.size(); ++index) {
        const Seen& seen = _seen[index];
        if (seen.place.get() && !MovesAlongRoad(seen.target->NpcTargetType())) {
            StandingEntry entry;
            entry.seen = index;
            _standing.push_back(entry);
        } else {
            _always.push_back(index);
        }
    }
    // A zero count makes the next CollectCandidates call refresh before it uses the unsorted
    // entries.
    _scansToRefresh = 0;
    _refreshedRoad = nullptr;
    _refreshedVersion = 0;
}

void TrackScan::RefreshStanding(const BallOnTrack& ball) {
    for (StandingEntry& entry : _standing) {
        const Seen& seen = _seen[entry.seen];
        const platform::SplineAttachment* place = seen.place.get();
        // A thing that lost its place gets a null road and so falls in the group found by world
        // position.
        entry.road = place ? place->spline() : nullptr;
        entry.along = entry.road ? place->distance() : 0.0f;
        const platform::Component* life = seen.life.get();
        // Entries on the ball's road are found by their distance along it, so their world position
        // may be stale. That is why a change of the ball's road has to trigger a refresh.
        if (entry.road != ball.road && life) entry.at = WorldPositionOf(seen.shape.get(), *life);
    }
    std::sort(_standing.begin(), _standing.end(), [](const StandingEntry& a, const StandingEntry& b) {
        // std::less gives a total order even for pointers to unrelated objects, which a plain <
        // does not promise. CollectCandidates must search with this same order.
        if (a.road != b.road) return std::less<const void*>()(a.road, b.road);
        return a.along < b.along;
    });
    _scansToRefresh = kRefreshScans;
    _refreshedRoad = ball.road;
    _refreshedVersion = ball.road->version();
}

void TrackScan::CollectCandidates(const BallOnTrack& ball, float lookahead) {
    // The count drops before the test, so with kRefreshScans at 8 the eighth scan after a refresh
    // reads the places again. A new road or new geometry does so at once.
    if (--_scansToRefresh <= 0 || ball.road != _refreshedRoad || ball.road->version() != _refreshedVersion) {
        RefreshStanding(ball);
    }
    _candidates.assign(_always.begin(), _always.end());
    const auto byRoad = [](const StandingEntry& a, const StandingEntry& b) {
        return std::less<const void*>()(a.road, b.road);
    };
    // Only the road of this key matters, as byRoad ignores the distance. The matching range is
    // sorted by distance, which the lower_bound below relies on.
    StandingEntry key;
    key.road = ball.road;
    const auto [roadBegin, roadEnd] = std::equal_range(_standing.begin(), _standing.end(), key, byRoad);
    // Things on other roads (or off any) are placed by their world position: those near.
    const float worldReach = lookahead + kPlaceSlack + kStandingSlack;
    const auto addNear = [&](const StandingEntry& entry) {
        // Written as "not greater", so a NaN distance keeps the thing as a candidate.
        if (!(glm::distance(entry.at, ball.worldPosition) > worldReach)) _candidates.push_back(entry.seen);
    };
    std::for_each(_standing.begin(), roadBegin, addNear);
    std::for_each(roadEnd, _standing.end(), addNear);
    // On the ball's road: the stretch InReach can let through, with some slack.
    const float fromAlong = ball.alongDistance - kPlaceSlack - kStandingSlack;
    // For a ball at 100 with a lookahead of 30 the stretch is 85 to 145, while InReach accepts 90
    // to 140. The extra 5 at each end covers movement since the last refresh.
    const float toAlong = ball.alongDistance + lookahead + kPlaceSlack + kStandingSlack;
    auto entry = std::lower_bound(roadBegin, roadEnd, fromAlong,
                                  [](const StandingEntry& e, float along) { return e.along < along; });
    for (; entry != roadEnd && !(entry->along > toAlong); ++entry) _candidates.push_back(entry->seen);
    // In the order of _seen, so the planner adds things up in the same order every time.
    std::sort(_candidates.begin(), _candidates.end());
}

bool TrackScan::Live(const Seen& seen) const {
    const platform::Component* component = seen.life.get();
    // The life reference is tested before target, which is a raw pointer and says nothing about
    // whether its object still exists.
    return component && component->isActiveAndEnabled() && seen.target->Enabled();
}

// Keeps a smoothed speed from the change in distance between scans. Going from 100 to 100.2 in
// 0.02 seconds measures 10; starting from 0 the speed becomes 5, then 7.5 if the next measurement
// is also 10.
void TrackScan::MeasureSpeed(Seen& seen, double now) {
    const platform::SplineAttachment* place = seen.place.get();
    if (!place) return;
    const platform::SplineComputer* road = place->spline();
    const float along = place->distance();
    // Distances on two roads cannot be compared, and time that has not advanced would divide by
    // zero; both cases start again from speed 0.
    if (road == seen.speedRoad && now > seen.lastTime) {
        const float measured = (along - seen.lastAlong) / static_cast<float>(now - seen.lastTime);
        seen.speed = 0.5f * (seen.speed + measured);
    } else {
        seen.speed = 0.0f;
    }
    seen.speedRoad = road;
    seen.lastAlong = along;
    seen.lastTime = now;
}

glm::vec3 TrackScan::WorldPositionOf(const platform::Collider* shape, const platform::Component& life) {
    return shape ? shape->transform().position() : life.transform().position();
}

// Also fills reach for FrameAt and Place: along is set only for a thing on the ball's road, at
// only for one elsewhere, so onBallRoad must be checked before reading either.
bool TrackScan::InReach(const Seen& seen, const platform::Component& life, const BallOnTrack& ball,
                        float lookahead, Reach& reach) {
    reach.place = seen.place.get();
    reach.shape = seen.shape.get();
    reach.onBallRoad = reach.place && reach.place->spline() == ball.road;
    if (reach.onBallRoad) {
        reach.along = reach.place->distance();
        return !(reach.along < ball.alongDistance - kPlaceSlack ||
                 reach.along > ball.alongDistance + lookahead + kPlaceSlack);
    }
    reach.at = WorldPositionOf(reach.shape, life);
    return !(glm::distance(reach.at, ball.worldPosition) > lookahead + kPlaceSlack);
}

bool TrackScan::FrameAt(Seen& seen, const BallOnTrack& ball, const ScanRoad& road, const Reach& reach,
                        platform::SplineSample& frame, float& frameAlong) {
    FrameMemo& memo = seen.frame;
    if (reach.onBallRoad) {
        // The key is compared exactly, so the slightest movement looks the frame up again. The
        // projected flag keeps a frame found the other way from being reused when the thing
        // changes road.
        if (!memo.valid || memo.projected || memo.roadVersion != road.version || memo.along != reach.along) {
            memo.valid = true;
            memo.projected = false;
            memo.roadVersion = road.version;
            memo.along = reach.along;
            memo.frame = reach.place->sample();
            memo.frameAlong = reach.along;
        }
    } else {
        if (!memo.valid || !memo.projected || memo.roadVersion != road.version || memo.at != reach.at) {
            const platform::SplineProjection projection = road.path->Project(reach.at, ball.fraction);
            memo.valid = true;
            memo.projected = true;
            memo.roadVersion = road.version;
            memo.at = reach.at;
            memo.offRoadDistance = projection.distanceToQuery;
            memo.frameAlong = projection.distanceFromStart;
            // Beyond the limit the frame is left unset or old; the test below returns before it
            // can be used, also when later scans reuse this memo.
            if (!(memo.offRoadDistance > kOffRoadDistance))
                memo.frame = road.path->Evaluate(projection.fraction);
        }
        if (memo.offRoadDistance > kOffRoadDistance) return false;
    }
    frame = memo.frame;
    frameAlong = memo.frameAlong;
    return true;
}

bool TrackScan::Place(Seen& seen, const platform::Component& life, const TargetWorth& worth,
                      const BallOnTrack& ball, const ScanRoad& road, float lookahead, const Reach& reach,
                      TrackThing& thing) {
    platform::SplineSample frame;
    float frameAlong = 0.0f;  // the frame's distance from the start of the ball's road
    if (!FrameAt(seen, ball, road, reach, frame, frameAlong)) return false;

    RoadFootprint footprint = FootprintOf(reach.shape, life.transform(), frame);
    // A sweeping hazard spanning offsets 1 to 2 in one scan and -1 to 0 in another ends up as -1
    // to 2. Only footprints taken in the thing's own road frame are merged, since those from a
    // projected frame are not in the same coordinates.
    if (worth.sweeps && reach.onBallRoad) {
        if (seen.hasSwept) {
            seen.swept.Merge(footprint);
        } else {
            seen.swept = footprint;
            seen.hasSwept = true;
        }
        footprint = seen.swept;
    }

    // Above the ball's top or below its bottom: it passes over or under.
    const float ballBottom = ball.heightOffset;
    const float ballTop = ball.heightOffset + 2.0f * ball.radius;
    // A ball of radius 0.5 resting on the road spans heights 0 to 1, so a footprint starting above
    // 1.1 or ending below -0.2 is dropped.
    if (footprint.min.y > ballTop + 0.1f || footprint.max.y < ballBottom - 0.2f) return false;

    // A frame at 120 with a footprint starting at -1 lies 19 ahead of a ball at 100.
    thing.nearDistance = frameAlong + footprint.min.z - ball.alongDistance;
    thing.farDistance = frameAlong + footprint.max.z - ball.alongDistance;
    thing.minOffset = footprint.min.x;
    thing.maxOffset = footprint.max.x;
    thing.value = worth.value;
    thing.once = worth.once;

    // The speed is measured along the thing's own road, so it counts only when that is the ball's
    // road too.
    if (worth.moves && seen.speedRoad == ball.road && seen.speed != 0.0f) {
        const float gap = 0.5f * (thing.nearDistance + thing.farDistance);
        if (gap > 0.0f) {
            const float closing = ball.forwardSpeed - seen.speed;
            // Also keeps the division below away from zero and from negative closing speeds.
            if (closing < kSlowestClosingSpeed) return false;
            // How far the thing rolls before the ball reaches it. With a gap of 20, a ball speed
            // of 10 and a thing speed of 4, closing is 6 and travel about 13.3, so they meet about
            // 33.3 ahead. An oncoming thing has negative speed and is moved nearer.
            const float travel = seen.speed * gap / closing;
            thing.nearDistance += travel;
            thing.farDistance += travel;
        }
    }
    // Tested after the shift, so a rolling thing now within the lookahead is left out if the
    // meeting point lies beyond it.
    return thing.farDistance >= -kBehindDistance && thing.nearDistance <= lookahead;
}

void TrackScan::ScanOne(Seen& seen, const BallOnTrack& ball, const ScanRoad& road, float lookahead,
                        double now, std::vector<TrackThing>& out) {
    const platform::Component* life = seen.life.get();
    if (!life) return;
    // Things that stay put are tested for reach first (most are far away); rolling ones are
    // measured every scan, wherever they are, so their speed is known when they come near.
    const bool moves = MovesAlongRoad(seen.target->NpcTargetType());
    Reach reach;
    if (!moves && !InReach(seen, *life, ball, lookahead, reach)) return;
    if (!life->isActiveAndEnabled() || !seen.target->Enabled()) return;
    const TargetWorth worth = WorthOf(*seen.target, seen.kinds, ball.numberLevel);
    // Comes before the zero-worth and reach tests, so the speed history goes on while the thing is
    // worthless or far away. Place needs this speed.
    if (worth.moves) MeasureSpeed(seen, now);
    if (worth.value == 0.0f) return;
    if (moves && !InReach(seen, *life, ball, lookahead, reach)) return;
    TrackThing thing;
    if (Place(seen, *life, worth, ball, road, lookahead, reach, thing)) out.push_back(thing);
}

void TrackScan::Scan(const BallOnTrack& ball, float lookahead, double now, std::vector<TrackThing>& out) {
    // Cleared before the road test, so a ball without a road yields an empty list, not the last
    // scan's things.
    out.clear();
    if (!ball.road) return;
    const ScanRoad road{&ball.road->path(), ball.road->version()};
    CollectCandidates(ball, lookahead);
    for (const uint32_t index : _candidates) ScanOne(_seen[index], ball, road, lookahead, now, out);
}

// Walks all collected targets and reads their current places, so it works for a road the ball is
// not on and needs no earlier Scan.
float TrackScan::RoadWorth(const platform::SplineComputer* road, float fromDistance, float toDistance,
                           int numberLevel) const {
    float total = 0.0f;
    for (const Seen& seen : _seen) {
        if (!Live(seen)) continue;
        const platform::SplineAttachment* place = seen.place.get();
        if (!place || place->spline() != road) continue;
        const float along = place->distance();
        // Both ends are included, so a thing exactly on the border of two adjoining stretches
        // counts in each.
        if (along < fromDistance || along > toDistance) continue;
        const float value = WorthOf(*seen.target, seen.kinds, numberLevel).value;
        // A pickup of 10 and an obstacle of damage 1, costing -50, total 10 - 7.5 = 2.5.
        total += value > 0.0f ? value : kAvoidableShare * value;
    }
    return total;
}

}  // namespace Game
