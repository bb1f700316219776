#pragma once
// How a camera rig moves from one live camera to the next: the style shapes the blend
// weight over the blend time (seconds).
//   Cut        the new camera at once, whatever the time
//   EaseInOut  smoothstep: starts and ends at rest (3t^2 - 2t^3)
//   Linear     constant pace
// A time of 0 or less is a cut for every style.

#include <cstdint>

namespace platform {

enum class CameraBlendStyle : uint8_t { Cut, EaseInOut, Linear };

struct CameraBlendDefinition {
    CameraBlendStyle style = CameraBlendStyle::EaseInOut;
    float seconds = 2.0f;

    bool IsCut() const { return style == CameraBlendStyle::Cut || seconds <= 0.0f; }
    // Weight of the incoming camera after `elapsedSeconds`: 0 at the start, 1 from the end on.
    float WeightAt(float elapsedSeconds) const;
};

}  // namespace platform
