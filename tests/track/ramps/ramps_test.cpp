// Ramps and drops: side ranges, take-off speeds, once per ball, paired drops.

#include <gtest/gtest.h>

#include <cmath>

#include "track/ramps/ramp.h"
#include "track/ramps/ramp_down.h"
#include "track/support/track_scene.h"

namespace {

using Game::BallFeedbackMoment;
using Game::SideRange;
using testing_support::FakeRacer;
using testing_support::TrackScene;

// Checks the mapping from flags to side ranges without a track. A single side flag gives that
// side's half, and both give the full width. With neither, the center flag narrows the flight to
// 1.5 each way, but the fall keeps its full width.
TEST(RampSideRange, FlagsChooseTheFlightAndFallRanges) {
    struct Case {
        bool left, right, center;
        SideRange flight;
        SideRange fall;
    };
    const Case cases[] = {
        {true, true, true, {-3.35f, 3.35f}, {-3.25f, 3.25f}},
        {true, false, true, {-3.35f, -0.35f}, {-3.25f, -0.25f}},
        {false, true, true, {0.35f, 3.35f}, {0.25f, 3.25f}},
        {false, false, true, {-1.5f, 1.5f}, {-3.25f, 3.25f}},
        {false, false, false, {-3.35f, 3.35f}, {-3.25f, 3.25f}},
    };
    // A bare runtime is enough, because the ranges are worked out from the flags alone.
    platform::Runtime runtime;
    auto& object = runtime.scene().CreateGameObject("pieces");
    auto& ramp = object.AddComponent<Game::Ramp>();
    auto& drop = object.AddComponent<Game::RampDown>();
    for (const Case& c : cases) {
        ramp.left = drop.left = c.left;
        ramp.right = drop.right = c.right;
        // Only the ramp takes the center flag, which is why the last two rows differ in flight and
        // agree in fall.
        ramp.center = c.center;
        EXPECT_EQ(ramp.FlightRange(), c.flight) << c.left << c.right << c.center;
        EXPECT_EQ(drop.FallRange(), c.fall) << c.left << c.right;
    }
}

class RampsTest : public TrackScene {
protected:
    // The body's upward speed the moment the ball leaves the track.
    float TakeOffSpeed(Game::PlayerManager& player, float seconds = 4.0f) {
        // NaN stands for "not taken off yet", which no real speed can be mistaken for.
        float speed = NAN;
        auto subscription = player.OnPhysicModeChanged.SubscribeScoped([&](bool on) {
            // Only the first switch into physics mode is kept, so a later one cannot overwrite the
            // take-off speed.
            if (on && std::isnan(speed)) speed = Body().velocity().y;
        });
        // A timeout is not reported here. The result then stays NaN, which callers test for or
        // which makes their comparison fail.
        StepUntil([&] { return !std::isnan(speed); }, seconds);
        return speed;
    }
    // This is also true before the ball has taken off, so wait for the take-off first or the check
    // passes at once.
    bool Landed() const { return !Physics().inPhysicMode; }
    float FollowerHeight() const { return follower->motionOffset().y; }
};

TEST_F(RampsTest, ARampWithAForceTakesOffAtItsSpeed) {
    // sqrt(2 x 30 x 3), whatever the heights.
    Place("ramp", 20.0f, 0.0f, 0.0f, {{"jumpForce", 3.0}, {"targetHeight", 0.0}});
    Game::PlayerManager& player = StartRollingOn();
    EXPECT_NEAR(TakeOffSpeed(player), std::sqrt(180.0f), 0.05f);
    EXPECT_EQ(feedback.Count(BallFeedbackMoment::Jump), 1);
    ASSERT_TRUE(StepUntil([&] { return Landed(); }, 4.0f));
    EXPECT_NEAR(FollowerHeight(), 0.0f, 1e-4f);
}

TEST_F(RampsTest, ARampWithoutAForceIsSizedFromItsTargetHeight) {
    // sqrt(2 x 30 x (2 - 0 + 5)): the apex 5 above the level it lands on.
    Place("ramp", 20.0f, 0.0f, 0.0f, {{"jumpForce", 0.0}, {"targetHeight", 2.0}});
    // The deck runs from 23 to 63 at the ramp's target height, so the ball has something to land
    // on at 2.
    Place("deck", 23.0f, 0.0f, 2.0f, {{"length", 40.0}});
    Game::PlayerManager& player = StartRollingOn();
    EXPECT_NEAR(TakeOffSpeed(player), std::sqrt(420.0f), 0.05f);
    ASSERT_TRUE(StepUntil([&] { return Landed(); }, 4.0f));
    EXPECT_NEAR(FollowerHeight(), 2.0f, 1e-4f) << "the ball runs on at the ramp's height";
}

TEST_F(RampsTest, ARightOnlyRampLandsTheBallNoFurtherLeftThanItsRange) {
    // With left off and the other flags at their defaults, the flight range is 0.35 to 3.35. The
    // width of 8 lets the ball meet the ramp even from -2.
    Place("ramp", 20.0f, 0.0f, 0.0f, {{"left", false}, {"width", 8.0}});
    Game::PlayerManager& player = StartRollingOn();
    Game::HorizontalSwerveInputController& controller = *player.PlayerController();
    // The ball starts at -2, outside the range, so it can only land inside if the flight carries
    // it across.
    Ball().SetLocalPosition({-2.0f, 0.0f, 0.0f});
    controller.SetCurrentPos({-2.0f, 0.0f, 0.0f});
    ASSERT_FALSE(std::isnan(TakeOffSpeed(player)));
    // The controller's bounds are already narrowed at take-off, so the range limits steering
    // during the flight.
    EXPECT_FLOAT_EQ(controller.LeftBound(), 0.35f);
    EXPECT_FLOAT_EQ(controller.RightBound(), 3.35f);
    ASSERT_TRUE(StepUntil([&] { return Landed(); }, 4.0f));
    EXPECT_GE(Ball().localPosition().x, 0.35f - 1e-4f);
    EXPECT_LE(Ball().localPosition().x, 3.35f + 1e-4f);
}

TEST_F(RampsTest, TheSameBallIsThrownOnceButEveryBallOnce) {
    Place("ramp", 200.0f);
    Game::PlayerManager& player = StartRollingOn();
    auto* ramp = Find<Game::Ramp>();
    ASSERT_NE(ramp, nullptr);
    Game::PlayerDetector& detector = *ramp->detector.get();
    // The ramp stands at 200, out of reach, so the entry is raised by hand.
    detector.OnPlayerTriggerEnterEvent.Raise(&player, true);
    ASSERT_TRUE(StepUntil([&] { return Physics().inPhysicMode; }, 0.5f));
    ASSERT_TRUE(StepUntil([&] { return Landed(); }, 4.0f));
    detector.OnPlayerTriggerEnterEvent.Raise(&player, true);  // bounced back over it
    // Gives a wrongly repeated jump a few frames to start before its absence is checked.
    Frames(5);
    EXPECT_FALSE(Physics().inPhysicMode);
    EXPECT_EQ(feedback.Count(BallFeedbackMoment::Jump), 1);
    EXPECT_TRUE(ramp->HasThrown(player.InstanceID()));

    FakeRacer& first = MakeRacer("first");
    FakeRacer& second = MakeRacer("second");
    // The first racer enters again after the second, which shows that throws are remembered per
    // racer and not just for the latest one.
    for (FakeRacer* racer : {&first, &second, &first}) detector.OnNPCTriggerEnterEvent.Raise(racer, true);
    EXPECT_EQ(first.jumps.size(), 1u);
    ASSERT_EQ(second.jumps.size(), 1u);
    // The recorded jump holds the left end of the flight range in x and the right end in y, here
    // the full width.
    EXPECT_FLOAT_EQ(second.jumps[0].x, -3.35f);
    EXPECT_FLOAT_EQ(second.jumps[0].y, 3.35f);
}

TEST_F(RampsTest, AJumpPairedWithDropAIgnoresDropBAndObeysDropA) {
    // The deck from 18 to 78 passes drop B at 50 and ends at drop A. Ignoring B therefore keeps
    // the ball at height 2, and obeying A brings it to the road.
    Place("ramp", 15.0f, 0.0f, 0.0f,
          {{"jumpForce", 0}, {"targetHeight", 2.0}, {"drop", "dropA"}, {"width", 8.0}});
    Place("deck", 18.0f, 0.0f, 2.0f, {{"length", 60.0}});
    Place("drop", 50.0f, 0.0f, 2.0f, {{"name", "dropB"}});
    Place("drop", 78.0f, 0.0f, 2.0f, {{"name", "dropA"}});
    Game::PlayerManager& player = StartRollingOn();
    auto drops = FindAll<Game::RampDown>();
    ASSERT_EQ(drops.size(), 2u);
    // The drops are told apart by name, as the order in which they are found is not relied on.
    const Game::RampDown* dropA = drops[0]->gameObject().name() == "dropA" ? drops[0] : drops[1];
    EXPECT_EQ(Find<Game::Ramp>()->RampDownInstanceID(), dropA->InstanceID());

    ASSERT_FALSE(std::isnan(TakeOffSpeed(player)));
    EXPECT_EQ(player.RampDownInstanceID(), dropA->InstanceID());
    ASSERT_TRUE(StepUntil([&] { return Landed(); }, 4.0f));
    EXPECT_NEAR(FollowerHeight(), 2.0f, 1e-4f);
    // Distance 60 lies between the two drops, so B has been passed and A has not been reached.
    ASSERT_TRUE(StepUntil([&] { return TrackDistance() > 60.0f; }, 5.0f));
    EXPECT_FALSE(Physics().inPhysicMode) << "drop B is not this jump's drop";
    EXPECT_NEAR(FollowerHeight(), 2.0f, 1e-4f);
    EXPECT_EQ(feedback.Count(BallFeedbackMoment::Fall), 0);

    // The fall has to be awaited before Landed, which is already true while the ball rolls along
    // the deck.
    ASSERT_TRUE(StepUntil([&] { return feedback.Count(BallFeedbackMoment::Fall) == 1; }, 3.0f));
    ASSERT_TRUE(StepUntil([&] { return Landed(); }, 3.0f));
    EXPECT_NEAR(FollowerHeight(), 0.0f, 1e-4f) << "drop A let the ball down to the road";
    // The pairing is cleared to 0 once its drop has been used.
    EXPECT_EQ(player.RampDownInstanceID(), 0);
}

TEST_F(RampsTest, ADropTellsARacerItsRangeAndItself) {
    Place("drop", 200.0f, 0.0f, 2.0f, {{"right", false}});
    StartTrackLevel();
    auto* drop = Find<Game::RampDown>();
    ASSERT_NE(drop, nullptr);
    FakeRacer& racer = MakeRacer();
    drop->detector->OnNPCTriggerEnterEvent.Raise(&racer, true);
    drop->detector->OnNPCTriggerEnterEvent.Raise(&racer, true);
    ASSERT_EQ(racer.falls.size(), 1u);
    // The racer records one vector per fall: the range's left end, its right end and the drop's id
    // as a float. Only the first of the two entries is recorded.
    EXPECT_EQ(racer.falls[0], glm::vec3(-3.25f, -0.25f, static_cast<float>(drop->InstanceID())));
}

}  // namespace
