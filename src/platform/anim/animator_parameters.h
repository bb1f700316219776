#pragma once
// AnimatorParameters: the named float, int, bool and trigger values that an animator's
// transitions test. A trigger is a bool that stays set until a transition that tests it
// fires (which resets it) or ResetTrigger clears it.
//
// Which condition modes a type accepts:
//   Float    Greater, Less
//   Int      Greater, Less, Equals, NotEqual (threshold compared as a whole number)
//   Bool     If (true), IfNot (false)
//   Trigger  If (set)
// Setting or reading a parameter that does not exist, or through the wrong type, logs a
// warning and changes nothing (reads answer 0 / false).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter{};
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

class AnimatorParameters {
public:
    // A condition with its parameter looked up once.
    struct Resolved {
        int parameter = -1;
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        float threshold = 0.0f;
    };

    // False (and a warning) when the name is empty or already taken.
    bool Add(std::string name, AnimatorParameterType type, float defaultValue = 0.0f);
    bool Has(std::string_view name) const { return Find(name) >= 0; }
    int Find(std::string_view name) const;
    // Every parameter's name, in the order they were added.
    std::vector<std::string> Names() const;

    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;  // bools and triggers

    // Looks the condition's parameter up and checks that the mode suits its type; the
    // reason is written to `error` when it does not.
    std::optional<Resolved> Resolve(const AnimatorCondition& condition, std::string& error) const;
    bool Holds(const Resolved& condition) const;
    // Resets every trigger tested by `conditions` (a transition that used them fired).
    void ConsumeTriggers(const std::vector<Resolved>& conditions);

private:
    struct Parameter {
        std::string name;
        AnimatorParameterType type;
        float number = 0.0f;  // floats; ints are kept exactly as whole numbers
        bool flag = false;    // bools and triggers
    };
    Parameter* Writable(std::string_view name, AnimatorParameterType expected, const char* action);
    const Parameter* Readable(std::string_view name, bool wantsFlag, const char* action) const;

    std::vector<Parameter> _parameters;
};

}  // namespace platform
