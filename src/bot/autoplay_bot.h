#pragma once
// AutoplayBot: a built-in player for the main game. It plays through the same touches a
// finger makes (BotFinger: raw samples of platform::InputSystem), so the UI system presses
// its buttons and the InputManager and swerve controller steer the ball from its drags.
//
// Each frame (LateUpdate, so it reads the frame's final state; its samples reach the game at
// the start of the next frame) it first reads the screen (ScreenReader, as a player sees it)
// and asks its parts (BotPart, bot_part.h) in order; a part that presses a button or waits on
// its screen has the frame. The standard parts, added by AddAutoplayBot, are:
//   AdvertisementPart      closes interstitials' placeholder cards; waits out rewarded ones
//   ReviewPart             closes the review card with "Not now"
//   SpinWheelPart          spins the win screen's wheel or skips it
//   LevelEndPart           the win and fail screens' next and restart buttons
//   SettingsPart           closes the settings panel whenever it shows
//   StartUpgradePart       the start-upgrade panel: gifts and the cheapest affordable level
// Then, when no part took the frame, it looks at the game state:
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
// BotRandom() (never the game's own source) and time only from the frame clock, so a seeded run
// plays the same every time. Without an input system the bot does nothing.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "bot/autoplay_skill.h"
#include "bot/bot_part.h"
#include "bot/bot_spend.h"
#include "bot/screen/bot_finger.h"
#include "bot/steering/lane_planner.h"
#include "bot/steering/road_choice.h"
#include "bot/steering/swerve_steering.h"
#include "bot/steering/track_scan.h"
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

class AutoplayBot : public platform::Component {
public:
    AutoplayBot();

    AutoplaySkill skill;
    BotSpend spend = BotSpend::Cheapest;

    // Adds a part, asked after the parts added before it; answers it.
    template <class Part, class... Args>
    Part& AddPart(Args&&... args) {
        auto part = std::make_unique<Part>(std::forward<Args>(args)...);
        Part& added = *part;
        _parts.push_back(std::move(part));
        return added;
    }

    // The first part of type Part, or null.
    template <class Part>
    Part* FindPart() const {
        for (const auto& part : _parts) {
            if (auto* found = dynamic_cast<Part*>(part.get())) return found;
        }
        return nullptr;
    }

    // Buttons tapped and first touches made so far.
    int buttonTaps() const;
    int levelStarts() const { return _levelStarts; }
    // The side offset the bot steers the ball to now (after its aim error).
    float aimOffset() const { return _aimOffset; }

    void LateUpdate() override;
    void OnDisable() override;

private:
    void FindManagers();
    void FollowLevel();
    // True when a part took the frame.
    bool LetPartsAct();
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
    ScreenMemory _screenMemory;  // what the parts read on earlier frames, while it stands
    std::vector<std::unique_ptr<BotPart>> _parts;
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
    int _pressedFrames = 0;
    int _levelStarts = 0;
};

// Adds the bot with its standard parts to `scene` on an object of its own, kept across scene
// loads, and answers it; a scene that already has a bot keeps that one (two fingers would only
// get in each other's way).
AutoplayBot& AddAutoplayBot(platform::Scene& scene);

}  // namespace Game
