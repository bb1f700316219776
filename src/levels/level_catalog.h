#pragma once
// The level lists: assets/levels/levels.json names the authored levels (played once, in
// order), the random levels (cycled after them) and the tutorial level count; each name is a
// level file levels/<name>.json beside it. Loading the catalog loads and validates every file
// it names, so one bad file rejects the whole catalog with that file's message.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "levels/level_data.h"
#include "platform/storage/storage_result.h"

namespace Game::Content {

struct LevelCatalog {
    int tutorialLevelCount = 0;
    // Every level takes a random prepared look instead of its own ("randomLooks", default false).
    bool randomLooks = false;
    std::vector<std::string> levelList;
    std::vector<std::string> randomLevelList;
    // The race mode's levels, played in order with their own progress (may be empty). Each
    // places exactly one "raceFinish" with a slot for every ball (the racers and the player).
    std::vector<std::string> raceLevelList;
    // Every level named by either list, by name.
    std::map<std::string, std::shared_ptr<const LevelData>> levels;
};

inline constexpr const char* kLevelListFileName = "levels.json";
// The finish slots of a "raceFinish" that names none.
inline constexpr int kDefaultRaceFinishSlots = 6;

// `levelsFolder` holds levels.json and the level files.
platform::StorageResult<LevelCatalog> LoadLevelCatalog(const std::filesystem::path& levelsFolder);
// The game's own levels: AssetFolder's levels/ folder.
std::filesystem::path DefaultLevelsFolder();

}  // namespace Game::Content
