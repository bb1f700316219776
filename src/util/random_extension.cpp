/*
 * Numeric draws that store the value through the reference first, then return that stored value.
 */
#include "util/random_extension.h"

namespace TavloCore {

int TvGetRandomInt(int& currentNumber, int low, int high, bool isIncludeV2) {
    // Widened before adding one, so high = INT_MAX cannot overflow.
    const int64_t endExclusive = isIncludeV2 ? int64_t{high} + 1 : int64_t{high};
    currentNumber = static_cast<int>(platform::RandomSource::Default().RangeLong(low, endExclusive));
    return currentNumber;
}

float TvGetRandomFloat(float& currentNumber, float low, float high) {
    currentNumber = platform::RandomSource::Default().RangeFloat(low, high);
    return currentNumber;
}

}  // namespace TavloCore
