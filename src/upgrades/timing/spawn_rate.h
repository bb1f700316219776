#pragma once
// SpawnRate: a weighted random picker that works like drawing from a bag of counted items.
//
// Built from counts c0, c1, ...: index i holds ci items. Get() draws r in [0.01, 1] and walks
// the indexes, each owning a band as wide as its remaining share of the bag; the index whose
// band holds r is taken (index 0 when none does, at the very top of the range) and gives up
// one item. After as many draws as the bag held, every count is restored (Reset), so over a
// full cycle each index comes up exactly as often as its count.
// Get(percents) draws with the given weights over the indexes that still have items (an index
// whose weight is 0 takes its remaining count as its weight, written back, when all weights of
// those indexes add up to 0 or less); SetNewRatio stores weights for GetWithRatio.
// TryGetSpecificCount / TryGiveBack take items of one index out of the bag and put them back,
// outside the draws (false, and nothing moved, for an index the picker does not hold).
// A bag of no items logs "Rate max count must be bigger than 0" and every draw answers 0.
// Randomness: platform::RandomSource::Default().

#include <map>
#include <vector>

namespace Game {

class SpawnRate {
public:
    explicit SpawnRate(const std::vector<int>& countList);

    int Get();
    int Get(std::vector<float>& percents);
    void SetNewRatio(std::vector<float> percents) { _ratio = std::move(percents); }
    int GetWithRatio() { return Get(_ratio); }
    void Reset();
    // Each index's share of the full bag, ci / total.
    const std::vector<float>& GetConstructRatio() const { return _constructRatioList; }
    // Takes up to `count` items of `index` (as many as remain); `specificCount` = how many.
    bool TryGetSpecificCount(int index, int count, int& specificCount);
    // Puts up to `count` items of `index` back (never above its initial count).
    bool TryGiveBack(int index, int count);

    int Remaining(int index) const;
    int CurrentCount() const { return _currentCount; }
    int MaxCount() const { return _maxCount; }

private:
    // Takes one item of `index` and counts the draw.
    int Take(int index);

    std::map<int, int> _spawnRateDict;       // remaining
    std::map<int, int> _spawnRateConstDict;  // initial
    std::vector<float> _constructRatioList;
    std::vector<float> _ratio;
    int _currentCount = 0;
    int _maxCount = 0;
};

}  // namespace Game
