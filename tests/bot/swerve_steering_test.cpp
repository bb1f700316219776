// The bot's thumb on a model of the swerve controller: the ball moves by the pixels dragged
// times a gain the steering does not know in advance.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "bot/screen/bot_finger.h"
#include "bot/steering/swerve_steering.h"

namespace {

using Game::BotFinger;
using Game::SwerveFacts;
using Game::SwerveSteering;

SwerveFacts Facts() {
    SwerveFacts facts;
    facts.unitsPerPixel = 0.012f;
    facts.deadZonePixels = 2.0f;
    facts.leftBound = -3.35f;
    facts.rightBound = 3.35f;
    facts.screenSize = {540.0f, 960.0f};
    facts.rowHeight = 240.0f;
    return facts;
}

// Steers for `frames` frames; the ball follows each drag by `gain` units per pixel, within
// the bounds. Answers the ball's offset at the end.
float Drive(SwerveSteering& steering, BotFinger& finger, float gain, float wanted, int frames) {
    const SwerveFacts facts = Facts();
    float offset = 0.0f;
    for (int frame = 0; frame < frames; ++frame) {
        const bool wasDown = finger.down();
        const float xBefore = finger.position().x;
        steering.Steer(finger, offset, wanted, facts);
        if (wasDown && finger.down()) {
            offset = std::clamp(offset + gain * (finger.position().x - xBefore), facts.leftBound,
                                facts.rightBound);
        }
    }
    return offset;
}

TEST(SwerveSteering, BringsTheBallToTheWantedOffsetWhateverADragDoes) {
    struct Case {
        std::string name;
        float gain;
    };
    for (const Case& c : {Case{"as the settings say", 0.012f}, Case{"a third as far", 0.004f},
                          Case{"the other way round (a road heading back)", -0.012f}}) {
        SCOPED_TRACE(c.name);
        SwerveSteering steering;
        BotFinger finger;
        const float offset = Drive(steering, finger, c.gain, 2.0f, 120);
        EXPECT_NEAR(offset, 2.0f, 0.1f);
        EXPECT_NEAR(steering.gain(), c.gain, std::abs(c.gain) * 0.25f);
    }
}

TEST(SwerveSteering, MovesNoFasterThanAThumbAndRegripsAtTheScreenEdge) {
    SwerveSteering steering;
    steering.maxPixelsPerFrame = 20.0f;
    BotFinger finger;
    const SwerveFacts facts = Facts();
    float offset = 0.0f;
    int regrips = 0;
    // Far right, then far left: more drag than the screen is wide.
    for (float wanted : {3.3f, -3.3f}) {
        for (int frame = 0; frame < 200; ++frame) {
            const bool wasDown = finger.down();
            const float before = finger.position().x;
            steering.Steer(finger, offset, wanted, facts);
            if (wasDown && finger.down()) {
                EXPECT_LE(std::abs(finger.position().x - before), 20.0f + 1e-3f);
                offset = std::clamp(offset + 0.012f * (finger.position().x - before), -3.35f, 3.35f);
            }
            if (wasDown && !finger.down()) ++regrips;
            EXPECT_GE(finger.position().x, SwerveSteering::kSideMargin);
            EXPECT_LE(finger.position().x, facts.screenSize.x - SwerveSteering::kSideMargin);
        }
        EXPECT_NEAR(offset, wanted, 0.1f);
    }
    EXPECT_GE(regrips, 1) << "the thumb ran out of screen and pressed again";
}

}  // namespace
