#pragma once
// Level files: parsing and validation (the format is in docs/levels.md). A file that does not
// validate is rejected with one line naming the file, the part and the reason:
//   "assets/levels/Level_3.json: objects[4] (enemy): 'numberLevel' must be a positive integer"
// Placed objects are checked against the kinds registered in LevelObjectKinds, so track content
// registers its kinds before files are loaded.

#include <filesystem>
#include <string>
#include <string_view>

#include "levels/level_data.h"
#include "platform/storage/storage_result.h"

namespace Game::Content {

// `sourceName` names the text in messages; `levelName` becomes LevelData::name.
platform::StorageResult<LevelData> ParseLevelFile(std::string_view jsonText, std::string_view sourceName,
                                                  std::string levelName);
// Reads and parses `file`; the level is named after the file's stem.
platform::StorageResult<LevelData> LoadLevelFile(const std::filesystem::path& file);

}  // namespace Game::Content
