#pragma once
// The camera's state machine graph, as authored for the camera rig: one state per
// CameraStateHelper in number order, named like it, whose enter operation is the camera
// manager's "<Name>StateEnter"; the nine condition names; an any-transition into each
// state guarded by the condition of its name; the default state Preparing; the partner
// class "CameraManager". One shared asset per process.

#include <memory>

#include "presentation/camera/visual_state_machine.h"

namespace Game {

std::shared_ptr<const TavloCore::AIStateMachine> CameraStateMachineAsset();

}  // namespace Game
