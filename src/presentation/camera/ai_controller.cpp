/*
 * Builds a private copy of the machine asset the first time it is needed and runs it once per
 * frame. Creation finds the partner component, collects its operations in a table and subscribes
 * handlers to the events of the copied states. When the machine raises such an event, the handler
 * looks its operation up by name and calls it. The condition setters, InitAI and Update reach the
 * machine through StateMachine(), so a call made before Awake triggers creation by itself. Ticking
 * needs both a completed InitAI and AIEnabled.
 */
#include "presentation/camera/ai_controller.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/scene/game_object.h"

namespace TavloCore {

VisualStateMachine* AIController::StateMachine() {
    EnsureCreated();
    return _cloneStateMachine.get();
}

void AIController::EnsureCreated() {
    if (_created) return;
    // Set before the work starts, so a failed creation is logged once and not tried again; a
    // machine assigned to stateMachine later is ignored.
    _created = true;
    if (!stateMachine) {
        platform::log::Error("State Machine is Null");
        return;
    }
    _cloneStateMachine = stateMachine->Clone();
    _classRef = _cloneStateMachine->classRef;

    IAIMethodSource* partner = nullptr;
    for (IAIMethodSource* source : gameObject().GetComponents<IAIMethodSource>()) {
        // The first matching component wins when several report the same class name.
        if (source->AIClassName() == _classRef) {
            partner = source;
            break;
        }
    }
    // The copy is kept on this path, so StateMachine() still returns it, but with no operation
    // bound.
    if (!partner) {
        platform::log::Error("AI Controller is missing AI State Machine class: " + _classRef);
        return;
    }
    _cloneStateMachine->FillMissingConditions();
    _partner.Reset(dynamic_cast<platform::Component*>(partner));
    // Kept as text because Invoke needs the name for its message when the partner is already gone.
    _partnerName = gameObject().name();
    // Must come before BindStates, which checks the states' names against this table.
    partner->RegisterAIMethods(_partnerMethods);
    BindStates();
}

void AIController::BindStates() {
    BaseVisualTransitions* set = _cloneStateMachine->WritableTransitionSet();
    if (!set) return;
    const std::vector<std::string>& marked = _partnerMethods.Names();
    auto isMarked = [&](const std::string& name) {
        return std::find(marked.begin(), marked.end(), name) != marked.end();
    };
    for (size_t i = 0; i < set->StateCount(); ++i) {
        BaseState* state = set->StateAt(static_cast<int32_t>(i));
        if (!state) continue;
        // The index only tells whether an operation is chosen; the name beside it decides which
        // one runs.
        const bool enter = state->enterMethod >= 0;
        const bool exit = state->exitMethod >= 0;
        const bool tick = state->tickMethod >= 0;
        // All three names are checked before the first subscription, so a state is bound
        // completely or not at all. States bound earlier in the loop keep their handlers.
        if ((enter && !isMarked(state->currentEnterName)) || (exit && !isMarked(state->currentExitName)) ||
            (tick && !isMarked(state->currentTickName))) {
            platform::log::Error(state->name() + " state doesn't have same method with class: " + _classRef);
            return;
        }
        if (enter)
            state->EnterEvent.Subscribe(
                [this, name = state->currentEnterName](const BaseState&) { Invoke(name); });
        if (exit)
            state->ExitEvent.Subscribe(
                [this, name = state->currentExitName](const BaseState&) { Invoke(name); });
        if (tick)
            state->TickEvent.Subscribe(
                [this, name = state->currentTickName](const BaseState&) { Invoke(name); });
    }
}

void AIController::Invoke(const std::string& operation) {
    // A partner that is gone counts as a missing method, so its stored callables are not run. The
    // second check below also rejects an entry holding an empty function.
    const AIMethod* method = _partner ? _partnerMethods.Find(operation) : nullptr;
    if (!method || !*method) {
        throw std::runtime_error("Component:" + _partnerName + " does not have the method: " + operation);
    }
    (*method)();
}

void AIController::SetConditionParameter(const std::string& key, VisualCondition condition) {
    if (VisualStateMachine* machine = StateMachine())
        machine->SetConditionParameter(key, std::move(condition));
}

void AIController::SetCondition(const std::string& key, VisualCondition condition) {
    if (VisualStateMachine* machine = StateMachine()) machine->SetCondition(key, std::move(condition));
}

void AIController::InitAI() {
    VisualStateMachine* machine = StateMachine();
    if (_aiInitialized || !machine) return;
    // The flag is set only after this returns. If it throws, Update stays idle and a later InitAI
    // tries again.
    machine->RegisterStates();
    _aiInitialized = true;
}

std::vector<std::string> AIController::GetMethodNames(IAIMethodSource* component) {
    if (!component) return {};
    // A temporary table keeps this query from touching the bindings of a controller.
    AIMethodTable table;
    component->RegisterAIMethods(table);
    return table.Names();
}

void AIController::Update() {
    if (!AIEnabled || !_aiInitialized) return;
    if (VisualStateMachine* machine = StateMachine()) machine->Tick();
}

}  // namespace TavloCore
