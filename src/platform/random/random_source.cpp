/*
 * Turns a 64-bit generator into ranged integers, floats and GUID text. Each method that draws goes
 * through NextBits and moves the one engine state forward, so adding or reordering calls changes
 * what a seeded run yields afterwards. Both integer ranges end in Below, which may use more than
 * one draw.
 */
#include "platform/random/random_source.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

uint64_t EntropySeed() {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ static_cast<uint64_t>(device());
}

}  // namespace

RandomSource::RandomSource() : _engine(EntropySeed()) {}

RandomSource::RandomSource(uint64_t seed) : _engine(seed) {}

void RandomSource::Seed(uint64_t seed) {
    _engine.seed(seed);
}

uint64_t RandomSource::NextBits() {
    return _engine();
}

// For a span of 10 the threshold is 2^64 mod 10 = 6, so draws 0 to 5 are repeated and the rest
// split evenly. A span of 0 would divide by zero; RangeLong returns before that.
uint64_t RandomSource::Below(uint64_t span) {
    // Rejects the low values that would make some residues more likely than others.
    const uint64_t threshold = (0 - span) % span;
    uint64_t bits = NextBits();
    while (bits < threshold) bits = NextBits();
    return bits % span;
}

int64_t RandomSource::RangeLong(int64_t minInclusive, int64_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Unsigned, because the width may not fit int64_t: from -2^63 to 2^63 - 1 it is 2^64 - 1.
    const uint64_t span = static_cast<uint64_t>(maxExclusive) - static_cast<uint64_t>(minInclusive);
    return static_cast<int64_t>(static_cast<uint64_t>(minInclusive) + Below(span));
}

int32_t RandomSource::RangeInt(int32_t minInclusive, int32_t maxExclusive) {
    return static_cast<int32_t>(RangeLong(minInclusive, maxExclusive));
}

float RandomSource::RangeFloat(float minInclusive, float maxInclusive) {
    // 24 bits spread over [0, 1] with both ends reachable.
    constexpr uint64_t kSteps = (uint64_t{1} << 24) - 1;
    const uint64_t step = NextBits() >> 40;
    // Returned directly so that rounding in the interpolation cannot miss the upper bound.
    if (step == kSteps) return maxInclusive;
    const float unit = static_cast<float>(step) / static_cast<float>(kSteps);
    const float value = minInclusive + (maxInclusive - minInclusive) * unit;
    // Rounding may land just outside the bounds, which may also come reversed.
    return std::clamp(value, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

std::string RandomSource::NewGuidText() {
    std::array<uint8_t, 16> bytes{};
    for (size_t i = 0; i < bytes.size(); i += 8) {
        const uint64_t bits = NextBits();
        for (size_t j = 0; j < 8; ++j) bytes[i + j] = static_cast<uint8_t>(bits >> (8 * j));
    }
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant

    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(kHex[bytes[i] >> 4]);
        text.push_back(kHex[bytes[i] & 0x0F]);
    }
    return text;
}

RandomSource& RandomSource::Default() {
    static RandomSource source;
    return source;
}

}  // namespace platform
