#pragma once
// Level templates built from level files. Each level becomes a named template (the level's
// name) whose tree is:
//   <name>            Level (number-level range, look, roads, bonus stage name)
//     MainRoad        SplineComputer, LevelRoad, MeshRenderer (road slot 0, road side slot 1)
//     SideRoad <id>   the same for each side road (listed as the level's additional roads)
//     PlayerHolder    SplineFollower on the main road (percent 0, follow off, speed 0) and the
//                     player holder that creates the ball on it
//     Objects         every placed object, built by its kind's builder, in file order
// and, when the bonus stage builder is installed, the bonus stage it builds.

#include <functional>

#include "levels/level_catalog.h"
#include "levels/level_data.h"
#include "platform/scene/scene.h"
#include "platform/spline/spline_computer.h"

namespace Game::Content {

struct LevelBonusStageBuild {
    platform::Scene& scene;
    platform::Transform& levelRoot;
    platform::SplineComputer& mainRoad;  // the stage is attached at its end
    const LevelData& level;              // level.bonusStage names the stage
};
using LevelBonusStageBuilder = std::function<void(const LevelBonusStageBuild& build)>;

// Installed by the bonus stage at start-up; without one, levels are built without a stage.
void SetLevelBonusStageBuilder(LevelBonusStageBuilder builder);

// Builds `level`'s tree under `parent` (null: a root) and returns the root.
platform::GameObject& BuildLevel(platform::Scene& scene, platform::Transform* parent, const LevelData& level);

// Registers one template per level of `catalog`.
void RegisterLevelTemplates(const LevelCatalog& catalog);

}  // namespace Game::Content
