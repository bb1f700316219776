// BetweenScenesValueSetter: the loading flag is set late, survives scene loads and is
// never lost when the setter goes away early.

#include "track/helpers/between_scenes_value_setter.h"

#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"
#include "platform/scene/scene_loader.h"
#include "platform/time/time.h"
#include "shell/state/loading_state_handler.h"

namespace {

using Game::BetweenScenesValueSetter;
using Game::LoadingStateHandler;

// The loading flag is static and outlives the runtime, so the fixture sets it at both ends. It
// starts as true, which makes a change to false visible, and goes back to false for the tests that
// follow.
class BetweenScenesValueSetterTest : public ::testing::Test {
protected:
    void SetUp() override {
        LoadingStateHandler::ChangeLoadingStatus(true);
        platform::SceneLoader::Register("SetterTestEmptyScene", [](platform::Scene&) {});
    }
    void TearDown() override { LoadingStateHandler::ChangeLoadingStatus(false); }

    BetweenScenesValueSetter& MakeSetter(const char* name = "setter") {
        return runtime.scene().CreateGameObject(name).AddComponent<BetweenScenesValueSetter>();
    }
    platform::Runtime runtime;
};

TEST_F(BetweenScenesValueSetterTest, FirstOneIsTheInstanceAndALaterOneRemovesItself) {
    BetweenScenesValueSetter& first = MakeSetter("first");
    BetweenScenesValueSetter& second = MakeSetter("second");
    runtime.Step();
    EXPECT_EQ(BetweenScenesValueSetter::Instance(), &first);
    // The later setter removes its component but leaves its object, so the lookup by name
    // succeeds. After the step the reference second no longer refers to a live component.
    EXPECT_EQ(runtime.scene().FindByName("second")->GetComponent<BetweenScenesValueSetter>(), nullptr);
    (void)second;
}

TEST_F(BetweenScenesValueSetterTest, SetsTheFlagAfterTheDelayAcrossASceneLoadAndInAPause) {
    BetweenScenesValueSetter& setter = MakeSetter();
    setter.SetLoadingScreenValueLate(0.5f, false);
    runtime.sceneLoader().LoadScene("SetterTestEmptyScene");
    platform::Time::SetTimeScale(0.0f);
    // At 60 frames per second 20 frames are 0.33 s, short of the 0.5 s delay, and the 12 further
    // frames make 0.53 s. With the time scale at 0 the flag can change only if the wait counts
    // unscaled time.
    runtime.StepFrames(20);
    EXPECT_TRUE(LoadingStateHandler::InLoadingScreen());
    ASSERT_EQ(BetweenScenesValueSetter::Instance(), &setter);  // kept across the load
    runtime.StepFrames(12);
    EXPECT_FALSE(LoadingStateHandler::InLoadingScreen());
    EXPECT_FALSE(setter.HasPendingChange());
    // The time scale is static as well, so it is put back for later tests.
    platform::Time::SetTimeScale(1.0f);
}

TEST_F(BetweenScenesValueSetterTest, ALaterCallReplacesThePendingOne) {
    BetweenScenesValueSetter& setter = MakeSetter();
    setter.SetLoadingScreenValueLate(0.2f, false);
    // 6 frames are 0.1 s, so the first wait of 0.2 s is still running when the second call
    // arrives. The 30 frames after it run past both deadlines.
    runtime.StepFrames(6);
    setter.SetLoadingScreenValueLate(0.2f, true);
    runtime.StepFrames(30);
    EXPECT_TRUE(LoadingStateHandler::InLoadingScreen());
}

TEST_F(BetweenScenesValueSetterTest, DisablingWhilePendingAppliesTheStatusAtOnce) {
    BetweenScenesValueSetter& setter = MakeSetter();
    setter.SetLoadingScreenValueLate(5.0f, false);
    runtime.Step();
    // No step follows, so the checks below see what disabling does by itself.
    setter.SetEnabled(false);
    EXPECT_FALSE(LoadingStateHandler::InLoadingScreen());
    EXPECT_FALSE(setter.HasPendingChange());

    LoadingStateHandler::ChangeLoadingStatus(true);
    setter.SetEnabled(true);
    // 400 frames are about 6.7 s, longer than the 5 s first asked for, so a wait taken up again on
    // enabling would show.
    runtime.StepFrames(400);
    EXPECT_TRUE(LoadingStateHandler::InLoadingScreen());  // the stopped wait never fires
}

TEST_F(BetweenScenesValueSetterTest, DestroyingWhilePendingAppliesTheStatus) {
    BetweenScenesValueSetter& setter = MakeSetter();
    setter.SetLoadingScreenValueLate(5.0f, false);
    // Destroy takes effect in the next step, which is why the checks come after it.
    platform::Destroy(setter.gameObject());
    runtime.Step();
    EXPECT_FALSE(LoadingStateHandler::InLoadingScreen());
    EXPECT_EQ(BetweenScenesValueSetter::Instance(), nullptr);
}

}  // namespace
