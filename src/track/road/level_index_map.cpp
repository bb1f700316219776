/*
 * Turns a remote text into level-to-index pairs by splitting it into items, splitting each item
 * into two parts and parsing both as integers. A bad item is dropped on its own, so the rest of
 * the text still counts. The helpers pass views into the caller's text and copy no characters.
 */
#include "track/road/level_index_map.h"

#include <charconv>
#include <optional>
#include <vector>

namespace Game {
namespace {

std::string_view Trim(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// from_chars takes a minus sign but no plus, so one leading plus is removed first: " +5 " gives 5.
std::optional<int> ParseDecimal(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters such as "12a", and the error check refuses numbers
    // too big for an int.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Empty parts are kept, so "3,1," yields three parts and fails the caller's test for two.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

}  // namespace

void AddLevelIndexItems(std::string_view text, LevelIndexMap& map) {
    if (Trim(text).empty()) return;
    for (std::string_view item : Split(text, kLevelIndexItemSeparator)) {
        if (Trim(item).empty()) continue;
        const std::vector<std::string_view> parts = Split(item, kLevelIndexValueSeparator);
        if (parts.size() != 2) continue;
        const std::optional<int> level = ParseDecimal(parts[0]);
        const std::optional<int> index = ParseDecimal(parts[1]);
        if (!level || !index) continue;
        // try_emplace leaves an existing level alone: "3,1/3,4" maps 3 to 1.
        map.try_emplace(*level, *index);
    }
}

}  // namespace Game
