#pragma once
// JSON text in and out, without exceptions for outside input.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/storage_result.h"

namespace platform {

// Parses `text` read from `sourceName` (a file name, for the message). A syntax error or a
// malformed UTF-8 sequence gives an error naming the source and the byte where it was found.
StorageResult<nlohmann::json> ParseJson(std::string_view text, std::string_view sourceName);

// Like ParseJson, but the text must hold one JSON object.
StorageResult<nlohmann::json> ParseJsonObject(std::string_view text, std::string_view sourceName);

// The value as a 32-bit integer when it is a JSON integer in range; none for anything else
// (fractions, texts, out-of-range numbers).
std::optional<int32_t> JsonToInt32(const nlohmann::json& value);

// Text with no white space. Strings holding malformed UTF-8 (never produced by the game, but
// possible in values read from elsewhere) are written with U+FFFD instead of failing.
std::string ToCompactJson(const nlohmann::json& value);
std::string ToCompactJson(const nlohmann::ordered_json& value);

// Indented with two spaces and ended by a newline, for files people may read.
std::string ToReadableJson(const nlohmann::json& value);

}  // namespace platform
