#pragma once
// RandomSource: the random numbers of the process. One default source serves the whole game
// (Default()); it starts from an unpredictable seed, and Seed() (the --seed flag) makes every
// later draw repeatable. Separate instances draw independently of the default one; copying a
// source copies its state, so the copy yields the same sequence from that point on.
//
// The bit generator is the 64-bit Mersenne Twister, whose output the C++ standard fixes, and
// every range mapping below is our own, so a seed gives the same draws on every platform.
// Main thread only: the default source has no lock.

#include <cstdint>
#include <random>
#include <string>

namespace platform {

class RandomSource {
public:
    // Seeded from the operating system's entropy source.
    RandomSource();
    explicit RandomSource(uint64_t seed);

    // Restarts the sequence: two sources given the same seed draw the same values.
    void Seed(uint64_t seed);

    // 64 uniformly distributed bits.
    uint64_t NextBits();

    // A uniform integer in [minInclusive, maxExclusive). An empty range (max <= min)
    // answers minInclusive and draws nothing.
    int32_t RangeInt(int32_t minInclusive, int32_t maxExclusive);
    int64_t RangeLong(int64_t minInclusive, int64_t maxExclusive);

    // A uniform float between the two bounds, both reachable. The bounds may come in
    // either order; equal bounds answer that value (one draw is still made).
    float RangeFloat(float minInclusive, float maxInclusive);

    // A version 4 GUID in its 36-character lowercase hyphenated text form
    // ("xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx", y one of 8, 9, a, b), drawn from this source.
    std::string NewGuidText();

    // The process-wide source every game-side draw uses.
    static RandomSource& Default();

private:
    // Uniform in [0, span); span > 0.
    uint64_t Below(uint64_t span);

    std::mt19937_64 _engine;
};

}  // namespace platform
