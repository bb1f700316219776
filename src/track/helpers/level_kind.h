#pragma once
// RegisterLevelKind: registers a level-file object kind whose validator and builder read the
// object's "values" through the same function, so both agree on names, defaults and limits.
//
//   read(values, config)   reads every value of the kind into `config` (LevelValues keeps
//                          the first problem and answers defaults after it)
//   build(build, config)   creates the object from a config the validator accepted
// The build runs inside a build scope, so the object's Awake comes after the builder has
// placed and configured it, whether or not the level around it is being built in a scope.
//
// AttachToTrack hands a track object's positioner to every PlayerDetector under it (the
// detectors tell from it whether they lie ahead of the player).

#include <functional>
#include <string>
#include <utility>

#include "levels/level_object_kinds.h"
#include "levels/level_values.h"
#include "track/detection/player_detector.h"

namespace Game::TrackParts {

template <class Config>
void RegisterLevelKind(
    std::string kind, std::function<void(Content::LevelValues&, Config&)> read,
    std::function<platform::GameObject&(const Content::LevelObjectBuild&, const Config&)> build) {
    Content::LevelObjectKinds::Register(
        std::move(kind),
        [read](const nlohmann::json& json) {
            Content::LevelValues values(json);
            Config config;
            read(values, config);
            return values.Finish();
        },
        [read,
         build = std::move(build)](const Content::LevelObjectBuild& objectBuild) -> platform::GameObject& {
            Content::LevelValues values(objectBuild.placement.values);
            Config config;
            read(values, config);
            platform::Scene::BuildScope scope(objectBuild.scene);
            return build(objectBuild, config);
        });
}

inline void AttachToTrack(platform::GameObject& root, platform::SplinePositioner& positioner) {
    for (PlayerDetector* detector : root.GetComponentsInChildren<PlayerDetector>(true)) {
        detector->positioner = &positioner;
    }
}

}  // namespace Game::TrackParts
