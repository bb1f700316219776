#pragma once
// LevelValues: reads the "values" object of a placed object, for its kind's validator and
// builder alike (so both agree on names, defaults and limits).
//
// Each read checks its value. The first problem is kept and later reads answer their
// defaults; Finish() answers that problem, or else the first key no read asked for (a typo
// that would otherwise be ignored), or an empty text when everything was fine. Problems read
// as "'numberLevel' must be a positive integer", ready to follow the file and the object in a
// level message.

#include <climits>
#include <limits>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Game::Content {

class LevelValues {
public:
    // Reads `values` where it is: it must outlive this reader (a kind's validator and
    // builder read their object's values once each, for every object of a level).
    explicit LevelValues(const nlohmann::json& values);
    // Keeps `values` (a temporary).
    explicit LevelValues(nlohmann::json&& values);
    LevelValues(const LevelValues&) = delete;
    LevelValues& operator=(const LevelValues&) = delete;

    // Every range is narrowed to ±LevelBounds::kMaxValueMagnitude (so a kind that asks for
    // no limit still gets the format's bound, and the message names it).
    // Integers are JSON integers within [min, max].
    int Int(std::string_view key, int defaultValue, int min = INT_MIN, int max = INT_MAX);
    int RequiredInt(std::string_view key, int min = INT_MIN, int max = INT_MAX);
    // Numbers are finite JSON numbers within [min, max].
    float Number(std::string_view key, float defaultValue, float min = -std::numeric_limits<float>::max(),
                 float max = std::numeric_limits<float>::max());
    float RequiredNumber(std::string_view key, float min = -std::numeric_limits<float>::max(),
                         float max = std::numeric_limits<float>::max());
    bool Bool(std::string_view key, bool defaultValue);
    std::string Text(std::string_view key, std::string_view defaultValue);

    bool ok() const { return _problem.empty(); }
    std::string Finish() const;

private:
    const nlohmann::json* Find(std::string_view key, bool required);
    int ReadInt(std::string_view key, bool required, int defaultValue, int min, int max);
    float ReadNumber(std::string_view key, bool required, float defaultValue, float min, float max);
    void Fail(std::string_view key, std::string_view problem);

    nlohmann::json _owned;           // a temporary given to the reader
    const nlohmann::json* _values;  // what is read: the caller's values or _owned
    std::set<std::string, std::less<>> _read;
    std::string _problem;
};

}  // namespace Game::Content
