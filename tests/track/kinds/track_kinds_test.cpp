// The level-file kinds of obstacles, ramps, rails, pads and fail volumes: their validators
// and what they build.

#include <gtest/gtest.h>

#include <functional>

#include "platform/physics/box_collider.h"
#include "track/boosts/speed_boost_controller.h"
#include "track/breakables/breakable_controller.h"
#include "track/helpers/mover_and_rotator.h"
#include "track/helpers/rotator.h"
#include "track/obstacles/breakable_door_obstacle.h"
#include "track/obstacles/bump_obstacle.h"
#include "track/obstacles/default_obstacle.h"
#include "track/obstacles/stabba_obstacle.h"
#include "track/ramps/railway.h"
#include "track/ramps/railway_zone.h"
#include "track/ramps/ramp.h"
#include "track/ramps/ramp_down.h"
#include "track/support/track_scene.h"
#include "track/triggers/ad_trigger_point.h"
#include "track/triggers/fail_trigger.h"

namespace {

using testing_support::TrackScene;

// Answers the validator's message, where an empty string means the values were accepted. An
// unregistered kind answers its own text, so a case that expects "" fails by naming the kind and
// no null pointer is followed.
std::string Validate(const std::string& kind, const nlohmann::json& values) {
    const auto* registered = Game::Content::LevelObjectKinds::Find(kind);
    if (!registered) return "no kind " + kind;
    return registered->validator(values);
}

// The first test looks kinds up without registering them, so it relies on the base fixture having
// done that before the test body runs.
class TrackKindsTest : public TrackScene {};

// Messages are compared word for word, so changing a limit or the wording in a validator means
// changing the matching row here.
TEST_F(TrackKindsTest, ValidatorsNameTheFaultyValue) {
    struct Case {
        const char* kind;
        nlohmann::json values;
        std::string expected;
    };
    // An empty expected text marks values that must be accepted. A fractional damage of 2.5 gets
    // the same message as an out-of-range 0, and a misspelt key such as 'damgae' is reported
    // rather than ignored.
    const Case cases[] = {
        {"groundSpike", nlohmann::json::object(), ""},
        {"groundSpike", {{"damage", 0}}, "'damage' must be an integer from 1 to 1000"},
        {"cylinder", {{"damage", 2.5}}, "'damage' must be an integer from 1 to 1000"},
        {"cylinder", {{"damgae", 2}}, "'damgae' is not a value of this kind"},
        {"obstacle", {{"hitLimit", 0}}, "'hitLimit' must be an integer from 1 to 100"},
        {"rotatorCenter", {{"speed", 5}}, "'speed' must be a number from 10 to 720"},
        {"rotatorStick", {{"reverse", "yes"}}, "'reverse' must be true or false"},
        {"sideSpike", {{"travel", 9}}, "'travel' must be a number from 0.5 to 6"},
        {"smasher", {{"speed", 3}, {"singleHit", false}}, ""},
        {"bump", {{"duration", 0}}, "'duration' must be a number from 0.1 to 10"},
        {"stabba", {{"speed", 3}}, "'speed' is not a value of this kind"},
        {"breakableDoor", {{"damage", 4}}, ""},
        {"ramp", {{"jumpForce", -1}}, "'jumpForce' must be a number from 0 to 20"},
        {"ramp", {{"left", false}, {"drop", "a"}, {"targetHeight", 2}}, ""},
        {"drop", {{"width", 12}}, "'width' must be a number from 1 to 8"},
        {"deck", nlohmann::json::object(), "'length' is missing"},
        {"deck", {{"length", 30}}, ""},
        {"rails", {{"spacing", 3}}, "'spacing' must be a number from 0.4 to 2"},
        {"speedPad", {{"duration", 0}}, "'duration' must be a number from 0.2 to 10"},
        {"failTrigger", {{"depth", 100}}, "'depth' must be a number from 0.5 to 20"},
        {"failTrigger", nlohmann::json::array(), "'values' must be an object"},
        {"adTriggerPoint", {{"length", 200}}, "'length' must be a number from 0.5 to 100"},
        {"adTriggerPoint", {{"width", 6}, {"height", 3}}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Validate(c.kind, c.values), c.expected) << c.kind << " " << c.values;
}

// All kinds go into one scene, and the predicates run only after the last has been placed. Each
// predicate searches the whole scene by type or name.
TEST_F(TrackKindsTest, EveryKindBuildsItsPiecesOnTheRoad) {
    struct Case {
        const char* kind;
        std::function<bool(const platform::Scene&)> built;
    };
    const Case cases[] = {
        {"obstacle",
         [](const platform::Scene& s) { return s.FindFirst<Game::DefaultObstacle>() != nullptr; }},
        {"cylinder",
         [](const platform::Scene& s) { return s.FindFirst<Game::CylinderObstacle>() != nullptr; }},
        {"groundSpike",
         [](const platform::Scene& s) { return s.FindFirst<Game::GroundSpikeObstacle>() != nullptr; }},
        {"groundSpikeTriple",
         [](const platform::Scene& s) { return s.FindFirst<Game::GroundSpikeTripleObstacle>() != nullptr; }},
        {"rotatorCenter",
         [](const platform::Scene& s) {
             // The obstacle alone is not enough: the Rotator that turns it must have been built as
             // well.
             return s.FindFirst<Game::RotatorCenterObstacle>() && s.FindFirst<Game::Rotator>();
         }},
        {"rotatorStick",
         [](const platform::Scene& s) {
             return s.FindFirst<Game::RotatorStickObstacle>() && s.FindFirst<Game::Rotator>();
         }},
        {"sideSpike",
         [](const platform::Scene& s) {
             // Here the moving part is a MoverAndRotator, which both slides and turns, so that is
             // the helper looked for.
             return s.FindFirst<Game::SideSpikeObstacle>() && s.FindFirst<Game::MoverAndRotator>();
         }},
        {"smasher", [](const platform::Scene& s) { return s.FindFirst<Game::SmasherObstacle>() != nullptr; }},
        {"bump", [](const platform::Scene& s) { return s.FindFirst<Game::BumpObstacle>() != nullptr; }},
        {"stabba", [](const platform::Scene& s) { return s.FindFirst<Game::StabbaObstacle>() != nullptr; }},
        {"breakableDoor",
         [](const platform::Scene& s) {
             // The controller is found first and tested for null before its list is read. A door
             // counts as built only with exactly 12 pieces.
             auto* door = s.FindFirst<Game::BreakableController>();
             return s.FindFirst<Game::BreakableDoorObstacle>() && door && door->pieceList.size() == 12;
         }},
        {"ramp", [](const platform::Scene& s) { return s.FindFirst<Game::Ramp>() != nullptr; }},
        {"drop", [](const platform::Scene& s) { return s.FindFirst<Game::RampDown>() != nullptr; }},
        {"deck", [](const platform::Scene& s) { return s.FindByName("Deck") != nullptr; }},
        {"rails",
         [](const platform::Scene& s) {
             // Rails need the railway, exactly two zones and at least one fail trigger; the number
             // of fail triggers is left open.
             return s.FindFirst<Game::Railway>() && s.FindAll<Game::RailwayZone>().size() == 2 &&
                    !s.FindAll<Game::FailTrigger>().empty();
         }},
        {"speedPad",
         [](const platform::Scene& s) { return s.FindFirst<Game::SpeedBoostController>() != nullptr; }},
        {"failTrigger", [](const platform::Scene& s) { return s.FindFirst<Game::FailTrigger>() != nullptr; }},
        {"adTriggerPoint",
         [](const platform::Scene& s) {
             // Finding the component does not suffice, because its detector reference must also be
             // set.
             const auto* point = s.FindFirst<Game::AdTriggerPoint>();
             return point && point->detector.get() != nullptr;
         }},
    };
    StartTrackLevel();
    // A deck without a length is refused, as the validator cases show, so it alone gets a value.
    // The other kinds receive an empty object and are built from their defaults.
    const nlohmann::json deckValues = {{"length", 10}};
    // Objects stand 25 units apart so that they do not pile up: the first at 20, the second at 45,
    // and the last of the 18 at 445.
    float distance = 20.0f;
    for (const Case& c : cases) {
        // The kind is a C string, so it is wrapped in std::string to compare its characters and
        // not its address.
        Place(c.kind, distance, 0.0f, 1.0f,
              std::string(c.kind) == "deck" ? deckValues : nlohmann::json::object());
        distance += 25.0f;
    }
    // One step is taken before looking, so the checks see the scene after a frame has run and not
    // merely after placing.
    runtime->Step();
    for (const Case& c : cases) EXPECT_TRUE(c.built(runtime->scene())) << c.kind;
    EXPECT_EQ(runtime->scene().callbackErrorCount(), 0u);
}

// Each kind is placed once, so a search by type can only meet the object whose values are being
// checked.
TEST_F(TrackKindsTest, ValuesReachTheBuiltComponents) {
    StartTrackLevel();
    Place("rotatorCenter", 20.0f, 0.0f, 0.0f,
          {{"damage", 7}, {"hitLimit", 3}, {"speed", 200}, {"reverse", true}});
    Place("ramp", 40.0f, -1.0f, 0.0f,
          {{"jumpForce", 4}, {"targetHeight", 1.5}, {"left", false}, {"center", false}, {"width", 2}});
    Place("speedPad", 60.0f, 0.0f, 0.0f, {{"duration", 3}});
    // Travel is given without a direction. The roller stands at -3, left of the centre, and the
    // check at the end expects its target at +2, towards the road.
    Place("sideSpike", 80.0f, -3.0f, 0.0f, {{"travel", 2.0}});

    auto* rotator = Find<Game::RotatorCenterObstacle>();
    ASSERT_NE(rotator, nullptr);
    EXPECT_EQ(rotator->damageAmount, 7);
    EXPECT_EQ(rotator->HitLimitToDisable, 3);
    auto* spin = Find<Game::Rotator>();
    EXPECT_FLOAT_EQ(spin->rotateAngle, 200.0f);
    // Reversing shows in the axis, which points down the y axis, while the angle stays the
    // positive 200 that was given.
    EXPECT_FLOAT_EQ(spin->axis.y, -1.0f);

    auto* ramp = Find<Game::Ramp>();
    ASSERT_NE(ramp, nullptr);
    EXPECT_FLOAT_EQ(ramp->jumpForce, 4.0f);
    EXPECT_FLOAT_EQ(ramp->targetHeight, 1.5f);
    // With left and center switched off only the right side remains, so both ends of the range lie
    // right of the centre line.
    EXPECT_EQ(ramp->FlightRange(), (Game::SideRange{0.35f, 3.35f}));
    // The ramp's width ends up as the x size of the detector's box collider.
    EXPECT_FLOAT_EQ(ramp->detector->GetComponent<platform::BoxCollider>()->size().x, 2.0f);
    EXPECT_EQ(ramp->detector->positioner.get(), ramp->GetComponent<platform::SplinePositioner>())
        << "the detector knows the ramp's place on the track";

    EXPECT_FLOAT_EQ(Find<Game::SpeedBoostController>()->duration, 3.0f);
    auto* roller = Find<Game::MoverAndRotator>();
    ASSERT_NE(roller, nullptr);
    EXPECT_FLOAT_EQ(roller->transforms.front()->localPosition().x, 2.0f)
        << "a roller on the left rolls right";
}

}  // namespace
