#pragma once
// ThrownBalls: the instance ids of the balls a ramp or drop has already acted on, kept for
// the level's lifetime so that a ball passing the trigger again is not thrown twice.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Game {

class ThrownBalls {
public:
    bool Contains(int32_t ballInstanceId) const {
        return std::find(_ids.begin(), _ids.end(), ballInstanceId) != _ids.end();
    }
    // Remembers the ball; false when it was already remembered.
    bool Add(int32_t ballInstanceId) {
        if (Contains(ballInstanceId)) return false;
        _ids.push_back(ballInstanceId);
        return true;
    }

private:
    std::vector<int32_t> _ids;
};

}  // namespace Game
