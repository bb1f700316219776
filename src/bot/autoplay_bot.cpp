/*
 * Plays the game through one simulated finger, taking one decision per LateUpdate. Screens come
 * first: the parts are asked in order, and only when none acts does the game state choose between
 * starting the level and rolling. Rolling scans the track ahead, plans a lane, adds an aim error
 * and hands the aim to the steering some frames later, as a person's reaction would. The plan, the
 * queued aims and the lapse belong to one level and are renewed when FollowLevel sees another one.
 */
#include "bot/autoplay_bot.h"

#include <algorithm>

#include "bot/advertisement_part.h"
#include "bot/review_part.h"
#include "bot/popup_part.h"
#include "bot/level_end_part.h"
#include "bot/race_part.h"
#include "bot/settings_part.h"
#include "bot/start_upgrade_part.h"
#include "bot/store_part.h"
#include "bot/spin_wheel_part.h"
#include "bot/screen/screen_points.h"
#include "input/horizontal_swerve_input_controller.h"
#include "platform/input/input_system.h"
#include "bot/random/bot_random.h"
#include "platform/scene/scene.h"
#include "platform/spline/spline_follower.h"
#include "platform/time/time.h"
#include "player/ball_scale_handler.h"
#include "player/player_manager.h"
#include "shell/level/base_level_manager.h"
#include "shell/level/level.h"
#include "shell/state/game_state_handler.h"
#include "shell/state/loading_state_handler.h"
#include "track/road/road_manager.h"

namespace Game {

namespace {

constexpr float kNominalFrameSeconds = 1.0f / 60.0f;
constexpr float kDefaultRowShare = 0.25f;  // of the screen height, when no row is free of UI

// A triangular draw in [-1, 1], most often near 0.
float CentredNoise() {
    platform::RandomSource& random = BotRandom();
    return 0.5f * (random.RangeFloat(-1.0f, 1.0f) + random.RangeFloat(-1.0f, 1.0f));
}

}  // namespace

AutoplayBot::AutoplayBot() {
    // A plan waits at most steeringDelayFramesMax frames; a few slots cover it without
    // allocating in play.
    _pendingAims.reserve(16);
}

// Safe to call again: an existing bot is returned as it is, without a second set of parts. The
// order of the AddPart calls is the order of priority, because LetPartsAct stops at the first part
// that acts; a part added above another can therefore keep it from its turn.
AutoplayBot& AddAutoplayBot(platform::Scene& scene) {
    if (AutoplayBot* existing = scene.FindFirst<AutoplayBot>()) return *existing;
    platform::GameObject& object = scene.CreateGameObject("AutoplayBot");
    scene.DontDestroyOnLoad(object);
    AutoplayBot& bot = object.AddComponent<AutoplayBot>();
    bot.AddPart<AdvertisementPart>();
    bot.AddPart<ReviewPart>();
    bot.AddPart<PopupPart>();
    bot.AddPart<SpinWheelPart>();
    bot.AddPart<LevelEndPart>();
    bot.AddPart<SettingsPart>();
    bot.AddPart<StartUpgradePart>();
    bot.AddPart<StorePart>();
    bot.AddPart<RacePart>();
    return bot;
}

void AutoplayBot::OnDisable() {
    // Without this a press in progress would stay held with no LateUpdate left to end it.
    _finger.Lift();
}

void AutoplayBot::FindManagers() {
    platform::Scene& scene = gameObject().scene();
    if (!_levels) _levels.Reset(scene.FindFirst<BaseLevelManager>());
}

void AutoplayBot::FollowLevel() {
    const BaseLevelManager* levels = _levels.get();
    Level* level = levels ? dynamic_cast<Level*>(levels->CurrentLevel()) : nullptr;
    // Also returns while there is still no level. Past this point the level has changed, possibly
    // to none, and whatever was learnt on the old one is dropped.
    if (level == _level.get()) return;
    _level.Reset(level);
    _scan.Reset(level ? &level->gameObject() : nullptr);
    _roads.Reset(level ? level->gameObject().GetComponentInChildren<RoadManager>(true) : nullptr);
    _plannedOffset.reset();
    _pendingAims.clear();
    _steering.Reset();
    _startDelay.Restart();
    // Drawn once per level, so the queued aims of a run share one delay and come due in the order
    // they were queued. The + 1 lets the maximum itself be drawn.
    _steeringDelayFrames = BotRandom().RangeInt(skill.steeringDelayFramesMin,
                                                                      skill.steeringDelayFramesMax + 1);
    DrawLapse();
}

// Plans at most one spell of inattention for the level. A start of -1 means none is due, and an
// end frame of -1 means it has not begun.
void AutoplayBot::DrawLapse() {
    platform::RandomSource& random = BotRandom();
    const bool lapses = random.RangeFloat(0.0f, 1.0f) < skill.lapseChance;
    _lapseStart = lapses ? random.RangeFloat(skill.lapseStartMin, skill.lapseStartMax) : -1.0;
    _lapseFrames = lapses ? random.RangeInt(skill.lapseFramesMin, skill.lapseFramesMax + 1) : 0;
    _lapseEndFrame = -1;
}

// Changes state as well as answering: the first call at or past the start point fixes the end
// frame. A lapse of 30 frames begun at frame 1000 holds through 1029; at 1030 it is used up and
// cannot return on this level.
bool AutoplayBot::InLapse(const PlayerManager& player) {
    if (_lapseStart < 0.0 || !player.ReadyForBonus) return false;
    const int64_t frame = platform::Time::frameCount();
    if (_lapseEndFrame < 0) {
        if (player.Percent() < _lapseStart) return false;
        _lapseEndFrame = frame + _lapseFrames;
    }
    if (frame < _lapseEndFrame) return true;
    _lapseStart = -1.0;
    return false;
}

void AutoplayBot::LateUpdate() {
    platform::InputSystem* input = platform::InputSystem::Current();
    if (!input) return;
    _finger.Attach(*input);
    // A tap (or a re-grip) still on its way: let it reach the game first.
    if (_finger.pendingFrames() > 0) return;

    FindManagers();
    FollowLevel();
    if (LetPartsAct()) return;
    const GameStateHandler* states = GameStateHandler::Instance();
    const GameState state = states ? states->CurrentState() : GameState::Init;
    switch (state) {
        case GameState::Init:
            StartLevel(*input);
            break;
        case GameState::InGame:
            Roll(*input);
            break;
        default:
            _finger.Lift();
            break;
    }
}

bool AutoplayBot::LetPartsAct() {
    const ScreenReader screen(_screenMemory);
    // Built anew for the frame, while _screenMemory is the bot's own and carries over between
    // frames.
    const BotTurn turn{screen, _finger, skill, spend};
    for (const std::unique_ptr<BotPart>& part : _parts) {
        if (part->Act(turn)) return true;
    }
    return false;
}

int AutoplayBot::buttonTaps() const {
    int taps = 0;
    for (const std::unique_ptr<BotPart>& part : _parts) taps += part->presses();
    return taps;
}

// Presses and keeps holding until the state leaves Init, so Roll can go on with the same touch. A
// press that starts nothing is lifted once it has lasted more than retryFrames frames, and the
// start delay then runs again before the next try.
void AutoplayBot::StartLevel(const platform::InputSystem& input) {
    if (_finger.down()) {
        // Pressed and the level has not started: lift and try again.
        if (++_pressedFrames > skill.retryFrames) _finger.Lift();
        return;
    }
    PlayerManager* player = PlayerManager::Instance();
    HorizontalSwerveInputController* controller = player ? player->PlayerController() : nullptr;
    const bool ballReady = controller && player->IsInitialized() && controller->IsInitialized() &&
                           !LoadingStateHandler::InLoadingScreen();
    if (!_startDelay.Ready(ballReady, skill)) return;
    const std::optional<float> row = AutoplayScreen::FreeSteeringRow(input, SwerveSteering::kSideMargin);
    if (!row) {
        // The screen is covered (a fade, a panel): look again after another delay.
        _startDelay.Restart();
        return;
    }
    SwerveFacts facts = FactsOf(*controller, input);
    facts.rowHeight = *row;
    // The press point is derived from the ball's present side offset, on a row that the UI leaves
    // free.
    _finger.Press(SwerveSteering::PressPointFor(controller->CurrentPos().x, facts));
    _startDelay.Restart();
    _pressedFrames = 0;
    // Makes the first Plan in Roll take effect at once instead of waiting out the steering delay.
    _plannedOffset.reset();
    ++_levelStarts;
}

SwerveFacts AutoplayBot::FactsOf(const HorizontalSwerveInputController& controller,
                                 const platform::InputSystem& input) const {
    SwerveFacts facts;
    facts.unitsPerPixel = controller.MinDistanceToMove();
    facts.deadZonePixels = controller.MinSwerveDelta();
    facts.leftBound = controller.LeftBound();
    facts.rightBound = controller.RightBound();
    facts.screenSize = input.screenSize();
    // A held finger keeps its own row. Otherwise this is a fallback, 480 on a screen 1920 high,
    // which StartLevel and Roll replace with a free row before they use it.
    facts.rowHeight = _finger.down() ? _finger.position().y : kDefaultRowShare * facts.screenSize.y;
    return facts;
}

BallOnTrack AutoplayBot::ReadBall(const PlayerManager& player,
                                  const HorizontalSwerveInputController& controller,
                                  const platform::SplineFollower& follower) {
    BallOnTrack ball;
    ball.road = follower.spline();
    ball.fraction = follower.percent();
    ball.alongDistance = follower.distance();
    ball.sideOffset = controller.CurrentPos().x;
    ball.heightOffset = follower.motionOffset().y;
    const BallScaleHandler* scale = player.ScaleHandler();
    ball.radius = scale ? scale->CurrentScaleAmount() : 0.5f;
    ball.numberLevel = player.NumberLevel();
    // The larger of the two speeds counts, and the 0 keeps a negative one out of the plan.
    ball.forwardSpeed = std::max({player.GetSpeed(), follower.followSpeed(), 0.0f});
    ball.worldPosition = player.transform().position();
    return ball;
}

void AutoplayBot::Roll(const platform::InputSystem& input) {
    PlayerManager* player = PlayerManager::Instance();
    const Level* level = _level.get();
    // Dead, or a new level whose start has not set the state yet.
    if (!player || player->IsDead() || !player->IsInitialized() || !level || !level->IsGameStarted()) {
        _finger.Lift();
        return;
    }
    const HorizontalSwerveInputController* controller = player->PlayerController();
    const platform::SplineFollower* follower = player->Follower();
    if (!controller || !follower || !follower->spline()) return;
    // Flying: drags would push the ball sideways through the air; hold still. Not paying
    // attention: likewise.
    if ((player->inPhysicMode || InLapse(*player)) && _finger.down()) return;

    _steering.maxPixelsPerFrame = skill.fingerPixelsPerFrame;
    SwerveFacts facts = FactsOf(*controller, input);
    if (!_finger.down()) {
        const std::optional<float> row = AutoplayScreen::FreeSteeringRow(input, SwerveSteering::kSideMargin);
        if (!row) return;
        facts.rowHeight = *row;
    }
    const BallOnTrack ball = ReadBall(*player, *controller, *follower);
    // With planEveryFrames at 6, a plan is followed by five frames that steer on the aim already
    // held. A missing plan overrides the countdown.
    if (--_framesToPlan <= 0 || !_plannedOffset) {
        Plan(ball, facts);
        _framesToPlan = std::max(1, skill.planEveryFrames);
    }
    TakeDueAim();
    _steering.Steer(_finger, ball.sideOffset, _aimOffset, facts);
}

void AutoplayBot::TakeDueAim() {
    const int64_t frame = platform::Time::frameCount();
    auto due = _pendingAims.begin();
    // The queue is in due order, so the scan can stop at the first aim that lies ahead. If several
    // are due, the latest wins.
    for (; due != _pendingAims.end() && due->frame <= frame; ++due) _aimOffset = due->offset;
    _pendingAims.erase(_pendingAims.begin(), due);
}

void AutoplayBot::Plan(const BallOnTrack& ball, const SwerveFacts& facts) {
    _scan.Scan(ball, skill.lookahead, platform::Time::time(), _things);
    _rules.clear();
    _roads.AddRules(ball, _scan, facts.leftBound, facts.rightBound, _rules);

    LanePlanInput plan;
    plan.leftBound = facts.leftBound;
    plan.rightBound = facts.rightBound;
    plan.ballOffset = ball.sideOffset;
    plan.ballRadius = ball.radius;
    plan.forwardSpeed = ball.forwardSpeed;
    // A frame time of 0 would give the side speed nothing to work with, so a nominal frame stands
    // in.
    const float frameSeconds =
        platform::Time::deltaTime() > 0.0f ? platform::Time::deltaTime() : kNominalFrameSeconds;
    plan.sideSpeed = _steering.SideSpeed(facts, frameSeconds);
    plan.lookahead = skill.lookahead;
    plan.previousOffset = _plannedOffset;
    const float lane = _planner.Plan(plan, _things, _rules);

    const int64_t frame = platform::Time::frameCount();
    // One error is held for aimNoiseFrames frames, so the aim drifts off the lane instead of
    // trembling with each plan.
    if (frame >= _aimErrorUntilFrame) {
        _aimError = CentredNoise() * skill.aimNoise;
        _aimErrorUntilFrame = frame + std::max(1, skill.aimNoiseFrames);
    }
    // The bounds are sorted because std::clamp needs its low end first. With a bound at 3, a lane
    // of 2.8 and an error of 0.4 give an aim of 3.
    const float aim = std::clamp(lane + _aimError, std::min(facts.leftBound, facts.rightBound),
                                 std::max(facts.leftBound, facts.rightBound));
    if (!_plannedOffset) {
        // The first plan of a run: the thumb is already on it.
        _pendingAims.clear();
        _aimOffset = aim;
    } else {
        _pendingAims.push_back({frame + _steeringDelayFrames, aim});
    }
    // Keeps the lane without the aim error, so the error does not feed into the next plan through
    // previousOffset.
    _plannedOffset = lane;
}

}  // namespace Game
