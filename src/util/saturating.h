#pragma once
// Bounded integer arithmetic for values that come from the save file or the remote
// configuration: none of them may wrap (signed overflow is undefined behaviour) or be saved
// wrapped. Every result is the exact one clamped to the int32 range.
//
//   SaturatingAdd(a, b)   a + b
//   SaturatingMul(a, b)   a * b
//   SaturatingIncrement   value + 1, in place; returns the new value
//   ClampToInt32(x)       an int64 (or a double, NaN giving 0) clamped to int32, rounded to nearest

#include <cmath>
#include <cstdint>
#include <limits>

namespace TavloCore {

inline constexpr int32_t ClampToInt32(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

inline int32_t ClampToInt32(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(std::lround(value));
}

inline constexpr int32_t SaturatingAdd(int32_t a, int32_t b) { return ClampToInt32(int64_t{a} + int64_t{b}); }

inline constexpr int32_t SaturatingMul(int32_t a, int32_t b) { return ClampToInt32(int64_t{a} * int64_t{b}); }

inline constexpr int32_t SaturatingIncrement(int32_t& value) { return value = SaturatingAdd(value, 1); }

}  // namespace TavloCore
