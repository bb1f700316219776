#pragma once
// StateMachine: a finite-state machine with per-state transitions, any-transitions
// (checked first, from every state) and per-edge switches that skip the old state's exit
// or the new state's entry. States are keyed by their run-time class: two state objects
// of one class share one outgoing list and one edge configuration.

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace TavloCore {

class IState {
public:
    virtual ~IState() = default;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    virtual void Tick() = 0;
};

using Condition = std::function<bool()>;

class StateMachine {
public:
    class Transition {
    public:
        Transition(IState* to, Condition condition) : _to(to), _condition(std::move(condition)) {}
        IState* To() const { return _to; }
        const Condition& ConditionFunc() const { return _condition; }

    private:
        IState* _to;
        Condition _condition;
    };

    StateMachine();

    // The first registration of an edge decides its skip switches; registering an edge
    // again adds a second transition.
    void AddTransition(IState* from, IState* to, Condition predicate, Condition ignoreExitForFromState = nullptr,
                       Condition ignoreEnterForToState = nullptr);
    void AddAnyTransition(IState* state, Condition predicate);
    // Switching to the current state object does nothing. `state` must not be null.
    void SetState(IState* state);
    // Takes the first transition whose condition holds (any-transitions first), then
    // ticks the state that is current after the switch.
    void Tick();

    IState* CurrentState() const { return _currentState; }

private:
    struct EdgeSwitches {
        Condition ignoreExitForFromState;
        Condition ignoreEnterForToState;
    };
    const Transition* GetTransition() const;

    static const std::vector<Transition> EmptyTransitions;
    std::vector<Transition> _anyTransitions;
    std::map<std::type_index, std::map<std::type_index, EdgeSwitches>> _transitionConf;
    std::map<std::type_index, std::vector<Transition>> _transitions;
    IState* _currentState = nullptr;
    const std::vector<Transition>* _currentTransitions;
    std::vector<Transition> _initialTransitions;
};

}  // namespace TavloCore
