/*
 * Keeps keys sorted by time and interpolates between them. Both ways of adding a key end in one
 * insertion routine, which, like removal, recomputes the automatic tangents of the whole list.
 * Evaluation relies on that order and on distinct times: it searches by halves and divides by the
 * gap between neighbours.
 */
#include "platform/curve/float_curve.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

bool IsUsable(const CurveKey& key) {
    if (!std::isfinite(key.time) || !std::isfinite(key.value)) return false;
    // An auto key's tangents are overwritten on insertion, so whatever values it brings are
    // ignored.
    if (key.tangentMode == TangentMode::Auto) return true;
    return std::isfinite(key.inTangent) && std::isfinite(key.outTangent);
}

float Slope(const CurveKey& from, const CurveKey& to) {
    return (to.value - from.value) / (to.time - from.time);
}

}  // namespace

FloatCurve::FloatCurve(const std::vector<CurveKey>& keys) {
    for (const CurveKey& key : keys) AddKey(key);
}

int FloatCurve::AddKey(float time, float value) {
    CurveKey key;
    key.time = time;
    key.value = value;
    key.tangentMode = TangentMode::Auto;
    return AddKey(key);
}

int FloatCurve::AddKey(const CurveKey& key) {
    if (!IsUsable(key)) return -1;
    auto at = std::lower_bound(_keys.begin(), _keys.end(), key.time,
                               [](const CurveKey& existing, float time) { return existing.time < time; });
    const auto index = static_cast<int>(at - _keys.begin());
    if (at != _keys.end() && at->time == key.time) {
        *at = key;
    } else {
        _keys.insert(at, key);
    }
    UpdateAutoTangents();
    return index;
}

bool FloatCurve::RemoveKey(size_t index) {
    if (index >= _keys.size()) return false;
    _keys.erase(_keys.begin() + static_cast<std::ptrdiff_t>(index));
    UpdateAutoTangents();
    return true;
}

void FloatCurve::UpdateAutoTangents() {
    const size_t count = _keys.size();
    for (size_t i = 0; i < count; ++i) {
        CurveKey& key = _keys[i];
        if (key.tangentMode != TangentMode::Auto) continue;
        float tangent = 0.0f;
        if (count >= 2) {
            const CurveKey& previous = _keys[i == 0 ? 0 : i - 1];
            const CurveKey& next = _keys[i + 1 == count ? i : i + 1];
            // At either end one "neighbour" is the key itself, which gives the one-sided slope:
            // keys (0, 0), (1, 2), (4, 4) get 2, 1 and about 0.67.
            tangent = Slope(previous, next);
        }
        key.inTangent = tangent;
        key.outTangent = tangent;
    }
}

float FloatCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    const CurveKey& first = _keys.front();
    const CurveKey& last = _keys.back();
    // Negated because comparisons with NaN are false, so NaN leaves here too. Past both checks,
    // time lies strictly inside the curve and has a key on each side.
    if (!(time > first.time)) return first.value;
    if (time >= last.time) return last.value;

    auto right = std::upper_bound(_keys.begin(), _keys.end(), time,
                                  [](float t, const CurveKey& key) { return t < key.time; });
    const CurveKey& to = *right;
    const CurveKey& from = *(right - 1);

    const float span = to.time - from.time;
    const float s = (time - from.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are per time unit, so the span scales them to the 0 to 1 segment. Halfway between
    // (0, 0) and (2, 4) with slopes of 2, the terms are 0 + 0.5 + 2 - 0.5 = 2.
    return h00 * from.value + h10 * span * from.outTangent + h01 * to.value + h11 * span * to.inTangent;
}

}  // namespace platform
