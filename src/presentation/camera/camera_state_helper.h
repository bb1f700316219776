#pragma once
// CameraStateHelper: the camera states by number. The number is also the index of the
// state's child camera in the rig; the name is that of its animator state and of its
// state-machine condition.

#include <array>
#include <cstdint>

namespace Game {

enum class CameraStateHelper : int32_t {
    Preparing = 0,  // the ball's camera target setup; the store when it closes
    Start = 1,
    Game = 2,  // where timed camera sequences return by default
    BeforeBonus = 3,
    Bonus = 4,
    Finish = 5,
    Special1 = 6,  // the store while open
    Special2 = 7,  // the ball on the bonus path
    Special3 = 8,
};

inline constexpr int kCameraStateCount = 9;

// Every state in number order.
inline constexpr std::array<CameraStateHelper, kCameraStateCount> kAllCameraStates = {
    CameraStateHelper::Preparing,   CameraStateHelper::Start,    CameraStateHelper::Game,
    CameraStateHelper::BeforeBonus, CameraStateHelper::Bonus,    CameraStateHelper::Finish,
    CameraStateHelper::Special1,    CameraStateHelper::Special2, CameraStateHelper::Special3,
};

// "Preparing", "Start", ...; "" for a number outside the enumeration.
const char* CameraStateName(CameraStateHelper state);

}  // namespace Game
