/*
 * Turns entries of a JSON object into checked ints, floats, bools and strings. The public reads go
 * through Find, which notes the key before looking it up; numeric reads also narrow their range
 * first. A bad value goes to Fail, which keeps just the first message, and the read then hands
 * back a fallback instead of throwing. Finish compares the object's keys with the noted ones, so
 * it belongs after the last read: called earlier, it would report keys that are still to be read.
 */
#include "levels/level_values.h"
#include "levels/number_text.h"

#include <algorithm>
#include <cmath>

#include "levels/level_bounds.h"

#include "platform/storage/json_text.h"

namespace Game::Content {
namespace {

std::string IntegerRule(int min, int max) {
    if (min == 1 && max == INT_MAX) return "must be a positive integer";
    if (min == 0 && max == INT_MAX) return "must be a non-negative integer";
    if (min == INT_MIN && max == INT_MAX) return "must be an integer";
    if (max == INT_MAX) return "must be an integer of at least " + std::to_string(min);
    if (min == INT_MIN) return "must be an integer of at most " + std::to_string(max);
    return "must be an integer from " + std::to_string(min) + " to " + std::to_string(max);
}

// Picks the wording by which ends are still the float extremes. A range of 0.5 to 2 reaches the
// last line and reads "must be a number from 0.5 to 2".
std::string NumberRule(float min, float max) {
    const float lowest = -std::numeric_limits<float>::max();
    const float highest = std::numeric_limits<float>::max();
    if (min == lowest && max == highest) return "must be a number";
    if (max == highest) return "must be a number of at least " + NumberText(min);
    if (min == lowest) return "must be a number of at most " + NumberText(max);
    return "must be a number from " + NumberText(min) + " to " + NumberText(max);
}

}  // namespace

LevelValues::LevelValues(const nlohmann::json& values) : _values(&values) {
    if (!_values->is_object()) _problem = "'values' must be an object";
}

// _values points into this same object, so a member-wise copy would go on reading the source's
// _owned; the header deletes copying for that reason.
LevelValues::LevelValues(nlohmann::json&& values) : _owned(std::move(values)), _values(&_owned) {
    if (!_values->is_object()) _problem = "'values' must be an object";
}

void LevelValues::Fail(std::string_view key, std::string_view problem) {
    if (_problem.empty()) _problem = "'" + std::string(key) + "' " + std::string(problem);
}

const nlohmann::json* LevelValues::Find(std::string_view key, bool required) {
    // Noted even when the key is absent or an earlier read failed, so the set holds what the kind
    // asks for, not what the file contains.
    _read.emplace(key);
    if (!ok() || !_values->is_object()) return nullptr;
    auto found = _values->find(key);
    if (found == _values->end()) {
        if (required) Fail(key, "is missing");
        return nullptr;
    }
    return &*found;
}

int LevelValues::ReadInt(std::string_view key, bool required, int defaultValue, int min, int max) {
    min = std::clamp(min, -LevelBounds::kMaxValueMagnitude, LevelBounds::kMaxValueMagnitude);
    // The already narrowed min is the lower limit here, so max can't end up below it. That also
    // keeps std::clamp's own precondition (low not above high) for this call.
    max = std::clamp(max, min, LevelBounds::kMaxValueMagnitude);
    const nlohmann::json* value = Find(key, required);
    // The default is returned without a range check, so a caller may pass one outside [min, max]
    // to recognise an absent key.
    if (!value) return defaultValue;
    const std::optional<int32_t> number = platform::JsonToInt32(*value);
    if (!number || *number < min || *number > max) {
        Fail(key, IntegerRule(min, max));
        return defaultValue;
    }
    return *number;
}

float LevelValues::ReadNumber(std::string_view key, bool required, float defaultValue, float min, float max) {
    constexpr float kMagnitude = static_cast<float>(LevelBounds::kMaxValueMagnitude);
    min = std::clamp(min, -kMagnitude, kMagnitude);
    max = std::clamp(max, min, kMagnitude);
    const nlohmann::json* value = Find(key, required);
    if (!value) return defaultValue;
    // Anything but a number becomes NaN, so the finite check below rejects it with the same
    // message as a value out of range.
    const double number = value->is_number() ? value->get<double>() : std::nan("");
    // Compared as double, before narrowing: 1e300 is refused here and never reaches the cast to
    // float, which could not hold it.
    if (!std::isfinite(number) || number < min || number > max) {
        Fail(key, NumberRule(min, max));
        return defaultValue;
    }
    return static_cast<float>(number);
}

int LevelValues::Int(std::string_view key, int defaultValue, int min, int max) {
    return ReadInt(key, false, defaultValue, min, max);
}

int LevelValues::RequiredInt(std::string_view key, int min, int max) {
    // The 0 also comes back when the key is missing or bad, so only ok() or Finish() tells it from
    // a real 0.
    return ReadInt(key, true, 0, min, max);
}

float LevelValues::Number(std::string_view key, float defaultValue, float min, float max) {
    return ReadNumber(key, false, defaultValue, min, max);
}

float LevelValues::RequiredNumber(std::string_view key, float min, float max) {
    return ReadNumber(key, true, 0.0f, min, max);
}

bool LevelValues::Bool(std::string_view key, bool defaultValue) {
    const nlohmann::json* value = Find(key, false);
    if (!value) return defaultValue;
    if (!value->is_boolean()) {
        Fail(key, "must be true or false");
        return defaultValue;
    }
    return value->get<bool>();
}

std::string LevelValues::Text(std::string_view key, std::string_view defaultValue) {
    const nlohmann::json* value = Find(key, false);
    if (!value) return std::string(defaultValue);
    if (!value->is_string()) {
        Fail(key, "must be text");
        return std::string(defaultValue);
    }
    return value->get<std::string>();
}

std::string LevelValues::Finish() const {
    // Once a read has failed, its problem takes precedence over unknown keys.
    if (!ok() || !_values->is_object()) return _problem;
    // nlohmann::json keeps object keys sorted, so with "b" and "a" both unread the message names
    // "a", whatever their order in the file.
    for (const auto& [key, value] : _values->items()) {
        if (!_read.contains(key)) return "'" + key + "' is not a value of this kind";
    }
    return {};
}

}  // namespace Game::Content
