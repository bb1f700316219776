/*
 * Builds the racers and the finish line of a race level from level-file placements. For each kind
 * a reader fills a config from the placement's values, and a builder turns it into scene objects
 * under the build's parent and returns their root. Road width, lane position and racer order come
 * from the build, not from the config. RegisterRaceKinds ties each reader and builder to its kind
 * name.
 */
#include "race/level/race_kinds.h"

#include <string>

#include "platform/spline/spline_follower.h"
#include "levels/level_catalog.h"
#include "race/level/race_finish.h"
#include "race/level/race_level.h"
#include "race/racers/npc_player_holder.h"
#include "track/helpers/level_kind.h"
#include "track/helpers/track_object_parts.h"

namespace Game {
namespace {

using namespace TrackParts;
using Content::LevelObjectBuild;
using Content::LevelValues;
using platform::GameObject;

struct RacerConfig {
    RacerNpcAISettings skill;
};

void ReadRacer(LevelValues& values, RacerConfig& config) {
    RacerNpcAISettings& s = config.skill;
    // After the name come the default and the lowest and highest value. The chance values reach
    // down to -1, while the multipliers below start at 0 and the action distance at 1.
    s.collectableCollecting = values.Number("collectables", 10.0f, -1.0f, 10.0f);
    s.rampInteraction = values.Number("ramps", 10.0f, -1.0f, 10.0f);
    s.obstacleAvoidance = values.Number("obstacles", 10.0f, -1.0f, 10.0f);
    s.bumpAvoidance = values.Number("bumps", 10.0f, -1.0f, 10.0f);
    s.speedUsage = values.Number("speedPads", 10.0f, -1.0f, 10.0f);
    s.closingLengthMultiplier = values.Number("closing", 10.0f, 0.0f, 20.0f);
    s.avoidingLengthMultiplier = values.Number("avoiding", 10.0f, 0.0f, 20.0f);
    s.actionDistance = values.Number("actionDistance", 10.0f, 1.0f, 60.0f);
}

// The lane order of `placement` among the level's racers, from 1.
int RacerOrderOf(const LevelObjectBuild& build) {
    int order = 0;
    for (const Content::LevelObjectPlacement& placement : build.level.objects) {
        if (placement.kind == "racer") ++order;
        // The match is by address, so build.placement must be the element inside
        // build.level.objects and not a copy. The count includes the placement itself: in the
        // order racer, other object, racer, the two racers get 1 and 2.
        if (&placement == &build.placement) return order;
    }
    return order + 1;
}

GameObject& BuildRacer(const LevelObjectBuild& build, const RacerConfig& config) {
    GameObject& lane = build.scene.CreateGameObject("RacerLane", &build.parent);
    auto& follower = lane.AddComponent<platform::SplineFollower>();
    follower.SetSpline(&build.road);
    const Content::LevelObjectPlacement& placement = build.placement;
    // A fraction wins over a distance when the placement has both; with neither, no position is
    // set here.
    if (placement.fraction) {
        follower.SetPercent(*placement.fraction);
    } else if (placement.distance) {
        follower.SetDistance(*placement.distance);
    }
    // The lane is built at rest, with following off and speed 0.
    follower.SetFollow(false);
    follower.SetFollowSpeed(0.0f);
    auto& holder = lane.AddComponent<NpcPlayerHolder>();
    holder.aiSettings = config.skill;
    holder.startXOffset = placement.side;
    holder.racerOrder = RacerOrderOf(build);
    return lane;
}

struct FinishConfig {
    int slots = 6;
};

void ReadFinish(LevelValues& values, FinishConfig& config) {
    // BuildFinish divides the road width by this count, so it must not be 0.
    config.slots = values.Int("slots", Content::kDefaultRaceFinishSlots, 2, 12);
}

GameObject& BuildFinish(const LevelObjectBuild& build, const FinishConfig& config) {
    platform::Scene& scene = build.scene;
    GameObject& root = scene.CreateGameObject("RaceFinish", &build.parent);
    platform::SplinePositioner& place = build.PlaceOnRoad(root);
    const float width = build.level.mainRoad.width;
    root.AddComponent<RaceLevel>().levelWidth = width;

    const auto white = SharedMaterial("FinishWhite", {1.0f, 1.0f, 1.0f, 1.0f});
    const auto ink = SharedMaterial("FinishInk", {0.1f, 0.1f, 0.12f, 1.0f});
    // A chequered strip on the road and a banner on two posts.
    const int squares = 8;
    for (int i = 0; i < squares; ++i) {
        // Centre of square i across the road: at width 8 the squares are 1 wide, with centres from
        // -3.5 to 3.5. The two rows lie at z -0.5 and 0.5, and the parity of i + row alternates
        // the colours.
        const float x = -width * 0.5f + width * (static_cast<float>(i) + 0.5f) / squares;
        for (int row = 0; row < 2; ++row) {
            AddVisual(scene, root.transform(), "Square", UnitBox(), (i + row) % 2 == 0 ? white : ink,
                      {x, 0.02f, (row - 0.5f) * width / squares}, {width / squares, 0.04f, width / squares});
        }
    }
    auto& finish = root.AddComponent<RaceFinish>();
    for (float side : {-1.0f, 1.0f}) {
        GameObject& post = AddVisual(scene, root.transform(), "Post", UnitBox(), white,
                                     {side * (width * 0.5f + 0.3f), 2.5f, 0.0f}, {0.4f, 5.0f, 0.4f});
        // Only the posts join rendererList, so ChangeSideMaterial repaints them and leaves the
        // strip and the banner alone. At width 8 they stand at x -4.3 and 4.3, just outside the
        // road's edges.
        if (auto* renderer = post.GetComponent<platform::MeshRenderer>()) finish.rendererList.emplace_back(renderer);
    }
    AddVisual(scene, root.transform(), "Banner", UnitBox(), ink, {0.0f, 5.2f, 0.0f}, {width + 1.0f, 0.8f, 0.2f});

    // The slots: a row of places just past the line, first place in the middle.
    const float spacing = width / static_cast<float>(config.slots);
    for (int i = 0; i < config.slots; ++i) {
        GameObject& slot = scene.CreateGameObject("Slot " + std::to_string(i + 1), &root.transform());
        // The steps run 0, 1, 1, 2, 2, 3, with odd i on the negative side. At width 8 and 6 slots
        // the half spacing is about 0.67, so x goes 0, -0.67, 0.67, -1.33, 1.33, -2 while z grows
        // from 6 to 13.5, each later place farther down the track.
        const int step = (i + 1) / 2;
        const float x = (i % 2 == 1 ? -1.0f : 1.0f) * static_cast<float>(step) * spacing * 0.5f;
        slot.transform().SetLocalPosition({x, 0.0f, 6.0f + 1.5f * static_cast<float>(i)});
        // GetPoint walks this list from the front, so the order of insertion is the order of
        // places.
        finish.points.emplace_back(&slot);
    }
    GameObject& first = AddVisual(scene, root.transform(), "FirstPlace", UnitBox(),
                                  SharedGlowMaterial("FinishGold", {1.0f, 0.8f, 0.2f, 1.0f}, {0.6f, 0.45f, 0.1f}),
                                  {0.0f, 6.2f, 0.0f}, {2.0f, 0.6f, 0.2f});
    // Both celebrations are built hidden and appear when RaceFinish plays them.
    first.SetActive(false);
    finish.first.Reset(&first);
    GameObject& other = AddVisual(scene, root.transform(), "OtherPlace", UnitBox(),
                                  SharedGlowMaterial("FinishConfetti", {0.4f, 0.9f, 1.0f, 1.0f}, {0.2f, 0.4f, 0.5f}),
                                  {0.0f, 6.9f, 0.0f}, {width, 0.3f, 0.2f});
    other.SetActive(false);
    finish.other.Reset(&other);

    // RaceFinish::LineDistance reads the line's place from the detector's positioner, so the
    // finish's own positioner is passed along. The box is 2 units wider than the road, to catch
    // balls at its edges.
    finish.detector.Reset(&AddDetector(scene, root.transform(), {0.0f, 1.5f, 0.0f}, {width + 2.0f, 3.0f, 1.0f}, &place));
    return root;
}

}  // namespace

void RegisterRaceKinds() {
    // Later calls return at once, so neither kind is registered twice.
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterLevelKind<RacerConfig>("racer", ReadRacer, BuildRacer);
    RegisterLevelKind<FinishConfig>("raceFinish", ReadFinish, BuildFinish);
}

}  // namespace Game
