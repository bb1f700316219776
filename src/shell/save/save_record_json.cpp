#include "shell/save/save_record_json.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/core/decimal_text.h"
#include "platform/storage/json_text.h"

namespace Game {

namespace save_json_detail {

nlohmann::ordered_json FloatToJson(float value) {
    if (!std::isfinite(value)) return 0;
    if (value == std::trunc(value) && std::fabs(value) < 1e15f) return static_cast<int64_t>(value);
    // The shortest decimal text of the float32 has at most 9 significant digits, so the double
    // nearest to it prints back as that same text.
    return std::strtod(platform::ShortestDecimal(value).c_str(), nullptr);
}

}  // namespace save_json_detail

bool SaveJsonReader::ReadInt32(const nlohmann::json& value, int32_t& out, const std::string& where) {
    const std::optional<int32_t> number = platform::JsonToInt32(value);
    if (!number) return Mismatch(where);
    out = *number;
    return true;
}

bool SaveJsonReader::ReadFloat(const nlohmann::json& value, float& out, const std::string& where) {
    if (!value.is_number()) return Mismatch(where);
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max())
        return Mismatch(where);
    out = static_cast<float>(number);
    return true;
}

bool SaveJsonReader::Mismatch(const std::string& where) {
    _mismatched.push_back(where);
    return false;
}

}  // namespace Game
