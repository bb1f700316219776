#pragma once
// The shipped level files for the track content tests: their names in list order, their
// JSON, and the kinds to load them with (the track kinds of these tests, plus stand-ins that
// accept and build nothing for every other kind the files place), and one level built in a
// runtime of its own.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "levels/level_file.h"
#include "levels/level_object_kinds.h"
#include "levels/level_templates.h"
#include "platform/physics/physics_system.h"
#include "platform/runtime/runtime.h"
#include "platform/tween/tween_system.h"
#include "shell/locator/singleton.h"
#include "shell/locator/tavlo_object_helper.h"
#include "shell/state/game_state_handler.h"
#include "platform/storage/text_file.h"
#include "player/player_ball_template.h"
#include "track/collectables/collectable_template.h"
#include "track/enemies/enemy_template.h"
#include "track/road/road_switch_kind.h"

namespace shipped_levels {

inline std::filesystem::path LevelsFolder() {
    return std::filesystem::path(BF_SOURCE_DIR) / "assets/levels";
}

inline nlohmann::json ReadLevel(const std::string& name) {
    auto text = platform::ReadTextFile(LevelsFolder() / (name + ".json"));
    return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
}

// Authored levels, then random ones.
inline std::vector<std::string> Names() {
    const auto text = platform::ReadTextFile(LevelsFolder() / "levels.json");
    const nlohmann::json list = nlohmann::json::parse(text ? *text : std::string("{}"), nullptr, false);
    std::vector<std::string> names = list.value("levels", std::vector<std::string>{});
    for (const std::string& name : list.value("randomLevels", std::vector<std::string>{}))
        names.push_back(name);
    return names;
}

inline void RegisterKinds() {
    Game::RegisterCollectableKinds();
    Game::RegisterEnemyKinds();
    Game::RegisterRoadKinds();
    Game::RegisterPlayerBallTemplate();
    for (const std::string& name : Names()) {
        for (const auto& object : ReadLevel(name).value("objects", nlohmann::json::array())) {
            const std::string kind = object.value("kind", "");
            if (Game::Content::LevelObjectKinds::Find(kind)) continue;
            Game::Content::LevelObjectKinds::Register(
                kind, [](const nlohmann::json&) { return std::string(); },
                [](const Game::Content::LevelObjectBuild& build) -> platform::GameObject& {
                    return build.scene.CreateGameObject(build.placement.label, &build.parent);
                });
        }
    }
}

// A shipped level built from its file in a fresh runtime (tweens, physics and the game state
// handler), three frames in; `data` is what its file says. `root` is null when the file did not load; `error` says why.
struct BuiltLevel {
    explicit BuiltLevel(const std::string& name) {
        TavloCore::Singleton::RemoveAll();
        TavloCore::TavloObjectHelper::ClearAll();
        auto loaded = Game::Content::LoadLevelFile(LevelsFolder() / (name + ".json"));
        if (!loaded) {
            error = loaded.error();
            return;
        }
        data = std::move(*loaded);
        runtime.AddSystem<platform::TweenSystem>();
        runtime.AddSystem<platform::PhysicsSystem>();
        runtime.scene().CreateGameObject("GameStateHandler").AddComponent<Game::GameStateHandler>();
        root = &Game::Content::BuildLevel(runtime.scene(), nullptr, data);
        runtime.StepFrames(3);
    }

    Game::Content::LevelData data;
    platform::Runtime runtime;
    platform::GameObject* root = nullptr;
    std::string error;
};

}  // namespace shipped_levels
