/*
 * Turns a time fraction into an eased fraction by arithmetic on the ease's place in its
 * enumeration. EvaluateEase settles both ends and Linear first, then splits the remaining index
 * into a family and a shape; Mirror builds the shape from EaseIn, which holds one curve per
 * family. Family, Shape and the name table must therefore keep the order of the Ease enumeration.
 */
#include "platform/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce, Flash };
enum class Shape { In, Out, InOut };

// Four parabolas that meet at height 1. At t = 1/2.75 the first gives 7.5625 / 2.75^2 = 1, and the
// second, shifted to -0.5/2.75, gives 0.25 + 0.75 = 1.
float BounceOut(float t) {
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return k * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

// The "In" form of a family on t in (0, 1); Out and InOut are built from it by mirroring.
float EaseIn(Family family, float t, const EaseParams& p) {
    switch (family) {
        case Family::Sine:
            return 1.0f - std::cos(t * kPi * 0.5f);
        case Family::Quad:
            return t * t;
        case Family::Cubic:
            return t * t * t;
        case Family::Quart:
            return t * t * t * t;
        case Family::Quint:
            return t * t * t * t * t;
        case Family::Expo:
            // Tends to 2^-10, not 0, as t nears 0; the exact 0 at the start comes from
            // EvaluateEase.
            return std::exp2(10.0f * (t - 1.0f));
        case Family::Circ:
            return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
        case Family::Back:
            // Negative until t = overshoot / (overshoot + 1), about 0.63 for the default; an
            // overshoot of 0 leaves t cubed.
            return t * t * ((p.overshoot + 1.0f) * t - p.overshoot);
        case Family::Elastic: {
            const float amplitude = std::max(1.0f, p.amplitude);
            const float period = p.period > 0.0f ? p.period : 0.3f;
            // This phase makes the swing land on 1 at t = 1, where u is 0 and the sine becomes 1 /
            // amplitude. The asin needs an amplitude of at least 1, hence the clamp above.
            const float shift = period / (2.0f * kPi) * std::asin(1.0f / amplitude);
            const float u = t - 1.0f;
            return -(amplitude * std::exp2(10.0f * u) * std::sin((u - shift) * 2.0f * kPi / period));
        }
        case Family::Bounce:
            return 1.0f - BounceOut(1.0f - t);
        case Family::Flash: {
            const float flashes = static_cast<float>(std::max(0, p.flashes));
            // The cosine reaches zero once per flash: 2 flashes touch 0 at t = 0.25 and 0.75. A
            // whole number of flashes ends at 1.
            return t * t * std::fabs(std::cos(kPi * flashes * t));
        }
    }
    return t;
}

float Mirror(Family family, Shape shape, float t, const EaseParams& p) {
    switch (shape) {
        case Shape::In:
            return EaseIn(family, t, p);
        case Shape::Out:
            return 1.0f - EaseIn(family, 1.0f - t, p);
        case Shape::InOut:
            if (t < 0.5f) return 0.5f * EaseIn(family, 2.0f * t, p);
            // The second half is the first turned about the midpoint: Quad gives 0.125 at t = 0.25
            // and 0.875 at t = 0.75.
            return 1.0f - 0.5f * EaseIn(family, 2.0f - 2.0f * t, p);
    }
    return t;
}

// A list that is too short still compiles and leaves null names at its end.
constexpr const char* kNames[kEaseCount] = {
    "Linear",    "InSine",     "OutSine",     "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",     "OutBack",     "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce", "InFlash",   "OutFlash",  "InOutFlash",
};

}  // namespace

float EvaluateEase(Ease ease, float t, const EaseParams& params) {
    if (!(t > 0.0f)) return 0.0f;  // also NaN
    if (t >= 1.0f) return 1.0f;
    if (ease == Ease::Linear) return t;
    // After Linear the enumeration runs In, Out, InOut per family, in Family order.
    const int index = static_cast<int>(ease) - 1;
    // OutCubic has the value 8, so index 7 gives family 7 / 3 = 2 (Cubic) and shape 7 % 3 = 1
    // (Out).
    const auto family = static_cast<Family>(index / 3);
    const auto shape = static_cast<Shape>(index % 3);
    // Mirror would evaluate EaseIn at 1 here, which can miss 1 by a rounding error, for example in
    // Sine's cosine.
    if (shape == Shape::InOut && t == 0.5f) return 0.5f;
    return Mirror(family, shape, t, params);
}

const char* EaseName(Ease ease) {
    const int index = static_cast<int>(ease);
    return index >= 0 && index < kEaseCount ? kNames[index] : "Unknown";
}

}  // namespace platform
