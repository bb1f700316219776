/*
 * Feeds touch samples to the input system and checks what it reports frame by frame. Samples come
 * from the Queue calls or a scripted source, wait until runtime.Step() applies them, and come out
 * as finger events, finger state and the primary pointer. The journal writes events as lines such
 * as "down 0 Began 10,20": event, slot, phase and position. The number is the slot, not the touch
 * id passed to QueueDown, so id 7 alone on the screen shows as 0. Take() hands over the lines
 * gathered since the last Take().
 */
#include "platform/input/input_system.h"

#include <gtest/gtest.h>

#include "platform/input/finger_journal.h"
#include "platform/input/scripted_touch_source.h"
#include "platform/runtime/runtime.h"

namespace {
using testing_support::FingerJournal;
using Lines = std::vector<std::string>;

// Member order matters: the input system is created inside the runtime, and the journal needs the
// input system, so they are built in this order and torn down in reverse.
class InputSystemTest : public ::testing::Test {
protected:
    platform::Runtime runtime;
    platform::InputSystem& input = runtime.AddSystem<platform::InputSystem>();
    FingerJournal journal{input};
};

TEST_F(InputSystemTest, IsCurrentForItsRuntimeOnly) {
    EXPECT_EQ(platform::InputSystem::Current(), &input);
    {
        // The inner runtime takes over as current only when it gets an input system of its own.
        // When the block ends and it is destroyed, the outer one must be current again.
        platform::Runtime inner;
        EXPECT_EQ(platform::InputSystem::Current(), &input) << "a runtime without input does not hide it";
        auto& innerInput = inner.AddSystem<platform::InputSystem>();
        EXPECT_EQ(platform::InputSystem::Current(), &innerInput);
    }
    EXPECT_EQ(platform::InputSystem::Current(), &input);
}

TEST_F(InputSystemTest, PhasesOfOneFingerFrameByFrame) {
    input.QueueDown(7, {10, 20});
    runtime.Step();
    EXPECT_EQ(journal.Take(), (Lines{"down 0 Began 10,20"}));
    runtime.Step();
    EXPECT_EQ(journal.Take(), (Lines{"move 0 Stationary 10,20"}))
        << "a finger held still is reported every frame";
    input.QueueMove(7, {15, 20});
    input.QueueMove(7, {30, 25});
    runtime.Step();
    EXPECT_EQ(journal.Take(), (Lines{"move 0 Moved 30,25"})) << "moves of one frame coalesce";
    // The delta spans the whole frame, from (10, 20) to (30, 25), not just the last of the two
    // moves. The start position stays where the finger came down.
    EXPECT_EQ(input.FindFinger(0)->currentTouch.delta, glm::vec2(20, 5));
    EXPECT_EQ(input.FindFinger(0)->currentTouch.startScreenPosition, glm::vec2(10, 20));
    runtime.Step();
    EXPECT_EQ(journal.Take(), (Lines{"move 0 Stationary 30,25"}));
    input.QueueUp(7, {31, 26});
    runtime.Step();
    EXPECT_EQ(journal.Take(), (Lines{"up 0 Ended 31,26"}));
    runtime.Step();
    EXPECT_TRUE(journal.Take().empty());
    EXPECT_TRUE(input.activeFingers().empty());
    // The slot's finger can still be looked up after the lift; isActive tells whether it is in
    // use.
    EXPECT_FALSE(input.FindFinger(0)->isActive);
}

// A quick tap must not get lost when both of its samples fall into one frame. A move is treated
// differently: a finger that began in this frame reports its move in the next one, so its Began
// line keeps the position of the touch.
TEST_F(InputSystemTest, DownAndUpInOneFrameAreBothReportedAndMovesAfterDownWaitForNextFrame) {
    input.QueueDown(1, {5, 5});
    input.QueueUp(1, {6, 6});
    input.QueueDown(2, {50, 50});
    input.QueueMove(2, {60, 50});
    runtime.Step();
    EXPECT_EQ(journal.Take(), (Lines{"down 0 Began 5,5", "up 0 Ended 6,6", "down 0 Began 50,50"}))
        << "the freed slot 0 is taken again by the next contact";
    runtime.Step();
    EXPECT_EQ(journal.Take(), (Lines{"move 0 Moved 60,50"}));
}

// Ids 100, 200 and 300 take slots 0, 1 and 2. Once 100 lifts, 400 goes into slot 0 rather than a
// new slot 3, and activeFingers() lists the fingers by slot, not by age.
TEST_F(InputSystemTest, SlotsAreTakenLowestFirstLikeAPhone) {
    input.QueueDown(100, {1, 1});
    input.QueueDown(200, {2, 2});
    input.QueueDown(300, {3, 3});
    runtime.Step();
    input.QueueUp(100, {1, 1});
    runtime.Step();
    input.QueueDown(400, {4, 4});
    runtime.Step();
    ASSERT_EQ(input.activeFingers().size(), 3u);
    EXPECT_EQ(input.activeFingers()[0]->currentTouch.touchId, 400)
        << "the new contact takes the freed slot 0";
    EXPECT_EQ(input.activeFingers()[1]->index, 1);
    EXPECT_EQ(input.activeFingers()[2]->index, 2);
}

TEST_F(InputSystemTest, LiftingFingerStillCountsAsActiveDuringItsReport) {
    size_t activeDuringUp = 0;
    // The subscription object must be kept in a variable, as the handler is removed when it is
    // destroyed.
    auto subscription = input.OnFingerUp.SubscribeScoped(
        [&](const platform::Finger& finger) { activeDuringUp = input.activeFingers().size(); });
    input.QueueDown(1, {0, 0});
    input.QueueDown(2, {0, 0});
    runtime.Step();
    input.QueueUp(2, {0, 0});
    runtime.Step();
    EXPECT_EQ(activeDuringUp, 2u);
    EXPECT_EQ(input.activeFingers().size(), 1u);
}

// A move, lift or cancel for an id that is not down has no finger to act on and must not create
// one. A second down for an id already held keeps its slot and moves it.
TEST_F(InputSystemTest, StraySamplesAreIgnoredAndRepeatedDownCountsAsMove) {
    input.QueueMove(9, {1, 1});
    input.QueueUp(9, {1, 1});
    input.QueueCancel(9);
    runtime.Step();
    EXPECT_TRUE(journal.Take().empty());
    input.QueueDown(9, {1, 1});
    runtime.Step();
    input.QueueDown(9, {4, 1});
    runtime.Step();
    EXPECT_EQ(journal.Take(), (Lines{"down 0 Began 1,1", "move 0 Moved 4,1"}));
}

TEST_F(InputSystemTest, CancelAllLiftsEveryFingerAsCancelled) {
    input.QueueDown(1, {1, 1});
    input.QueueDown(2, {2, 2});
    runtime.Step();
    // Drops the two Began lines so that the next Take() holds only the cancellations.
    journal.Take();
    input.QueueCancelAll();
    runtime.Step();
    EXPECT_EQ(journal.Take(), (Lines{"up 0 Cancelled 1,1", "up 1 Cancelled 2,2"}));
    EXPECT_TRUE(input.activeFingers().empty());
}

// Only samples queued before a frame's batch is applied belong to that frame. The lift queued from
// inside the down handler therefore arrives one step later, although a down and an up queued
// together are both reported at once.
TEST_F(InputSystemTest, SamplesQueuedByHandlersWaitForTheNextFrame) {
    auto subscription = input.OnFingerDown.SubscribeScoped([&](const platform::Finger& finger) {
        input.QueueUp(finger.currentTouch.touchId, {9, 9});
    });
    input.QueueDown(1, {1, 1});
    runtime.Step();
    EXPECT_EQ(journal.Take(), (Lines{"down 0 Began 1,1"}));
    runtime.Step();
    EXPECT_EQ(journal.Take(), (Lines{"up 0 Ended 9,9"}));
}

TEST_F(InputSystemTest, PrimaryPointerFollowsSlotZero) {
    input.QueueDown(1, {10, 10});
    runtime.Step();
    auto pointer = input.primaryPointer();
    EXPECT_TRUE(pointer.held && pointer.pressedThisFrame && !pointer.releasedThisFrame);
    input.QueueDown(2, {99, 99});
    input.QueueMove(1, {20, 10});
    runtime.Step();
    pointer = input.primaryPointer();
    EXPECT_TRUE(pointer.held && !pointer.pressedThisFrame);
    EXPECT_EQ(pointer.position, glm::vec2(20, 10)) << "slot 1 does not move the primary pointer";
    input.QueueUp(1, {25, 10});
    runtime.Step();
    pointer = input.primaryPointer();
    // Finger 2 is still down in slot 1, yet the pointer is not held: it does not pass to another
    // finger when slot 0 is freed.
    EXPECT_TRUE(!pointer.held && pointer.releasedThisFrame);
    EXPECT_EQ(pointer.position, glm::vec2(25, 10));
    runtime.Step();
    // The release flag lasts a single frame.
    EXPECT_FALSE(input.primaryPointer().releasedThisFrame);
}

TEST_F(InputSystemTest, UiHitTestIsOptional) {
    EXPECT_FALSE(input.IsOverUi({1, 1}));
    input.SetUiHitTest([](glm::vec2 p) { return p.y > 900.0f; });
    EXPECT_TRUE(input.IsOverUi({1, 950}));
    EXPECT_FALSE(input.IsOverUi({1, 100}));
    // A null function takes the test away again, and every point then counts as not over the UI.
    input.SetUiHitTest(nullptr);
    EXPECT_FALSE(input.IsOverUi({1, 950}));
}

TEST_F(InputSystemTest, ScreenSizeDefaultsToPortraitAndRejectsEmptySizes) {
    EXPECT_EQ(input.screenSize(), glm::vec2(540, 960));
    input.SetScreenSize({1080, 1920});
    EXPECT_EQ(input.screenSize(), glm::vec2(1080, 1920));
    // One bad side is enough to refuse the whole size; the good side is not taken over either.
    input.SetScreenSize({0, 500});
    input.SetScreenSize({500, -1});
    EXPECT_EQ(input.screenSize(), glm::vec2(1080, 1920));
}

TEST_F(InputSystemTest, TouchTimesAreUnscaledClockSeconds) {
    // With the time scale at zero, scaled time would stand still. The touch must still be stamped
    // with real frame time: three steps plus the one that applies it give 4/60 s.
    runtime.clock().SetTimeScale(0.0f);
    runtime.StepFrames(3);
    input.QueueDown(1, {0, 0});
    runtime.Step();
    EXPECT_NEAR(input.FindFinger(0)->currentTouch.startTime, 4.0 / 60.0, 1e-9);
    runtime.Step();
    EXPECT_NEAR(input.FindFinger(0)->currentTouch.time, 4.0 / 60.0, 1e-9) << "no new sample, time stays";
}

// What a recording sees: every sample of a frame in the order it is applied, whoever queued
// it; a sample queued by a handler is reported with the frame that applies it. Queue() puts a
// reported sample back and it plays the same.
TEST_F(InputSystemTest, EverySampleTakenIsReportedAndCanBeQueuedAgain) {
    std::vector<platform::TouchSample> taken;
    auto watch = input.OnSampleTaken.SubscribeScoped([&](const platform::TouchSample& s) { taken.push_back(s); });
    auto& script = input.AddSource<platform::ScriptedTouchSource>();
    // The script touches with id 2: down in the first frame, held for one, up in the third. That
    // leaves the second frame to the lift which the handler below queues for id 7.
    script.Press({50, 60}, 2).Hold(1).Release(2);
    input.QueueDown(7, {10, 20});
    auto lift = input.OnFingerDown.SubscribeScoped([&](const platform::Finger& f) {
        // The id check keeps the handler from lifting the scripted finger as well.
        if (f.currentTouch.touchId == 7) input.QueueUp(7, {11, 21});
    });
    runtime.StepFrames(3);
    const Lines played = journal.Take();
    ASSERT_EQ(taken.size(), 4u);
    EXPECT_EQ(taken[0].kind, platform::TouchSampleKind::Down);
    EXPECT_EQ(taken[0].id, 7) << "what was queued before the frame comes first";
    EXPECT_EQ(taken[1].id, 2) << "then what the sources queue when pumped";
    EXPECT_EQ(taken[2].kind, platform::TouchSampleKind::Up) << "the handler's sample comes with the next frame";
    EXPECT_EQ(taken[2].position, glm::vec2(11, 21));
    EXPECT_EQ(taken[3].kind, platform::TouchSampleKind::Up);
    EXPECT_EQ(taken[3].id, 2);
    lift = {};
    script.Clear();

    // The replay runs without the script and without the lifting handler. Their samples are
    // already in `taken`, so having them here would play those touches twice.
    platform::Runtime again;
    auto& replayed = again.AddSystem<platform::InputSystem>();
    FingerJournal againJournal{replayed};
    // Frame by frame as taken: frame 0 has two samples, frame 1 one, frame 2 one.
    replayed.Queue(taken[0]);
    replayed.Queue(taken[1]);
    again.Step();
    replayed.Queue(taken[2]);
    again.Step();
    replayed.Queue(taken[3]);
    again.Step();
    EXPECT_EQ(againJournal.Take(), played);
}

}  // namespace
