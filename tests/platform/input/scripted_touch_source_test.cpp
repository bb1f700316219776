/*
 * Builds touch scripts with chained calls and plays them through an input system. The calls append
 * frames to a queue, and each step uses up one of them. Mistakes in a script throw while it is
 * being written, not when it is played.
 */
#include "platform/input/scripted_touch_source.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/input/finger_journal.h"
#include "platform/input/input_system.h"
#include "platform/runtime/runtime.h"

namespace {
using testing_support::FingerJournal;
using Lines = std::vector<std::string>;

class ScriptedTouchSourceTest : public ::testing::Test {
protected:
    platform::Runtime runtime;
    platform::InputSystem& input = runtime.AddSystem<platform::InputSystem>();
    platform::ScriptedTouchSource& script = input.AddSource<platform::ScriptedTouchSource>();
    FingerJournal journal{input};
};

TEST_F(ScriptedTouchSourceTest, DragPressesMovesEvenlyAndReleasesOneSamplePerFrame) {
    script.Drag({100, 200}, {160, 170}, 3);
    // One press, three moves and one release. The path of (60, -30) is split in three, so each
    // move adds (20, -10).
    EXPECT_EQ(script.pendingFrames(), 5u);
    runtime.StepFrames(5);
    EXPECT_EQ(journal.Take(), (Lines{"down 0 Began 100,200", "move 0 Moved 120,190", "move 0 Moved 140,180",
                                     "move 0 Moved 160,170", "up 0 Ended 160,170"}));
    EXPECT_TRUE(script.finished());
    runtime.Step();
    EXPECT_TRUE(journal.Take().empty());
}

TEST_F(ScriptedTouchSourceTest, HoldKeepsFingersDownAndSecondContactTakesSlotOne) {
    // Each call here fills one frame, six in all. Within a frame the finger that has a sample is
    // reported first, then the one held still.
    script.Press({10, 10}).Hold(1).Press({50, 50}, 1).MoveTo({20, 10}).Release(1).Release();
    runtime.StepFrames(6);
    EXPECT_EQ(journal.Take(),
              (Lines{"down 0 Began 10,10", "move 0 Stationary 10,10", "down 1 Began 50,50",
                     "move 0 Stationary 10,10", "move 0 Moved 20,10", "move 1 Stationary 50,50",
                     "up 1 Ended 50,50", "move 0 Stationary 20,10", "up 0 Ended 20,10"}));
}

TEST_F(ScriptedTouchSourceTest, FramesAddedWhileRunningFollowOnTheNextSteps) {
    script.Press({0, 0});
    runtime.Step();
    // The queue has already run empty here; a frame added now must still play on the next step.
    script.Cancel();
    runtime.Step();
    EXPECT_EQ(journal.Take(), (Lines{"down 0 Began 0,0", "up 0 Cancelled 0,0"}));
}

TEST_F(ScriptedTouchSourceTest, ScriptingMistakesThrowAtTheBuilderCall) {
    EXPECT_THROW(script.MoveTo({1, 1}), std::logic_error);
    EXPECT_THROW(script.Release(), std::logic_error);
    script.Press({0, 0});
    // No step has run since the press, so the builder itself keeps track of which fingers are
    // down.
    EXPECT_THROW(script.Press({0, 0}), std::logic_error);
    EXPECT_THROW(script.MoveTo({1, 1}, 0), std::logic_error);
    EXPECT_THROW(script.Hold(-1), std::logic_error);
    // Only the valid press is queued; the calls that threw added nothing.
    EXPECT_EQ(script.pendingFrames(), 1u);
}

}  // namespace
