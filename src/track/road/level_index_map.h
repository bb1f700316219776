#pragma once
// LevelIndexMap: which entry of a prepared list a level number uses, read from a remote text.
//
// Text format: items separated by '/', each item "<level>,<index>" in decimal integers
// (spaces around a number are allowed), e.g. "3,1/5,0". Blank items, items without exactly
// two parts, and parts that do not parse are skipped silently; when a level appears more than
// once the first item for it wins.

#include <map>
#include <string_view>

namespace Game {

using LevelIndexMap = std::map<int, int>;

inline constexpr char kLevelIndexItemSeparator = '/';
inline constexpr char kLevelIndexValueSeparator = ',';

// Adds the items of `text` to `map` (levels already in the map keep their index).
void AddLevelIndexItems(std::string_view text, LevelIndexMap& map);

}  // namespace Game
