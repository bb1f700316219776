/*
 * Keeps one current state and, on each Tick, may switch it before ticking it. GetTransition
 * chooses a transition, SetState carries out exit, switch and entry, and Tick joins the two.
 * _currentTransitions caches the current state's outgoing list, so polling needs no map lookup.
 * States are held as raw pointers and not deleted here, so they must outlive their use by the
 * machine.
 */
#include "shell/state/state_machine.h"

#include <cassert>
#include <stdexcept>

namespace TavloCore {

const std::vector<StateMachine::Transition> StateMachine::EmptyTransitions;

StateMachine::StateMachine() : _currentTransitions(&_initialTransitions) {}

void StateMachine::AddTransition(IState* from, IState* to, Condition predicate, Condition ignoreExitForFromState,
                                 Condition ignoreEnterForToState) {
    const std::type_index fromType(typeid(*from));
    const std::type_index toType(typeid(*to));
    auto& outgoing = _transitions[fromType];
    auto& edges = _transitionConf[fromType];
    if (edges.count(toType) == 0) {
        edges.emplace(toType, EdgeSwitches{std::move(ignoreExitForFromState), std::move(ignoreEnterForToState)});
    }
    outgoing.emplace_back(to, std::move(predicate));
    // The outgoing list may have moved in memory; re-point the current list if it is this one.
    if (_currentState && std::type_index(typeid(*_currentState)) == fromType) _currentTransitions = &outgoing;
}

void StateMachine::AddAnyTransition(IState* state, Condition predicate) {
    _anyTransitions.emplace_back(state, std::move(predicate));
}

void StateMachine::SetState(IState* state) {
    if (state == _currentState) return;
    bool skipExit = false;
    bool skipEnter = false;
    if (_currentState && state) {
        auto from = _transitionConf.find(std::type_index(typeid(*_currentState)));
        if (from != _transitionConf.end()) {
            auto edge = from->second.find(std::type_index(typeid(*state)));
            if (edge != from->second.end()) {
                // Both switches are evaluated before OnExit, while the old state is still current.
                // An empty switch means the hook runs.
                skipExit = edge->second.ignoreExitForFromState ? edge->second.ignoreExitForFromState() : false;
                skipEnter = edge->second.ignoreEnterForToState ? edge->second.ignoreEnterForToState() : false;
            }
        }
    }
    // Throwing ahead of OnExit leaves the old state current and not exited.
    if (!state) throw std::invalid_argument("StateMachine::SetState needs a state");
    if (!skipExit && _currentState) _currentState->OnExit();
    _currentState = state;
    auto outgoing = _transitions.find(std::type_index(typeid(*state)));
    _currentTransitions = outgoing != _transitions.end() ? &outgoing->second : &EmptyTransitions;
    if (!skipEnter) _currentState->OnEnter();
}

const StateMachine::Transition* StateMachine::GetTransition() const {
    // Registration order decides between conditions that hold together. An any-transition to the
    // state already current also ends the search: SetState then does nothing, and the state's own
    // edges are not tried in that Tick.
    for (const auto& t : _anyTransitions) {
        if (t.ConditionFunc()()) return &t;
    }
    for (const auto& t : *_currentTransitions) {
        if (t.ConditionFunc()()) return &t;
    }
    return nullptr;
}

void StateMachine::Tick() {
    if (const Transition* transition = GetTransition()) SetState(transition->To());
    if (_currentState) _currentState->Tick();
}

}  // namespace TavloCore
