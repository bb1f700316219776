/*
 * Stores typed parameters in a vector and tests transition conditions against them. Add refuses
 * empty and repeated names, and nothing removes or reorders entries, so an index stays good while
 * more are added. That lets Resolve do the name search and the type check once and hand back an
 * index, which Holds and ConsumeTriggers use without another search. The setters and getters look
 * the name up on each call, through Writable and Readable, which log a mismatch and answer null.
 */
#include "platform/anim/animator_parameters.h"

#include <cmath>
#include <string>

#include "platform/core/log.h"

namespace platform {
namespace {

// Words for log and error messages; "?" is reached only by a value outside the four enumerators.
const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

// Resolve relies on this table to keep out conditions that Holds would test against the member its
// type does not use, such as If on a float, whose flag is never set.
bool ModeSuits(AnimatorParameterType type, AnimatorConditionMode mode) {
    using M = AnimatorConditionMode;
    switch (type) {
        case AnimatorParameterType::Float:
            return mode == M::Greater || mode == M::Less;
        case AnimatorParameterType::Int:
            // Leaves the four comparing modes: Greater, Less, Equals and NotEqual.
            return mode != M::If && mode != M::IfNot;
        case AnimatorParameterType::Bool:
            return mode == M::If || mode == M::IfNot;
        case AnimatorParameterType::Trigger:
            return mode == M::If;
    }
    return false;
}

}  // namespace

bool AnimatorParameters::Add(std::string name, AnimatorParameterType type, float defaultValue) {
    if (name.empty() || Find(name) >= 0) {
        log::Warning("Animator parameter \"" + name + "\" is empty or already exists");
        return false;
    }
    Parameter parameter{std::move(name), type};
    // A trigger matches none of these three tests, so its default is ignored and it starts unset.
    if (type == AnimatorParameterType::Float) parameter.number = defaultValue;
    // Rounds halves away from zero: a default of 2.5 is stored as 3, and -2.5 as -3.
    if (type == AnimatorParameterType::Int) parameter.number = std::round(defaultValue);
    if (type == AnimatorParameterType::Bool) parameter.flag = defaultValue != 0.0f;
    _parameters.push_back(std::move(parameter));
    return true;
}

int AnimatorParameters::Find(std::string_view name) const {
    for (size_t i = 0; i < _parameters.size(); ++i) {
        if (_parameters[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Demands the exact type, so SetBool on a trigger is refused as much as SetFloat on an int. The
// pointer goes into the vector and is good only until the next Add, which may move the entries.
AnimatorParameters::Parameter* AnimatorParameters::Writable(std::string_view name,
                                                            AnimatorParameterType expected,
                                                            const char* action) {
    const int index = Find(name);
    if (index < 0) {
        log::Warning(std::string("Animator: ") + action + " on a missing parameter \"" + std::string(name) +
                     "\"");
        return nullptr;
    }
    Parameter& parameter = _parameters[index];
    if (parameter.type != expected) {
        log::Warning(std::string("Animator: ") + action + " on " + TypeName(parameter.type) +
                     " parameter \"" + parameter.name + "\"");
        return nullptr;
    }
    return &parameter;
}

// Looser than Writable: it tells only numbers from flags, so GetFloat may read an int, GetInteger
// a float, and GetBool a trigger.
const AnimatorParameters::Parameter* AnimatorParameters::Readable(std::string_view name, bool wantsFlag,
                                                                  const char* action) const {
    const int index = Find(name);
    if (index < 0) {
        log::Warning(std::string("Animator: ") + action + " on a missing parameter \"" + std::string(name) +
                     "\"");
        return nullptr;
    }
    const Parameter& parameter = _parameters[index];
    const bool isFlag =
        parameter.type == AnimatorParameterType::Bool || parameter.type == AnimatorParameterType::Trigger;
    if (isFlag != wantsFlag) {
        log::Warning(std::string("Animator: ") + action + " on " + TypeName(parameter.type) +
                     " parameter \"" + parameter.name + "\"");
        return nullptr;
    }
    return &parameter;
}

void AnimatorParameters::SetFloat(std::string_view name, float value) {
    if (auto* p = Writable(name, AnimatorParameterType::Float, "SetFloat")) p->number = value;
}
void AnimatorParameters::SetInteger(std::string_view name, int value) {
    if (auto* p = Writable(name, AnimatorParameterType::Int, "SetInteger"))
        p->number = static_cast<float>(value);
}
void AnimatorParameters::SetBool(std::string_view name, bool value) {
    if (auto* p = Writable(name, AnimatorParameterType::Bool, "SetBool")) p->flag = value;
}
void AnimatorParameters::SetTrigger(std::string_view name) {
    if (auto* p = Writable(name, AnimatorParameterType::Trigger, "SetTrigger")) p->flag = true;
}
void AnimatorParameters::ResetTrigger(std::string_view name) {
    if (auto* p = Writable(name, AnimatorParameterType::Trigger, "ResetTrigger")) p->flag = false;
}

float AnimatorParameters::GetFloat(std::string_view name) const {
    const auto* p = Readable(name, false, "GetFloat");
    return p ? p->number : 0.0f;
}
int AnimatorParameters::GetInteger(std::string_view name) const {
    const auto* p = Readable(name, false, "GetInteger");
    // The cast drops the fraction toward zero, so a float parameter of 2.9 reads as 2 and -2.9 as
    // -2.
    return p ? static_cast<int>(p->number) : 0;
}
bool AnimatorParameters::GetBool(std::string_view name) const {
    // Reading a trigger here leaves it set; only ResetTrigger and ConsumeTriggers clear it.
    const auto* p = Readable(name, true, "GetBool");
    return p ? p->flag : false;
}

// On success `error` is left as it was, so callers must judge by the returned optional and not by
// the text. The result belongs to this object, since its index means nothing in another parameter
// set.
std::optional<AnimatorParameters::Resolved> AnimatorParameters::Resolve(const AnimatorCondition& condition,
                                                                        std::string& error) const {
    const int index = Find(condition.parameter);
    if (index < 0) {
        error = "no parameter named \"" + condition.parameter + "\"";
        return std::nullopt;
    }
    if (!ModeSuits(_parameters[index].type, condition.mode)) {
        error = std::string("the condition mode does not suit ") + TypeName(_parameters[index].type) +
                " parameter \"" + condition.parameter + "\"";
        return std::nullopt;
    }
    return Resolved{index, condition.mode, condition.threshold};
}

bool AnimatorParameters::Holds(const Resolved& condition) const {
    // at() throws for an index outside the vector, including the -1 of a Resolved that was never
    // filled in by Resolve.
    const Parameter& p = _parameters.at(condition.parameter);
    // Int tests use the rounded threshold. With a threshold of 2.6 an int of 3 is not Greater,
    // because 3 > 3 is false, yet it is Equal; a float of 3 is Greater, because 3 > 2.6.
    const float whole = std::round(condition.threshold);
    switch (condition.mode) {
        case AnimatorConditionMode::If:
            return p.flag;
        case AnimatorConditionMode::IfNot:
            return !p.flag;
        case AnimatorConditionMode::Greater:
            return p.type == AnimatorParameterType::Int ? p.number > whole : p.number > condition.threshold;
        case AnimatorConditionMode::Less:
            return p.type == AnimatorParameterType::Int ? p.number < whole : p.number < condition.threshold;
        case AnimatorConditionMode::Equals:
            // Exact float comparison works here because Resolve admits this mode for ints only,
            // and both sides are then whole numbers.
            return p.number == whole;
        case AnimatorConditionMode::NotEqual:
            return p.number != whole;
    }
    return false;
}

void AnimatorParameters::ConsumeTriggers(const std::vector<Resolved>& conditions) {
    for (const auto& condition : conditions) {
        Parameter& p = _parameters.at(condition.parameter);
        // Conditions on bools and numbers come in the same list; without the type check a fired
        // transition would also clear the bools it tested. A trigger listed twice is simply
        // cleared twice.
        if (p.type == AnimatorParameterType::Trigger) p.flag = false;
    }
}

std::vector<std::string> AnimatorParameters::Names() const {
    std::vector<std::string> names;
    names.reserve(_parameters.size());
    for (const Parameter& parameter : _parameters) names.push_back(parameter.name);
    return names;
}

}  // namespace platform
