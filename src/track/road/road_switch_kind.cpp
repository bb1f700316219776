/*
 * Reads a road switch from a level file and turns it into a RoadTransition for the level's
 * RoadManager. Validation and building share ReadSetup, so limits and defaults stay the same in
 * both. Validation sees only the values; whether the target road exists is settled at build time,
 * which needs the roads to be built first. All switches under one parent feed a single manager, in
 * build order.
 */
#include "track/road/road_switch_kind.h"

#include <algorithm>
#include <limits>
#include <string>

#include "levels/level_object_kinds.h"
#include "levels/level_values.h"
#include "platform/core/log.h"
#include "shell/level/level_road.h"
#include "track/road/road_manager.h"

namespace Game {
namespace {

constexpr float kNoLimit = std::numeric_limits<float>::max();
constexpr float kMinimum = 0.01f;
constexpr const char* kRoadManagerName = "RoadManager";

struct SwitchSetup {
    std::string to;
    float window = RoadSwitchValues::kWindow;
    bool center = false;
    float xBound = 0.0f;  // 0: from the target road's width
};

SwitchSetup ReadSetup(Content::LevelValues& read) {
    SwitchSetup setup;
    setup.to = read.Text("to", "");
    setup.window = read.Number("window", RoadSwitchValues::kWindow, kMinimum, kNoLimit);
    // A switch back to the main road accepts the ball at any side offset unless the file says
    // otherwise; other targets default to one side only.
    setup.center = read.Bool("center", setup.to == LevelRoad::kMainRoadId);
    // The fallback 0 lies below the lower limit, which lets BuildRoadSwitch read it as a width
    // that was not given.
    setup.xBound = read.Number("xBound", 0.0f, kMinimum, kNoLimit);
    return setup;
}

std::string ValidateRoadSwitch(const nlohmann::json& values) {
    Content::LevelValues read(values);
    const SwitchSetup setup = ReadSetup(read);
    // Finish comes after the reads, and its problem takes precedence over the missing target name.
    std::string problem = read.Finish();
    if (problem.empty() && setup.to.empty()) problem = "'to' must name the target road";
    return problem;
}

// The LevelRoad with `id` among the roads built beside the level's objects.
LevelRoad* FindBuiltRoad(const platform::Transform& objects, const std::string& id) {
    const platform::Transform* levelRoot = objects.parent();
    if (!levelRoot) return nullptr;
    for (platform::Transform* child : levelRoot->children()) {
        if (auto* road = child->gameObject().GetComponent<LevelRoad>(); road && road->roadId == id)
            return road;
    }
    return nullptr;
}

RoadManager& LevelRoadManager(const Content::LevelObjectBuild& build) {
    // An existing manager is reused so that the transitions share one list and one current road;
    // separate managers would each track their own.
    for (platform::Transform* child : build.parent.children()) {
        if (auto* manager = child->gameObject().GetComponent<RoadManager>()) return *manager;
    }
    return build.scene.CreateGameObject(kRoadManagerName, &build.parent).AddComponent<RoadManager>();
}

double BeginFraction(const Content::LevelObjectBuild& build) {
    // A fraction wins over a distance, and with neither the window begins at the road's start.
    if (build.placement.fraction) return *build.placement.fraction;
    return build.road.path().FractionAtDistance(build.placement.distance.value_or(0.0f));
}

platform::GameObject& BuildRoadSwitch(const Content::LevelObjectBuild& build) {
    Content::LevelValues read(build.placement.values);
    const SwitchSetup setup = ReadSetup(read);
    platform::GameObject& marker =
        build.scene.CreateGameObject(std::string("RoadSwitch ") + build.placement.label, &build.parent);
    build.PlaceOnRoad(marker);

    LevelRoad* target = FindBuiltRoad(build.parent, setup.to);
    const LevelRoad* from = build.road.GetComponent<LevelRoad>();
    // A missing road, one without a spline and the road the switch stands on are all refused. The
    // marker is still returned because the caller needs an object, but no transition is added.
    if (!target || !target->spline() || target->spline() == &build.road) {
        platform::log::Error(build.level.sourceName + ": " + build.placement.label + ": 'to' \"" + setup.to +
                             "\" is not another road of this level; the switch is left out");
        return marker;
    }
    RoadTransition transition;
    transition.fromComputer = &build.road;
    transition.toComputer = target->spline();
    transition.transitionBeginPercent = BeginFraction(build);
    transition.transitionDistanceByMeter = setup.window;
    transition.toSideRoad = !target->isMainRoad;
    // Towards a side road the ball must be on that road's side. Coming back it is the opposite:
    // leaving a left-hand road needs an offset above 0. This only counts when center is false.
    transition.left = transition.toSideRoad ? target->left : (from && !from->left);
    transition.center = setup.center;
    // The floor of 0.01 keeps the bound positive when the target is narrower than its edge margin
    // allows, as the clamp in RoadManager requires.
    transition.toXBound = setup.xBound > 0.0f
                              ? setup.xBound
                              : std::max(kMinimum, target->HalfWidth() - RoadSwitchValues::kRoadEdgeMargin);
    LevelRoadManager(build).roadTransitions.push_back(transition);
    return marker;
}

}  // namespace

void RegisterRoadKinds() {
    Content::LevelObjectKinds::Register(kRoadSwitchKindName, ValidateRoadSwitch, BuildRoadSwitch);
}

}  // namespace Game
