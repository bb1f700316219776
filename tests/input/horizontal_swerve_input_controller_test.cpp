/*
 * Steers a ball with scripted touches and checks its sideways position, its tilt, the events
 * raised and the moments when input is off. SwerveScene builds the scene and calls Init on the
 * controller; a test then adjusts the controller, calls Begin so that Start runs, queues touches
 * on `script` and steps the runtime. Each press, move or release takes one frame, so the number of
 * frames stepped has to match the script. Distances are counted from the last sample that was
 * used, which is what most of the expected numbers rest on.
 */
#include "input/horizontal_swerve_input_controller.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "input/input_scene.h"
#include "input/road_transition_source.h"
#include "shell/state/game_state_handler.h"

namespace {
using Game::HorizontalSwerveInputController;

// Starts in physic mode, so handing it to the controller switches dragging to swipe reports until
// a test clears the flag.
struct FakePhysics : Game::IPhysicModeSource {
    bool inPhysicMode = true;
    bool InPhysicMode() const override { return inPhysicMode; }
};

// Being a component as well as a source, it can sit on a scene object where a search for the
// interface finds it, and tests raise its events by hand.
struct FakeRoadManager : platform::Component, Game::IRoadTransitionSource {};

// A ball object under a follower parent, steered by a controller that moves it 0.01 units
// per pixel with a 5 pixel dead zone and bounds of +-2.
class SwerveScene : public testing_support::InputScene {
protected:
    // The managers and the road are created before the controller, so they are there whenever it
    // looks for them. Without an input manager `manager` stays null, and such tests must not touch
    // it.
    explicit SwerveScene(bool withInputManager = true) {
        if (withInputManager) manager = &AddInputManager();
        gameState = &scene.CreateGameObject("GameState").AddComponent<Game::GameStateHandler>();
        road = &scene.CreateGameObject("Roads").AddComponent<FakeRoadManager>();
        follower = &scene.CreateGameObject("Follower");
        // As a child of the follower the ball has its sideways offset in local x, whichever way
        // the road points.
        ball = &scene.CreateGameObject("Ball", &follower->transform());
        controller = &ball->AddComponent<HorizontalSwerveInputController>();
        auto settings = std::make_shared<Game::HorizontalSwerveSettings>();
        settings->minDistanceToMove = 0.01f;
        settings->minSwerveDelta = 5.0f;
        controller->swerveSettings = settings;
        controller->xBound = 2.0f;
        // Init has already run when a test body begins, but Start has not: options such as
        // rotateObject, updateType and isAI are set before Begin.
        controller->Init();
        firstTouch = controller->OnFirstTouch.SubscribeScoped([this] { ++firstTouches; });
        endedTouch = controller->OnEndedTouch.SubscribeScoped([this] { ++endedTouches; });
    }
    // Runs the controllers' Start before any touch.
    void Begin() { runtime.Step(); }

    float X() const { return ball->transform().localPosition().x; }
    // glm answers radians, and its yaw stays within 90 degrees either way, which is enough for a
    // tilt of at most 30.
    float Yaw() const { return glm::degrees(glm::eulerAngles(ball->transform().localRotation())).y; }
    // x after each of the next `frames` frames.
    std::vector<float> XPerFrame(int frames) {
        std::vector<float> xs;
        for (int i = 0; i < frames; ++i) {
            runtime.Step();
            xs.push_back(X());
        }
        return xs;
    }

    Game::InputManager* manager = nullptr;
    Game::GameStateHandler* gameState = nullptr;
    FakeRoadManager* road = nullptr;
    platform::GameObject* follower = nullptr;
    platform::GameObject* ball = nullptr;
    HorizontalSwerveInputController* controller = nullptr;
    int firstTouches = 0;
    int endedTouches = 0;
    // Declared after the counters their handlers write to. Members are destroyed in reverse order,
    // so the handlers are gone before the counters.
    platform::ScopedSubscription firstTouch;
    platform::ScopedSubscription endedTouch;
};

class HorizontalSwerveInputControllerTest : public SwerveScene {};

// The sizes are compared first so that the loop cannot read past the shorter list. A failed ASSERT
// leaves only this helper, not the calling test.
void ExpectXs(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "frame " << i + 1;
}

TEST_F(HorizontalSwerveInputControllerTest, DragMovesRelativelyAndTheDeadZoneHoldsShortSamplesBack) {
    Begin();
    script.Press({270, 300})
        .MoveTo({275, 300})
        .MoveTo({279, 300})
        .MoveTo({280, 300})
        .MoveTo({260, 300})
        .Release();
    // The move to 275 is exactly 5 pixels and counts, giving 0.05. At 279 only 4 pixels have
    // gathered, so the ball waits; at 280 it is 5 again, giving 0.1. The jump back to 260 is 20
    // pixels, so 0.1 - 0.2 = -0.1, and the release moves nothing.
    ExpectXs(XPerFrame(6), {0.0f, 0.05f, 0.05f, 0.1f, -0.1f, -0.1f});
}

TEST_F(HorizontalSwerveInputControllerTest, SlowDragAccumulatesUntilItLeavesTheDeadZone) {
    Begin();
    script.Press({270, 300}).MoveTo({280, 300}, 10);
    int holding = 0;
    auto sub = controller->OnHoldingAndNotSwerving.SubscribeScoped([&] { ++holding; });
    runtime.Step();
    // The finger moves one pixel a frame. Four frames are held back and the fifth moves the ball
    // by all 5 gathered pixels, then the same again.
    ExpectXs(XPerFrame(10), {0, 0, 0, 0, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.1f});
    // Four held frames before each of the two moves; neither the press nor a frame that moves the
    // ball is counted.
    EXPECT_EQ(holding, 8);
}

TEST_F(HorizontalSwerveInputControllerTest, BoundsClampOnTheBoundAndADragBackMovesAtOnce) {
    controller->rotateObject = true;
    Begin();
    ball->transform().SetLocalPosition({1.95f, 0, 0});
    script.Press({270, 300}).MoveTo({280, 300}).MoveTo({290, 300}).MoveTo({280, 300});
    // 1.95 + 0.1 is cut to 2.0 and the next drag right adds nothing. Dragging 10 pixels back gives
    // 1.9 at once, because the distance lost at the bound is not stored up.
    ExpectXs(XPerFrame(4), {1.95f, 2.0f, 2.0f, 1.9f});

    script.Release().Press({270, 300}).MoveTo({370, 300});
    // Release, press and one 100 pixel move: 1.9 + 1.0 would be 2.9.
    runtime.StepFrames(3);
    EXPECT_FLOAT_EQ(X(), 2.0f) << "one sample that would cross the bound lands exactly on it";
    EXPECT_GT(Yaw(), 0.0f) << "tilted towards the drag, now easing back";
    runtime.StepFrames(6);
    EXPECT_NEAR(Yaw(), 0.0f, 1e-3f);
}

TEST_F(HorizontalSwerveInputControllerTest, BoundOverridesReplaceEitherSide) {
    struct Case {
        bool changeLeft;
        float leftOverride;
        bool changeRight;
        float rightOverride;
        float dragPixels;
        float expectedX;
    };
    // Each drag is worth 1.0 unit from x = 0. The first two stop at the override, -0.5 and 0.3;
    // the third has its overrides off and stays inside the normal bound of 2.
    const Case cases[] = {
        {true, -0.5f, false, 0.0f, -100.0f, -0.5f},
        {false, 0.0f, true, 0.3f, 100.0f, 0.3f},
        {false, -0.5f, false, 0.3f, 100.0f, 1.0f},  // overrides switched off
        {true, 0.2f, false, 0.0f, -100.0f, 0.0f},   // already left of a positive left bound: no move left
    };
    Begin();
    for (const Case& c : cases) {
        controller->changeLeftBound = c.changeLeft;
        controller->leftBoundOverride = c.leftOverride;
        controller->changeRightBound = c.changeRight;
        controller->rightBoundOverride = c.rightOverride;
        // Back to the middle, so that one case's result does not shift the next one's start.
        ball->transform().SetLocalPosition({0, 0, 0});
        script.Drag({270, 300}, {270 + c.dragPixels, 300}, 1);
        runtime.StepFrames(3);
        EXPECT_NEAR(X(), c.expectedX, 1e-5f) << "drag " << c.dragPixels << " left " << controller->LeftBound()
                                             << " right " << controller->RightBound();
    }
}

TEST_F(HorizontalSwerveInputControllerTest, ADragRightMovesTowardsTheRoadsRightHoweverTheRoadTurns) {
    Begin();
    float lastX = 0.0f;
    for (float headingDegrees : {0.0f, 60.0f, 180.0f, -90.0f}) {
        SCOPED_TRACE(headingDegrees);
        follower->transform().SetLocalEulerAngles({0, headingDegrees, 0});
        // Taken after the turn: turning the follower already carries a ball that is off centre
        // through the world, and that must not count as steering.
        const glm::vec3 before = ball->transform().position();
        script.Press({270, 300}).MoveTo({280, 300}).Release();
        runtime.StepFrames(3);
        // The ball is not put back between headings, so x grows from 0.1 to 0.4 and only the
        // difference is compared.
        EXPECT_NEAR(X() - lastX, 0.1f, 1e-5f) << "10 pixels at 0.01 units a pixel, in the road's frame";
        const glm::vec3 moved = ball->transform().position() - before;
        EXPECT_NEAR(glm::dot(moved, follower->transform().right()), 0.1f, 1e-4f);
        // Steering must not push the ball along the road.
        EXPECT_EQ(ball->transform().localPosition().z, 0.0f);
        lastX = X();
    }
}

TEST_F(HorizontalSwerveInputControllerTest, TiltLeansIntoTheDragAndEasesBackWhenHeld) {
    controller->rotateObject = true;
    Begin();
    EXPECT_FLOAT_EQ(controller->rotateAngle, 30.0f) << "an angle of 0 becomes 30 at start";
    script.Press({270, 300}).MoveTo({370, 300}, 10);
    // One frame for the press and ten moves of 10 pixels. The ball ends at 1.0, well inside the
    // bound of 2, so the bound does not cut the drag short.
    runtime.StepFrames(11);
    const float leaning = Yaw();
    EXPECT_GT(leaning, 5.0f);
    EXPECT_LT(leaning, 30.0f);
    script.Hold(7);
    runtime.StepFrames(7);
    EXPECT_NEAR(Yaw(), 0.0f, 1e-3f);
    // The same drag the other way must tilt to the other side, so the yaw turns negative.
    script.MoveTo({270, 300}, 10);
    runtime.StepFrames(10);
    EXPECT_LT(Yaw(), -5.0f);
}

TEST_F(HorizontalSwerveInputControllerTest, PhysicModeReportsSwipesInsteadOfMoving) {
    FakePhysics physics;
    controller->SetPhysicHandler(&physics);
    std::vector<std::string> swipes;
    auto right = controller->OnSwerveRight.SubscribeScoped(
        [&](float d) { swipes.push_back("right " + std::to_string(int(d))); });
    auto left = controller->OnSwerveLeft.SubscribeScoped(
        [&](float d) { swipes.push_back("left " + std::to_string(int(d))); });
    Begin();
    script.Press({270, 300}).MoveTo({282, 300}).MoveTo({275, 300}).MoveTo({275, 310}).MoveTo({276, 310});
    runtime.StepFrames(5);
    // 270 to 282 is 12 to the right, and 282 to 275 is 7 to the left; the distance is reported as
    // a positive number on both sides.
    EXPECT_EQ(swipes, (std::vector<std::string>{"right 12", "left 7"}))
        << "a vertical drag raises neither; a short one is held back by the dead zone";
    EXPECT_EQ(X(), 0.0f);
    physics.inPhysicMode = false;
    // The last sample used was at 275, so the move to 286 is worth 11 pixels: the one held back at
    // 276 and the ten new ones.
    script.MoveTo({286, 310});
    runtime.Step();
    EXPECT_NEAR(X(), 0.11f, 1e-5f) << "the held-back pixel counts once back on the track";
}

TEST_F(HorizontalSwerveInputControllerTest, TouchesDuringTheLoadingScreenAreIgnored) {
    Begin();
    // This status is static rather than part of the scene, so it is switched back below, once the
    // ignored drag has been lifted.
    Game::LoadingStateHandler::ChangeLoadingStatus(true);
    script.Drag({270, 300}, {370, 300}, 5);
    runtime.StepFrames(7);
    EXPECT_EQ(X(), 0.0f);
    EXPECT_EQ(firstTouches, 0);
    Game::LoadingStateHandler::ChangeLoadingStatus(false);
    script.Drag({270, 300}, {280, 300}, 1);
    runtime.StepFrames(3);
    EXPECT_NEAR(X(), 0.1f, 1e-5f);
    // The ignored touch did not use up the first touch; the next real one still raises it.
    EXPECT_EQ(firstTouches, 1);
}

TEST_F(HorizontalSwerveInputControllerTest, FirstTouchIsRaisedOnceAndOnlyAfterInit) {
    // A second controller on the same ball, complete except that Init is never called on it.
    auto& late = ball->AddComponent<HorizontalSwerveInputController>();
    late.swerveSettings = controller->swerveSettings;
    int lateFirstTouches = 0;
    auto sub = late.OnFirstTouch.SubscribeScoped([&] { ++lateFirstTouches; });
    Begin();
    script.Tap({10, 10}).Tap({20, 20});
    runtime.StepFrames(4);
    // Two taps, but one report.
    EXPECT_EQ(firstTouches, 1);
    EXPECT_EQ(lateFirstTouches, 0) << "no touch starts before Init";
}

TEST_F(HorizontalSwerveInputControllerTest, NoFirstTouchInARaceLevel) {
    // The query is static and so applies to the class, not to this one controller.
    Game::HorizontalSwerveInputController::SetRaceLevelQuery([] { return true; });
    Begin();
    script.Drag({10, 10}, {30, 10}, 1);
    runtime.StepFrames(3);
    EXPECT_EQ(firstTouches, 0);
    EXPECT_NEAR(X(), 0.2f, 1e-5f) << "steering still works";
}

TEST_F(HorizontalSwerveInputControllerTest, StoreStateEndsTheTouchAndAnyOtherStateEnablesInput) {
    Begin();
    script.Press({270, 300}).MoveTo({280, 300});
    runtime.StepFrames(2);
    // Counted from here, so that only the end caused by entering the store is measured.
    const int endedBefore = endedTouches;
    gameState->ChangeGameState(Game::GameState::Store);
    EXPECT_TRUE(controller->DisableInput());
    EXPECT_EQ(endedTouches, endedBefore + 1);
    // The finger is still down and moves 20 pixels further, which would give 0.3 if the store did
    // not block it.
    script.MoveTo({300, 300}).Release();
    runtime.StepFrames(2);
    EXPECT_NEAR(X(), 0.1f, 1e-5f);

    gameState->ChangeGameState(Game::GameState::Paused);
    // Input is disabled by hand outside the store, and the next state change must undo it: such a
    // call does not outlast a change of state.
    controller->SetDisableInput(true);
    gameState->ChangeGameState(Game::GameState::InGame);
    EXPECT_FALSE(controller->DisableInput()) << "leaving the store re-enables input even if disabled before";
    script.Drag({270, 300}, {280, 300}, 1);
    runtime.StepFrames(3);
    EXPECT_NEAR(X(), 0.2f, 1e-5f);
}

TEST_F(HorizontalSwerveInputControllerTest, RoadTransitionPausesAndContinuesFromTheHandedOverPosition) {
    Begin();
    script.Press({270, 300}).MoveTo({290, 300});
    runtime.StepFrames(2);
    EXPECT_NEAR(X(), 0.2f, 1e-5f);
    road->OnRoadTransitionStarted.Raise();
    // The finger is not lifted during the transition, so the touch has to carry on afterwards
    // without a new press.
    EXPECT_TRUE(controller->DisableInput());
    ball->transform().SetLocalPosition({0.7f, 0.0f, 0.0f});
    road->OnRoadTransitionEnded.Raise(glm::vec3(0.7f, 0.0f, 0.0f));
    EXPECT_FALSE(controller->DisableInput());
    script.MoveTo({300, 300});
    runtime.Step();
    // 290 to 300 is 10 pixels, added to the handed-over 0.7. Going on from the old position would
    // give 0.3.
    EXPECT_NEAR(X(), 0.8f, 1e-5f);
}

TEST_F(HorizontalSwerveInputControllerTest, ATouchWhoseEndWasLostDoesNotJumpTheNextTouch) {
    InstallUiStripAtTop();
    Begin();
    // Lifted over UI: the input manager raises no end.
    script.Press({270, 300}).MoveTo({280, 300}).MoveTo({280, 950}).Release();
    // Lifted while a second finger was down: no end either.
    script.Press({100, 300}).MoveTo({110, 300}).Press({400, 400}, 1).Release().Release(1);
    // Were the sample at 110 still remembered, pressing at 500 would count as a drag of 390 pixels
    // and throw the ball onto its bound. Instead the three touches add 0.1 each.
    script.Press({500, 300}).MoveTo({510, 300}).Release();
    runtime.StepFrames(12);
    EXPECT_NEAR(X(), 0.3f, 1e-5f) << "each new touch starts from its own first sample";
}

TEST_F(HorizontalSwerveInputControllerTest, ReEnablingSubscribesAgainOnce) {
    Begin();
    controller->SetEnabled(false);
    EXPECT_EQ(manager->OnStartTouch.HandlerCount(), 0u);
    controller->SetEnabled(true);
    controller->SetEnabled(true);
    // Enabling twice must not subscribe twice, or each touch would be handled two times.
    EXPECT_EQ(manager->OnStartTouch.HandlerCount(), 1u);
    script.Drag({270, 300}, {280, 300}, 1);
    runtime.StepFrames(3);
    EXPECT_NEAR(X(), 0.1f, 1e-5f);
}

TEST_F(HorizontalSwerveInputControllerTest, AiControllerIgnoresTheScreenAndIsDrivenDirectly) {
    controller->isAI = true;
    Begin();
    script.Drag({270, 300}, {370, 300}, 2);
    runtime.StepFrames(4);
    EXPECT_EQ(X(), 0.0f);
    // The calls the input manager would otherwise cause are made by hand: 10 pixels and then 15
    // more give 0.1 + 0.15 = 0.25.
    controller->CheckStartTouch({0, 0});
    controller->PerformTouch({10, 0}, 1.0f / 60.0f);
    controller->PerformTouch({25, 0}, 1.0f / 60.0f);
    EXPECT_NEAR(X(), 0.25f, 1e-5f);
    controller->EndTouch();
    // Touches of a bot do not count as the player's first touch.
    EXPECT_EQ(firstTouches, 0);
    controller->SetDisableInput(true);
    controller->PerformTouch({100, 0}, 1.0f / 60.0f);
    EXPECT_NEAR(X(), 0.25f, 1e-5f);
}

class SwerveMouseFallbackTest : public SwerveScene,
                                public ::testing::WithParamInterface<Game::SwerveUpdateType> {
protected:
    // Leaves out the input manager, so the controller has to read the pointer itself.
    SwerveMouseFallbackTest() : SwerveScene(false) {}
};

TEST_P(SwerveMouseFallbackTest, PrimaryPointerSteersWithoutAnInputManager) {
    controller->updateType = GetParam();
    Begin();
    script.Press({270, 300}).MoveTo({280, 300}).Hold(2).Release();
    // Only the settled position is compared, since fixed steps need not fall one to a frame.
    runtime.StepFrames(6);
    EXPECT_NEAR(X(), 0.1f, 1e-5f);
    EXPECT_EQ(firstTouches, 1);
    InstallUiStripAtTop();
    // The strip is installed after the first drag, which must not be covered. This drag would be
    // worth another 1.0 unit if it were not over UI.
    script.Press({270, 950}).MoveTo({370, 950}).Hold(2).Release();
    runtime.StepFrames(6);
    EXPECT_NEAR(X(), 0.1f, 1e-5f) << "touches over UI are dropped";
}

// The source a swerve controller follows is the one the scene search would find, whatever the
// order, activity and destruction of the objects holding sources.
TEST_F(SwerveScene, TheFollowedRoadSourceIsTheSceneSearchsAnswer) {
    // Compares the source's own lookup with a full scene search; the explicit answers further down
    // keep both from being wrong in the same way.
    const auto same = [this](const char* when) {
        EXPECT_EQ(Game::IRoadTransitionSource::FindFirst(scene), scene.FindFirst<Game::IRoadTransitionSource>())
            << when;
    };
    // It exists during the whole test and must never be the answer.
    FakeRoadManager loose;  // on no object
    same("one holder");
    platform::GameObject& later = scene.CreateGameObject("LaterRoads");
    FakeRoadManager& second = later.AddComponent<FakeRoadManager>();
    FakeRoadManager& third = later.AddComponent<FakeRoadManager>();
    same("two holders");
    road->gameObject().SetActive(false);
    same("the first holder inactive");
    EXPECT_EQ(Game::IRoadTransitionSource::FindFirst(scene), &second);
    // The component is still there until the frame ends, but it already has to be passed over in
    // favour of the third.
    scene.Destroy(second);
    same("the later holder's first source being destroyed");
    EXPECT_EQ(Game::IRoadTransitionSource::FindFirst(scene), &third);
    // The holder itself stays active; only its parent is switched off, so the lookup must consider
    // the whole chain of parents.
    later.transform().SetParent(&follower->transform(), false);
    follower->SetActive(false);
    same("the later holder under an inactive parent");
    // Switched on again first, so that being destroyed is the only reason left to skip it.
    road->gameObject().SetActive(true);
    scene.Destroy(road->gameObject());
    same("the first holder being destroyed");
    runtime.Step();
    same("after the frame's end");
    // The first holder is gone, the third source sits under an inactive parent and the loose one
    // has no object, so nothing is left to follow.
    EXPECT_EQ(Game::IRoadTransitionSource::FindFirst(scene), nullptr);
}

// Runs the fallback test once for each update type.
INSTANTIATE_TEST_SUITE_P(BothUpdateTypes, SwerveMouseFallbackTest,
                         ::testing::Values(Game::SwerveUpdateType::Normal, Game::SwerveUpdateType::Fixed));

}  // namespace
