#pragma once
// AutoplayBot: a built-in player for the main game. It plays through the same touches a
// finger makes (BotFinger: raw samples of platform::InputSystem), so the UI system presses
// its buttons and the InputManager and swerve controller steer the ball from its drags.
//
// Each frame (LateUpdate, so it reads the frame's final state; its samples reach the game at
// the start of the next frame) it looks at the game state and the level screens:
//   a win or fail screen   taps the next or restart button at the centre of its screen
//                          rectangle once the button can be pressed there, after a reaction
//                          delay; waits while a screen shows and its button cannot be
//                          pressed yet
//   Init                   once the ball is ready and a row of the play area is free of UI,
//                          after a reaction delay, presses to start the level (the first
//                          touch); lifts and tries again when the level did not start
//   InGame                 keeps the finger down and steers: every few frames it scans the
//                          road ahead (TrackScan), decides the branches (RoadChoice) and plans
//                          a lane (LanePlanner), aims there with a little error and drags the
//                          finger so the ball follows (SwerveSteering); while the ball flies
//                          (physic mode) and during a lapse of attention (AutoplaySkill) the
//                          finger holds still
//   anything else          the finger is up
// Levels are followed through the scene's level manager: a new level is scanned once.
// Randomness (reaction delays, aim errors, lapses, ties between roads) comes only from
// platform::RandomSource::Default() and time only from the frame clock, so a seeded run
// plays the same every time. Without an input system the bot does nothing.

#include <cstdint>
#include <optional>
#include <vector>

#include "input/autoplay/autoplay_skill.h"
#include "input/autoplay/bot_finger.h"
#include "input/autoplay/lane_planner.h"
#include "input/autoplay/road_choice.h"
#include "input/autoplay/swerve_steering.h"
#include "input/autoplay/track_scan.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

namespace platform {
class InputSystem;
class Scene;
class SplineFollower;
}  // namespace platform

namespace Game {

class BaseLevelManager;
class HorizontalSwerveInputController;
class Level;
class PlayerManager;
class UIManager;

class AutoplayBot : public platform::Component {
public:
    AutoplayBot();

    AutoplaySkill skill;

    // Buttons tapped and first touches made so far.
    int buttonTaps() const { return _buttonTaps; }
    int levelStarts() const { return _levelStarts; }
    // The side offset the bot steers the ball to now (after its aim error).
    float aimOffset() const { return _aimOffset; }

    void LateUpdate() override;
    void OnDisable() override;

private:
    void FindManagers();
    void FollowLevel();
    // True while a level screen is up (the bot then only taps its button).
    bool TapScreenButton(const UIManager& ui);
    void StartLevel(const platform::InputSystem& input);
    void Roll(const platform::InputSystem& input);
    void Plan(const BallOnTrack& ball, const SwerveFacts& facts);
    // The aim of the latest plan the thumb acts on by now.
    void TakeDueAim();
    void DrawLapse();
    // True while the bot is not paying attention.
    bool InLapse(const PlayerManager& player);
    SwerveFacts FactsOf(const HorizontalSwerveInputController& controller,
                        const platform::InputSystem& input) const;
    static BallOnTrack ReadBall(const PlayerManager& player,
                                const HorizontalSwerveInputController& controller,
                                const platform::SplineFollower& follower);

    BotFinger _finger;
    platform::Ref<UIManager> _ui;
    platform::Ref<BaseLevelManager> _levels;
    platform::Ref<Level> _level;

    TrackScan _scan;
    RoadChoice _roads;
    LanePlanner _planner;
    SwerveSteering _steering;
    std::vector<TrackThing> _things;
    std::vector<LaneRule> _rules;

    struct PendingAim {
        int64_t frame;  // the frame from which the thumb acts on it
        float offset;
    };
    std::optional<float> _plannedOffset;   // the lane of the last plan
    std::vector<PendingAim> _pendingAims;  // plans made, not acted on yet, oldest first
    float _aimError = 0.0f;
    int64_t _aimErrorUntilFrame = 0;
    float _aimOffset = 0.0f;
    int _steeringDelayFrames = 0;
    // This level's lapse: from where (a fraction of the main road; none when negative) and
    // for how many frames; -1 before it began, then the frame it ends.
    double _lapseStart = -1.0;
    int _lapseFrames = 0;
    int64_t _lapseEndFrame = -1;
    int _framesToPlan = 0;
    ReactionDelay _startDelay;
    ReactionDelay _tapDelay;
    int _pressedFrames = 0;
    int _buttonTaps = 0;
    int _levelStarts = 0;
};

// Adds the bot to `scene` on an object of its own, kept across scene loads, and answers it;
// a scene that already has a bot keeps that one (two fingers would only get in each other's way).
AutoplayBot& AddAutoplayBot(platform::Scene& scene);

}  // namespace Game
