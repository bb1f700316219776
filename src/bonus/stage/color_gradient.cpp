/*
 * Blends colours between keys ordered by time. The sort in the constructor lets Evaluate take the
 * end colours from front and back and stop at the first key not earlier than the time.
 */
#include "bonus/stage/color_gradient.h"

#include <algorithm>
#include <cmath>

namespace Game {

ColorGradient::ColorGradient(std::vector<ColorGradientKey> keys) : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const ColorGradientKey& a, const ColorGradientKey& b) { return a.time < b.time; });
}

glm::vec4 ColorGradient::Evaluate(float time) const {
    if (_keys.empty()) return glm::vec4(1.0f);
    // NaN and infinite times count as 0.
    const float t = std::isfinite(time) ? std::clamp(time, 0.0f, 1.0f) : 0.0f;
    if (t <= _keys.front().time) return _keys.front().color;
    if (t >= _keys.back().time) return _keys.back().color;
    for (size_t i = 1; i < _keys.size(); ++i) {
        const ColorGradientKey& to = _keys[i];
        if (t > to.time) continue;
        const ColorGradientKey& from = _keys[i - 1];
        const float span = to.time - from.time;
        // Between keys at 0.3 and 0.6, a time of 0.45 gives 0.5, an even mix.
        const float along = span > 0.0f ? (t - from.time) / span : 1.0f;
        return glm::mix(from.color, to.color, along);
    }
    return _keys.back().color;
}

}  // namespace Game
