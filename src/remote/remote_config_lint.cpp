/*
 * Checks an override file against the remote-value table and reports what would not work as
 * written. LintRemoteConfigFile reads all members first, then takes each through a chain of tests
 * that stops at the first problem: known key, scalar value, text valid for the row's type, and for
 * lists the stricter StrictListProblem. Unknown keys go to NearestRemoteKey, which compares them
 * with every table row by EditDistance to offer a suggestion.
 */
#include "remote/remote_config_lint.h"

#include <algorithm>

#include "platform/services/remote/invariant_number.h"
#include "platform/services/remote/remote_config.h"
#include "remote/remote_value_table.h"

namespace Game {

namespace {

// Levenshtein distance, letter case ignored (a key typed in capitals is still a near miss).
size_t EditDistance(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    // After pass i, row[j] is the distance between the first i letters of a and the first j of b,
    // so one row is enough. diagonal keeps the previous pass's row[j - 1], which the inner loop
    // has already overwritten. For "min" and "max" the result is 2, two substitutions.
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            const size_t substitution = diagonal + (lower(a[i - 1]) == lower(b[j - 1]) ? 0 : 1);
            row[j] = std::min({above + 1, row[j - 1] + 1, substitution});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::string UnknownKeyProblem(std::string_view key) {
    const std::string nearest = NearestRemoteKey(key);
    if (nearest.empty()) return "unknown key";
    return "unknown key (did you mean " + nearest + "?)";
}

// What the game reads of a list quietly but a designer would want to know: an entry that is
// neither blank nor a number (left out), and entries past the ones read.
std::optional<std::string> StrictListProblem(const RemoteValueRow& row, std::string_view text) {
    if (platform::TrimWhiteSpace(text).empty()) return std::nullopt;
    const std::vector<std::string_view> parts = SplitRemoteList(text);
    for (std::string_view part : parts) {
        // A blank part is accepted here but still counts in the size test below.
        if (platform::TrimWhiteSpace(part).empty() || platform::ParseInvariantFloat(part)) continue;
        return "has an entry '" + std::string(part) + "' that is not a number (the game leaves it out)";
    }
    if (parts.size() > static_cast<size_t>(row.count)) {
        return "has " + std::to_string(parts.size()) + " entries; the game reads only the first " +
               std::to_string(row.count);
    }
    return std::nullopt;
}

}  // namespace

std::string NearestRemoteKey(std::string_view key) {
    // The allowance grows with the key: 2 letters allow 1 edit, 9 allow 3, and 12 or more allow 4.
    const size_t allowed = std::min<size_t>(4, std::max<size_t>(1, key.size() / 3));
    std::string_view best;
    // Starts one above the limit, so the strict comparison accepts only distances within it; on a
    // tie the earlier table row stays.
    size_t bestDistance = allowed + 1;
    for (const RemoteValueRow& row : RemoteValueTable()) {
        const size_t distance = EditDistance(key, row.key);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = row.key;
        }
    }
    return std::string(best);
}

RemoteConfigLintResult LintRemoteConfigFile(const std::filesystem::path& path) {
    RemoteConfigLintResult result;
    std::vector<platform::RemoteConfigMember> members;
    const platform::RemoteConfigLoadResult read = platform::ReadRemoteConfigMembers(path, members);
    if (!read.ok()) {
        result.error = read.error;
        return result;
    }
    result.readable = true;
    result.memberCount = members.size();
    for (const platform::RemoteConfigMember& member : members) {
        const RemoteValueRow* row = FindRemoteValueRow(member.key);
        std::string problem;
        // The order matters: row and member.text are dereferenced further down, so their empty
        // cases must be ruled out first.
        if (!row) {
            problem = UnknownKeyProblem(member.key);
        } else if (!member.text) {
            problem = "must be a string, number or boolean, not " + member.jsonType +
                      " (the game would refuse the whole file)";
        } else if (std::optional<std::string> bad = CheckRemoteText(*row, *member.text)) {
            problem = "'" + *member.text + "' " + *bad + " (" + std::string(ToString(row->type)) + ")";
        } else if (row->type == RemoteValueType::List) {
            // Reached only by list texts that CheckRemoteText accepted, so a member gets one
            // message, not two.
            if (std::optional<std::string> quiet = StrictListProblem(*row, *member.text)) {
                problem = "'" + *member.text + "' " + *quiet + " (list)";
            }
        }
        if (!problem.empty()) result.problems.push_back({member.key, std::move(problem)});
    }
    return result;
}

}  // namespace Game
