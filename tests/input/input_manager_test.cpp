/*
 * Plays scripted touches through a stepped runtime and checks which start, perform and end events
 * the input manager raises, in what order and with which sample time. The fixture turns events
 * into lines of text; a test queues script steps, advances the frames and compares the log with
 * Take(). Frame numbers count from the start of the runtime, not from the last Take(), so later
 * expectations in a test continue the count.
 */
#include "input/input_manager.h"

#include <gtest/gtest.h>

#include "input/input_scene.h"

namespace {
using Lines = std::vector<std::string>;

class InputManagerTest : public testing_support::InputScene {
protected:
    InputManagerTest() : manager(AddInputManager()) { Record(); }

    void Record() {
        // Builds one handler per event. The label is captured as a pointer, which works because
        // the callers pass string literals.
        auto log = [this](const char* what) {
            return [this, what](platform::Object* sender, const Game::TouchEventArgs& args) {
                EXPECT_EQ(sender, &manager);
                // Coordinates are truncated to whole numbers, while the time is rounded to the
                // nearest frame: a sample at 1.9999 frames is logged as @2, not @1.
                lines.push_back(std::string(what) + " " +
                                std::to_string(static_cast<int>(args.Position().x)) + "," +
                                std::to_string(static_cast<int>(args.Position().y)) + " @" +
                                std::to_string(static_cast<int>(args.Time() * 60.0f + 0.5f)));
            };
        };
        subscriptions.push_back(manager.OnStartTouch.SubscribeScoped(log("start")));
        subscriptions.push_back(manager.OnPerformingTouch.SubscribeScoped(log("perform")));
        subscriptions.push_back(manager.OnEndTouch.SubscribeScoped(log("end")));
    }
    Lines Take() {
        Lines taken;
        // Swapping empties the log, so the next call returns just what was raised since this one.
        taken.swap(lines);
        return taken;
    }

    Game::InputManager& manager;
    Lines lines;  // "<event> x,y @frame-of-the-sample"
    // Declared after the log so that it is destroyed first; the handlers are gone before the
    // vector they write to.
    std::vector<platform::ScopedSubscription> subscriptions;
};

TEST_F(InputManagerTest, HeldFingerRepeatsTheLastMovingSampleWithItsOldTime) {
    // The steps fill frames 1 to 6, with the hold in frames 3 and 4. Those two frames still raise
    // perform events, but with the position and time of frame 2.
    script.Press({100, 100}).MoveTo({110, 100}).Hold(2).MoveTo({120, 100}).Release();
    runtime.StepFrames(6);
    EXPECT_EQ(Take(), (Lines{"start 100,100 @1", "perform 110,100 @2", "perform 110,100 @2",
                             "perform 110,100 @2", "perform 120,100 @5", "end 120,100 @6"}));
    EXPECT_EQ(manager.GetTouchEventArgs().Position(), glm::vec2(120, 100));
}

TEST_F(InputManagerTest, SecondFingerSilencesBothUntilItLifts) {
    script.Press({100, 100}).MoveTo({110, 100});
    // The last two arguments of MoveTo are the number of frames and the finger. The first finger
    // moves to 120,100 in frame 4 while both are down, so the sample repeated after the second
    // lifts is still 110,100 from frame 2.
    script.Press({300, 300}, 1).MoveTo({120, 100}).MoveTo({310, 300}, 1, 1);
    script.Release(1).MoveTo({130, 100}).Release();
    runtime.StepFrames(8);
    EXPECT_EQ(Take(), (Lines{"start 100,100 @1", "perform 110,100 @2", "perform 110,100 @2",
                             "perform 130,100 @7", "end 130,100 @8"}))
        << "nothing of either finger while both are down; the second's up is dropped; the first resumes, "
           "held at first (the last sample it raised), then moving";
}

TEST_F(InputManagerTest, FirstFingerLiftingWhileSecondIsDownRaisesNoEnd) {
    // The first finger lifts in frame 3 while the second is down, so its end is dropped. The start
    // therefore stays without a matching end.
    script.Press({100, 100}).Press({300, 300}, 1).Release().MoveTo({320, 300}, 1, 1).Release(1);
    runtime.StepFrames(5);
    EXPECT_EQ(Take(), (Lines{"start 100,100 @1"})) << "the second finger has slot 1 even when alone";
}

TEST_F(InputManagerTest, TouchStartingOnUiRaisesNothingWhileOverUi) {
    InstallUiStripAtTop();
    script.Press({100, 950}).MoveTo({140, 930}, 3).Release();
    runtime.StepFrames(5);
    EXPECT_TRUE(Take().empty());
    // The start at y 500 is accepted, then the move and the release happen at y 950, inside the
    // strip. Listeners must cope with a start that no end follows.
    script.Press({100, 500}).MoveTo({100, 950}).Release();
    runtime.StepFrames(3);
    EXPECT_EQ(Take(), (Lines{"start 100,500 @6"})) << "moves and the end over UI are dropped";
}

TEST_F(InputManagerTest, DisableInputSilencesEverythingUntilCleared) {
    script.Press({100, 100}).MoveTo({110, 100}).MoveTo({120, 100}).MoveTo({130, 100}).Release();
    runtime.Step();
    // Frames 2 and 3 pass while input is disabled. The touch was accepted in frame 1, so it
    // carries on in frame 4 once the flag is cleared.
    manager.SetDisableInput(true);
    runtime.StepFrames(2);
    manager.SetDisableInput(false);
    runtime.StepFrames(2);
    EXPECT_EQ(Take(), (Lines{"start 100,100 @1", "perform 130,100 @4", "end 130,100 @5"}));
    // Passing true here disables input, just as SetDisableInput(true) does.
    manager.ListenInputStatus(true);
    script.Tap({5, 5});
    runtime.StepFrames(2);
    EXPECT_TRUE(Take().empty());
}

TEST_F(InputManagerTest, MovesAndEndsNeedAnAcceptedStartFirst) {
    manager.SetDisableInput(true);
    script.Press({100, 100});
    runtime.Step();
    // Clearing the flag in the middle of a touch does not revive it, because its press was
    // dropped.
    manager.SetDisableInput(false);
    script.MoveTo({110, 100}).Release();
    runtime.StepFrames(2);
    EXPECT_TRUE(Take().empty());
}

TEST_F(InputManagerTest, InitializeTwiceSubscribesOnceAndReEnablingSubscribesAgain) {
    // The fixture has already initialized the manager, so both calls are repeats. A second
    // subscription would log each event of the tap twice.
    manager.Initialize();
    manager.InitializeAndSubscribeEnhancedTouchEvents();
    EXPECT_EQ(input.OnFingerDown.HandlerCount(), 1u);
    script.Tap({1, 1});
    runtime.StepFrames(2);
    EXPECT_EQ(Take(), (Lines{"start 1,1 @1", "end 1,1 @2"}));

    manager.SetEnabled(false);
    // This tap uses up frames 3 and 4 unheard, which is why the next one starts at frame 5.
    script.Tap({2, 2});
    runtime.StepFrames(2);
    EXPECT_TRUE(Take().empty());
    manager.SetEnabled(true);
    // Enabling what is already enabled must not add another handler.
    manager.SetEnabled(true);
    EXPECT_EQ(input.OnFingerDown.HandlerCount(), 1u);
    script.Tap({3, 3});
    runtime.StepFrames(2);
    EXPECT_EQ(Take(), (Lines{"start 3,3 @5", "end 3,3 @6"}));
}

TEST_F(InputManagerTest, UiCheckAnswersFalseWithoutAHitTest) {
    EXPECT_FALSE(manager.IsRaycastHittingUIObject({100, 950}));
    InstallUiStripAtTop();
    EXPECT_TRUE(manager.IsRaycastHittingUIObject({100, 950}));
}

}  // namespace
