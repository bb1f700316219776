/*
 * Turns a level's targets into the list of things the ball can meet on the road ahead. Reset
 * gathers the targets; each Scan then skips those not live, values the rest with WorthOf and lets
 * Place work out their stretch of road and side offsets relative to the ball. Speed and swept
 * footprint stay in Seen between scans, so later scans build on earlier ones until the next Reset.
 * RoadWorth sums the same targets for a stretch of one road.
 */
#include "input/autoplay/track_scan.h"

#include "input/autoplay/target_worth.h"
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
    if (auto* detector = object.GetComponentInChildren<PlayerDetector>(true))
        holder = &detector->gameObject();
    for (platform::Collider* collider : holder->GetComponents<platform::Collider>()) {
        if (collider->isTrigger()) return collider;
    }
    // Reached when the holder itself has no trigger. A null result is allowed: Place then locates
    // the thing by its component's own transform.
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
        if (!component) continue;
        Seen seen;
        seen.life.Reset(component);
        seen.target = target;
        seen.place.Reset(component->gameObject().GetComponentInParent<platform::SplineAttachment>());
        seen.shape.Reset(MeetingColliderOf(*component));
        _seen.push_back(seen);
    }
}

bool TrackScan::Live(const Seen& seen) const {
    // The order matters: target is a plain pointer into the same component, so it may be used only
    // once life has shown that the component still exists.
    const platform::Component* component = seen.life.get();
    return component && component->isActiveAndEnabled() && seen.target->Enabled();
}

void TrackScan::MeasureSpeed(Seen& seen, double now) {
    const platform::SplineAttachment* place = seen.place.get();
    if (!place) return;
    const platform::SplineComputer* road = place->spline();
    const float along = place->distance();
    // A speed needs two readings on the same road with time between them; otherwise it restarts at
    // 0. Averaging with the old speed smooths it: from 0, two measurements of 4 give 2, then 3.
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

bool TrackScan::Place(Seen& seen, const TargetWorth& worth, const BallOnTrack& ball, float lookahead,
                      TrackThing& thing) {
    const platform::SplineAttachment* place = seen.place.get();
    const platform::Collider* shape = seen.shape.get();
    const platform::Transform& object = seen.life->transform();
    const platform::SplinePath& ballPath = ball.road->path();

    platform::SplineSample frame;
    float frameAlong = 0.0f;  // the frame's distance from the start of the ball's road
    const bool onBallRoad = place && place->spline() == ball.road;
    if (onBallRoad) {
        frameAlong = place->distance();
        // With the ball at 100 and a lookahead of 50, places from 90 to 160 pass this rough test;
        // the exact limits come at the end.
        if (frameAlong < ball.alongDistance - kPlaceSlack ||
            frameAlong > ball.alongDistance + lookahead + kPlaceSlack) {
            return false;
        }
        frame = place->sample();
    } else {
        const glm::vec3 at = shape ? shape->transform().position() : object.position();
        if (glm::distance(at, ball.worldPosition) > lookahead + kPlaceSlack) return false;
        const platform::SplineProjection projection = ballPath.Project(at, ball.fraction);
        if (projection.distanceToQuery > kOffRoadDistance) return false;
        frame = ballPath.Evaluate(projection.fraction);
        frameAlong = projection.distanceFromStart;
    }

    RoadFootprint footprint = FootprintOf(shape, object, frame);
    // A sweeping thing is judged by the footprints merged over the scans so far, not just by where
    // it is now, so a lane it has left for the moment still counts as taken.
    if (worth.sweeps && onBallRoad) {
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
    // With heightOffset 0 and radius 0.5 the ball spans 0 to 1, so a thing starting at 1.2 or
    // ending at -0.3 is left out.
    if (footprint.min.y > ballTop + 0.1f || footprint.max.y < ballBottom - 0.2f) return false;

    thing.nearDistance = frameAlong + footprint.min.z - ball.alongDistance;
    thing.farDistance = frameAlong + footprint.max.z - ball.alongDistance;
    thing.minOffset = footprint.min.x;
    thing.maxOffset = footprint.max.x;
    thing.value = worth.value;
    thing.once = worth.once;

    if (worth.moves && seen.speedRoad == ball.road && seen.speed != 0.0f) {
        const float gap = 0.5f * (thing.nearDistance + thing.farDistance);
        if (gap > 0.0f) {
            // Moves the thing to where the ball will meet it. With a gap of 30, ball speed 10 and
            // thing speed 4, closing is 6 and travel is 4 * 30 / 6 = 20, so they meet 50 ahead. An
            // oncoming thing has a negative speed and moves nearer; one the ball gains on too
            // slowly is dropped before the division.
            const float closing = ball.forwardSpeed - seen.speed;
            if (closing < kSlowestClosingSpeed) return false;
            const float travel = seen.speed * gap / closing;
            thing.nearDistance += travel;
            thing.farDistance += travel;
        }
    }
    // Tested after the shift, so a moving thing counts by its meeting place. One that ends 0.8
    // behind the ball's centre is kept, one that ends 1.2 behind is not.
    return thing.farDistance >= -kBehindDistance && thing.nearDistance <= lookahead;
}

void TrackScan::Scan(const BallOnTrack& ball, float lookahead, double now, std::vector<TrackThing>& out) {
    out.clear();
    if (!ball.road) return;
    for (Seen& seen : _seen) {
        if (!Live(seen)) continue;
        const TargetWorth worth = WorthOf(*seen.target, ball.numberLevel);
        // Measured before the zero-worth skip, so the speed is already current if the thing gains
        // a worth when the ball's level changes.
        if (worth.moves) MeasureSpeed(seen, now);
        if (worth.value == 0.0f) continue;
        TrackThing thing;
        if (Place(seen, worth, ball, lookahead, thing)) out.push_back(thing);
    }
}

float TrackScan::RoadWorth(const platform::SplineComputer* road, float fromDistance, float toDistance,
                           int numberLevel) const {
    float total = 0.0f;
    for (const Seen& seen : _seen) {
        if (!Live(seen)) continue;
        const platform::SplineAttachment* place = seen.place.get();
        if (!place || place->spline() != road) continue;
        const float along = place->distance();
        if (along < fromDistance || along > toDistance) continue;
        const float value = WorthOf(*seen.target, numberLevel).value;
        // A negative worth is scaled before it is added: 3 and -2 give 3 - 2 * kAvoidableShare.
        total += value > 0.0f ? value : kAvoidableShare * value;
    }
    return total;
}

}  // namespace Game
