/*
 * Turns loaded level data into scene objects. Registration gives the template system one closure
 * per catalog level, and running a closure calls BuildLevel, which creates the root and fills it
 * step by step. The Level component on the root is the state the steps share: the look puts
 * materials there for the roads to take, and the roads are recorded there for the placed objects
 * to be matched against. The order of the steps therefore matters. Road surfaces are left as
 * closures that run later, at the first draw.
 */
#include "levels/level_templates.h"

#include <memory>
#include <vector>

#include "levels/level_object_kinds.h"
#include "platform/core/log.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/road_mesh.h"
#include "platform/scene/templates.h"
#include "platform/spline/spline_follower.h"
#include "player/player_holder.h"
#include "shell/level/level.h"
#include "shell/level/level_road.h"

namespace Game::Content {
namespace {

// Spacing of the road mesh's cross-sections along the road, world units.
constexpr float kRoadMeshSpacing = 1.5f;
// Side roads are drawn this far below the main road, so that the two surfaces do not fight
// where they overlap at the branches.
constexpr float kSideRoadDrop = 0.02f;

LevelBonusStageBuilder& BonusStageBuilder() {
    static LevelBonusStageBuilder builder;
    return builder;
}

// The main road's surface reaches this far back behind its start along the start's
// direction, so that the camera behind the ball at the start sees road below it to the
// bottom of the screen, not the road's end (visual only: the path starts where it starts).
constexpr float kMainRoadRunUpLength = 45.0f;

// Samples the path into cross-sections and skins them as one mesh. The drop is taken along each
// section's own up vector, so the surface sinks at right angles to itself on slopes too.
platform::MeshRef BuildRoadSurface(const LevelRoadData& road, float drop, float runUpLength) {
    const platform::SplinePath path(platform::ControlPointsAt(road.points));
    std::vector<platform::RoadPathPoint> points;
    const float length = path.length();
    platform::SplineCursor cursor;
    if (runUpLength > 0.0f && length > 0.0f) {
        const platform::SplineSample start = path.EvaluateAtDistance(0.0f, cursor);
        // Runs from the far end towards the start, so the points stay in road order: 45 units at
        // 1.5 spacing give 30 sections, at 45, 43.5 and so on down to 1.5 behind the start. The
        // loop below adds the start itself.
        for (float back = runUpLength; back > 0.0f; back -= kRoadMeshSpacing) {
            points.push_back({start.position - start.forward * back - start.up * drop, start.right, start.up});
        }
    }
    // The step is clamped to the length so that the last section falls exactly on the road's end:
    // a length of 4 is sampled at 0, 1.5, 3 and 4. The test comes after the push, so a road of
    // length 0 still gives one section.
    for (float distance = 0.0f;; distance = std::min(distance + kRoadMeshSpacing, length)) {
        const platform::SplineSample sample = path.EvaluateAtDistance(distance, cursor);
        points.push_back({sample.position - sample.up * drop, sample.right, sample.up});
        if (distance >= length) break;
    }
    platform::RoadMeshOptions options;
    options.width = road.width;
    auto mesh = std::make_shared<platform::Mesh>(platform::BuildRoadMesh(points, options));
    mesh->name = road.id + " road";
    return mesh;
}

LevelRoad& BuildRoad(platform::Scene& scene, platform::Transform& root, const LevelRoadData& road,
                     bool isMain, const Level& level) {
    auto& object = scene.CreateGameObject(isMain ? "MainRoad" : "SideRoad " + road.id, &root);
    object.AddComponent<platform::SplineComputer>(platform::ControlPointsAt(road.points));
    auto& info = object.AddComponent<LevelRoad>();
    info.roadId = road.id;
    info.isMainRoad = isMain;
    info.roadWidth = road.width;
    info.left = road.left;
    info.branchStartFraction = road.branchStartFraction;
    info.rejoinFraction = road.rejoinFraction;
    // The surface is made at its first draw (a long level's is a megabyte and more; a
    // headless run never makes it).
    const float drop = isMain ? 0.0f : kSideRoadDrop;
    const float runUp = isMain ? kMainRoadRunUpLength : 0.0f;
    // The closure runs long after this call, so it captures the road data by copy rather than
    // referring to the caller's. The material refs are read from the level right here, which is
    // why they must already be set.
    object.AddComponent<platform::MeshRenderer>(
        platform::MeshMaker{[road, drop, runUp] { return BuildRoadSurface(road, drop, runUp); }},
        std::vector<platform::MaterialRef>{level.roadMaterial, level.sideMaterial});
    return info;
}

// Has to run before the first BuildRoad, which hands the road and side materials to each renderer
// as they are at that moment.
void ApplyLook(Level& level, const LevelLookData& look) {
    level.roadMaterial = platform::MakeMaterial("Road", look.road);
    level.sideMaterial = platform::MakeMaterial("RoadSide", look.roadSide);
    level.skyboxMaterial = platform::MakeMaterial("Sky", look.skyHorizon);
    level.skyboxMaterial->skyTopColor = look.skyTop;
    level.skyboxMaterial->skyHorizonColor = look.skyHorizon;
    level.fogColor = look.fog;
}

// The follower is put at the start of the main road with following off and speed 0, so building a
// level sets nothing moving; whatever starts the run has to switch both on.
void BuildPlayerHolder(platform::Scene& scene, platform::Transform& root,
                       platform::SplineComputer& mainRoad) {
    auto& holder = scene.CreateGameObject("PlayerHolder", &root);
    auto& follower = holder.AddComponent<platform::SplineFollower>();
    follower.SetSpline(&mainRoad);
    follower.SetPercent(0.0);
    follower.SetFollow(false);
    follower.SetFollowSpeed(0.0f);
    holder.AddComponent<PlayerHolder>();
}

void BuildObjects(platform::Scene& scene, platform::Transform& root, const LevelData& data,
                  const Level& level) {
    auto& holder = scene.CreateGameObject("Objects", &root);
    for (const LevelObjectPlacement& placement : data.objects) {
        const LevelObjectKinds::Kind* kind = LevelObjectKinds::Find(placement.kind);
        const LevelRoad* road = placement.road == LevelRoad::kMainRoadId ? level.mainRoad.get() : nullptr;
        for (const auto& side : level.sideRoads) {
            // Side roads are checked after the main road and without stopping at a match, so if
            // ids repeat, the last matching side road is used.
            if (side && side->roadId == placement.road) road = side.get();
        }
        if (!kind || !kind->builder || !road) {
            // Files are validated against the registered kinds when loaded; a kind registered
            // without a builder places nothing.
            platform::log::Error(data.sourceName + ": " + placement.label +
                                 ": not built (no builder or road)");
            // One object that cannot be built is logged and skipped; the rest of the level is
            // still built.
            continue;
        }
        // The build argument is a temporary that ends with this call, so a builder that needs
        // something later must copy it out instead of keeping a reference to the argument.
        kind->builder(LevelObjectBuild{scene, holder.transform(), *road->spline(), placement, data});
    }
}

}  // namespace

// Replaces the earlier builder for levels built from now on; levels already in the scene are not
// touched.
void SetLevelBonusStageBuilder(LevelBonusStageBuilder builder) {
    BonusStageBuilder() = std::move(builder);
}

platform::GameObject& BuildLevel(platform::Scene& scene, platform::Transform* parent, const LevelData& data) {
    auto& root = scene.CreateGameObject(data.name, parent);
    auto& level = root.AddComponent<Level>();
    level.minPlayerLevel = data.minPlayerLevel;
    level.maxPlayerLevel = data.maxPlayerLevel;
    level.bonusStage = data.bonusStage;
    ApplyLook(level, data.look);

    LevelRoad& mainRoad = BuildRoad(scene, root.transform(), data.mainRoad, true, level);
    level.mainRoad = &mainRoad;
    level.roadRenderer = mainRoad.GetComponent<platform::MeshRenderer>();
    for (const LevelRoadData& sideData : data.sideRoads) {
        LevelRoad& side = BuildRoad(scene, root.transform(), sideData, false, level);
        level.sideRoads.emplace_back(&side);
        level.additionalRoads.emplace_back(side.GetComponent<platform::MeshRenderer>());
    }
    BuildPlayerHolder(scene, root.transform(), *mainRoad.spline());
    // Comes after both kinds of road, since each placement looks up its road in the level's
    // mainRoad and sideRoads.
    BuildObjects(scene, root.transform(), data, level);
    // Runs last, so the bonus stage can rely on the roads, the player holder and the placed
    // objects being there. With no builder set, the level simply goes without this step.
    if (const LevelBonusStageBuilder& bonus = BonusStageBuilder()) {
        bonus(LevelBonusStageBuild{scene, root.transform(), *mainRoad.spline(), data});
    }
    return root;
}

void RegisterLevelTemplates(const LevelCatalog& catalog) {
    for (const auto& [name, level] : catalog.levels) {
        // The closure keeps its own share of the data, so the template can still build the level
        // after the catalog is gone.
        std::shared_ptr<const LevelData> data = level;
        platform::Templates::Register(
            name, [data](platform::Scene& scene, platform::Transform* parent) -> platform::GameObject& {
                return BuildLevel(scene, parent, *data);
            });
    }
}

}  // namespace Game::Content
