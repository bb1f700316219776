#pragma once
// One pass of the JSON parser over a level file. The file becomes a JSON tree as before, except
// the entries of its "objects" list (a level may hold up to LevelBounds::kMaxObjects of them):
// each entry keeps only the members a placed object may have, read straight from the parser,
// so that a big level is not first built as a tree of maps and then read again. The file's
// checks (level_file.cpp) see the same values and duplicate members as a tree would give: the
// last of equal names wins.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Game::Content {

struct LevelObjectEntry {
    bool isObject = true;  // false: the entry is not a JSON object (nothing else is kept)
    std::optional<nlohmann::json> kind, road, fraction, distance, side, height, values;
    // The first member that is none of the above, in the order of names (as a tree lists them).
    std::optional<std::string> firstUnknownKey;
};

struct LevelFileTree {
    nlohmann::json root;  // the whole text; with objectsListed, root["objects"] is an empty list
    bool objectsListed = false;  // "objects" is a list: its entries are counted and kept below
    std::size_t objectCount = 0;
    std::vector<LevelObjectEntry> objects;  // the first `maxKept` entries, in file order
};

// False when `text` is not valid JSON (the caller words the error). Entries beyond `maxKept`
// are parsed and counted but not kept.
bool ReadLevelFileTree(std::string_view text, std::size_t maxKept, LevelFileTree& tree);

}  // namespace Game::Content
