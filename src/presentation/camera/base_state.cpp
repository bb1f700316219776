/*
 * Keeps each state's chosen operations as an index into methodNames plus the name itself, and
 * copies states for use by a single object. The Choose methods update index, name and switch
 * together, so the three agree after each call.
 */
#include "presentation/camera/base_state.h"

#include <algorithm>

namespace TavloCore {

int32_t BaseState::MethodIndex(const std::string& operation) {
    auto found = std::find(methodNames.begin(), methodNames.end(), operation);
    if (found == methodNames.end()) {
        methodNames.push_back(operation);
        // Taken after the push: a new third name makes the size 3 and returns index 2. A known
        // name returns its existing position, so the list gains no duplicates here.
        return static_cast<int32_t>(methodNames.size()) - 1;
    }
    return static_cast<int32_t>(found - methodNames.begin());
}

void BaseState::ChooseEnterMethod(const std::string& operation) {
    enterMethod = MethodIndex(operation);
    currentEnterName = operation;
    hasEnterMethod = true;
}

void BaseState::ChooseExitMethod(const std::string& operation) {
    exitMethod = MethodIndex(operation);
    currentExitName = operation;
    hasExitMethod = true;
}

void BaseState::ChooseTickMethod(const std::string& operation) {
    tickMethod = MethodIndex(operation);
    currentTickName = operation;
    hasTickMethod = true;
}

// Leaves out the name, which is fixed at construction, and the events, whose handlers belong to
// the source object. A new authored field must be added here or clones lose it.
void BaseState::CopyAuthoredFieldsTo(BaseState& copy) const {
    copy.enterMethod = enterMethod;
    copy.exitMethod = exitMethod;
    copy.tickMethod = tickMethod;
    copy.currentEnterName = currentEnterName;
    copy.currentExitName = currentExitName;
    copy.currentTickName = currentTickName;
    copy.hasEnterMethod = hasEnterMethod;
    copy.hasExitMethod = hasExitMethod;
    copy.hasTickMethod = hasTickMethod;
    copy.methodNames = methodNames;
}

std::unique_ptr<BaseState> AIState::Clone() const {
    // The name goes in through the constructor because states are identified by it.
    auto copy = std::make_unique<AIState>(name());
    CopyAuthoredFieldsTo(*copy);
    copy->lockMethods = lockMethods;
    copy->classRef = classRef;
    return copy;
}

}  // namespace TavloCore
