/*
 * Turns an authored transition graph, which refers to states and conditions by index, into direct
 * state pointers and callable predicates. The order is Clone for an own copy,
 * SetConditionDictionary or SetCondition to supply predicates, then Register to resolve
 * everything. Until Register has run, DefaultState is null and both transition lists are empty.
 */
#include "presentation/camera/visual_transitions.h"

#include <stdexcept>

#include "platform/core/errors.h"

namespace TavloCore {
namespace {

BaseState* RequireState(const BaseVisualTransitions& set, int32_t index, const std::string& transition) {
    BaseState* state = set.StateAt(index);
    // A null entry inside the list fails like an index outside it, so the message can name state 1
    // of 3.
    if (!state) {
        throw std::out_of_range("Transition \"" + transition + "\" names state " + std::to_string(index) +
                                " of " + std::to_string(set.StateCount()));
    }
    return state;
}

VisualCondition RequireCondition(const BaseVisualTransitions& set, int32_t index,
                                 const std::string& transition) {
    if (index < 0 || static_cast<size_t>(index) >= set.conditions.size()) {
        throw std::out_of_range("Transition \"" + transition + "\" names condition " + std::to_string(index) +
                                " of " + std::to_string(set.conditions.size()));
    }
    const std::string& name = set.conditions[index];
    // GetCondition would answer an unknown name with an always-false predicate, and the transition
    // would silently never fire; this check makes registration fail instead.
    if (!set.HasCondition(name)) throw platform::ArgumentNullError("conditions[definedTransition.condition]");
    return set.GetCondition(name);
}

}  // namespace

VisualCondition NeverCondition() {
    return [] { return false; };
}

// Predicates and registered transitions are not copied, so the copy needs its own condition map
// and its own Register call.
std::unique_ptr<BaseVisualTransitions> BaseVisualTransitions::Clone() const {
    auto copy = std::make_unique<BaseVisualTransitions>();
    copy->states = states;
    copy->conditions = conditions;
    copy->defaultState = defaultState;
    copy->context = context;
    copy->definedTransitions = definedTransitions;
    copy->anyDefinedTransitions = anyDefinedTransitions;
    // A null state still takes a slot, which keeps the definers' indices valid for cloneStates.
    for (const auto& state : states) copy->cloneStates.push_back(state ? state->Clone() : nullptr);
    return copy;
}

BaseState* BaseVisualTransitions::StateAt(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= StateCount()) return nullptr;
    return cloneStates.empty() ? states[index].get() : cloneStates[index].get();
}

VisualCondition BaseVisualTransitions::GetCondition(std::string_view key) const {
    auto found = _conditionDict.find(key);
    return found == _conditionDict.end() ? NeverCondition() : found->second;
}

void BaseVisualTransitions::Register() {
    // Clearing first lets Register run again without duplicates. The lists hold raw state pointers
    // and copies of the predicates, so a later SetCondition takes effect only after another
    // Register.
    _transitions.clear();
    _anyTransitions.clear();
    _defaultState = StateAt(defaultState);
    if (!_defaultState) {
        throw std::out_of_range("Default state " + std::to_string(defaultState) + " of " +
                                std::to_string(StateCount()));
    }
    for (const auto& definer : definedTransitions) {
        BaseState* from = RequireState(*this, definer.fromState, definer.name);
        BaseState* to = RequireState(*this, definer.toState, definer.name);
        _transitions.push_back(
            StateTransition{from, to, RequireCondition(*this, definer.condition, definer.name)});
    }
    for (const auto& definer : anyDefinedTransitions) {
        BaseState* to = RequireState(*this, definer.toState, definer.name);
        _anyTransitions.push_back(
            VisualTransition{to, RequireCondition(*this, definer.condition, definer.name)});
    }
}

}  // namespace TavloCore
