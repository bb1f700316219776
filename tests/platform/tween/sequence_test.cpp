/*
 * Builds sequences out of tweens, callbacks and intervals, steps the runtime in 1/60 s frames, and
 * checks both the values and the frame in which each member starts and ends. The fixture's journal
 * records those events in the order they happen, so one comparison covers timing and order
 * together. Members get their place on the timeline when they are added, and the sequence then
 * drives them: killing, completing, looping or changing the clock of the sequence reaches its
 * members too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/time/time.h"
#include "tween_fixture.h"

namespace {
using platform::Axis;
using platform::Ease;
using platform::LoopType;
using platform::Sequence;
using platform::Space;
using platform::Transform;
using platform::Tween;
using tween_test::TweenFixture;

class SequenceTest : public TweenFixture {
protected:
    std::vector<std::string> journal;

    // Logs "<name> start" and "<name> done" with the frame they happen in.
    Tween Logged(Tween tween, const std::string& name) {
        // The callbacks run frames after this call has returned, so each keeps its own copy of the
        // name.
        return tween.OnStart([this, name] { Note(name + " start"); }).OnComplete([this, name] {
            Note(name + " done");
        });
    }
    void Note(const std::string& what) {
        journal.push_back(what + " @" + std::to_string(platform::Time::frameCount()));
    }
};

// At 60 frames a second the 0.5 s moves take 30 frames each and the 0.25 s scale takes 15, which
// puts the joints at frames 30, 60 and 75. A member starts in the same frame in which the one
// before it ends, so no frame is lost between them.
TEST_F(SequenceTest, AppendedTweensPlayOneAfterAnother) {
    Transform& t = MakeObject().transform();
    Sequence sequence = tweens.CreateSequence();
    sequence.Append(Logged(tweens.MoveAxis(t, Axis::X, 1.0f, 0.5f).SetEase(Ease::Linear), "x"))
        .Append(Logged(tweens.MoveAxis(t, Axis::Y, 1.0f, 0.5f).SetEase(Ease::Linear), "y"))
        .AppendCallback([this] { Note("callback"); })
        .Append(Logged(tweens.Scale(t, 2.0f, 0.25f), "scale"))
        .OnComplete([this] { Note("sequence done"); });
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.25f);

    // 45 frames are 0.75 s: x has finished and y is halfway through its own 0.5 s.
    runtime.StepFrames(45);
    EXPECT_EQ(t.position().x, 1.0f);
    EXPECT_NEAR(t.position().y, 0.5f, 1e-4f);
    runtime.StepFrames(30);
    EXPECT_EQ(t.position(), glm::vec3(1.0f, 1.0f, 0.0f));
    EXPECT_EQ(t.localScale(), glm::vec3(2.0f));
    EXPECT_EQ(journal, (std::vector<std::string>{"x start @1", "x done @30", "y start @30", "y done @60",
                                                 "callback @60", "scale start @60", "scale done @75",
                                                 "sequence done @75"}));
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(SequenceTest, JoinInsertAndIntervalsPlaceTweensInTime) {
    float a = 0.0f, b = 0.0f, c = 0.0f;
    Sequence sequence = tweens.CreateSequence();
    sequence.Append(Logged(tweens.To(a, 1.0f, 1.0f), "a"))
        .Join(Logged(tweens.To(b, 1.0f, 0.5f), "b"))
        .Insert(0.25f, Logged(tweens.To(c, 1.0f, 0.25f), "c"))
        .AppendInterval(0.5f)
        .AppendCallback([this] { Note("after interval"); })
        .InsertCallback(0.1f, [this] { Note("early"); });
    // "a" fills 0 to 1 s and the interval extends that to 1.5 s. "b" joins at the start of "a",
    // and "c" occupies 0.25 to 0.5 s, so neither makes the sequence longer. The inserted callback
    // at 0.1 s falls on frame 6.
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.5f);
    runtime.StepFrames(100);
    // Members due in the same frame play in the order they were added.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a start @1", "b start @1", "early @6", "c start @15", "b done @30",
                                        "c done @30", "a done @60", "after interval @90"}));
    EXPECT_EQ(a + b + c, 3.0f);
}

TEST_F(SequenceTest, LoopingSequencesReplayFromTheFirstStartValues) {
    Transform& t = MakeObject().transform();
    int callbacks = 0;
    Sequence restart = tweens.CreateSequence();
    restart.Append(tweens.MoveAxis(t, Axis::X, 2.0f, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++callbacks; })
        .Append(tweens.MoveAxis(t, Axis::Y, 3.0f, 0.5f).SetEase(Ease::Linear))
        .SetLoops(2);
    runtime.StepFrames(75);  // 0.25 s into the second pass
    // One pass lasts 60 frames, so this is frame 15 of the second pass: x is at 2 * 0.25 / 0.5 =
    // 1, y is back at its start value, and the callback at 0.5 s has not come round again.
    EXPECT_NEAR(t.position().x, 1.0f, 1e-4f);
    EXPECT_EQ(t.position().y, 0.0f);
    EXPECT_EQ(callbacks, 1);
    runtime.StepFrames(45);
    EXPECT_EQ(t.position(), glm::vec3(2.0f, 3.0f, 0.0f));
    EXPECT_EQ(callbacks, 2);

    Transform& u = MakeObject().transform();
    Sequence yoyo = tweens.CreateSequence();
    yoyo.Append(tweens.MoveAxis(u, Axis::X, 2.0f, 0.5f).SetEase(Ease::Linear))
        .Append(tweens.MoveAxis(u, Axis::Y, 3.0f, 0.5f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    // 15 frames into the backward pass the sequence stands at 0.75 s of its timeline, where y is
    // half done at 1.5 and x has not begun to unwind.
    runtime.StepFrames(75);  // backwards: the y tween unwinds first
    EXPECT_EQ(u.position().x, 2.0f);
    EXPECT_NEAR(u.position().y, 1.5f, 1e-4f);
    runtime.StepFrames(45);
    EXPECT_EQ(u.position(), glm::vec3(0.0f));
    EXPECT_FALSE(yoyo.IsActive());
}

TEST_F(SequenceTest, KillingOrCompletingASequenceCoversItsMembers) {
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
    int memberKills = 0;
    Sequence killed = tweens.CreateSequence();
    Tween first = tweens.To(a, 1.0f, 1.0f).OnKill([&] { ++memberKills; });
    // The id belongs to the sequence and not to its members, so Kill(3) below reports 1 although
    // two members end with it. The second member has not started by then and still gets its kill
    // callback.
    killed.Append(first).Append(tweens.To(b, 1.0f, 1.0f).OnKill([&] { ++memberKills; })).SetId(3);
    Sequence completed = tweens.CreateSequence();
    completed.Append(Logged(tweens.To(c, 1.0f, 1.0f), "c"))
        .AppendCallback([this] { Note("callback"); })
        .Append(Logged(tweens.To(d, 1.0f, 1.0f), "d"));
    runtime.StepFrames(30);
    EXPECT_TRUE(first.IsActive());
    EXPECT_EQ(tweens.Kill(3), 1);
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(memberKills, 2);
    // Completing runs everything that is left at once and in timeline order: "c" ends, the
    // callback fires, and "d" both starts and ends, all in frame 30.
    completed.Complete();
    EXPECT_EQ(c + d, 2.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"c start @1", "c done @30", "callback @30", "d start @30",
                                                 "d done @30"}));
    runtime.StepFrames(60);
    EXPECT_EQ(b, 0.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(SequenceTest, AMemberThatEndsOnItsOwnIsSkippedAndTheRestKeepTime) {
    platform::GameObject& doomed = MakeObject("doomed");
    float later = 0.0f;
    Sequence sequence = tweens.CreateSequence();
    sequence.Append(tweens.Move(doomed.transform(), glm::vec3(1.0f), 1.0f))
        .Append(Logged(tweens.To(later, 1.0f, 0.5f), "later"));
    runtime.StepFrames(10);
    // The first member loses its object after 10 frames but keeps its 1 s slot, so "later" still
    // starts at frame 60 instead of moving forward.
    runtime.scene().Destroy(doomed);
    runtime.StepFrames(80);
    EXPECT_EQ(journal, (std::vector<std::string>{"later start @60", "later done @90"}));
    EXPECT_EQ(later, 1.0f);
}

TEST_F(SequenceTest, SequencesNestAndRefuseBadMembers) {
    float inner = 0.0f, outer = 0.0f, started = 0.0f, late = 0.0f;
    Tween running = tweens.To(started, 1.0f, 1.0f);
    // One frame is enough for this tween to count as started, which is what makes the sequence
    // refuse it below.
    runtime.Step();

    Sequence nested = tweens.CreateSequence();
    nested.Append(tweens.To(inner, 1.0f, 0.5f));
    Sequence sequence = tweens.CreateSequence();
    Tween member = tweens.To(outer, 1.0f, 0.5f);
    sequence.Append(member)
        .Append(nested)
        .Append(member)       // already in this sequence
        .Append(running)      // already started
        .Append(sequence);    // itself
    nested.Append(sequence);  // its own parent
    // Just the first two appends count, 0.5 s each. A repeated member, a running tween, the
    // sequence itself and its own parent add no time, and the last two would otherwise form a
    // cycle.
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
    runtime.StepFrames(60);
    EXPECT_EQ(inner + outer, 2.0f);
    EXPECT_FALSE(sequence.IsActive());
    sequence.Append(tweens.To(late, 1.0f, 0.1f));  // ended: nothing happens
    runtime.StepFrames(10);
    EXPECT_EQ(late, 1.0f);  // the refused tween still plays on its own
}

TEST_F(SequenceTest, UnscaledSequencesRunDuringAPause) {
    float value = 0.0f;
    Sequence sequence = tweens.CreateSequence();
    // The clock is set on the sequence alone, yet both the interval and the member must follow it.
    // Together they last 1 s, the 60 frames stepped below with the time scale at zero.
    sequence.AppendInterval(0.5f).Append(tweens.To(value, 1.0f, 0.5f)).SetUpdate(true);
    platform::Time::SetTimeScale(0.0f);
    runtime.StepFrames(60);
    EXPECT_EQ(value, 1.0f);
}

}  // namespace
