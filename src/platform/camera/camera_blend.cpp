/*
 * Turns elapsed blend time into the incoming camera's weight.
 */
#include "platform/camera/camera_blend.h"

#include <algorithm>

namespace platform {

float CameraBlendDefinition::WeightAt(float elapsedSeconds) const {
    if (IsCut()) return 1.0f;
    // Cuts have returned already, so the divisor is positive; 0.5 of 2 seconds gives t = 0.25,
    // eased to 0.15625.
    const float t = std::clamp(elapsedSeconds / seconds, 0.0f, 1.0f);
    switch (style) {
        case CameraBlendStyle::EaseInOut:
            return t * t * (3.0f - 2.0f * t);
        case CameraBlendStyle::Linear:
            return t;
        case CameraBlendStyle::Cut:
            return 1.0f;
    }
    return 1.0f;
}

}  // namespace platform
