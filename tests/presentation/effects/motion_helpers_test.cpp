/*
 * Checks two helpers for motion: a component that swaps an animator's clips for randomly drawn
 * variants, and functions that fly an object to a fixed point or to a moving parent. The clip
 * tests build a small animated object and read the result at once, without stepping. The flight
 * tests need a TweenSystem in the runtime and step past the flight's end before they check the
 * final pose.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "platform/anim/animator.h"
#include "platform/random/random_source.h"
#include "platform/runtime/runtime.h"
#include "platform/tween/tween_system.h"
#include "presentation/effects/animation_override_handler.h"
#include "presentation/effects/tween_helper.h"

namespace {

using Clip = std::shared_ptr<const platform::AnimationClip>;

// Each call makes a distinct object, and the tests compare clips by pointer, so two clips of the
// same name would still differ.
Clip MakeClip(const char* name) { return std::make_shared<platform::AnimationClip>(name, true); }

// An animated object with a running state and an idle state, and the handler added after the
// animator (both built in one scope, as a template would).
struct AnimatedObject {
    platform::Animator* animator = nullptr;
    Game::AnimationOverrideHandler* handler = nullptr;
};

AnimatedObject Build(platform::Scene& scene, const std::vector<Game::AnimationMember>& members, const Clip& run,
                     const Clip& idle) {
    // Holds back the components' start-up until the function returns. The handler gets its members
    // only after it is added, so without the scope it would run with an empty list.
    platform::Scene::BuildScope scope(scene);
    auto& object = scene.CreateGameObject("Ball");
    AnimatedObject built;
    built.animator = &object.AddComponent<platform::Animator>();
    built.animator->parameters().Add("Speed", platform::AnimatorParameterType::Float);
    built.animator->AddState({"Run", run});
    built.animator->AddState({"Idle", idle});
    // Shares the clip of "Run" under another state name, which shows that variants are matched by
    // clip and not by state.
    built.animator->AddState({"Sprint", run});
    built.handler = &object.AddComponent<Game::AnimationOverrideHandler>();
    built.handler->animationMembers = members;
    return built;
}

TEST(AnimationOverrideHandlerTest, NamedClipsTakeADrawnVariantAndOthersPlayUnchanged) {
    platform::Runtime runtime;
    // A fixed seed makes the twenty draws repeat on each run, so the check that both variants come
    // up cannot fail by chance.
    platform::RandomSource::Default().Seed(11);
    const Clip run = MakeClip("Run"), runWide = MakeClip("RunWide"), idle = MakeClip("Idle");
    std::set<const platform::AnimationClip*> drawn;
    for (int i = 0; i < 20; ++i) {
        AnimatedObject built = Build(runtime.scene(), {{"Run", {run, runWide}}}, run, idle);
        const Clip chosen = built.animator->StateClip("Run");
        EXPECT_TRUE(chosen == run || chosen == runWide);
        EXPECT_EQ(built.animator->StateClip("Sprint"), chosen) << "every state of the clip takes the same variant";
        EXPECT_EQ(built.animator->StateClip("Idle"), idle);
        // The list keeps the original clips even when runWide was drawn, and run appears once
        // although two states use it.
        EXPECT_EQ(built.handler->AnimationClips, (std::vector<Clip>{run, idle})) << "each clip once, in order";
        EXPECT_EQ(built.handler->AnimatorParameterNames, std::vector<std::string>{"Speed"});
        drawn.insert(chosen.get());
    }
    EXPECT_EQ(drawn.size(), 2u) << "both variants come up";
    AnimatedObject single = Build(runtime.scene(), {{"Idle", {idle}}}, run, idle);
    EXPECT_EQ(single.animator->StateClip("Idle"), idle) << "a member of one clip replaces it by itself";
}

TEST(AnimationOverrideHandlerTest, WithoutAnAnimatorItOnlyLogs) {
    platform::Runtime runtime;
    // Capture has to start before the component is added, since the message is written during
    // AddComponent and no frame is stepped.
    testing::internal::CaptureStderr();
    runtime.scene().CreateGameObject("Plain").AddComponent<Game::AnimationOverrideHandler>();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Animator component is null"), std::string::npos);
}

TEST(TweenHelperTest, AStaticFlightEndsAtItsPointTurnedAndAtFullSize) {
    platform::Runtime runtime;
    runtime.AddSystem<platform::TweenSystem>();
    auto& holder = runtime.scene().CreateGameObject("Holder");
    auto& coin = runtime.scene().CreateGameObject("Coin", &holder.transform());
    coin.transform().SetLocalScale(glm::vec3(0.2f));
    // The flight takes 0.5 s, or 30 frames: the first check comes halfway at frame 15, the last
    // ones at frame 35. The end point has y = 0, so the height seen halfway comes from the arch.
    Game::TweenHelper::GoToStaticPosition(coin.transform(), {4.0f, 0.0f, 2.0f}, 0.5f, 3.0f, 90.0f);
    EXPECT_EQ(coin.transform().parent(), nullptr) << "detached at once";
    runtime.StepFrames(15);
    EXPECT_GT(coin.transform().position().y, 1.0f) << "arched on the way";
    runtime.StepFrames(20);
    EXPECT_NEAR(glm::distance(coin.transform().position(), glm::vec3(4.0f, 0.0f, 2.0f)), 0.0f, 1e-3f);
    EXPECT_NEAR(coin.transform().eulerAngles().y, 90.0f, 0.1f);
    EXPECT_NEAR(coin.transform().localScale().x, 1.0f, 1e-4f);
}

TEST(TweenHelperTest, ADynamicFlightFollowsItsParentAndEndsAsItsChild) {
    platform::Runtime runtime;
    runtime.AddSystem<platform::TweenSystem>();
    auto& hand = runtime.scene().CreateGameObject("Hand");
    auto& item = runtime.scene().CreateGameObject("Item");
    Game::TweenHelper::GoToDynamicPosition(item.transform(), hand.transform(), {0.0f, 1.0f, 0.0f}, 0.5f, 2.0f);
    runtime.StepFrames(10);
    // Moved at frame 10 of 30, in mid-flight. The item must end at the hand's new place plus the
    // offset, (5, 0, 0) + (0, 1, 0) = (5, 1, 0); aiming at the old place would miss by 5 units.
    hand.transform().SetPosition({5.0f, 0.0f, 0.0f});  // the parent moves on
    runtime.StepFrames(30);
    EXPECT_EQ(item.transform().parent(), &hand.transform());
    EXPECT_NEAR(glm::distance(item.transform().position(), glm::vec3(5.0f, 1.0f, 0.0f)), 0.0f, 1e-3f);
}

}  // namespace
