// Rails, speed pads, fail triggers and the racers' view of the track objects.

#include <gtest/gtest.h>

#include "track/boosts/speed_boost_controller.h"
#include "track/helpers/camera_text_rotator.h"
#include "track/obstacles/bump_obstacle.h"
#include "track/obstacles/default_obstacle.h"
#include "track/ramps/railway_zone.h"
#include "track/ramps/ramp.h"
#include "track/ramps/ramp_down.h"
#include "track/support/track_scene.h"
#include "track/triggers/fail_trigger.h"

namespace {

using Game::BallFeedbackMoment;
using Game::NpcTargetType;
using testing_support::FakeRacer;
using testing_support::TrackScene;

class MoversTest : public TrackScene {
protected:
    // A raised stretch with rails on it: a centre-only ramp onto height 2.5, a deck, 24 units
    // of rails, more deck and the paired drop back to the road.
    void PlaceRailRide(bool centreOnly = true) {
        // The pieces join end to end at height 2.5: deck from 13 to 43, rails from 43 to 67, deck
        // from 67 to 79, then the drop at 79. Change one length and the next piece's distance has
        // to move with it.
        nlohmann::json ramp = {
            {"jumpForce", 0.0}, {"targetHeight", 2.5}, {"drop", "railDrop"}, {"width", 8.0}};
        // Clearing both side flags narrows the landing range to the middle, where the rails are.
        // Without this the flags keep their defaults and the ball may land to one side.
        if (centreOnly) {
            ramp["left"] = false;
            ramp["right"] = false;
        }
        Place("ramp", 10.0f, 0.0f, 0.0f, ramp);
        Place("deck", 13.0f, 0.0f, 2.5f, {{"length", 30.0}});
        Place("rails", 43.0f, 0.0f, 2.5f, {{"length", 24.0}});
        Place("deck", 67.0f, 0.0f, 2.5f, {{"length", 12.0}});
        Place("drop", 79.0f, 0.0f, 2.5f, {{"name", "railDrop"}});
    }
};

TEST_F(MoversTest, RailsCarryTheBallAcrossAndLetItOffAtTheirEnd) {
    PlaceRailRide();
    Game::PlayerManager& player = StartRollingOn();
    ASSERT_TRUE(StepUntil([&] { return player.inRails; }, 6.0f)) << "never got onto the rails";
    EXPECT_TRUE(Physics().inPhysicMode);
    // Starts above any height the ride should reach, so the first sample replaces it.
    float lowest = 10.0f;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The height is sampled each time the condition is checked, so the minimum covers the
            // whole ride and not just its end.
            lowest = std::min(lowest, Ball().position().y);
            return !player.inRails;
        },
        4.0f))
        << "never left the rails";
    // The rails lie at 2.5, which leaves 0.3 for the ball to settle before this counts as sinking.
    EXPECT_GT(lowest, 2.2f) << "the rails held the ball up";
    EXPECT_FALSE(Physics().inPhysicMode);
    EXPECT_FALSE(player.IsDead());
    EXPECT_NEAR(follower->motionOffset().y, 2.5f, 1e-3f) << "on at the rails' height";
    // Distance 95 is 16 units past the drop, enough for the fall to be over when the height is
    // read.
    ASSERT_TRUE(StepUntil([&] { return TrackDistance() > 95.0f; }, 4.0f));
    EXPECT_NEAR(follower->motionOffset().y, 0.0f, 1e-3f) << "the drop let it down";
    EXPECT_FALSE(player.IsDead());
}

TEST_F(MoversTest, ABallThatMissesTheRailsFallsIntoTheFailVolume) {
    PlaceRailRide(false);  // the full side range: the ball may land beside the rails
    Game::PlayerManager& player = StartRollingOn();
    // The ball and the controller are moved together, so that both hold the same side position of
    // 3 when the ride begins.
    Ball().SetLocalPosition({3.0f, 0.0f, 0.0f});
    player.PlayerController()->SetCurrentPos({3.0f, 0.0f, 0.0f});
    ASSERT_TRUE(StepUntil([&] { return player.IsDead(); }, 6.0f));
    // The rails begin at 43, so a death before 40 would mean the ball was lost earlier, on the
    // ramp or the deck.
    EXPECT_GT(TrackDistance(), 40.0f) << "it died at the rails";
}

TEST_F(MoversTest, RailZonesSwitchThePlayerOnceAndIgnoreRacers) {
    Place("rails", 200.0f, 0.0f, 2.5f, {{"length", 10.0}});
    Game::PlayerManager& player = StartTrackLevel();
    auto zones = FindAll<Game::RailwayZone>();
    // One rails piece makes two zones, an entry and an exit. They are told apart by isEnter below,
    // since the order in which they are found is not relied on.
    ASSERT_EQ(zones.size(), 2u);
    Game::RailwayZone& entry = *(zones[0]->isEnter ? zones[0] : zones[1]);
    Game::RailwayZone& exit = *(zones[0]->isEnter ? zones[1] : zones[0]);
    FakeRacer& racer = MakeRacer();
    // The racer comes first on purpose: if its entry used up the zone, the player's entry after it
    // would do nothing.
    entry.playerDetector->OnNPCTriggerEnterEvent.Raise(&racer, true);
    EXPECT_FALSE(entry.IsTriggered());

    entry.playerDetector->OnPlayerTriggerEnterEvent.Raise(&player, true);
    EXPECT_TRUE(player.inRails);
    Frames(2);
    exit.playerDetector->OnPlayerTriggerEnterEvent.Raise(&player, true);
    EXPECT_FALSE(player.inRails);
    // The zone was used before the exit, so this second entry must leave the player off the rails.
    entry.playerDetector->OnPlayerTriggerEnterEvent.Raise(&player, true);
    EXPECT_FALSE(player.inRails) << "an entry zone works once";
}

TEST_F(MoversTest, ASpeedPadBoostsThePlayerOnceAndOnlyTheFirstRacer) {
    Place("speedPad", 20.0f, 0.0f, 0.0f, {{"duration", 1.5}});
    Game::PlayerManager& player = StartRollingOn();
    Frames(10);
    const float rollingSpeed = player.GetSpeed();
    ASSERT_TRUE(StepUntil([&] { return player.HasBoostedSpeed(); }, 3.0f)) << "the ball never met the pad";
    // The factor of 1.5 applies to the speed sampled before the pad. It only happens to equal the
    // duration of 1.5 seconds set above.
    EXPECT_NEAR(player.GetSpeed(), rollingSpeed * 1.5f, 1e-3f);
    EXPECT_EQ(feedback.Count(BallFeedbackMoment::SpeedBoost), 1);

    auto* pad = Find<Game::SpeedBoostController>();
    ASSERT_NE(pad, nullptr);
    // The entry is repeated by hand while the ball rolls on. A count still at 1 shows that the pad
    // remembers the player.
    pad->playerDetector->OnPlayerTriggerEnterEvent.Raise(&player, true);
    EXPECT_EQ(feedback.Count(BallFeedbackMoment::SpeedBoost), 1) << "the pad boosts the player once";

    FakeRacer& first = MakeRacer("first");
    FakeRacer& second = MakeRacer("second");
    // The player's boost has not used up the racers' share: the first racer still gets one, with
    // the pad's duration, and the second gets nothing.
    pad->playerDetector->OnNPCTriggerEnterEvent.Raise(&first, true);
    pad->playerDetector->OnNPCTriggerEnterEvent.Raise(&second, true);
    EXPECT_EQ(first.boosts, std::vector<float>{1.5f});
    EXPECT_TRUE(second.boosts.empty());

    // Just over the 1.5 seconds, so the boost has ended and the default speed is back.
    Seconds(1.6f);
    EXPECT_FALSE(player.HasBoostedSpeed());
    EXPECT_NEAR(player.GetSpeed(), player.GetDefaultSpeed(), 1e-3f);
}

TEST_F(MoversTest, AFailTriggerKillsThePlayerAndEveryRacerEveryTime) {
    Place("failTrigger", 20.0f, 0.0f, 1.0f, {{"length", 4.0}, {"depth", 2.0}});
    Game::PlayerManager& player = StartRollingOn();
    player.SetNumberLevel(30);
    ASSERT_TRUE(StepUntil([&] { return player.IsDead(); }, 3.0f)) << "the ball rolled through unharmed";
    // The level is set to 30 beforehand so that any loss through damage would show.
    EXPECT_EQ(player.NumberLevel(), 30) << "death by falling, not by damage";

    auto* fail = Find<Game::FailTrigger>();
    ASSERT_NE(fail, nullptr);
    FakeRacer& racer = MakeRacer();
    // Raised twice for the same racer: the trigger keeps no record of whom it has killed, so two
    // deaths are counted.
    fail->detector->OnNPCTriggerEnterEvent.Raise(&racer, true);
    fail->detector->OnNPCTriggerEnterEvent.Raise(&racer, true);
    EXPECT_EQ(racer.deaths, 2);
}

TEST_F(MoversTest, TheLevelHandsRacersEveryTargetWithItsKindAndPlace) {
    Place("groundSpike", 30.0f, -1.5f);
    Place("bump", 40.0f, 1.0f);
    Place("ramp", 50.0f, 2.0f);
    Place("drop", 60.0f, 0.0f, 2.0f);
    Place("speedPad", 70.0f, -2.0f);
    StartTrackLevel(true);
    struct Expected {
        NpcTargetType type;
        bool positive;
        float side;
        float height;
        float distance;
    };
    // The rows follow the order in which the pieces were placed, which is also their order along
    // the track. The targets are compared row by row, so a new piece needs its row at the matching
    // index.
    const Expected expected[] = {
        {NpcTargetType::Obstacle, false, -1.5f, 0.0f, 30.0f},
        {NpcTargetType::Bump, false, 1.0f, 0.0f, 40.0f},
        {NpcTargetType::RampUp, true, 2.0f, 0.0f, 50.0f},
        {NpcTargetType::RampDown, true, 0.0f, 2.0f, 60.0f},
        {NpcTargetType::Speed, true, -2.0f, 0.0f, 70.0f},
    };
    const std::vector<Game::INpcTarget*>& targets = level->NpcTargets();
    ASSERT_EQ(targets.size(), std::size(expected));
    for (size_t i = 0; i < targets.size(); ++i) {
        // Adds the index to a failure message, since the checks in the loop look alike for each
        // target.
        SCOPED_TRACE(i);
        EXPECT_TRUE(targets[i]->Enabled());
        EXPECT_EQ(targets[i]->NpcTargetType(), expected[i].type);
        EXPECT_EQ(targets[i]->Positive(), expected[i].positive);
        EXPECT_FLOAT_EQ(targets[i]->OffsetValue().x, expected[i].side);
        EXPECT_FLOAT_EQ(targets[i]->OffsetValue().y, expected[i].height);
        // The place is given as a fraction of 600 units: the spike at 30 gives 0.05 and the pad at
        // 70 about 0.117.
        EXPECT_NEAR(targets[i]->Percent(), expected[i].distance / 600.0, 1e-4);
        EXPECT_FLOAT_EQ(targets[i]->Width(), 0.0f);
        ASSERT_NE(targets[i]->MySceneObject(), nullptr);
    }
    auto* pad = Find<Game::SpeedBoostController>();
    // The qualified name selects the component's own SetEnabled, and the target's Enabled must
    // then follow it.
    pad->platform::Component::SetEnabled(false);
    EXPECT_FALSE(pad->Enabled()) << "a switched-off target is dropped by the racers";
}

TEST_F(MoversTest, LabelsWithoutATrackObjectFaceTheWayThePlayersHolderRuns) {
    StartRollingOn();
    platform::GameObject& label = runtime->scene().CreateGameObject("Label");
    // Turned to 120 degrees first, so the label matches the holder only if the rotator has turned
    // it.
    label.transform().SetEulerAngles({0.0f, 120.0f, 0.0f});
    label.AddComponent<Game::CameraTextRotator>();
    Frames(2);
    // Both vectors have unit length, so a dot product of 1 means that they point the same way.
    EXPECT_NEAR(glm::dot(label.transform().forward(), holder->transform().forward()), 1.0f, 1e-5f);
}

}  // namespace
