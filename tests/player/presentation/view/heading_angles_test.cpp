/*
 * Checks the conversion between rotations and heading angles in both directions, the sign
 * conventions of yaw and pitch, and the wrapped difference of two angles.
 */
#include "player/presentation/view/heading_angles.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/transform.h"

namespace {

using Game::HeadingAngles;

TEST(HeadingAnglesTest, ReadsBackTheAnglesARotationWasMadeOf) {
    const HeadingAngles cases[] = {
        {0, 0, 0}, {25, 0, 0}, {-10, 135, 0}, {15, -170, 20}, {80, 90, -45}, {-60, 179, 179},
    };
    for (const HeadingAngles& angles : cases) {
        const HeadingAngles read = Game::HeadingAnglesOf(Game::RotationFromHeadingAngles(angles));
        EXPECT_NEAR(read.pitchDegrees, angles.pitchDegrees, 1e-3f);
        // Yaw and roll are compared by wrapped difference, since 180 and -180 are the same
        // direction. Pitch stays within 90 degrees either way and is compared directly.
        EXPECT_NEAR(Game::DeltaAngleDegrees(read.yawDegrees, angles.yawDegrees), 0.0f, 1e-3f);
        EXPECT_NEAR(Game::DeltaAngleDegrees(read.rollDegrees, angles.rollDegrees), 0.0f, 1e-3f);
    }
}

TEST(HeadingAnglesTest, YawIsTheHeadingAndPositivePitchLooksDown) {
    // Heading +x, nose down 30 degrees.
    const glm::vec3 forward = glm::normalize(glm::vec3(1.0f, -std::tan(glm::radians(30.0f)), 0.0f));
    const HeadingAngles read = Game::HeadingAnglesOf(platform::LookRotation(forward));
    EXPECT_NEAR(read.yawDegrees, 90.0f, 1e-3f);
    EXPECT_NEAR(read.pitchDegrees, 30.0f, 1e-3f);
    EXPECT_NEAR(read.rollDegrees, 0.0f, 1e-3f);
}

TEST(HeadingAnglesTest, DeltasGoTheShortWayRound) {
    EXPECT_FLOAT_EQ(Game::DeltaAngleDegrees(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Game::DeltaAngleDegrees(10.0f, 350.0f), -20.0f);
    // The plain difference is 340; less a full turn it is -20.
    EXPECT_FLOAT_EQ(Game::DeltaAngleDegrees(-170.0f, 170.0f), -20.0f);
    // Exactly half a turn is equally far both ways and comes out positive.
    EXPECT_FLOAT_EQ(Game::DeltaAngleDegrees(0.0f, 180.0f), 180.0f);
}

}  // namespace
