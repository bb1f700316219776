/*
 * Steps an animator frame by frame and checks how clips, procedural states, transitions and
 * cross-fades reach a bound transform. The fixture binds two channels of one object; states write
 * a pose through those bindings, and the tests read the result back from the transform. The first
 * state added becomes the current one without a call to Play. Parameters are set between steps and
 * the transitions they trigger are taken in the next step.
 */
#include "platform/anim/animator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/anim/transform_bindings.h"
#include "platform/runtime/runtime.h"

namespace {
using platform::AnimationClip;
using platform::Animator;
using platform::AnimatorConditionMode;
using platform::AnimatorParameterType;
using platform::AnimatorStateDefinition;
using platform::AnimatorTransitionDefinition;
using platform::FloatCurve;

// Has to match the step length of the runtime, since expected state times and fade amounts are
// computed from it.
constexpr float kFrame = 1.0f / 60.0f;

// A ball's visual: hop (local y) and squash (uniform scale) driven by one animator.
class AnimatorTest : public ::testing::Test {
protected:
    // The members are initialized in this order, and each of the later ones uses something
    // declared above it, so they cannot be reordered freely.
    platform::Runtime runtime;
    platform::GameObject& visual = runtime.scene().CreateGameObject("BallVisual");
    Animator& animator = visual.AddComponent<Animator>();
    int hopY =
        platform::BindTransformChannel(animator, "hop.y", visual, platform::TransformChannel::LocalPositionY);
    // Procedural states write through the number returned here, while clip tracks find their
    // channel by its name, as HopClip does with "hop.y".
    int squash = platform::BindTransformChannel(animator, "squash", visual,
                                                platform::TransformChannel::LocalScaleUniform);

    float Y() const { return visual.transform().localPosition().y; }
    float Scale() const { return visual.transform().localScale().x; }

    // Up to 1 and back to 0 over `seconds`.
    static std::shared_ptr<AnimationClip> HopClip(float seconds, bool loop = false) {
        auto clip = std::make_shared<AnimationClip>("Hop", loop);
        FloatCurve curve;
        // For a clip of 0.5 s the keys lie at 0, 0.25 and 0.5 s, so the top is reached after 15
        // frames.
        curve.AddKey(0.0f, 0.0f);
        curve.AddKey(seconds * 0.5f, 1.0f);
        curve.AddKey(seconds, 0.0f);
        clip->AddTrack("hop.y", curve);
        return clip;
    }
    // A procedural state holding the scale at `value`.
    AnimatorStateDefinition HoldScale(std::string name, float value) const {
        // Copied to a local so that the lambda holds the plain number; naming the member inside it
        // would need a captured this.
        const int binding = squash;
        return AnimatorStateDefinition{
            .name = std::move(name),
            .procedural = [binding, value](const platform::MotionTime&, platform::AnimationPose& pose) {
                pose.Set(binding, value);
            }};
    }
};

TEST_F(AnimatorTest, KeyframedClipLoopsOrHoldsItsLastValue) {
    animator.AddState({.name = "Bounce", .clip = HopClip(0.5f, /*loop=*/true)});
    animator.AddState({.name = "Once", .clip = HopClip(0.5f)});
    runtime.StepFrames(15);  // a quarter second: the top of the hop
    EXPECT_NEAR(Y(), 1.0f, 1e-4f);
    runtime.StepFrames(30);  // 0.75 s: wrapped round to the top again
    EXPECT_NEAR(Y(), 1.0f, 1e-4f);
    // 45 frames are 0.75 s, and 0.75 / 0.5 gives 1.5: one full loop and a half. The pose wraps
    // round, this value does not.
    EXPECT_NEAR(animator.currentNormalizedTime(), 1.5f, 1e-3f) << "normalized time keeps growing";

    animator.Play("Once");
    // 1.5 s is three clip lengths, far past the last key. No transition leads out of the state, so
    // it also stays current.
    runtime.StepFrames(90);
    EXPECT_NEAR(Y(), 0.0f, 1e-5f) << "a one-shot clip holds its last key";
    EXPECT_EQ(animator.currentStateName(), "Once");
}

TEST_F(AnimatorTest, TriggerStartsHopAndExitTimeReturnsToIdle) {
    animator.AddState(HoldScale("Idle", 1.0f));
    animator.AddState({.name = "Hop", .clip = HopClip(0.5f)});
    animator.parameters().Add("Jump", AnimatorParameterType::Trigger);
    // The values are source, target, fade time, exit time and conditions. With no exit time the
    // trigger alone decides when this one fires.
    ASSERT_TRUE(animator.AddTransition({"Idle", "Hop", 0.0f, std::nullopt, {{"Jump"}}}));
    // Without conditions, the exit time of 1.0 decides. It is in normalized time, so it means one
    // full play of the clip, here 0.5 s.
    ASSERT_TRUE(animator.AddTransition({"Hop", "Idle", 0.0f, 1.0f, {}}));

    runtime.StepFrames(3);
    EXPECT_EQ(animator.currentStateName(), "Idle");
    animator.SetTrigger("Jump");
    runtime.Step();
    EXPECT_EQ(animator.currentStateName(), "Hop");
    EXPECT_FALSE(animator.parameters().GetBool("Jump")) << "the transition consumed its trigger";
    // The step that entered Hop already counted as its first frame, so 14 more make 15, or 0.25 s,
    // the top of the hop.
    runtime.StepFrames(14);
    EXPECT_NEAR(Y(), 1.0f, 1e-4f);
    // This brings Hop to 30 frames and normalized time to 1.0, yet the transition is taken in the
    // following step, not in this one.
    runtime.StepFrames(15);
    EXPECT_EQ(animator.currentStateName(), "Hop") << "exit time not yet passed";
    runtime.Step();
    EXPECT_EQ(animator.currentStateName(), "Idle");
    EXPECT_NEAR(Y(), 0.0f, 1e-4f);
}

TEST_F(AnimatorTest, CrossFadeBlendsLinearlyAndBindingsMissingInAStateUseTheirRest) {
    visual.transform().SetLocalScale(glm::vec3(1.0f));
    animator.AddState(HoldScale("Round", 1.0f));
    animator.AddState(HoldScale("Squashed", 0.5f));
    runtime.Step();
    animator.CrossFade("Squashed", 0.5f);
    // The fade counts as running as soon as CrossFade returns, before any step.
    EXPECT_TRUE(animator.IsInTransition());
    runtime.StepFrames(15);
    // 15 of the 30 fade frames have passed, so the scale is 1.0 + (0.5 - 1.0) * 0.5 = 0.75.
    EXPECT_NEAR(Scale(), 0.75f, 1e-4f) << "half way through the fade";
    runtime.StepFrames(15);
    EXPECT_NEAR(Scale(), 0.5f, 1e-5f);
    EXPECT_FALSE(animator.IsInTransition());

    // "Hop" writes only the height; the squash binding fades back to its rest value (1).
    animator.AddState({.name = "Hop", .clip = HopClip(0.5f)});
    animator.CrossFade("Hop", 0.25f);
    float previous = Scale();
    // The fade of 0.25 s takes exactly these 15 frames. Strict growth from 0.5 rules out both a
    // jump straight to the rest value and a scale that stays put until the end.
    for (int i = 0; i < 15; ++i) {
        runtime.Step();
        EXPECT_GT(Scale(), previous) << "frame " << i;
        previous = Scale();
    }
    EXPECT_NEAR(Scale(), 1.0f, 1e-5f);
    runtime.StepFrames(5);
    EXPECT_NEAR(Scale(), 1.0f, 1e-5f) << "no state writes the scale any more: left at the last value";
}

TEST_F(AnimatorTest, InterruptingCrossFadeStartsFromThePoseAsItStands) {
    animator.AddState(HoldScale("A", 1.0f));
    animator.AddState(HoldScale("B", 0.0f));
    animator.AddState(HoldScale("C", 2.0f));
    runtime.Step();
    animator.CrossFade("B", 1.0f);
    runtime.StepFrames(30);
    // Half of the fade from 1 to 0 is done. The second fade must start from this mixed pose and
    // not from either state.
    const float atInterrupt = Scale();
    ASSERT_NEAR(atInterrupt, 0.5f, 1e-4f);
    animator.CrossFade("C", 1.0f);
    runtime.Step();
    // One frame of the new fade moves the scale by (2.0 - 0.5) / 60 = 0.025, to about 0.525. A
    // restart from A or B would land near 1 or 0 instead.
    EXPECT_NEAR(Scale(), atInterrupt + (2.0f - atInterrupt) * kFrame, 1e-4f) << "no jump back to A or B";
    runtime.StepFrames(59);
    EXPECT_NEAR(Scale(), 2.0f, 1e-4f);
}

// One row describes a single condition on one parameter. Threshold and value are floats for all
// three types: integers are cast, and for a bool anything but zero means true.
struct ConditionCase {
    AnimatorParameterType type;
    AnimatorConditionMode mode;
    float threshold;
    float value;  // set before the frame
    bool fires;
};

TEST_F(AnimatorTest, ConditionModesByParameterType) {
    using M = AnimatorConditionMode;
    using T = AnimatorParameterType;
    // Greater is strict: 0.5 against a threshold of 0.5 does not fire.
    const ConditionCase cases[] = {
        {T::Float, M::Greater, 0.5f, 0.6f, true}, {T::Float, M::Greater, 0.5f, 0.5f, false},
        {T::Float, M::Less, 0.5f, 0.4f, true},    {T::Int, M::Equals, 3.0f, 3.0f, true},
        {T::Int, M::Equals, 3.0f, 2.0f, false},   {T::Int, M::NotEqual, 3.0f, 2.0f, true},
        {T::Int, M::Greater, 2.0f, 3.0f, true},   {T::Bool, M::If, 0.0f, 1.0f, true},
        {T::Bool, M::If, 0.0f, 0.0f, false},      {T::Bool, M::IfNot, 0.0f, 0.0f, true},
    };
    int caseIndex = 0;
    for (const auto& c : cases) {
        // A fresh runtime for each row keeps the current state and the parameter of one case out
        // of the next.
        platform::Runtime local;
        auto& object = local.scene().CreateGameObject("o");
        auto& a = object.AddComponent<Animator>();
        a.AddState({.name = "From"});
        a.AddState({.name = "To"});
        // Bools default to true for the IfNot case so the value set below decides.
        a.parameters().Add("p", c.type, c.mode == M::IfNot ? 1.0f : 0.0f);
        // The parameter has to exist by now, because a transition whose condition names an unknown
        // one is refused.
        ASSERT_TRUE(a.AddTransition({"From", "To", 0.0f, std::nullopt, {{"p", c.mode, c.threshold}}}));
        if (c.type == T::Float) a.SetFloat("p", c.value);
        if (c.type == T::Int) a.SetInteger("p", static_cast<int>(c.value));
        if (c.type == T::Bool) a.SetBool("p", c.value != 0.0f);
        local.Step();
        EXPECT_EQ(a.currentStateName() == "To", c.fires) << "case " << caseIndex;
        ++caseIndex;
    }
}

TEST_F(AnimatorTest, BadDefinitionsAreRefusedAndBadCallsChangeNothing) {
    animator.AddState({.name = "Idle"});
    animator.AddState({.name = "Hop"});
    animator.parameters().Add("speed", AnimatorParameterType::Float);
    EXPECT_FALSE(animator.AddState({.name = "Idle"})) << "names are unique";
    EXPECT_FALSE(animator.AddTransition({"Idle", "Nowhere", 0.1f, 1.0f, {}}));
    EXPECT_FALSE(animator.AddTransition({"Idle", "Hop", 0.1f, std::nullopt, {{"missing"}}}));
    EXPECT_FALSE(
        animator.AddTransition({"Idle", "Hop", 0.1f, std::nullopt, {{"speed", AnimatorConditionMode::If}}}))
        << "If does not suit a float";
    EXPECT_FALSE(animator.AddTransition({"Idle", "Hop", 0.1f, std::nullopt, {}}))
        << "would fire at once, always";

    // Wrong calls at run time are reported on stderr and otherwise ignored. The text is captured
    // so that the warnings can be checked by the name or layer they mention.
    testing::internal::CaptureStderr();
    animator.SetBool("speed", true);
    animator.SetTrigger("missing");
    animator.CrossFade("Nowhere", 0.1f);
    animator.CrossFade("Hop", 0.0f, /*layer=*/1);
    const std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_NE(warnings.find("missing"), std::string::npos);
    EXPECT_NE(warnings.find("Nowhere"), std::string::npos);
    EXPECT_NE(warnings.find("layer 0"), std::string::npos);
    // SetBool on a float parameter must leave it at its initial 0.
    EXPECT_EQ(animator.parameters().GetFloat("speed"), 0.0f);
    // Hop exists, so this also shows that a request for layer 1 is dropped and not applied to
    // layer 0.
    EXPECT_EQ(animator.currentStateName(), "Idle");
}

TEST_F(AnimatorTest, AnyStateTransitionDoesNotReenterTheCurrentStateUnlessAllowed) {
    animator.AddState({.name = "Idle"});
    animator.AddState({.name = "Dead"});
    animator.parameters().Add("dead", AnimatorParameterType::Bool);
    animator.parameters().Add("again", AnimatorParameterType::Bool);
    // An empty source name means the transition can start from any state. The two transitions lead
    // to the same target and differ in their condition and in the permission to re-enter it.
    animator.AddTransition({"", "Dead", 0.0f, std::nullopt, {{"dead"}}});
    animator.AddTransition({"", "Dead", 0.0f, std::nullopt, {{"again"}}, /*canTransitionToSelf=*/true});
    animator.SetBool("dead", true);
    runtime.StepFrames(10);
    EXPECT_EQ(animator.currentStateName(), "Dead");
    EXPECT_NEAR(animator.currentStateSeconds(), 10 * kFrame, 1e-4f) << "entered once, never restarted";

    animator.SetBool("dead", false);
    animator.SetBool("again", true);
    runtime.StepFrames(3);
    // Re-entry sets the time to zero and the same step then adds one frame, so three steps leave
    // 1/60 s and not 3/60 s.
    EXPECT_NEAR(animator.currentStateSeconds(), kFrame, 1e-5f) << "restarted every frame";

    animator.SetBool("again", false);
    // Lets the state run undisturbed so its time is above zero; otherwise the reset by Play could
    // not be seen.
    runtime.StepFrames(3);
    animator.CrossFade("Dead", 0.2f);
    EXPECT_FALSE(animator.IsInTransition()) << "fading to the current state does nothing";
    animator.Play("Dead");
    // No step lies between the two lines, so Play resets the time at once and the exact comparison
    // holds.
    EXPECT_EQ(animator.currentStateSeconds(), 0.0f) << "Play restarts";
}

}  // namespace
