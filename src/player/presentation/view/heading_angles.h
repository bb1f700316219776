#pragma once
// Heading angles: Euler angles of a rotation taken the way a track reads them, so that the
// yaw is the heading along the track whichever way it turns and the pitch is the slope.
//
//   rotation = yaw about world up (+Y), then pitch about the turned right axis, then roll
//              about the turned forward axis (+Z forward).
//   pitch    positive tilts the forward axis down; within [-90, 90] degrees
//   yaw      positive turns forward (+Z) towards right (+X); within (-180, 180]
//   roll     within (-180, 180]
// All in degrees. At a pitch of exactly +-90 the yaw is taken as 0 and the turn about up
// goes into the roll.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Game {

struct HeadingAngles {
    float pitchDegrees = 0.0f;
    float yawDegrees = 0.0f;
    float rollDegrees = 0.0f;
};

HeadingAngles HeadingAnglesOf(const glm::quat& rotation);
glm::quat RotationFromHeadingAngles(const HeadingAngles& angles);

// The signed difference `to` - `from` taken the short way round, in (-180, 180].
float DeltaAngleDegrees(float fromDegrees, float toDegrees);

}  // namespace Game
