#pragma once
// IStateTransitions / BaseTransitions<TContext>: a declarative set of states and
// transitions that StateMachineExtension::RegisterStates installs into a machine.

#include <memory>
#include <tuple>
#include <vector>

#include "shell/state/state_machine.h"

namespace TavloCore {

struct TransitionSpec {
    IState* from;
    IState* to;
    Condition condition;
    Condition ignoreExitForFromState;
    Condition ignoreEnterForToState;
};

struct AnyTransitionSpec {
    IState* to;
    Condition condition;
};

class IStateTransitions {
public:
    virtual ~IStateTransitions() = default;
    virtual IState* DefaultState() const = 0;
    virtual const std::vector<TransitionSpec>& Transitions() const = 0;
    virtual const std::vector<AnyTransitionSpec>& AnyTransitions() const = 0;
};

// Subclasses create their states in InitStatesObjects and may use them in the later
// steps. Construction runs, in order: InitStatesObjects, GetDefaultState,
// DefineTransitions, DefineAnyTransitions (call Build() from the subclass constructor:
// C++ cannot call the subclass's overrides from the base constructor).
template <class TContext>
class BaseTransitions : public IStateTransitions {
public:
    explicit BaseTransitions(TContext& context) : Context(context) {}

    IState* DefaultState() const override { return _defaultState; }
    const std::vector<TransitionSpec>& Transitions() const override { return _transitions; }
    const std::vector<AnyTransitionSpec>& AnyTransitions() const override { return _anyTransitions; }

protected:
    void Build() {
        InitStatesObjects();
        _defaultState = GetDefaultState();
        DefineTransitions();
        DefineAnyTransitions();
    }
    virtual IState* GetDefaultState() = 0;
    virtual void InitStatesObjects() = 0;
    virtual void DefineTransitions() = 0;
    virtual void DefineAnyTransitions() = 0;

    void AddAnyTransition(IState* to, Condition condition) { _anyTransitions.push_back({to, std::move(condition)}); }
    void AddTransition(IState* from, IState* to, Condition condition, Condition ignoreExitForFromState = nullptr,
                       Condition ignoreEnterForToState = nullptr) {
        _transitions.push_back(
            {from, to, std::move(condition), std::move(ignoreExitForFromState), std::move(ignoreEnterForToState)});
    }

    TContext& Context;

private:
    std::vector<AnyTransitionSpec> _anyTransitions;
    std::vector<TransitionSpec> _transitions;
    IState* _defaultState = nullptr;
};

namespace StateMachineExtension {
inline void RegisterStates(StateMachine& stateMachine, const IStateTransitions& stateTransitions) {
    for (const auto& t : stateTransitions.Transitions()) {
        stateMachine.AddTransition(t.from, t.to, t.condition, t.ignoreExitForFromState, t.ignoreEnterForToState);
    }
    for (const auto& t : stateTransitions.AnyTransitions()) stateMachine.AddAnyTransition(t.to, t.condition);
    stateMachine.SetState(stateTransitions.DefaultState());
}
}  // namespace StateMachineExtension

}  // namespace TavloCore
