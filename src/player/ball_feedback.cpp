/*
 * Gives each feedback moment a printable name, spelled like its enumerator.
 */
#include "player/ball_feedback.h"

namespace Game {

// Without a default case, compilers that check enum switches can point out a moment added without
// a name.
const char* ToString(BallFeedbackMoment moment) {
    switch (moment) {
        case BallFeedbackMoment::CollectCollectable:
            return "CollectCollectable";
        case BallFeedbackMoment::BallCrash:
            return "BallCrash";
        case BallFeedbackMoment::BallSuccess:
            return "BallSuccess";
        case BallFeedbackMoment::SpeedBoost:
            return "SpeedBoost";
        case BallFeedbackMoment::BumpObstacle:
            return "BumpObstacle";
        case BallFeedbackMoment::Jump:
            return "Jump";
        case BallFeedbackMoment::Fall:
            return "Fall";
        case BallFeedbackMoment::Landing:
            return "Landing";
    }
    // Reached only by a value outside the listed enumerators.
    return "Unknown";
}

}  // namespace Game
