/*
 * Checks the label frame's collect pulse and colouring, stepping a real tween system frame by
 * frame. A pulse always starts from the scale the frame had at creation and returns to it, so
 * repeated or interrupted pulses cannot leave the frame larger. Colouring works on a list of
 * labels and needs neither the frame nor the tweens.
 */
#include "player/presentation/view/level_text_holder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/runtime/runtime.h"
#include "platform/tween/tween_system.h"

namespace {

// A label frame at scale 1.5 around a number label, with a second label and an indicator.
class LevelTextHolderTest : public ::testing::Test {
protected:
    // Differs from 1, so a pulse that returned to unit scale instead of the frame's own would be
    // noticed.
    static constexpr float kRest = 1.5f;

    LevelTextHolderTest() {
        platform::Scene& scene = runtime.scene();
        // The holder's fields are filled in after AddComponent, yet its creation step already acts
        // on them. The scope holds that step back until the constructor ends; without it the
        // holder would start with no indicator or single text to hide.
        platform::Scene::BuildScope scope(scene);
        auto& frameObject = scene.CreateGameObject("LabelFrame");
        frame = &frameObject.transform();
        frame->SetLocalScale(glm::vec3(kRest));
        number = &scene.CreateGameObject("Number", frame).AddComponent<platform::TextLabel>("12");
        other = &scene.CreateGameObject("Other", frame).AddComponent<platform::TextLabel>("L.");
        single = &scene.CreateGameObject("Single", frame).AddComponent<platform::TextLabel>("12");
        indicator = &scene.CreateGameObject("Indicator", frame);
        holder = &frameObject.AddComponent<Game::LevelTextHolder>();
        holder->colorizeTextList.emplace_back(number);
        holder->singleText.Reset(single);
        holder->playerIndicator.Reset(indicator);
        holder->targetColor = glm::vec4(0.1f, 0.9f, 0.3f, 1.0f);
    }

    // Steps `frames` frames; answers the largest x scale of the frame seen after any of them.
    float Run(int frames) {
        // Starts from the present scale, so the answer is right for zero frames and for a scale
        // that only shrinks.
        float largest = frame->localScale().x;
        for (int i = 0; i < frames; ++i) {
            runtime.Step();
            largest = std::max(largest, frame->localScale().x);
        }
        return largest;
    }

    platform::Runtime runtime;
    // The pulse runs on this system. As a member initializer it is in place before the constructor
    // builds the label.
    platform::TweenSystem& tweens = runtime.AddSystem<platform::TweenSystem>();
    platform::Transform* frame = nullptr;
    platform::TextLabel* number = nullptr;
    platform::TextLabel* other = nullptr;
    platform::TextLabel* single = nullptr;
    platform::GameObject* indicator = nullptr;
    Game::LevelTextHolder* holder = nullptr;
};

TEST_F(LevelTextHolderTest, CreationTakesItsOwnFrameAndHidesTheIndicatorAndTheSingleText) {
    EXPECT_EQ(holder->HolderTransform(), frame);
    // The rest scale is read at creation, so a later change to the frame's scale does not become
    // the scale that pulses return to.
    EXPECT_EQ(holder->InitialScale(), glm::vec3(kRest));
    EXPECT_FALSE(indicator->activeSelf());
    EXPECT_FALSE(single->gameObject().activeSelf());
    EXPECT_TRUE(number->gameObject().activeSelf());
}

TEST_F(LevelTextHolderTest, TheCollectPulseGrowsTheFrameAndReturnsIt) {
    holder->PlayCollectAnimation();
    EXPECT_TRUE(holder->IsPulsing());
    // Six frames reach the peak of 1.5 + 0.2 = 1.7, and seven more are enough for the way back.
    // The z check still sees the peak, as nothing is stepped in between.
    const float largest = Run(6);
    EXPECT_NEAR(largest, kRest + 0.2f, 1e-4f);
    EXPECT_NEAR(frame->localScale().z, kRest + 0.2f, 1e-4f) << "every axis";
    // The end scale is compared exactly: the pulse must finish on the stored value and not merely
    // near it.
    Run(7);
    EXPECT_FALSE(holder->IsPulsing());
    EXPECT_EQ(frame->localScale(), glm::vec3(kRest));
}

TEST_F(LevelTextHolderTest, QuickRisesRestartThePulseAndNeverGrowItFurther) {
    // During the way out, on the way back, and just as the way back starts.
    for (int framesBetween : {3, 8, 6}) {
        holder->PlayCollectAnimation();
        EXPECT_EQ(frame->localScale(), glm::vec3(kRest)) << "restarts from the initial scale";
        EXPECT_LE(Run(framesBetween), kRest + 0.2f + 1e-4f);
    }
    Run(15);
    EXPECT_FALSE(holder->IsPulsing());
    EXPECT_EQ(frame->localScale(), glm::vec3(kRest));
}

TEST_F(LevelTextHolderTest, DisablingStopsThePulseAtTheInitialScale) {
    holder->PlayCollectAnimation();
    Run(3);
    holder->SetEnabled(false);
    EXPECT_FALSE(holder->IsPulsing());
    EXPECT_EQ(frame->localScale(), glm::vec3(kRest));
    // Runs longer than a whole pulse, so a tween that survived the disabling would show up as a
    // changed scale.
    Run(15);
    EXPECT_EQ(frame->localScale(), glm::vec3(kRest));
}

TEST_F(LevelTextHolderTest, ColorizeSwitchesTheListedLabelsToTheTargetColour) {
    const glm::vec4 before = other->color;
    holder->ActivateColorize();
    EXPECT_EQ(number->color, holder->targetColor);
    EXPECT_EQ(other->color, before) << "labels not listed keep their look";
    // The list may hold empty entries; colouring passes over them and still reaches the others.
    holder->colorizeTextList.emplace_back(nullptr);
    holder->ActivateColorize();  // a missing label is skipped
    EXPECT_EQ(number->color, holder->targetColor);
}

TEST(LevelTextHolderWithoutFrame, PulsesNothingAndColorizesStill) {
    platform::Runtime runtime;
    runtime.AddSystem<platform::TweenSystem>();
    auto& object = runtime.scene().CreateGameObject("Label");
    auto& label = object.AddComponent<platform::TextLabel>("3");
    auto& holder = object.AddComponent<Game::LevelTextHolder>();
    // Creation takes the holder's own transform as the frame, so it has to be removed afterwards.
    // The tween system is present, which leaves the missing frame as the only reason for not
    // pulsing.
    holder.SetHolderTransform(nullptr);
    holder.colorizeTextList.emplace_back(&label);
    holder.PlayCollectAnimation();
    EXPECT_FALSE(holder.IsPulsing());
    holder.ActivateColorize();
    EXPECT_EQ(label.color, holder.targetColor);
}

}  // namespace
