#pragma once
// AIController: runs a visual state machine asset once per frame on the object it sits
// on, with a partner component of that object (ai_method.h) supplying the operations the
// states name and, through SetConditionParameter, the predicates of the conditions.
//
// Creation (Awake, or the first call that needs it, whichever comes first):
//   1. the controller makes its own copy of the machine, its transition set and states;
//   2. no machine: logs "State Machine is Null" and stops;
//   3. the partner is the component on this object whose AIClassName() is the machine's
//      classRef; none: logs "AI Controller is missing AI State Machine class: <classRef>"
//      and stops;
//   4. condition names nobody supplied get an always-false predicate;
//   5. each state's named enter, exit and tick operations are bound to its events, state
//      by state; a state naming an operation the partner does not list logs
//      "<state> state doesn't have same method with class: <classRef>" and no later state
//      is bound. A bound operation whose partner has gone throws
//      "Component:<partner> does not have the method: <operation>" when it would run.
// The partner's operations are listed once per controller; each call is a map lookup.
//
// Partner's calling order: SetConditionParameter for each condition, InitAI() (registers
// the transitions and enters the default state, running its enter operation), then
// AIEnabled = true. From then on Update ticks the machine each frame while AIEnabled.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "presentation/camera/ai_method.h"
#include "presentation/camera/visual_state_machine.h"

namespace TavloCore {

class AIController : public platform::Component {
public:
    // Added to a live object the controller is created at once, so the asset comes with it.
    explicit AIController(std::shared_ptr<const VisualStateMachine> machine = nullptr)
        : stateMachine(std::move(machine)) {}

    // The authored machine asset (shared; never changed through this controller). Read when
    // the controller is created.
    std::shared_ptr<const VisualStateMachine> stateMachine;
    bool AIEnabled = false;

    // This object's copy of the machine; null when there is no machine.
    VisualStateMachine* StateMachine();
    bool aiInitialized() const { return _aiInitialized; }

    void SetConditionParameter(const std::string& key, VisualCondition condition);
    void SetCondition(const std::string& key, VisualCondition condition);
    // Once per controller; an authoring error in the graph propagates (see visual_transitions.h).
    void InitAI();

    // The names of the operations the component lists (none for no component).
    static std::vector<std::string> GetMethodNames(IAIMethodSource* component);

    void Awake() override { EnsureCreated(); }
    void Update() override;

private:
    void EnsureCreated();
    void BindStates();
    void Invoke(const std::string& operation);

    bool _created = false;
    bool _aiInitialized = false;
    std::string _classRef;
    std::unique_ptr<VisualStateMachine> _cloneStateMachine;
    platform::Ref<platform::Component> _partner;
    std::string _partnerName;
    AIMethodTable _partnerMethods;
};

}  // namespace TavloCore
