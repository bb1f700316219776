#pragma once
// Templates of the jump pieces (platform::Templates). Roots face along the track (+z
// forward, +x right, +y up) with their origin on the surface the ball rolls on.
//   Ramp      a wedge kRampWidth wide rising kRampHeight over kRampLength, the Ramp component
//             (jumpForce kDefaultJumpForce) and its detector across the foot
//   RampDown  the Ramp's mirror: a drop whose detector lies across its top edge; its slope
//             visual ("Slope") is sized to the drop's height by the level kind

namespace Game {

namespace RampTemplateNames {
inline constexpr const char* kRamp = "Ramp";
inline constexpr const char* kRampDown = "RampDown";
}  // namespace RampTemplateNames

struct RampTemplateValues {
    static constexpr float kRampWidth = 3.4f;
    static constexpr float kRampHeight = 1.0f;
    static constexpr float kRampLength = 3.0f;
    static constexpr float kDefaultJumpForce = 3.0f;
    static constexpr float kDropWidth = 7.2f;
    static constexpr float kDropLength = 2.5f;
    static constexpr float kDetectorDepth = 0.8f;  // along the track
    static constexpr float kDetectorHeight = 1.6f;
};

// Registers both templates once per process (later calls do nothing).
void RegisterRampTemplates();

}  // namespace Game
