#pragma once
// FrameTimes: wall-clock durations of individual frames, in seconds, and their percentiles.

#include <cstddef>
#include <vector>

namespace bench_game {

class FrameTimes {
public:
    void Reserve(size_t frames) { _seconds.reserve(frames); }
    void Add(double seconds) { _seconds.push_back(seconds); }
    void Append(const FrameTimes& other) {
        _seconds.insert(_seconds.end(), other._seconds.begin(), other._seconds.end());
    }

    size_t count() const { return _seconds.size(); }
    double totalSeconds() const;
    // The duration that `fraction` (0..1) of the frames do not exceed (nearest rank);
    // 0 when there are no frames.
    double Percentile(double fraction) const;
    double maxSeconds() const { return Percentile(1.0); }

private:
    std::vector<double> _seconds;
};

}  // namespace bench_game
