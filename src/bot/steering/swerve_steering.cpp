/*
 * Steers the ball sideways by dragging a simulated finger in closed loop. Each Steer call first
 * lets Measure learn from the previous drag, then turns the remaining offset gap into pixels with
 * the learned gain. The stored drag and offset link one call to the next, so Steer expects the
 * offset reached since its last call.
 */
#include "bot/steering/swerve_steering.h"

#include <algorithm>
#include <cmath>

namespace Game {

// With a half width of 270 and 0.01 units per pixel, bounds of 1 give scale 100, so offset 1
// presses at 370; bounds of 5 give 49.2 and offset 5 lands on the margin at 516.
glm::vec2 SwerveSteering::PressPointFor(float offset, const SwerveFacts& facts) {
    const float halfWidth = 0.5f * facts.screenSize.x;
    const float usable = std::max(halfWidth - kSideMargin, 0.0f);
    const float widestOffset = std::max({std::abs(facts.leftBound), std::abs(facts.rightBound), 1e-3f});
    const float pixelsPerUnit = 1.0f / std::max(facts.unitsPerPixel, 1e-6f);
    const float scale = std::min(pixelsPerUnit, usable / widestOffset);
    const float x = std::clamp(halfWidth + offset * scale, kSideMargin, facts.screenSize.x - kSideMargin);
    return {x, facts.rowHeight};
}

float SwerveSteering::SideSpeed(const SwerveFacts& facts, float frameSeconds) const {
    return maxPixelsPerFrame * facts.unitsPerPixel / std::max(frameSeconds, 1e-4f);
}

void SwerveSteering::Reset() {
    _gain = 0.0f;
    _lastDragPixels = 0.0f;
}

void SwerveSteering::Measure(float actualOffset, const SwerveFacts& facts) {
    const float nominal = std::max(facts.unitsPerPixel, 1e-6f);
    if (_gain == 0.0f) _gain = nominal;
    const float left = std::min(facts.leftBound, facts.rightBound);
    const float right = std::max(facts.leftBound, facts.rightBound);
    const bool stopped = actualOffset <= left + 1e-3f || actualOffset >= right - 1e-3f;
    // At a bound the ball's movement is cut short, so the drag would read as too weak.
    if (_lastDragPixels != 0.0f && !stopped) {
        const float measured = (actualOffset - _offsetBeforeDrag) / _lastDragPixels;
        // Averaging damps noise: gain 0.01 and a measured 0.005 give 0.0075.
        if (std::isfinite(measured)) _gain = 0.5f * (_gain + measured);
    }
    const float least = kLeastGainShare * nominal;
    // Keeps the sign and stays off zero, because Steer divides by the gain.
    if (std::abs(_gain) < least) _gain = _gain < 0.0f ? -least : least;
    _lastDragPixels = 0.0f;
    _offsetBeforeDrag = actualOffset;
}

void SwerveSteering::Steer(BotFinger& finger, float actualOffset, float wantedOffset,
                           const SwerveFacts& facts) {
    if (!finger.down()) {
        finger.Press(PressPointFor(actualOffset, facts));
        _lastDragPixels = 0.0f;
        return;
    }
    Measure(actualOffset, facts);
    const float wanted = std::clamp(wantedOffset, std::min(facts.leftBound, facts.rightBound),
                                    std::max(facts.leftBound, facts.rightBound));
    float pixels = (wanted - actualOffset) / _gain;
    if (std::abs(pixels) < facts.deadZonePixels + 0.5f) return;
    pixels = std::clamp(pixels, -maxPixelsPerFrame, maxPixelsPerFrame);
    const glm::vec2 at = finger.position();
    const float x = at.x + pixels;
    if (x < kSideMargin || x > facts.screenSize.x - kSideMargin) {
        // Measure has already cleared the last drag, so the re-grip is not measured as one.
        finger.Lift();
        return;
    }
    finger.MoveTo({x, at.y});
    _lastDragPixels = pixels;
}

}  // namespace Game
