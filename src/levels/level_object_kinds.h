#pragma once
// LevelObjectKinds: the kinds of object a level file may place (collectables, enemies,
// obstacles, ramps, ...), each with a validator of its "values" and a builder. Track content
// registers its kinds at start-up, before the level files are loaded; a file that places an
// unregistered kind is rejected.
//
//   validator(values) -> the reason the values are wrong ("'numberLevel' must be a positive
//                        integer"), empty when they are valid. LevelValues (level_values.h)
//                        gives readers whose messages have that form.
//   builder(build)    -> creates the object under build.parent and returns its root. Called
//                        only with values the validator accepted. build.PlaceOnRoad puts an
//                        object at the placement's place and offsets.
// Registering a kind again replaces its validator and builder.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "levels/level_data.h"
#include "platform/scene/scene.h"
#include "platform/spline/spline_computer.h"
#include "platform/spline/spline_positioner.h"

namespace Game::Content {

struct LevelObjectBuild {
    platform::Scene& scene;
    platform::Transform& parent;     // the level's holder of placed objects
    platform::SplineComputer& road;  // the road the object is placed on
    const LevelObjectPlacement& placement;
    const LevelData& level;

    // Adds a SplinePositioner on `road` to `object`, at the placement's fraction or distance
    // with its side and height offsets, and returns it.
    platform::SplinePositioner& PlaceOnRoad(platform::GameObject& object) const;
};

using LevelObjectValidator = std::function<std::string(const nlohmann::json& values)>;
using LevelObjectBuilder = std::function<platform::GameObject&(const LevelObjectBuild& build)>;

class LevelObjectKinds {
public:
    struct Kind {
        LevelObjectValidator validator;
        LevelObjectBuilder builder;
    };

    static void Register(std::string kind, LevelObjectValidator validator, LevelObjectBuilder builder);
    // The registered kind, or null.
    static const Kind* Find(std::string_view kind);
    // Every registered kind's name, sorted.
    static std::vector<std::string> Names();
};

}  // namespace Game::Content
