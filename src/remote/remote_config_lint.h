#pragma once
// The remote-configuration linter (--check-config): reads an override file the way the game
// would and lists every member the game could not use as written, against the remote-value
// table (remote_value_table.h):
//   - a key the game does not read, with the nearest known key when one is close;
//   - a value that is an object, array or null (the loader would refuse the whole file);
//   - a value that does not parse as its key's type, a curve or list text that does not
//     parse, a number outside its key's sane range (CheckRemoteText's words).
// Problems come in the file's member order, one per member at most.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

struct RemoteConfigProblem {
    std::string key;
    std::string problem;
};

struct RemoteConfigLintResult {
    bool readable = false;  // false: the file is missing, unreadable, not JSON or not an object
    std::string error;      // why it is not readable
    size_t memberCount = 0;
    std::vector<RemoteConfigProblem> problems;
};

RemoteConfigLintResult LintRemoteConfigFile(const std::filesystem::path& path);

// The known key nearest to `key` by edit distance, or empty when none is near enough to be a
// likely typo (at most a third of the key's length, and at most 4 edits).
std::string NearestRemoteKey(std::string_view key);

}  // namespace Game
