/*
 * Checks how a manager drives its list of tutorial steps, with a stub step that only counts its
 * starts. Each test fills the list after adding the manager, then sets it going, either through
 * the singleton lookup or by a direct call, so the items must be in place before that point. A
 * completion then travels from the step's own event to the manager, which finds the matching item,
 * switches its objects and raises the item's event.
 */
#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"
#include "presentation/tutorial/idle_tutorial.h"
#include "shell/locator/singleton.h"

namespace {

class CountingStep : public Game::IdleTutorial {
public:
    int inits = 0;
    void Init() override { ++inits; }
};

class IdleTutorialTest : public ::testing::Test {
protected:
    // The registry outlives a single test, so it is emptied on both sides. The destructor body
    // runs before the runtime member is destroyed, so entries are dropped while the scene's
    // objects still exist.
    IdleTutorialTest() { TavloCore::Singleton::RemoveAll(); }
    ~IdleTutorialTest() override { TavloCore::Singleton::RemoveAll(); }
    platform::GameObject& Object(const char* name) { return runtime.scene().CreateGameObject(name); }

    platform::Runtime runtime;
};

TEST_F(IdleTutorialTest, CompletingAStepShowsItsObjectsThenHidesTheOthers) {
    auto& step = Object("SwipeStep").AddComponent<CountingStep>();
    auto& hint = Object("Hint");
    auto& both = Object("OnBothLists");
    auto& arrow = Object("Arrow");
    auto& manager = Object("Tutorial").AddComponent<Game::IdleTutorialManager>();
    Game::IdleTutorialItem& item = manager.tutorialItemList.emplace_back();
    item.tutorial.Reset(&step);
    item.objectsToOpen = {platform::Ref<platform::GameObject>(&hint), platform::Ref<platform::GameObject>(&both)};
    item.objectsToClose = {platform::Ref<platform::GameObject>(&both), platform::Ref<platform::GameObject>(&arrow)};
    int raised = 0;
    item.OnTutorialComplete.Subscribe([&] { ++raised; });

    // No frame is stepped and Initialize is not called here, so this lookup is what starts the
    // listed step and hides the hint. The checks below depend on it coming first.
    ASSERT_EQ(TavloCore::Singleton::Get<Game::IdleTutorialManager>(), &manager);
    EXPECT_EQ(step.inits, 1);
    EXPECT_FALSE(hint.activeSelf()) << "objects to open start hidden";
    EXPECT_TRUE(arrow.activeSelf());

    step.TutorialComplete();
    EXPECT_TRUE(hint.activeSelf());
    // An object on both lists ends hidden only because opening runs before closing; the reverse
    // order would leave it active.
    EXPECT_FALSE(both.activeSelf()) << "shown first, then hidden";
    EXPECT_FALSE(arrow.activeSelf());
    EXPECT_EQ(raised, 1);
}

TEST_F(IdleTutorialTest, AStepWithoutAnItemOnlyLogs) {
    auto& known = Object("KnownStep").AddComponent<CountingStep>();
    auto& stray = Object("StrayStep").AddComponent<CountingStep>();
    auto& hint = Object("Hint");
    auto& manager = Object("Tutorial").AddComponent<Game::IdleTutorialManager>();
    Game::IdleTutorialItem& item = manager.tutorialItemList.emplace_back();
    item.tutorial.Reset(&known);
    item.objectsToOpen = {platform::Ref<platform::GameObject>(&hint)};
    manager.Initialize();
    // The stray step reports to the manager's handler as if it had been listed.
    stray.OnTutorialComplete.Subscribe([](Game::IdleTutorial&, Game::IdleTutorial&) {});
    testing::internal::CaptureStderr();
    // Raised through the known step's event, since that is where the manager listens, but with the
    // stray step as argument: the item is looked up by the argument, not by the event's owner.
    manager.tutorialItemList.front().tutorial->OnTutorialComplete.Raise(stray, stray);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("StrayStepmust be added tutorial manager!"), std::string::npos) << said;
    EXPECT_FALSE(hint.activeSelf()) << "nothing shown for the stray step";
}

TEST_F(IdleTutorialTest, AStepNamedTwiceIsStartedAndCompletedOnce) {
    auto& step = Object("Step").AddComponent<CountingStep>();
    auto& manager = Object("Tutorial").AddComponent<Game::IdleTutorialManager>();
    int first = 0, second = 0;
    // Both items point at one step, so a start or subscription per item would give two inits and
    // two completions.
    manager.tutorialItemList.resize(2);
    for (auto& item : manager.tutorialItemList) item.tutorial.Reset(&step);
    manager.tutorialItemList[0].OnTutorialComplete.Subscribe([&] { ++first; });
    manager.tutorialItemList[1].OnTutorialComplete.Subscribe([&] { ++second; });
    manager.Initialize();
    step.TutorialComplete();
    EXPECT_EQ(step.inits, 1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0) << "the first item keeps the step";
}

}  // namespace
