/*
 * Draws indexes at random from a bag of counted items and refills the bag after a full cycle. The
 * constructor fills two maps with the same keys: one is used up by the draws, the other keeps the
 * initial counts for Reset. Both Get overloads pick an index from bands of width proportional to
 * its weight and finish in Take, which does the counting.
 */
#include "upgrades/timing/spawn_rate.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/random/random_source.h"
#include "util/saturating.h"

namespace Game {

SpawnRate::SpawnRate(const std::vector<int>& countList) {
    for (size_t i = 0; i < countList.size(); ++i) {
        // A negative count becomes 0 but keeps its index, so the later indexes do not shift.
        const int count = std::max(0, countList[i]);
        _spawnRateDict[static_cast<int>(i)] = count;
        _spawnRateConstDict[static_cast<int>(i)] = count;
        _maxCount = TavloCore::SaturatingAdd(_maxCount, count);
    }
    if (_maxCount <= 0) {
        platform::log::Error("Rate max count must be bigger than 0");
        return;
    }
    for (const auto& [index, count] : _spawnRateConstDict) {
        _constructRatioList.push_back(static_cast<float>(count) / static_cast<float>(_maxCount));
    }
}

int SpawnRate::Take(int index) {
    ++_currentCount;
    if (auto it = _spawnRateDict.find(index); it != _spawnRateDict.end() && it->second > 0) --it->second;
    // Counts draws, not items, so a draw of an index that has nothing left still brings the refill
    // nearer.
    if (_currentCount >= _maxCount) Reset();
    return index;
}

int SpawnRate::Get() {
    if (_maxCount <= 0) return 0;
    const float r = platform::RandomSource::Default().RangeFloat(0.01f, 1.0f);
    const float left = static_cast<float>(_maxCount - _currentCount);
    float from = 0.0f;
    // Counts 1 and 3 give the bands [0, 0.25) and [0.25, 1), so r = 0.6 takes index 1; the next
    // draw then has bands of 1/3 and 2/3.
    for (const auto& [index, remaining] : _spawnRateDict) {
        const float to = from + static_cast<float>(remaining) / left;
        if (r >= from && r < to) return Take(index);
        from = to;
    }
    return Take(0);
}

int SpawnRate::Get(std::vector<float>& percents) {
    if (_maxCount <= 0) return 0;
    auto weightSum = [&] {
        float sum = 0.0f;
        for (size_t i = 0; i < percents.size(); ++i) {
            if (Remaining(static_cast<int>(i)) > 0) sum += percents[i];
        }
        return sum;
    };
    float sum = weightSum();
    if (sum <= 0.0f) {
        for (size_t i = 0; i < percents.size(); ++i) {
            const int remaining = Remaining(static_cast<int>(i));
            // The caller's vector is changed here, so later draws with it start from these
            // weights.
            if (remaining > 0 && percents[i] == 0.0f) percents[i] = static_cast<float>(remaining);
        }
        sum = weightSum();
        if (sum <= 0.0f) return Take(0);
    }
    const float r = platform::RandomSource::Default().RangeFloat(0.01f, 1.0f);
    float from = 0.0f;
    for (size_t i = 0; i < percents.size(); ++i) {
        // An index without items gets no band, matching its absence from the sum.
        if (Remaining(static_cast<int>(i)) <= 0) continue;
        const float to = from + percents[i] / sum;
        if (r >= from && r < to) return Take(static_cast<int>(i));
        from = to;
    }
    return Take(0);
}

void SpawnRate::Reset() {
    _currentCount = 0;
    _spawnRateDict = _spawnRateConstDict;
}

int SpawnRate::Remaining(int index) const {
    const auto it = _spawnRateDict.find(index);
    return it == _spawnRateDict.end() ? 0 : it->second;
}

bool SpawnRate::TryGetSpecificCount(int index, int count, int& specificCount) {
    specificCount = 0;
    auto it = _spawnRateDict.find(index);
    if (it == _spawnRateDict.end()) return false;
    // Asking for 5 of 3 remaining gives 3, and a negative request gives 0.
    specificCount = std::clamp(count, 0, it->second);
    it->second -= specificCount;
    return true;
}

bool SpawnRate::TryGiveBack(int index, int count) {
    auto it = _spawnRateDict.find(index);
    if (it == _spawnRateDict.end()) return false;
    const int initial = _spawnRateConstDict.at(index);
    // With 4 of 5 remaining, giving back 3 stops at 5; the saturating sum cannot overflow before
    // the cap applies.
    it->second = std::min(initial, TavloCore::SaturatingAdd(it->second, std::max(0, count)));
    return true;
}

}  // namespace Game
