#pragma once
// Shared by the level tests: object kinds that exist only in tests, and a writable copy of
// the shipped level folder.

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "levels/level_object_kinds.h"
#include "levels/level_values.h"
#include "content/track/track_content.h"
#include "cosmetics/track/costume_preview_trigger.h"
#include "race/level/race_kinds.h"
#include "platform/storage/asset_folder.h"
#include "platform/storage/text_file.h"

namespace level_test {

// "test_enemy": a required positive numberLevel and an optional damage (default 3, >= 0);
// builds an object named "<kind> <label>" placed on its road.
// The shipped files place the real track kinds; those are registered too.
inline void RegisterTestKinds() {
    Game::Content::RegisterTrackContent();
    Game::RegisterRaceKinds();
    Game::RegisterCostumePreviewKind();
    using Game::Content::LevelValues;
    Game::Content::LevelObjectKinds::Register(
        "test_enemy",
        [](const nlohmann::json& values) {
            LevelValues read(values);
            read.RequiredInt("numberLevel", 1);
            read.Int("damage", 3, 0);
            return read.Finish();
        },
        [](const Game::Content::LevelObjectBuild& build) -> platform::GameObject& {
            auto& object = build.scene.CreateGameObject(build.placement.label, &build.parent);
            build.PlaceOnRoad(object);
            return object;
        });
}

inline std::filesystem::path ShippedLevelsFolder() {
    return std::filesystem::path(BF_SOURCE_DIR) / "assets/levels";
}

inline nlohmann::json ReadJson(const std::filesystem::path& file) {
    auto text = platform::ReadTextFile(file);
    return nlohmann::json::parse(text ? *text : std::string("{}"));
}

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Copies the shipped levels into `folder`/levels and answers that folder.
inline std::filesystem::path CopyShippedLevels(const std::filesystem::path& folder) {
    const auto levels = folder / "levels";
    std::filesystem::create_directories(levels);
    for (const auto& entry : std::filesystem::directory_iterator(ShippedLevelsFolder())) {
        std::filesystem::copy_file(entry.path(), levels / entry.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    return levels;
}

inline void EditJson(const std::filesystem::path& file, const std::function<void(nlohmann::json&)>& edit) {
    nlohmann::json value = ReadJson(file);
    edit(value);
    WriteText(file, value.dump(2));
}

}  // namespace level_test
