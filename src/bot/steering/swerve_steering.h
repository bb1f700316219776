#pragma once
// SwerveSteering: moves the bot's finger so that the ball's swerve controller carries the
// ball to a wanted side offset.
//
// The controller moves the ball sideways by the pixels dragged since its last accepted
// sample times its MinDistanceToMove, and ignores drags shorter than MinSwerveDelta. Each
// frame the steering compares the ball's actual offset with the wanted one and drags the
// finger horizontally by the pixels that close the gap, at most maxPixelsPerFrame (a quick
// thumb, not a teleport); within the dead zone the finger holds still.
// How far a pixel of drag moves the ball is measured as the steering goes (gain(), signed):
// it starts at MinDistanceToMove and follows what the ball did after each drag, as a player
// feels it out, so the finger keeps steering the right way where a drag moves the ball less
// than that or the other way (the controller takes a drag along its parent's right direction
// in the world, which turns with the road). A finger that would
// leave the screen (kSideMargin from an edge) is lifted and pressed again on the next frame
// where the ball's offset maps onto the screen (PressPointFor), as a player re-grips.
// Screen positions are pixels, origin bottom-left; offsets world units.

#include <glm/glm.hpp>

#include "bot/screen/bot_finger.h"

namespace Game {

// What the steering needs to know of the controller and the screen.
struct SwerveFacts {
    float unitsPerPixel = 0.01f;  // the controller's MinDistanceToMove
    float deadZonePixels = 2.0f;  // its MinSwerveDelta
    float leftBound = -1.0f;      // its bounds
    float rightBound = 1.0f;
    glm::vec2 screenSize{540.0f, 960.0f};
    float rowHeight = 240.0f;  // the screen height a new press goes down at
};

class SwerveSteering {
public:
    static constexpr float kSideMargin = 24.0f;

    // The measured gain never falls below this share of MinDistanceToMove.
    static constexpr float kLeastGainShare = 0.1f;

    float maxPixelsPerFrame = 20.0f;

    // One frame of steering (see the header comment); presses when the finger is up.
    void Steer(BotFinger& finger, float actualOffset, float wantedOffset, const SwerveFacts& facts);
    // Forgets the measured gain (a new ball, a new road).
    void Reset();
    // World units of side offset per pixel dragged right, as measured; 0 before any steering.
    float gain() const { return _gain; }

    // The press point for a ball at `offset`: the bounds map linearly onto the screen width
    // within the margins, at most one pixel per pixel of drag, centre on centre.
    static glm::vec2 PressPointFor(float offset, const SwerveFacts& facts);

    // The fastest side speed the finger gives, in world units per second, for frames of
    // `frameSeconds`.
    float SideSpeed(const SwerveFacts& facts, float frameSeconds) const;

private:
    void Measure(float actualOffset, const SwerveFacts& facts);

    float _gain = 0.0f;
    float _lastDragPixels = 0.0f;  // the drag sent in the previous frame (0: none)
    float _offsetBeforeDrag = 0.0f;
};

}  // namespace Game
