#pragma once
// BonusSaveData: the result of the latest bonus run, for the level-completed analytics event.
// Not saved. The rule sets fill it: PlayerScore is the ball's number level on entering the
// stage; PlayerDistance is the run's result (the entry level in the default rule set, the
// path length reached in the alternative one, world units).

#include <cstdint>

namespace Game {

struct BonusSaveData {
    static inline int32_t PlayerScore = 0;
    static inline float PlayerDistance = 0.0f;
};

}  // namespace Game
