/*
 * Runs a state graph by polling predicates. A clone gets its own transition set, RegisterStates
 * turns that set into lists of target and predicate, and Tick then picks at most one transition
 * and passes it to SetState. The current state and the pointer to its transition list change
 * together in SetState, so Tick needs no lookup by name.
 */
#include "presentation/camera/visual_state_machine.h"

#include "platform/core/log.h"

namespace TavloCore {

// A shared empty list lets _currentTransitions always point at something, so Tick can loop over it
// without a null check.
const std::vector<VisualTransition>& VisualStateMachine::EmptyTransitions() {
    static const std::vector<VisualTransition> empty;
    return empty;
}

// Registered transitions and the current state are not copied, since they point to states of the
// source's set; the clone must register its own.
void VisualStateMachine::CopyAuthoredFieldsTo(VisualStateMachine& copy) const {
    copy.classRef = classRef;
    copy.transitions = transitions;
    copy.ConditionDict = ConditionDict;
    if (transitions) copy.cloneTransitions = transitions->Clone();
}

std::unique_ptr<VisualStateMachine> VisualStateMachine::Clone() const {
    auto copy = std::make_unique<VisualStateMachine>();
    CopyAuthoredFieldsTo(*copy);
    return copy;
}

std::unique_ptr<VisualStateMachine> AIStateMachine::Clone() const {
    auto copy = std::make_unique<AIStateMachine>();
    CopyAuthoredFieldsTo(*copy);
    return copy;
}

const BaseVisualTransitions* VisualStateMachine::TransitionSet() const {
    return cloneTransitions ? cloneTransitions.get() : transitions.get();
}

void VisualStateMachine::FillMissingConditions() {
    const BaseVisualTransitions* set = TransitionSet();
    if (!set) return;
    for (const auto& name : set->conditions) {
        if (!ConditionDict.contains(name)) ConditionDict[name] = NeverCondition();
    }
}

// The asset has no cloneTransitions and ends in the error branch; call this on a Clone(). The
// predicates go into the set before Register, and the default state is entered last, when its
// transitions are in place. Call it once, as the lists are appended to and not cleared.
void VisualStateMachine::RegisterStates() {
    FillMissingConditions();
    BaseVisualTransitions* set = WritableTransitionSet();
    if (!set) {
        platform::log::Error("Visual state machine has no transition set of its own to register");
        return;
    }
    set->SetConditionDictionary(ConditionDict);
    set->Register();
    for (const auto& t : set->Transitions()) AddTransition(t.from, t.to, t.condition);
    for (const auto& t : set->AnyTransitions()) AddAnyTransition(t.To, t.Condition);
    SetState(set->DefaultState());
}

void VisualStateMachine::Tick() {
    BaseState* next = nullptr;
    for (const auto& t : _anyTransitions) {
        // A match on the current state still ends the search: while the "Game" predicate holds in
        // Game, SetState does nothing and Game's own transitions are not tried in that tick.
        if (t.Condition && t.Condition()) {
            next = t.To;
            break;
        }
    }
    if (!next) {
        for (const auto& t : *_currentTransitions) {
            if (t.Condition && t.Condition()) {
                next = t.To;
                break;
            }
        }
    }
    if (next) SetState(next);
    if (_currentState) _currentState->Tick();
}

void VisualStateMachine::SetState(BaseState* state) {
    if (!state || state == _currentState) return;
    if (_currentState) _currentState->OnExit();
    // Switched before OnEnter, so an enter event sees the new state as current, while the exit
    // event still saw the old one.
    _currentState = state;
    auto found = _transitions.find(state->name());
    _currentTransitions = found == _transitions.end() ? &EmptyTransitions() : &found->second;
    _currentState->OnEnter();
}

void VisualStateMachine::SetCondition(const std::string& key, VisualCondition condition) {
    if (BaseVisualTransitions* set = WritableTransitionSet()) set->SetCondition(key, std::move(condition));
}

VisualCondition VisualStateMachine::GetCondition(std::string_view key) const {
    const BaseVisualTransitions* set = TransitionSet();
    return set ? set->GetCondition(key) : NeverCondition();
}

void VisualStateMachine::SetConditionParameter(const std::string& key, VisualCondition condition) {
    // RegisterStates gives the set a copy of this dictionary, so a predicate stored here before
    // registration is kept by it.
    ConditionDict[key] = condition;
    SetCondition(key, std::move(condition));
}

void VisualStateMachine::AddTransition(BaseState* from, BaseState* to, VisualCondition condition) {
    if (!from || !to) return;
    auto& list = _transitions[from->name()];
    list.push_back(VisualTransition{to, std::move(condition)});
    // A state entered before it had transitions points at the empty list, so it is moved to the
    // new one. The pointer stays valid as the map grows, because unordered_map does not move its
    // elements on a rehash.
    if (from == _currentState) _currentTransitions = &list;
}

void VisualStateMachine::AddAnyTransition(BaseState* to, VisualCondition condition) {
    if (!to) return;
    _anyTransitions.push_back(VisualTransition{to, std::move(condition)});
}

}  // namespace TavloCore
