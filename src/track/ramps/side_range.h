#pragma once
// SideRange: the side offsets (world units from the track centre, left negative) a ball may
// steer between while a ramp or drop has it in the air.

namespace Game {

struct SideRange {
    float left = 0.0f;
    float right = 0.0f;
    friend bool operator==(const SideRange&, const SideRange&) = default;
};

}  // namespace Game
