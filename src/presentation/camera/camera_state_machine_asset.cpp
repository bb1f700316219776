/*
 * Builds the camera's state graph in code, once, and hands out the same read-only instance
 * afterwards. States, conditions and any-transitions are filled in the order of kAllCameraStates,
 * so one number means the same state in all three lists. Conditions are names here; their
 * predicates are supplied on the machine that runs the graph.
 */
#include "presentation/camera/camera_state_machine_asset.h"

#include <string>

#include "presentation/camera/camera_state_helper.h"

namespace Game {
namespace {

std::shared_ptr<TavloCore::AIStateMachine> BuildCameraStateMachine() {
    auto transitions = std::make_shared<TavloCore::BaseVisualTransitions>();
    transitions->context = "CameraManager";
    for (CameraStateHelper state : kAllCameraStates) {
        const std::string name = CameraStateName(state);
        auto aiState = std::make_shared<TavloCore::AIState>(name);
        aiState->classRef = "CameraManager";
        aiState->ChooseEnterMethod(name + "StateEnter");
        transitions->states.push_back(aiState);
        transitions->conditions.push_back(name);
    }
    std::vector<std::string> stateNames;
    for (const auto& state : transitions->states) stateNames.push_back(state->name());
    // Target and guard share an index: i = 4 gives "To Bonus", into state 4 when condition 4
    // holds.
    for (int32_t i = 0; i < kCameraStateCount; ++i) {
        TavloCore::AnyTransitionDefiner any;
        any.name = "To " + stateNames[i];
        any.toState = i;
        any.condition = i;
        any.conditions = transitions->conditions;
        any.states = stateNames;
        transitions->anyDefinedTransitions.push_back(std::move(any));
    }
    transitions->defaultState = static_cast<int32_t>(CameraStateHelper::Preparing);

    auto machine = std::make_shared<TavloCore::AIStateMachine>();
    machine->classRef = "CameraManager";
    machine->transitions = transitions;
    return machine;
}

}  // namespace

std::shared_ptr<const TavloCore::AIStateMachine> CameraStateMachineAsset() {
    // A function-local static is initialised once, even when threads make the first call together.
    static const std::shared_ptr<const TavloCore::AIStateMachine> asset = BuildCameraStateMachine();
    return asset;
}

}  // namespace Game
