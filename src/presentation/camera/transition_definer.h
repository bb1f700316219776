#pragma once
// Authored transitions of a visual transition set (visual_transitions.h). Indices point
// into the set's `states` and `conditions`; the name lists are copies kept for editing.

#include <cstdint>
#include <string>
#include <vector>

namespace TavloCore {

struct TransitionDefiner {
    std::string name;
    bool isToggle = false;
    int32_t fromState = 0;
    int32_t toState = 0;
    int32_t condition = 0;
    std::vector<std::string> conditions;
    std::vector<std::string> states;
};

// A transition that may be taken from every state.
struct AnyTransitionDefiner {
    std::string name;
    bool isToggle = false;
    int32_t toState = 0;
    int32_t condition = 0;
    std::vector<std::string> conditions;
    std::vector<std::string> states;
};

}  // namespace TavloCore
