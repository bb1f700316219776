/*
 * Runs the visual state machine through its controller with a small three-state graph and a
 * partner component that journals each operation called on it. Creating the controller copies the
 * graph and binds operation names to the partner, InitAI captures the conditions and enters the
 * default state, and enabled frames then check transitions before ticking. Conditions therefore
 * have to be registered before InitAI. The tests fix the order of transitions, what is left
 * working after binding errors, the separation of controllers that share a graph, and the errors
 * thrown for bad indices.
 */
#include "presentation/camera/visual_state_machine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/errors.h"
#include "platform/runtime/runtime.h"
#include "presentation/camera/ai_controller.h"

namespace {
using TavloCore::AIController;
using Journal = std::vector<std::string>;

// A partner that records its operations and offers the conditions as switches.
class Partner : public platform::Component, public TavloCore::IAIMethodSource {
public:
    Journal journal;
    // Has to equal the classRef set in MakeGraph, since the controller finds its partner by this
    // name.
    std::string_view AIClassName() const override { return "Partner"; }
    void RegisterAIMethods(TavloCore::AIMethodTable& table) override {
        for (const char* state : {"A", "B", "C"}) {
            // A copy that the lambdas below capture by value, because they run long after the loop
            // has ended.
            const std::string s = state;
            table.Add(s + "Enter", [this, s] { journal.push_back(s + ".enter"); });
            table.Add(s + "Exit", [this, s] { journal.push_back(s + ".exit"); });
            table.Add(s + "Tick", [this, s] { journal.push_back(s + ".tick"); });
        }
    }
};

struct GraphOptions {
    // With another name here, A still binds, but binding stops at B and never gets to C.
    std::string stateBEnter = "BEnter";  // an unmarked name breaks the binding at B
};

// States A, B, C (enter, exit, tick each); conditions "toA", "toB", "toC", "toCAlso";
// any-transitions, in order: to B on toB, to C on toC, to C on toCAlso; the states' own:
// B -> A on toA, A -> B on toCAlso. Default state A.
std::shared_ptr<TavloCore::AIStateMachine> MakeGraph(const GraphOptions& options = {}) {
    auto set = std::make_shared<TavloCore::BaseVisualTransitions>();
    for (const char* name : {"A", "B", "C"}) {
        auto state = std::make_shared<TavloCore::AIState>(name);
        const std::string n = name;
        state->ChooseEnterMethod(n == "B" ? options.stateBEnter : n + "Enter");
        state->ChooseExitMethod(n + "Exit");
        state->ChooseTickMethod(n + "Tick");
        set->states.push_back(state);
    }
    // Transitions refer to states and conditions by position, so reordering either list changes
    // the graph. States are A 0, B 1, C 2, and conditions are toA 0, toB 1, toC 2, toCAlso 3.
    set->conditions = {"toA", "toB", "toC", "toCAlso"};
    TavloCore::TransitionDefiner backToA;
    backToA.fromState = 1;
    backToA.toState = 0;
    backToA.condition = 0;
    set->definedTransitions.push_back(backToA);
    // Shadowed because the any-transition on the same condition leads to C and is checked first.
    TavloCore::TransitionDefiner aToB;  // from A, shadowed by the any-transitions
    aToB.fromState = 0;
    aToB.toState = 1;
    aToB.condition = 3;
    set->definedTransitions.push_back(aToB);
    // Condition 1 leads to B, while 2 and 3 both lead to C. The order in which they are added is
    // the order in which they are checked.
    for (int32_t condition : {1, 2, 3}) {
        TavloCore::AnyTransitionDefiner any;
        any.toState = condition == 1 ? 1 : 2;
        any.condition = condition;
        set->anyDefinedTransitions.push_back(any);
    }
    set->defaultState = 0;
    auto machine = std::make_shared<TavloCore::AIStateMachine>();
    machine->classRef = "Partner";
    machine->transitions = set;
    return machine;
}

class VisualStateMachineTest : public ::testing::Test {
protected:
    // Partner first, then the controller (which looks for it when created).
    AIController& Build(std::shared_ptr<TavloCore::AIStateMachine> machine) {
        // Each call makes a new object and overwrites the partner member, so a test with two
        // controllers has to save the first partner.
        auto& object = runtime.scene().CreateGameObject("Rig");
        partner = &object.AddComponent<Partner>();
        return object.AddComponent<AIController>(std::move(machine));
    }
    // The predicates read the two strings on each check, so a test flips a condition just by
    // assigning a name. Call this before InitAI, because predicates registered later are not used
    // by the transitions.
    void RegisterSwitches(AIController& controller) {
        for (const char* name : {"toA", "toB", "toC", "toCAlso"}) {
            const std::string key = name;
            controller.SetConditionParameter(key, [this, key] { return on == key || also == key; });
        }
    }
    std::string CurrentState(AIController& controller) {
        return controller.StateMachine()->currentState()->name();
    }

    platform::Runtime runtime;
    Partner* partner = nullptr;
    std::string on;    // the condition that holds
    std::string also;  // a second one that holds
};

TEST_F(VisualStateMachineTest, DefaultStateIsEnteredInsideInitAIAndTicksOnlyWhileEnabled) {
    auto& controller = Build(MakeGraph());
    RegisterSwitches(controller);
    controller.InitAI();
    EXPECT_EQ(partner->journal, (Journal{"A.enter"}));
    // InitAI has entered the state, but ticks need AIEnabled as well, so these two frames add
    // nothing.
    runtime.StepFrames(2);
    EXPECT_EQ(partner->journal, (Journal{"A.enter"})) << "not enabled yet";
    controller.AIEnabled = true;
    runtime.StepFrames(2);
    EXPECT_EQ(partner->journal, (Journal{"A.enter", "A.tick", "A.tick"}));
    // A second run would show up as another A.enter, making four entries.
    controller.InitAI();
    EXPECT_EQ(partner->journal.size(), 3u) << "InitAI runs once";
}

TEST_F(VisualStateMachineTest, TransitionOrderAndNoReentryOfTheCurrentState) {
    auto& controller = Build(MakeGraph());
    RegisterSwitches(controller);
    controller.InitAI();
    controller.AIEnabled = true;
    partner->journal.clear();

    on = "toB";
    // The first of the three frames leaves A, enters B and already ticks B, so there are three
    // ticks and a single enter.
    runtime.StepFrames(3);
    EXPECT_EQ(partner->journal, (Journal{"A.exit", "B.enter", "B.tick", "B.tick", "B.tick"}))
        << "an any-transition that stays true does not re-enter its state";

    partner->journal.clear();
    // Two ways out of B hold at once: its own to A and the any-transition to C.
    on = "toA";  // B's own transition
    also = "toC";
    runtime.Step();
    EXPECT_EQ(CurrentState(controller), "C") << "any-transitions are checked before the state's own";

    // Both conditions that hold now lead to C, the current state, so the machine stays where it
    // is.
    on = "toC";
    also = "toCAlso";
    runtime.Step();
    EXPECT_EQ(CurrentState(controller), "C");
    // Here toB comes before toC in the list, and staying in C because toC holds is not an option
    // the machine prefers.
    on = "toB";
    also = "toC";
    runtime.Step();
    EXPECT_EQ(CurrentState(controller), "B") << "the earlier any-transition wins";

    on = "toA";
    also.clear();
    runtime.Step();
    EXPECT_EQ(CurrentState(controller), "A") << "the state's own transition when no any-transition holds";
}

TEST_F(VisualStateMachineTest, ConditionsAreCapturedAtInitAI) {
    auto& controller = Build(MakeGraph());
    controller.SetConditionParameter("toB", [] { return false; });
    controller.InitAI();
    controller.AIEnabled = true;
    // Registered too late: the transition keeps the predicate it got at InitAI, while a lookup by
    // name finds the new one.
    controller.SetConditionParameter("toB", [] { return true; });
    runtime.StepFrames(2);
    EXPECT_EQ(CurrentState(controller), "A");
    EXPECT_TRUE(controller.StateMachine()->GetCondition("toB")()) << "the map itself did change";
    EXPECT_FALSE(controller.StateMachine()->GetCondition("nobody")()) << "unknown names are always false";
}

TEST_F(VisualStateMachineTest, UnmarkedOperationStopsBindingAtItsState) {
    testing::internal::CaptureStderr();
    // Binding happens while the controller is being created, so the log is captured around Build
    // and not around InitAI.
    auto& controller = Build(MakeGraph({.stateBEnter = "Dance"}));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("B state doesn't have same method with class: Partner"), std::string::npos) << log;
    RegisterSwitches(controller);
    controller.InitAI();
    controller.AIEnabled = true;
    on = "toB";
    // The machine still moves from A to B and on to C without their operations. A.tick is absent
    // because the transition comes before the tick and the condition already held in the first
    // enabled frame.
    runtime.Step();
    on = "toC";
    runtime.Step();
    EXPECT_EQ(CurrentState(controller), "C");
    EXPECT_EQ(partner->journal, (Journal{"A.enter", "A.exit"})) << "A is bound; B and C are not";
}

// One controller has no machine and the other has a machine but no partner. InitAI must get
// through on both, and the second still enters its default state.
TEST_F(VisualStateMachineTest, CreationErrorsAreLoggedAndLeaveTheObjectWorking) {
    testing::internal::CaptureStderr();
    auto& object = runtime.scene().CreateGameObject("Lonely");
    auto& noMachine = object.AddComponent<AIController>();
    auto& noPartner = runtime.scene().CreateGameObject("NoPartner").AddComponent<AIController>(MakeGraph());
    noPartner.InitAI();
    noMachine.InitAI();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("State Machine is Null"), std::string::npos);
    EXPECT_NE(log.find("AI Controller is missing AI State Machine class: Partner"), std::string::npos);
    EXPECT_EQ(noMachine.StateMachine(), nullptr);
    EXPECT_TRUE(noPartner.aiInitialized()) << "registers unbound: the machine runs without operations";
    EXPECT_EQ(noPartner.StateMachine()->currentState()->name(), "A");
}

TEST_F(VisualStateMachineTest, OperationOfAVanishedPartnerFailsWithItsName) {
    auto& controller = Build(MakeGraph());
    RegisterSwitches(controller);
    controller.InitAI();
    controller.AIEnabled = true;
    // The machine stays bound to operations of a component that is now gone. Leaving A on the
    // second frame is what needs one of them.
    runtime.scene().Destroy(*partner);
    runtime.Step();
    on = "toB";
    testing::internal::CaptureStderr();
    runtime.Step();
    const std::string log = testing::internal::GetCapturedStderr();
    // The scene catches the error and counts it, so Step returns normally. One is the total over
    // both frames.
    EXPECT_EQ(runtime.scene().callbackErrorCount(), 1u);
    EXPECT_NE(log.find("Component:Rig does not have the method: AExit"), std::string::npos) << log;
}

// Two controllers get the same graph. If they shared its states, the handlers of both partners
// would sit on one event and entering A would reach both journals.
TEST_F(VisualStateMachineTest, EachControllerWorksOnItsOwnCopy) {
    auto asset = MakeGraph();
    auto& first = Build(asset);
    Partner* firstPartner = partner;
    auto& second = Build(asset);
    RegisterSwitches(first);
    RegisterSwitches(second);
    first.InitAI();
    second.InitAI();
    EXPECT_NE(first.StateMachine()->currentState(), second.StateMachine()->currentState());
    // Binding adds handlers to the controller's own copy of the states, so the source graph must
    // have none.
    EXPECT_EQ(asset->transitions->states[0]->EnterEvent.HandlerCount(), 0u) << "the asset is untouched";
    EXPECT_EQ(firstPartner->journal, (Journal{"A.enter"}));
    EXPECT_EQ(partner->journal, (Journal{"A.enter"}));
}

TEST(VisualTransitionsTest, AuthoringErrorsStopRegistration) {
    struct Case {
        int32_t fromState, toState, condition;
        bool conditionKnown;
        bool argumentError;  // else out of range
    };
    // The set has one state and one condition, so index 0 is the only valid one. The first case
    // has good indices but no predicate for its condition, and the others break the target state,
    // the source state and the condition index in turn.
    const Case cases[] = {
        {0, 0, 0, false, true},
        {0, 5, 0, true, false},
        {-1, 0, 0, true, false},
        {0, 0, 7, true, false},
    };
    for (const auto& c : cases) {
        TavloCore::BaseVisualTransitions set;
        set.states.push_back(std::make_shared<TavloCore::AIState>("Only"));
        set.conditions = {"go"};
        TavloCore::TransitionDefiner definer;
        definer.fromState = c.fromState;
        definer.toState = c.toState;
        definer.condition = c.condition;
        set.definedTransitions.push_back(definer);
        // Listing a name in conditions does not give it a predicate. This does, so in the index
        // cases the range error is the only one possible.
        if (c.conditionKnown) set.SetCondition("go", [] { return true; });
        if (c.argumentError) {
            try {
                set.Register();
                // Not fatal, so the remaining cases still run.
                ADD_FAILURE() << "no error";
            } catch (const platform::ArgumentNullError& e) {
                EXPECT_EQ(e.parameter(), "conditions[definedTransition.condition]");
            }
        } else {
            EXPECT_THROW(set.Register(), std::out_of_range);
        }
    }
}

}  // namespace
