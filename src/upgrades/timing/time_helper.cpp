/*
 * Works out the whole seconds left of a duration on the game clock and formats second counts as
 * labels.
 */
#include "upgrades/timing/time_helper.h"

#include <algorithm>
#include <cmath>

#include "platform/time/time.h"
#include "util/saturating.h"

namespace Game::TimeHelper {

int GetRemainingDuration(int targetDuration, int startTime) {
    const int64_t now = static_cast<int64_t>(std::trunc(platform::Time::time()));
    // The sum is made in 64 bits so it cannot overflow: 30 + 100 at time 112 leaves 18.
    return std::max<int32_t>(0, TavloCore::ClampToInt32(int64_t{targetDuration} + startTime - now));
}

std::string ConvertSecondsToTimerString(int targetSeconds) {
    const int seconds = std::max(0, targetSeconds);
    const int rest = seconds % 60;
    return std::to_string(seconds / 60) + ":" + (rest <= 9 ? "0" : "") + std::to_string(rest);
}

}  // namespace Game::TimeHelper
