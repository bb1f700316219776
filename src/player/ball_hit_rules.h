#pragma once
// The number-level and obstacle rules every rolling ball of the player's kind follows, the
// player's ball and the racers' alike.
//
//   SaturatingAdd(a, b)            a + b, held within int
//   LoweredNumberLevel(level, n)   the level after a hit worth n: below kSingleLevelHitBelow
//                                  one level whatever n is; from there on n levels, to at least 1
//   ObstacleReactionOf(type)       what hitting an obstacle of `type` plays; throws
//                                  std::out_of_range naming "obstType" for a type outside
//                                  ObstacleType

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>

#include "player/obstacle_type.h"

namespace Game {

inline constexpr int kSingleLevelHitBelow = 5;

inline int SaturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

inline int LoweredNumberLevel(int level, int amount) {
    return level < kSingleLevelHitBelow ? level - 1 : std::max(1, SaturatingAdd(level, -amount));
}

enum class ObstacleReaction { BumpHop, None, Crash };

inline ObstacleReaction ObstacleReactionOf(ObstacleType type) {
    const auto value = static_cast<int32_t>(type);
    if (value < static_cast<int32_t>(ObstacleType::Default) ||
        value > static_cast<int32_t>(ObstacleType::BreakableDoor)) {
        throw std::out_of_range(
            "Specified argument was out of the range of valid values. (Parameter 'obstType', value " +
            std::to_string(value) + ")");
    }
    switch (type) {
        case ObstacleType::Bump:
            return ObstacleReaction::BumpHop;
        case ObstacleType::BreakableDoor:
            return ObstacleReaction::None;
        default:
            return ObstacleReaction::Crash;
    }
}

}  // namespace Game
