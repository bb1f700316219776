#pragma once
// ColorGradient: colours at times 0..1 (authored keys), blended linearly between keys. Times
// outside 0..1 are clamped, and before the first or after the last key that key's colour
// holds. A gradient without keys answers white.

#include <vector>

#include <glm/glm.hpp>

namespace Game {

struct ColorGradientKey {
    float time = 0.0f;
    glm::vec4 color{1.0f};
};

class ColorGradient {
public:
    ColorGradient() = default;
    // Keys in any order; they are sorted by time.
    explicit ColorGradient(std::vector<ColorGradientKey> keys);

    const std::vector<ColorGradientKey>& keys() const { return _keys; }
    glm::vec4 Evaluate(float time) const;

private:
    std::vector<ColorGradientKey> _keys;
};

}  // namespace Game
