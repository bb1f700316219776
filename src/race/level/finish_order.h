#pragma once
// The order in which balls that crossed the race finish in the same frame take their slots:
// the one farthest past the line first; at equal distances the lower racer order first (the
// player's ball is 0, racers count from 1 in lane order). Deterministic for any arrival order.

#include <algorithm>
#include <vector>

namespace Game {

struct FinishCrossing {
    float distancePastLine = 0.0f;  // world units along the track
    int racerOrder = 0;
};

// Sorts `crossings` into slot order (stable for identical keys).
template <class T>
void SortIntoFinishOrder(std::vector<T>& crossings) {
    std::stable_sort(crossings.begin(), crossings.end(), [](const T& a, const T& b) {
        const FinishCrossing& x = a;
        const FinishCrossing& y = b;
        if (x.distancePastLine != y.distancePastLine) return x.distancePastLine > y.distancePastLine;
        return x.racerOrder < y.racerOrder;
    });
}

}  // namespace Game
