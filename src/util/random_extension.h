#pragma once
// Random draws of the studio library, from the process's default random source
// (platform::RandomSource::Default()). Each writes the drawn value to `currentNumber` and
// also returns it.
//
//   TvGetRandomInt    uniform in [low, high] (isIncludeV2) or [low, high); an empty range
//                     answers `low` without a draw
//   TvGetRandomFloat  uniform between low and high, both ends included
//   TvGetRandomEnum   the value whose number is uniform in [0, Count): for enumerations
//                     numbered 0, 1, 2 ... without gaps. Count is EnumValueCount<T>::value
//                     unless given as the second template argument.

#include <cstdint>
#include <type_traits>

#include "platform/random/random_source.h"

namespace TavloCore {

int TvGetRandomInt(int& currentNumber, int low, int high, bool isIncludeV2 = true);
float TvGetRandomFloat(float& currentNumber, float low, float high);

// Specialise for an enumeration: `static constexpr int value = <number of named values>;`.
template <typename T>
struct EnumValueCount;

template <typename T, int Count = EnumValueCount<T>::value>
T TvGetRandomEnum() {
    static_assert(std::is_enum_v<T>, "TvGetRandomEnum draws enumeration values");
    static_assert(Count > 0, "an enumeration to draw from needs at least one named value");
    return static_cast<T>(platform::RandomSource::Default().RangeInt(0, Count));
}

}  // namespace TavloCore
