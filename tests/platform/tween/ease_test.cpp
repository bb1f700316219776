/*
 * Samples EvaluateEase and compares it with closed-form values and bounds. The first test sweeps
 * the whole enumeration by index for the rules that hold for every ease, and the later ones look
 * at the shapes of single families. End values are compared exactly, because a tween that finishes
 * at progress 1 has to land on its target without rounding error.
 */
#include "platform/tween/ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {
using platform::Ease;
using platform::EaseParams;
using platform::EvaluateEase;

Ease EaseAt(int index) {
    return static_cast<Ease>(index);
}
// Depends on the order of the enumerators: index 0 stands alone, then come groups of three with
// the in-out form last. Index 3 gives (3 - 1) % 3 = 2 and matches, index 4 gives 0 and does not.
bool IsInOut(Ease ease) {
    const int index = static_cast<int>(ease);
    return index > 0 && (index - 1) % 3 == 2;
}

// Progress outside 0 to 1 is clamped to the nearer end, and NaN counts as the start. In-out eases
// must also pass through exactly 0.5 at the middle, checked with default parameters.
TEST(EaseTest, EveryEaseStartsAtExactlyZeroAndEndsAtExactlyOne) {
    const EaseParams flashing{.flashes = 3};
    for (int i = 0; i < platform::kEaseCount; ++i) {
        const Ease ease = EaseAt(i);
        SCOPED_TRACE(platform::EaseName(ease));
        for (const EaseParams& params : {EaseParams{}, flashing}) {
            EXPECT_EQ(EvaluateEase(ease, 0.0f, params), 0.0f);
            EXPECT_EQ(EvaluateEase(ease, 1.0f, params), 1.0f);
            EXPECT_EQ(EvaluateEase(ease, -0.5f, params), 0.0f);
            EXPECT_EQ(EvaluateEase(ease, 1.5f, params), 1.0f);
            EXPECT_EQ(EvaluateEase(ease, std::numeric_limits<float>::quiet_NaN(), params), 0.0f);
        }
        if (IsInOut(ease)) {
            EXPECT_EQ(EvaluateEase(ease, 0.5f), 0.5f);
        }
    }
}

TEST(EaseTest, MidpointsFollowTheirCurves) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const float pi = std::numbers::pi_v<float>;
    // The in-out rows are the ones to work out by hand: InOutQuad at 0.25 is 2 * 0.25^2 = 0.125,
    // and InOutCubic at 0.75 is 1 - 4 * 0.25^3 = 0.9375. InBounce mirrors OutBounce, so their two
    // values at 0.5 add up to 1.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 1.0f - 1.0f / 32.0f},
        {Ease::InSine, 0.5f, 1.0f - std::cos(pi / 4.0f)},
        {Ease::OutSine, 0.5f, std::sin(pi / 4.0f)},
        {Ease::InExpo, 0.5f, 1.0f / 32.0f},
        {Ease::OutExpo, 0.5f, 1.0f - 1.0f / 32.0f},
        {Ease::InCirc, 0.5f, 1.0f - std::sqrt(0.75f)},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutFlash, 0.5f, 0.75f},  // no flashes: the quadratic curve
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::EaseName(c.ease));
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(EaseTest, BackAndElasticSwingPastTheEndsBounceStaysInside) {
    float backMax = 0.0f;
    float elasticMin = 0.0f;
    float bounceMin = 1.0f;
    float bounceMax = 0.0f;
    // The loop leaves out both ends, since they are pinned to 0 and 1 and would say nothing about
    // overshoot.
    for (int i = 1; i < 200; ++i) {
        const float t = static_cast<float>(i) / 200.0f;
        backMax = std::max(backMax, EvaluateEase(Ease::OutBack, t));
        elasticMin = std::min(elasticMin, EvaluateEase(Ease::InElastic, t));
        bounceMin = std::min(bounceMin, EvaluateEase(Ease::OutBounce, t));
        bounceMax = std::max(bounceMax, EvaluateEase(Ease::OutBounce, t));
        // Back without overshoot is the plain cubic.
        EXPECT_NEAR(EvaluateEase(Ease::InBack, t, {.overshoot = 0.0f}), t * t * t, 1e-6f);
    }
    EXPECT_GT(backMax, 1.05f);
    EXPECT_LT(elasticMin, -0.05f);
    EXPECT_GE(bounceMin, 0.0f);
    EXPECT_LE(bounceMax, 1.0f);
}

TEST(EaseTest, FlashReachesItsTargetValueAtEachBlink) {
    const EaseParams twoFlashes{.flashes = 2};
    // Out blinks to the end value, In back to the start, at the zeros of cos(2 pi t).
    EXPECT_NEAR(EvaluateEase(Ease::OutFlash, 0.75f, twoFlashes), 1.0f, 1e-6f);
    EXPECT_NEAR(EvaluateEase(Ease::OutFlash, 0.25f, twoFlashes), 1.0f, 1e-6f);
    EXPECT_NEAR(EvaluateEase(Ease::InFlash, 0.25f, twoFlashes), 0.0f, 1e-6f);
    // Halfway between the two blinks the cosine is at full size, so the value has to fall clearly
    // away from 1.
    EXPECT_LT(EvaluateEase(Ease::OutFlash, 0.5f, twoFlashes), 0.8f);
}

}  // namespace
