/*
 * Checks how the state machine chooses and carries out a switch by having the test states write
 * their enter, exit and tick calls into one shared journal. Most machine tests register
 * transitions, set a start state, clear the journal so that the set-up calls drop out, then tick
 * and compare the exact sequence left behind. The last two tests use no machine: they subscribe to
 * the game-state and loading-state handlers and check what those announce.
 */
#include "shell/state/state_machine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/runtime.h"
#include "shell/state/game_state_handler.h"
#include "shell/state/loading_state_handler.h"
#include "shell/state/state_transitions.h"

namespace {
using Journal = std::vector<std::string>;

// Keeps a pointer to the journal and does not own it, so the journal has to outlive the state. The
// fixture ensures this by declaring the journal ahead of its states.
struct NamedState : TavloCore::IState {
    NamedState(Journal& j, std::string n) : journal(&j), name(std::move(n)) {}
    void OnEnter() override { journal->push_back(name + ".enter"); }
    void OnExit() override { journal->push_back(name + ".exit"); }
    void Tick() override { journal->push_back(name + ".tick"); }
    Journal* journal;
    std::string name;
};
struct StateA : NamedState { using NamedState::NamedState; };
struct StateB : NamedState { using NamedState::NamedState; };
struct StateC : NamedState { using NamedState::NamedState; };

class StateMachineTest : public ::testing::Test {
protected:
    Journal journal;
    StateA a{journal, "a"};
    StateB b{journal, "b"};
    StateC c{journal, "c"};
    TavloCore::StateMachine machine;
    TavloCore::Condition yes = [] { return true; };
};

TEST_F(StateMachineTest, AnyTransitionToCurrentStateIsChosenFirstAndChangesNothing) {
    bool ownChecked = false;
    // This transition would hold too, so ownChecked staying false shows that the any-transition is
    // asked first. Its target is already current, which ends the choice without an exit or an
    // enter, and only the tick is recorded.
    machine.AddTransition(&a, &b, [&] { ownChecked = true; return true; });
    machine.AddAnyTransition(&a, yes);
    machine.SetState(&a);
    journal.clear();
    machine.Tick();
    EXPECT_FALSE(ownChecked);
    EXPECT_EQ(journal, Journal{"a.tick"});
}

TEST_F(StateMachineTest, FirstOfTwoHoldingAnyTransitionsWinsAndSecondIsNotAsked) {
    bool secondAsked = false;
    machine.AddAnyTransition(&b, yes);
    machine.AddAnyTransition(&c, [&] { secondAsked = true; return true; });
    machine.SetState(&a);
    journal.clear();
    machine.Tick();
    EXPECT_FALSE(secondAsked);
    EXPECT_EQ(journal, (Journal{"a.exit", "b.enter", "b.tick"}));
}

TEST_F(StateMachineTest, SkipSwitchesApplyPerEdgeAndFirstRegistrationWins) {
    bool go = false;
    auto when = [&] { return go; };
    // The fourth argument skips the exit of the state being left and the fifth skips the enter of
    // the target.
    machine.AddTransition(&a, &c, when, yes, nullptr);          // a -> c skips a's exit
    // Had this second registration replaced or joined the first, "c.enter" would be missing from
    // the journal below.
    machine.AddTransition(&a, &c, when, nullptr, yes);          // ignored switches, second transition
    machine.AddTransition(&b, &c, when);
    machine.SetState(&a);
    go = true;
    journal.clear();
    machine.Tick();
    EXPECT_EQ(journal, (Journal{"c.enter", "c.tick"}));
    machine.SetState(&b);
    journal.clear();
    machine.Tick();
    // The exit is back although the target is again c, so the skip belongs to the pair a and c and
    // not to c alone.
    EXPECT_EQ(journal, (Journal{"b.exit", "c.enter", "c.tick"}));
}

TEST_F(StateMachineTest, StateWithoutOutgoingTransitionsLeavesOnlyThroughAnyTransitions) {
    bool leave = false;
    // This condition holds all the time but belongs to a, so it must not move the machine while b
    // is current.
    machine.AddTransition(&a, &b, yes);
    machine.AddAnyTransition(&c, [&] { return leave; });
    machine.SetState(&b);
    machine.Tick();
    EXPECT_EQ(machine.CurrentState(), &b);
    leave = true;
    machine.Tick();
    EXPECT_EQ(machine.CurrentState(), &c);
}

struct TwoStateTransitions : TavloCore::BaseTransitions<Journal> {
    // Build runs in this constructor's body because virtual calls made from the base constructor
    // would not reach the overrides below, and the two pointers would not be constructed yet.
    explicit TwoStateTransitions(Journal& j) : BaseTransitions(j) { Build(); }
    std::unique_ptr<StateA> first;
    std::unique_ptr<StateB> second;
    void InitStatesObjects() override {
        first = std::make_unique<StateA>(Context, "first");
        second = std::make_unique<StateB>(Context, "second");
    }
    TavloCore::IState* GetDefaultState() override { return first.get(); }
    void DefineTransitions() override {}
    void DefineAnyTransitions() override {}
};

TEST_F(StateMachineTest, RegisterStatesEntersTheDefaultStateOnce) {
    TwoStateTransitions transitions(journal);
    // No SetState call is made here: registering the transitions is enough for the default state
    // to be entered.
    TavloCore::StateMachineExtension::RegisterStates(machine, transitions);
    machine.Tick();
    machine.Tick();
    EXPECT_EQ(journal, (Journal{"first.enter", "first.tick", "first.tick"}));
}

TEST(GameStateHandler, ChangeToSameStateStillRaisesAndRecordsPrevious) {
    platform::Runtime runtime;
    auto& handler = runtime.scene().CreateGameObject("state").AddComponent<Game::GameStateHandler>();
    EXPECT_EQ(Game::GameStateHandler::Instance(), &handler);
    std::vector<Game::GameState> raised;
    handler.OnGameStateChanged.Subscribe([&](Game::GameState s) { raised.push_back(s); });
    handler.ChangeGameState(Game::GameState::InGame);
    // The repeated value is pushed into the previous state as well, so after this call both
    // previous and current are InGame.
    handler.ChangeGameState(Game::GameState::InGame);
    EXPECT_EQ(raised.size(), 2u);
    EXPECT_EQ(handler.PreviousState(), Game::GameState::InGame);
    handler.ChangeGameState(Game::GameState::Paused);
    EXPECT_EQ(handler.PreviousState(), Game::GameState::InGame);
    EXPECT_EQ(handler.CurrentState(), Game::GameState::Paused);
}

TEST(LoadingStateHandler, AnnouncesEveryChange) {
    std::vector<bool> seen;
    // The status is static and outlives the test, so the subscription is scoped. It is declared
    // after seen and is therefore destroyed before the vector its handler writes to.
    auto sub = Game::LoadingStateHandler::OnLoadingStatusChanged().SubscribeScoped([&](bool v) { seen.push_back(v); });
    Game::LoadingStateHandler::ChangeLoadingStatus(true);
    EXPECT_TRUE(Game::LoadingStateHandler::InLoadingScreen());
    Game::LoadingStateHandler::ChangeLoadingStatus(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

}  // namespace
