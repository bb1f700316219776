/*
 * Sums the recorded durations and picks nearest-rank percentiles from them.
 */
#include "game/frame_times.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace bench_game {

double FrameTimes::totalSeconds() const {
    return std::accumulate(_seconds.begin(), _seconds.end(), 0.0);
}

double FrameTimes::Percentile(double fraction) const {
    if (_seconds.empty()) return 0.0;
    const double clamped = std::clamp(fraction, 0.0, 1.0);
    // With 10 frames, a fraction of 0.95 gives rank 10 and index 9, the longest; fraction 0 gives
    // the shortest.
    const auto rank = static_cast<size_t>(std::ceil(clamped * static_cast<double>(_seconds.size())));
    const size_t index = rank == 0 ? 0 : rank - 1;
    // Partial sorting reorders elements, so it works on a copy.
    std::vector<double> sorted = _seconds;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(index), sorted.end());
    return sorted[index];
}

}  // namespace bench_game
