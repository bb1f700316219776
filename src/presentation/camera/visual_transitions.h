#pragma once
// BaseVisualTransitions: the authored graph of a visual state machine (states, condition
// names, transitions, default state) and, once registered, the transitions with their
// predicates. An object works on its own copy (Clone), whose `cloneStates` then stand in
// for `states` everywhere.
//
// Register(): takes each defined transition in order, resolves its states by index and its
// predicate by condition name from the condition map, then the any-transitions likewise.
// A condition name without a predicate stops registration with an ArgumentNullError naming
// "conditions[definedTransition.condition]"; an index outside `states` or `conditions`
// stops it with std::out_of_range naming the transition.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "presentation/camera/base_state.h"
#include "presentation/camera/transition_definer.h"

namespace TavloCore {

using VisualCondition = std::function<bool()>;
using VisualConditionMap = std::map<std::string, VisualCondition, std::less<>>;

// A predicate that is always false (for names nobody supplied).
VisualCondition NeverCondition();

struct VisualTransition {
    BaseState* To = nullptr;
    VisualCondition Condition;
};

struct StateTransition {
    BaseState* from = nullptr;
    BaseState* to = nullptr;
    VisualCondition condition;
};

class IVisualStateTransitions {
public:
    virtual ~IVisualStateTransitions() = default;
    virtual BaseState* DefaultState() const = 0;
    virtual const std::vector<StateTransition>& Transitions() const = 0;
    virtual const std::vector<VisualTransition>& AnyTransitions() const = 0;
};

class BaseVisualTransitions : public IVisualStateTransitions {
public:
    BaseVisualTransitions() = default;
    BaseVisualTransitions(const BaseVisualTransitions&) = delete;
    BaseVisualTransitions& operator=(const BaseVisualTransitions&) = delete;

    // Authored.
    std::vector<std::shared_ptr<BaseState>> states;
    std::vector<std::string> conditions;
    int32_t defaultState = 0;
    std::string context;  // the partner class the graph was authored for
    std::vector<TransitionDefiner> definedTransitions;
    std::vector<AnyTransitionDefiner> anyDefinedTransitions;

    // The object's own copies of `states`, in the same order (empty in an asset).
    std::vector<std::unique_ptr<BaseState>> cloneStates;

    // A copy of the authored fields whose cloneStates copy every state in order.
    virtual std::unique_ptr<BaseVisualTransitions> Clone() const;

    size_t StateCount() const { return cloneStates.empty() ? states.size() : cloneStates.size(); }
    // The state at `index` (the copy when there are copies), or null outside the list.
    BaseState* StateAt(int32_t index) const;

    void SetConditionDictionary(const VisualConditionMap& conditionsByName) {
        _conditionDict = conditionsByName;
    }
    void SetCondition(const std::string& key, VisualCondition condition) {
        _conditionDict[key] = std::move(condition);
    }
    bool HasCondition(std::string_view key) const { return _conditionDict.contains(key); }
    // The predicate of that name, or one that is always false.
    VisualCondition GetCondition(std::string_view key) const;

    void Register();

    BaseState* DefaultState() const override { return _defaultState; }
    const std::vector<StateTransition>& Transitions() const override { return _transitions; }
    const std::vector<VisualTransition>& AnyTransitions() const override { return _anyTransitions; }

private:
    VisualConditionMap _conditionDict;
    std::vector<StateTransition> _transitions;
    std::vector<VisualTransition> _anyTransitions;
    BaseState* _defaultState = nullptr;
};

}  // namespace TavloCore
