/*
 * Reads the level list, loads the level files it names and checks that the race levels can be run.
 * LoadLevelCatalog settles the list file first: field names, name lists, tutorial count and look
 * flag. The level files follow, and then the race rules, which need the loaded objects. The first
 * fault ends the load and is returned as the error, so the caller gets a complete catalog or none.
 */
#include "levels/level_catalog.h"

#include <set>

#include "levels/level_file.h"
#include "levels/one_line.h"
#include "platform/storage/asset_folder.h"
#include "platform/storage/json_text.h"
#include "platform/storage/text_file.h"

namespace Game::Content {
namespace {

platform::StorageError ListError(const std::string& source, const std::string& reason) {
    return {OneLine(source + ": " + reason)};
}

// The names of list `key`; an empty optional and `error` set when it is malformed.
std::optional<std::vector<std::string>> ReadNames(const nlohmann::json& root, const char* key,
                                                  const std::string& source, std::string& error) {
    auto found = root.find(key);
    if (found == root.end()) {
        error = ListError(source, "'" + std::string(key) + "' is missing").message;
        return std::nullopt;
    }
    if (!found->is_array()) {
        error = ListError(source, "'" + std::string(key) + "' must be a list of level names").message;
        return std::nullopt;
    }
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (size_t i = 0; i < found->size(); ++i) {
        const nlohmann::json& name = (*found)[i];
        const std::string where = std::string(key) + "[" + std::to_string(i) + "]";
        // A value that is not a string becomes an empty text, so the one test below rejects both.
        // Separators and the dot names are refused because the name later becomes part of a path
        // under the levels folder.
        const std::string text = name.is_string() ? name.get<std::string>() : std::string();
        if (text.empty() || text == "." || text == ".." || text.find_first_of("/\\") != std::string::npos) {
            error =
                ListError(source, where + " must be a level name (a file name without its .json)").message;
            return std::nullopt;
        }
        // The set belongs to this call, so a repeat is a fault within one list, while the same
        // name may stand in two different lists.
        if (!seen.insert(name.get<std::string>()).second) {
            error = ListError(source, where + " \"" + name.get<std::string>() + "\" is listed twice").message;
            return std::nullopt;
        }
        names.push_back(name.get<std::string>());
    }
    return names;
}

// Why `level` cannot be raced, empty when it can: one finish line with a slot for each racer
// and the player.
std::string RaceLevelProblem(const LevelData& level) {
    int finishes = 0;
    int racers = 0;
    int slots = 0;
    for (const LevelObjectPlacement& object : level.objects) {
        if (object.kind == "racer") ++racers;
        if (object.kind != "raceFinish") continue;
        ++finishes;
        const auto found = object.values.find("slots");
        // A missing or non-integer "slots" falls back to the default. A second finish line would
        // overwrite the number, which does no harm because the count of finishes is checked before
        // the slots are.
        slots = found != object.values.end() && found->is_number_integer() ? found->get<int>() : kDefaultRaceFinishSlots;
    }
    if (finishes != 1) return "must place exactly one 'raceFinish'";
    if (racers < 1) return "must place at least one 'racer'";
    // The player needs a slot too. With the default 6 slots, 5 racers fit (6 balls), but 6 racers
    // give "has 6 finish slots for 7 balls".
    if (slots < racers + 1) return "has " + std::to_string(slots) + " finish slots for " + std::to_string(racers + 1) + " balls";
    return {};
}

}  // namespace

std::filesystem::path DefaultLevelsFolder() {
    return platform::AssetFolder::PathOf("levels");
}

platform::StorageResult<LevelCatalog> LoadLevelCatalog(const std::filesystem::path& levelsFolder) {
    const std::filesystem::path listFile = levelsFolder / kLevelListFileName;
    const std::string source = platform::AssetFolder::DisplayName(listFile);
    auto text = platform::ReadTextFile(listFile);
    if (!text) return platform::StorageError{text.error()};
    auto parsed = platform::ParseJsonObject(text.value(), source);
    if (!parsed) return platform::StorageError{parsed.error()};
    const nlohmann::json& root = parsed.value();

    for (const auto& [key, value] : root.items()) {
        if (key != "tutorialLevelCount" && key != "levels" && key != "randomLevels" && key != "randomLooks" &&
            key != "raceLevels") {
            return ListError(source, "unknown field '" + key + "'");
        }
    }
    LevelCatalog catalog;
    std::string error;
    auto authored = ReadNames(root, "levels", source, error);
    if (!authored) return platform::StorageError{error};
    auto random = ReadNames(root, "randomLevels", source, error);
    if (!random) return platform::StorageError{error};
    // The random list may be empty, the authored one may not.
    if (authored->empty()) return ListError(source, "'levels' must name at least one level");
    catalog.levelList = std::move(*authored);
    catalog.randomLevelList = std::move(*random);
    if (root.contains("raceLevels")) {
        auto races = ReadNames(root, "raceLevels", source, error);
        if (!races) return platform::StorageError{error};
        catalog.raceLevelList = std::move(*races);
    }

    // A missing count means 0. A value that JsonToInt32 does not convert leaves the optional empty
    // and fails the test below, as does a count above the authored list: with 3 levels, 0 to 3
    // pass and 4 is refused.
    auto tutorial = root.find("tutorialLevelCount");
    const std::optional<int32_t> tutorialCount =
        tutorial == root.end() ? std::optional<int32_t>(0) : platform::JsonToInt32(*tutorial);
    if (!tutorialCount || *tutorialCount < 0 || *tutorialCount > static_cast<int>(catalog.levelList.size())) {
        return ListError(source, "'tutorialLevelCount' must be an integer from 0 to the number of levels");
    }
    catalog.tutorialLevelCount = *tutorialCount;

    if (auto randomLooks = root.find("randomLooks"); randomLooks != root.end()) {
        if (!randomLooks->is_boolean()) return ListError(source, "'randomLooks' must be true or false");
        catalog.randomLooks = randomLooks->get<bool>();
    }

    // A name found in several lists is loaded once and shared through its map entry. After this
    // loop every listed name has an entry, which the at() in the race check relies on.
    for (const auto* list : {&catalog.levelList, &catalog.randomLevelList, &catalog.raceLevelList}) {
        for (const std::string& name : *list) {
            if (catalog.levels.contains(name)) continue;
            auto level = LoadLevelFile(levelsFolder / (name + ".json"));
            if (!level) return platform::StorageError{level.error()};
            catalog.levels.emplace(name, std::make_shared<const LevelData>(std::move(level).value()));
        }
    }
    for (const std::string& name : catalog.raceLevelList) {
        if (std::string problem = RaceLevelProblem(*catalog.levels.at(name)); !problem.empty())
            return ListError(source, "race level \"" + name + "\" " + problem);
    }
    return catalog;
}

}  // namespace Game::Content
