// The racers' steering: which target the AI picks, when it reacts and how it moves its finger,
// on small fixtures (a straight road, a racer on its lane, hand-placed targets).

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "input/horizontal_swerve_input_controller.h"
#include "platform/runtime/runtime.h"
#include "platform/spline/spline_computer.h"
#include "platform/spline/spline_follower.h"
#include "race/racers/npc_player_ai.h"
#include "track/detection/npc_target_values.h"

namespace {

using Game::NpcTargetType;

// Both a component, so a scene object can own it, and a set of target values, so its address can
// go into the AI's target list.
class FakeTarget : public platform::Component, public Game::NpcTargetValues {
public:
    // Left empty so that an initialising call cannot replace the values given in Target().
    void InitNpcTargetValues() override {}
};

// A racer that stands at 10 units on a straight 100-unit road, with nothing moving it forward.
// Tests place targets with Target(), hand them over in list order with Start(), then step frames
// and read the sideways result from Side().
class NpcPlayerAITest : public ::testing::Test {
protected:
    static constexpr float kRoadLength = 100.0f;

    NpcPlayerAITest() {
        platform::Scene& scene = runtime.scene();
        road = &scene.CreateGameObject("Road").AddComponent<platform::SplineComputer>(
            platform::ControlPointsAt({{0, 0, 0}, {0, 0, kRoadLength * 0.5f}, {0, 0, kRoadLength}}));
        auto& lane = scene.CreateGameObject("Lane");
        follower = &lane.AddComponent<platform::SplineFollower>();
        follower->SetSpline(road);
        // 0.1 of 100 units is 10, so a target at percent 0.05 is behind the racer and one at 0.15
        // is 5 units ahead.
        follower->SetPercent(0.1);
        // With following off, progress changes only through SetPercent, so distances to the
        // targets stay fixed while frames run.
        follower->SetFollow(false);
        // The ball is a child of the lane, so its local x is the sideways offset alone and is not
        // mixed with the lane's progress.
        auto& ball = scene.CreateGameObject("Ball", &lane.transform());
        controller = &ball.AddComponent<Game::HorizontalSwerveInputController>();
        controller->isAI = true;
        controller->xBound = 3.35f;
        controller->SetTargetTransform(&ball.transform());
        ai = &ball.AddComponent<Game::NpcPlayerAI>();
        ai->SetController(controller);
        // This frame runs before the AI has settings or targets, so the frames counted in a test
        // start after it.
        runtime.Step();
    }

    // The percent is the place along the road (0.4 is 40 units), offset.x the side and offset.y
    // the height. The object itself is not moved there.
    FakeTarget& Target(NpcTargetType type, bool positive, double percent, glm::vec2 offset) {
        auto& target = runtime.scene().CreateGameObject("Target").AddComponent<FakeTarget>();
        target.SetNpcTargetType(type);
        target.SetPositive(positive);
        target.SetPercent(percent);
        target.SetOffsetValue(offset);
        // Qualified so that the target values' own SetEnabled runs; a test calls the same one with
        // false to mark a target as used.
        target.Game::NpcTargetValues::SetEnabled(true);
        return target;
    }
    // With the default settings, Collectable, Speed and Obstacle targets are reacted to at each
    // roll from 0 to 9, so the steering tests do not hang on chance.
    void Start(std::vector<Game::INpcTarget*> targets, Game::RacerNpcAISettings settings = {}) {
        ai->Init(follower, &settings);
        ai->SetNpcTargets(targets);
    }
    float Side() const { return controller->transform().localPosition().x; }

    platform::Runtime runtime;
    platform::SplineComputer* road = nullptr;
    platform::SplineFollower* follower = nullptr;
    Game::HorizontalSwerveInputController* controller = nullptr;
    Game::NpcPlayerAI* ai = nullptr;
};

TEST(NpcPlayerAIDie, TheChanceValuesDecideWhichTargetsARacerReactsTo) {
    Game::RacerNpcAISettings all;  // every value 10
    for (NpcTargetType type : {NpcTargetType::Collectable, NpcTargetType::RampUp, NpcTargetType::Obstacle,
                               NpcTargetType::Bump, NpcTargetType::Speed}) {
        for (int roll = 0; roll <= 9; ++roll) EXPECT_TRUE(Game::NpcPlayerAI::ReactsTo(type, roll, all));
    }
    // A collectable value of -1 would refuse a collectable even at roll 0, yet Enemy is still
    // accepted, so that setting does not govern it.
    for (int roll = 0; roll <= 9; ++roll) {
        EXPECT_FALSE(Game::NpcPlayerAI::ReactsTo(NpcTargetType::RampDown, roll, all)) << "never a drop";
        EXPECT_TRUE(Game::NpcPlayerAI::ReactsTo(NpcTargetType::Enemy, roll, Game::RacerNpcAISettings{
                                                                              .collectableCollecting = -1}));
    }
    // The rule is roll <= value: a value of 4 accepts rolls 0 to 4 and refuses 5. A value of 0
    // still accepts roll 0, so only a negative value turns the reaction off.
    struct Case {
        float value;
        int roll;
        bool reacts;
    } cases[] = {{0, 0, true}, {0, 1, false}, {4, 4, true}, {4, 5, false}, {-1, 0, false}};
    for (const Case& c : cases) {
        Game::RacerNpcAISettings s;
        s.collectableCollecting = c.value;
        EXPECT_EQ(Game::NpcPlayerAI::ReactsTo(NpcTargetType::Collectable, c.roll, s), c.reacts)
            << "value " << c.value << " roll " << c.roll;
    }
    // A number without a rule must throw and not return false, or an unhandled type would pass as
    // a racer that merely did not react.
    EXPECT_THROW(Game::NpcPlayerAI::ReactsTo(static_cast<NpcTargetType>(42), 0, all), std::out_of_range);
}

// With the racer at 0.1, the first frame drops the target at 0.05, the second drops the disabled
// one, and only the third makes the target at 0.4 current. The list order matters, as just its
// front entry is handled in a frame.
TEST_F(NpcPlayerAITest, StaleEntriesAreDroppedOnePerFrameBeforeTheFirstTargetAhead) {
    FakeTarget& behind = Target(NpcTargetType::Collectable, true, 0.05, {0, 0});
    FakeTarget& used = Target(NpcTargetType::Collectable, true, 0.3, {1, 0});
    used.Game::NpcTargetValues::SetEnabled(false);
    FakeTarget& ahead = Target(NpcTargetType::Collectable, true, 0.4, {2, 0});
    Start({&behind, &used, &ahead});
    runtime.Step();
    EXPECT_EQ(ai->NpcTargets().size(), 2u);
    EXPECT_EQ(ai->CurrentTarget(), nullptr);
    runtime.Step();
    EXPECT_EQ(ai->NpcTargets().size(), 1u);
    runtime.Step();
    EXPECT_EQ(ai->CurrentTarget(), &ahead);
}

// The racer is at height 0, so the target 1.5 above is taken off the list in the first frame
// without becoming current.
TEST_F(NpcPlayerAITest, ATargetOnAnotherHeightLevelIsRemovedAndIgnored) {
    FakeTarget& above = Target(NpcTargetType::Collectable, true, 0.2, {1, 1.5f});
    FakeTarget& next = Target(NpcTargetType::Collectable, true, 0.3, {1, 0.5f});
    Start({&above, &next});
    runtime.Step();
    EXPECT_EQ(ai->CurrentTarget(), nullptr);
    ASSERT_EQ(ai->NpcTargets().size(), 1u);
    runtime.Step();
    EXPECT_EQ(ai->CurrentTarget(), &next) << "a height difference of 0.5 is the same level";
}

TEST_F(NpcPlayerAITest, AFarTargetStaysCurrentAndIsSteeredForOnlyWithinActionDistance) {
    // 10 units ahead of the racer's place at 10 units is 20; the target sits at 40.
    FakeTarget& far = Target(NpcTargetType::Collectable, true, 0.4, {2.5f, 0});
    Start({&far});
    runtime.StepFrames(3);
    EXPECT_EQ(ai->CurrentTarget(), &far);
    EXPECT_FLOAT_EQ(Side(), 0.0f);
    // At 33 units the target at 40 is 7 away, inside the reach of 10, so steering may begin.
    follower->SetPercent(0.33);
    runtime.StepFrames(60);
    EXPECT_GT(Side(), 1.0f) << "within reach the racer moves towards the target's side";
}

TEST_F(NpcPlayerAITest, AtAPositiveTargetsSideTheFingerIsLifted) {
    FakeTarget& target = Target(NpcTargetType::Speed, true, 0.15, {0.05f, 0});
    int lifts = 0;
    // Subscribed before Start() so that a lift in the very first frame is counted.
    controller->OnEndedTouch.Subscribe([&] { ++lifts; });
    Start({&target});
    runtime.Step();
    EXPECT_GE(lifts, 1);
    EXPECT_FLOAT_EQ(Side(), 0.0f);
}

// The first obstacle is 5 units ahead, well within reach, so the lack of steering comes from its
// side offset of 0 and not from its distance.
TEST_F(NpcPlayerAITest, ANegativeTargetIsAvoidedUnlessItIsOnTheCentreLine) {
    FakeTarget& centre = Target(NpcTargetType::Obstacle, false, 0.15, {0, 0});
    Start({&centre});
    runtime.StepFrames(20);
    EXPECT_FLOAT_EQ(Side(), 0.0f) << "dead on the centre line it is driven through";

    // Closer to it than the safe distance (at least 2): the racer moves right until past it.
    FakeTarget& left = Target(NpcTargetType::Obstacle, false, 0.3, {-0.5f, 0});
    // 22 units leaves 8 to the obstacle at 30, which is again within reach.
    follower->SetPercent(0.22);
    // Replaces the list only; the follower and settings given in Start() stay in use.
    ai->SetNpcTargets({&left});
    // From x 0 the obstacle at -0.5 is just 0.5 away. A distance of 2 is reached at x 1.5, so the
    // check for more than 1 leaves some room.
    runtime.StepFrames(120);
    EXPECT_GT(Side(), 1.0f) << "a bad target left of centre pushes the racer right";
}

}  // namespace
