#pragma once
// Eases: how a tween's time fraction (0 at its start, 1 at its end) becomes the fraction of
// the way from its start value to its end value.
//
// Every ease answers exactly 0 at t = 0 and exactly 1 at t = 1; t outside [0, 1] is clamped.
// Families: In starts slowly, Out ends slowly, InOut does both and passes 0.5 at t = 0.5.
// Back and Elastic swing past the ends (values below 0 or above 1 in between); Bounce
// rebounds off the end value; Flash blinks to the end value (Out) or back to the start (In)
// `flashes` times while it runs and otherwise follows the quadratic curve.
// Authored curves are passed to a tween as a function instead (tween.h, SetEase).

#include <cstdint>

namespace platform {

// The order matters: after Linear, each family lists In, Out, InOut (ease.cpp relies on it).
// clang-format off
enum class Ease : uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    InFlash, OutFlash, InOutFlash,
};
// clang-format on

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutFlash) + 1;

// The ease a tween uses until SetEase says otherwise (sequences use Linear).
inline constexpr Ease kDefaultEase = Ease::OutQuad;

struct EaseParams {
    float overshoot = 1.70158f;  // Back: how far it swings past the ends (0: no swing)
    float amplitude = 1.0f;      // Elastic: height of the swings (values below 1 count as 1)
    float period = 0.3f;         // Elastic: length of one swing as a fraction of the tween (> 0)
    int flashes = 0;             // Flash: number of blinks (0: plain quadratic curve)
};

float EvaluateEase(Ease ease, float t, const EaseParams& params = {});

// "OutCubic" and so on, for logs and test names.
const char* EaseName(Ease ease);

}  // namespace platform
