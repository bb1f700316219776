#pragma once
// TimeHelper: remaining times of timed buttons and cooldowns, and their "m:ss" labels.

#include <string>

namespace Game::TimeHelper {

// max(0, targetDuration + startTime - the game time truncated to whole seconds).
int GetRemainingDuration(int targetDuration, int startTime);
// Minutes, ":", seconds with two digits: 65 -> "1:05", 600 -> "10:00", 9 -> "0:09". A negative
// count reads as 0.
std::string ConvertSecondsToTimerString(int targetSeconds);

}  // namespace Game::TimeHelper
