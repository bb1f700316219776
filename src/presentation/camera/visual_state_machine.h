#pragma once
// VisualStateMachine: runs an authored transition set (visual_transitions.h) for one
// object. The asset is shared; each AIController works on its own Clone().
//
// RegisterStates(): every condition name of the set without a predicate gets one that is
// always false; the set takes a copy of ConditionDict and registers; each transition is
// kept under its from-state's name, in definition order, the any-transitions in one list;
// then the default state is entered (its enter event runs). Predicates are captured here:
// a condition set afterwards does not change registered transitions.
//
// Tick(): the first any-transition whose predicate holds, else the first of the current
// state's; if one was found, SetState(its target); then the current state's tick event.
// SetState(state): nothing when `state` is current; otherwise the current state's exit
// event, the switch, and the new state's enter event.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "presentation/camera/visual_transitions.h"

namespace TavloCore {

class VisualStateMachine {
public:
    VisualStateMachine() = default;
    virtual ~VisualStateMachine() = default;
    VisualStateMachine(const VisualStateMachine&) = delete;
    VisualStateMachine& operator=(const VisualStateMachine&) = delete;

    // Authored.
    std::string classRef;  // the class name of the partner component
    std::shared_ptr<const BaseVisualTransitions> transitions;

    // The object's own copy of the transition set (used instead of `transitions` once it
    // exists) and the condition predicates by name.
    std::unique_ptr<BaseVisualTransitions> cloneTransitions;
    VisualConditionMap ConditionDict;

    // A copy of the authored fields with its own copy of the transition set and states.
    virtual std::unique_ptr<VisualStateMachine> Clone() const;

    // The working transition set: the copy, else the asset (read-only); null when none.
    const BaseVisualTransitions* TransitionSet() const;
    BaseVisualTransitions* WritableTransitionSet() { return cloneTransitions.get(); }

    // Gives every condition name of the set that ConditionDict lacks an always-false predicate.
    void FillMissingConditions();
    void RegisterStates();
    void Tick();
    void SetState(BaseState* state);
    BaseState* currentState() const { return _currentState; }

    // The transition set's condition map (the copy's).
    void SetCondition(const std::string& key, VisualCondition condition);
    VisualCondition GetCondition(std::string_view key) const;
    // ConditionDict and the transition set's condition map.
    void SetConditionParameter(const std::string& key, VisualCondition condition);

    void AddTransition(BaseState* from, BaseState* to, VisualCondition condition);
    void AddAnyTransition(BaseState* to, VisualCondition condition);

protected:
    void CopyAuthoredFieldsTo(VisualStateMachine& copy) const;

private:
    std::unordered_map<std::string, std::vector<VisualTransition>> _transitions;
    std::vector<VisualTransition> _anyTransitions;
    BaseState* _currentState = nullptr;
    const std::vector<VisualTransition>* _currentTransitions = &EmptyTransitions();

    static const std::vector<VisualTransition>& EmptyTransitions();
};

// The state machine asset of AIController.
class AIStateMachine final : public VisualStateMachine {
public:
    std::unique_ptr<VisualStateMachine> Clone() const override;
};

}  // namespace TavloCore
