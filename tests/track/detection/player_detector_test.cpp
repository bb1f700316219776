/*
 * Drives a player or a racer past detectors and compares the recorded event texts with an exact
 * sequence. DetectorLog subscribes to a detector's events and appends one text for each, so order,
 * repeats and unexpected events all show in one comparison. A detector with a positioner on the
 * player's road is measured against the player's place there, while one without a positioner
 * reports just the trigger contacts. The log has to exist before the first frame, since the offset
 * event is raised in that frame.
 */
#include "track/detection/player_detector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "track/detection/track_scene.h"

namespace {

using Game::PlayerDetector;
using Game::PlayerManager;

// Everything a detector raised, in order, as short texts ("enter front", "distance", ...).
struct DetectorLog {
    // The callbacks capture this, so a log has to stay where it was built: a copied or moved log
    // would leave them writing to the old address.
    explicit DetectorLog(PlayerDetector& detector) {
        subscriptions.push_back(
            detector.OnPlayerTriggerEnterEvent.SubscribeScoped([this](PlayerManager*, bool front) {
                events.push_back(front ? "enter front" : "enter behind");
            }));
        subscriptions.push_back(detector.OnPlayerTriggerExitEvent.SubscribeScoped(
            [this](PlayerManager*, bool front) { events.push_back(front ? "exit front" : "exit behind"); }));
        subscriptions.push_back(detector.OnPlayerDistanceComplete.SubscribeScoped(
            [this](PlayerManager*, bool) { events.push_back("distance"); }));
        subscriptions.push_back(
            detector.OnFarAway.SubscribeScoped([this](PlayerManager*) { events.push_back("far away"); }));
        subscriptions.push_back(
            detector.OnNPCTriggerEnterEvent.SubscribeScoped([this](Game::INpcPlayerManager*, bool front) {
                // The question mark keeps a racer reported as behind from matching the expected
                // "racer enter".
                events.push_back(front ? "racer enter" : "racer enter?");
            }));
        subscriptions.push_back(detector.OnNPCTriggerrExitEvent.SubscribeScoped(
            [this](Game::INpcPlayerManager*, bool) { events.push_back("racer exit"); }));
        // The cast cuts off the fraction, so 1.5 would be logged as 1; the tests use whole
        // offsets.
        subscriptions.push_back(detector.OnOffsetSet.SubscribeScoped(
            [this](glm::vec2 offset) { events.push_back("offset " + std::to_string(int(offset.x))); }));
    }
    std::vector<std::string> events;
    // Declared after events, so it is destroyed first and no callback can reach a vector that is
    // already gone.
    std::vector<platform::ScopedSubscription> subscriptions;
};

class PlayerDetectorTest : public track_test::TrackScene {
protected:
    // A bare detector: a trigger of radius 1 at `distance` on the main road.
    PlayerDetector& AddDetector(float distance, float side = 0.0f) {
        auto& object = scene().CreateGameObject("Detector");
        auto& trigger = object.AddComponent<platform::SphereCollider>();
        trigger.SetIsTrigger(true);
        trigger.SetRadius(1.0f);
        trigger.SetCenter(glm::vec3(0.0f, 0.5f, 0.0f));
        auto& detector = object.AddComponent<PlayerDetector>();
        detector.positioner = &PlaceOnMainRoad(object, distance, side);
        return detector;
    }
};

TEST_F(PlayerDetectorTest, PlayerRollingThroughMeetsDistanceTriggersAndFarAwayInTrackOrder) {
    StartLevel();
    PlayerDetector& detector = AddDetector(60.0f, 2.0f);
    detector.distanceToEnable = 20.0f;
    detector.checkFarAway = true;
    detector.distanceToFarAway = 10.0f;
    // Shifts the ball 2 units sideways to line it up with the trigger, which reaches just 1 unit
    // from its centre.
    Player().transform().SetLocalPosition(glm::vec3(2.0f, 0.0f, 0.0f));
    DetectorLog log(detector);
    Frames(1);
    // The test does not set checkDistance itself. It is on after the first frame here and stays
    // off for the detector without a positioner further down.
    EXPECT_TRUE(detector.checkDistance);
    EXPECT_FLOAT_EQ(detector.XOffset(), 2.0f);
    EXPECT_NEAR(detector.Percent(), 0.1, 1e-6);
    EXPECT_TRUE(detector.AtPlayerFront());

    FirstTouch();
    Seconds(4.0f);  // 16 units/s: 64 units, past the detector
    EXPECT_FALSE(detector.AtPlayerFront());
    // The distance event comes at about 40 units, 20 before the detector. At 64 units the player
    // is 4 units past it, less than the 10 of distanceToFarAway, so "far away" is still missing;
    // one second later the gap is 20.
    const std::vector<std::string> expected{"offset 2", "distance", "enter front", "exit behind"};
    EXPECT_EQ(log.events, expected);
    Seconds(1.0f);
    EXPECT_EQ(log.events.back(), "far away");
    Seconds(2.0f);
    EXPECT_EQ(log.events.size(), expected.size() + 1) << "each one-shot event fires once";
}

TEST_F(PlayerDetectorTest, DistanceEventWaitsWhileThePlayerIsOnASideRoad) {
    StartLevel();
    PlayerDetector& detector = AddDetector(40.0f, 3.0f);
    detector.distanceToEnable = 30.0f;
    DetectorLog log(detector);
    Frames(1);
    Player().ReadyForBonus = false;
    // The follower is placed by hand, without FirstTouch. At 20 units the gap is 20, inside the 30
    // of distanceToEnable, so ReadyForBonus is what holds the event back.
    MovePlayerTo(20.0f);
    Frames(3);
    EXPECT_EQ(log.events, std::vector<std::string>{"offset 3"});
    Player().ReadyForBonus = true;
    Frames(1);
    EXPECT_EQ(log.events.back(), "distance");
}

TEST_F(PlayerDetectorTest, AnObjectOnAnotherRoadIsNeverMeasuredAgainstThePlayersPlace) {
    StartLevel();
    // A road beside the main one: the same fractions lie 8 units apart side by side.
    auto& besideObject = scene().CreateGameObject("Beside");
    auto& beside = besideObject.AddComponent<platform::SplineComputer>(
        platform::ControlPointsAt({{8, 0, 0}, {8, 0, 300}, {8, 0, 600}}));
    auto& object = scene().CreateGameObject("OnTheOtherRoad");
    auto& detector = object.AddComponent<PlayerDetector>();
    auto& place = object.AddComponent<platform::SplinePositioner>();
    place.SetSpline(&beside);
    // 40 units is the same fraction of both 600-unit roads. Comparing fractions alone would raise
    // the distance event at 10 units and "far away" past 45.
    place.SetDistance(40.0f);
    detector.positioner = &place;
    detector.distanceToEnable = 30.0f;
    detector.checkFarAway = true;
    detector.distanceToFarAway = 5.0f;
    DetectorLog log(detector);
    FirstTouch();
    Seconds(5.0f);  // 80 units: level with the object and far past it
    EXPECT_EQ(log.events, std::vector<std::string>{"offset 0"});
}

TEST_F(PlayerDetectorTest, WithoutATrackPlaceOnlyTheTriggersWork) {
    StartLevel();
    auto& object = scene().CreateGameObject("Loose");
    object.transform().SetPosition(glm::vec3(0.0f, 0.0f, 30.0f));
    auto& trigger = object.AddComponent<platform::SphereCollider>();
    trigger.SetIsTrigger(true);
    auto& detector = object.AddComponent<PlayerDetector>();
    // The player is within 1000 units from the start, so the distance event would come at once if
    // a distance were measured.
    detector.distanceToEnable = 1000.0f;
    detector.checkFarAway = true;
    DetectorLog log(detector);
    FirstTouch();
    Seconds(3.0f);
    EXPECT_FALSE(detector.checkDistance);
    EXPECT_EQ(detector.Computer(), nullptr);
    // With no place on the road the front flag is false, even though the player arrives from the
    // near side.
    const std::vector<std::string> expected{"enter behind", "exit behind"};
    EXPECT_EQ(log.events, expected);
}

TEST_F(PlayerDetectorTest, RacersAreRecognisedThroughTheRegistryAndAlwaysCountAsAhead) {
    StartLevel();
    PlayerDetector& detector = AddDetector(30.0f, -2.0f);
    track_test::FakeRacer& racer = PlaceRacer(10.0f, 20.0f, -2.0f);
    Game::INpcPlayerManager* entered = nullptr;
    auto first = detector.OnNPCTriggerEnterEvent.SubscribeScoped(
        [&](Game::INpcPlayerManager* who, bool) { entered = who; });
    DetectorLog log(detector);
    // The player waits at the start, so no player events mix in. The racer goes from 10 to 50
    // units and passes through the trigger at 30.
    Seconds(2.0f);
    EXPECT_EQ(entered, &racer);
    const std::vector<std::string> expected{"offset -2", "racer enter", "racer exit"};
    EXPECT_EQ(log.events, expected);
}

}  // namespace
