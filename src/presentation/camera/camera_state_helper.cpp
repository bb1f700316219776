/*
 * Turns a camera state into the text that the rig and the state machine graph use as a key, so a
 * changed spelling also changes the "StateEnter" method name built from it.
 */
#include "presentation/camera/camera_state_helper.h"

namespace Game {

const char* CameraStateName(CameraStateHelper state) {
    // There is no default label, so compilers that check enum switches can report a newly added
    // state.
    switch (state) {
        case CameraStateHelper::Preparing:
            return "Preparing";
        case CameraStateHelper::Start:
            return "Start";
        case CameraStateHelper::Game:
            return "Game";
        case CameraStateHelper::BeforeBonus:
            return "BeforeBonus";
        case CameraStateHelper::Bonus:
            return "Bonus";
        case CameraStateHelper::Finish:
            return "Finish";
        case CameraStateHelper::Special1:
            return "Special1";
        case CameraStateHelper::Special2:
            return "Special2";
        case CameraStateHelper::Special3:
            return "Special3";
    }
    return "";
}

}  // namespace Game
