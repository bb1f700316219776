#pragma once
// FloatCurve: a keyframed curve from time (any unit the owner chooses: level, price index,
// played-level count) to a float value.
//
// Evaluation: between two neighbouring keys the value follows the cubic Hermite segment
// through both keys' values, leaving the left key with its out tangent and entering the right
// key with its in tangent (tangents are value units per time unit). Before the first key the
// curve holds the first value, after the last key the last value. An empty curve is 0 everywhere.
//
// Keys are kept sorted by time, at most one key per time. Tangent rule for keys added without
// tangents (TangentMode::Auto), re-applied after every key change:
//   - a key between two neighbours gets the slope of the line through those neighbours
//     (in = out = (next.value - previous.value) / (next.time - previous.time));
//   - a first or last key gets the slope of the straight line to its one neighbour;
//   - a lone key gets 0.
// So a curve of two auto keys is the straight line between them. Keys with TangentMode::Free
// keep the tangents they were given.

#include <cstddef>
#include <vector>

namespace platform {

enum class TangentMode { Auto, Free };

struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    TangentMode tangentMode = TangentMode::Free;
};

class FloatCurve {
public:
    FloatCurve() = default;
    // Adds every key as AddKey(key) does, in order (a later key at an equal time replaces an earlier one).
    explicit FloatCurve(const std::vector<CurveKey>& keys);

    // Adds a key with automatic tangents. Returns the index where it now sits, or -1 when time
    // or value is not a finite number (the curve is unchanged). A key already at exactly this
    // time is replaced.
    int AddKey(float time, float value);
    // Adds a key as given (auto keys get their tangents computed); same rules as above, and
    // a Free key with a non-finite tangent is refused as well.
    int AddKey(const CurveKey& key);
    // Removes the key at `index`; false (and no change) when there is no such key.
    bool RemoveKey(size_t index);
    void Clear() { _keys.clear(); }

    size_t KeyCount() const { return _keys.size(); }
    const CurveKey& Key(size_t index) const { return _keys.at(index); }
    const std::vector<CurveKey>& Keys() const { return _keys; }

    // The curve's value at `time`; a NaN time answers the first key's value.
    float Evaluate(float time) const;

private:
    void UpdateAutoTangents();

    std::vector<CurveKey> _keys;
};

}  // namespace platform
