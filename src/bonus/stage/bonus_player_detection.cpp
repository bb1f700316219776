/*
 * Compares a tracked point with the ball along a shared path and turns the result into events.
 * Start resolves the path, and Update does nothing without it or without a player. Each Update
 * runs the approach check, then refreshes atPlayerFront, then runs the far-away check, so the
 * order decides which value handlers receive. Contact handlers filter by the ball's collider and
 * pass on atPlayerFront as the latest Update left it.
 */
#include "bonus/stage/bonus_player_detection.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/time/clock.h"
#include "player/player_manager.h"
#include "player/presentation/player_bonus_collision.h"
#include "shell/locator/tavlo_object_helper.h"
#include "shell/state/game_state_handler.h"

namespace Game {

namespace {

bool InBonusState() {
    // Without a state handler the answer is false, which holds back the distance check.
    const GameStateHandler* states = GameStateHandler::Instance();
    return states && states->CurrentState() == GameState::Bonus;
}

// The ball's place on its path, taken once a frame for every detection that asks (a stage has
// dozens of walls, each with its detection).
double BallPercentThisFrame(const PlayerManager& player) {
    struct Taken {
        const PlayerManager* player = nullptr;
        const platform::Clock* clock = nullptr;
        int64_t frame = -1;
        double percent = 0.0;
    };
    static Taken taken;
    const platform::Clock* clock = platform::Clock::Current();
    const int64_t frame = clock ? clock->frameCount() : -1;
    // The cached value counts only for the same player, clock and frame. Without a clock the frame
    // is -1, so every call reads the player afresh.
    if (taken.player != &player || taken.clock != clock || taken.frame != frame || frame < 0) {
        taken = Taken{&player, clock, frame, player.Percent()};
    }
    return taken.percent;
}

}  // namespace

bool IsPlayerBonusCollider(int32_t instanceId) {
    PlayerBonusCollision* collision = nullptr;
    // Only whether the lookup succeeds matters; the object it finds is not used.
    return TavloCore::TavloObjectHelper::TryToGetObj<PlayerBonusCollision>(instanceId, collision);
}

double BonusPlayerDetection::TrackedPercent() const {
    const platform::SplinePositioner* fixed = positioner.get();
    const platform::SplineFollower* moving = follower.get();
    if (fixed && !moving) return fixed->percent();
    if (moving) return moving->percent();
    return 0.0;
}

void BonusPlayerDetection::Start() {
    checkDistance = true;
    platform::SplineComputer* path = nullptr;
    if (platform::SplinePositioner* fixed = positioner.get()) {
        path = fixed->spline();
    } else if (platform::SplineFollower* moving = follower.get()) {
        path = moving->spline();
    }
    _computer.Reset(path);
    if (!path) {
        platform::log::Error(kNoTrackError);
        checkDistance = false;
    }
}

void BonusPlayerDetection::Update() {
    const platform::SplineComputer* computer = _computer.get();
    if (!computer) return;
    const PlayerManager* player = PlayerManager::Instance();
    if (!player) return;
    const platform::SplinePath& path = computer->path();
    const double trackedPercent = TrackedPercent();
    const double playerPercent = BallPercentThisFrame(*player);

    if (checkDistance && !_isDistanceCheckCompleted && player->ReadyForBonus && InBonusState()) {
        // The absolute value makes the test the same whichever of the two is ahead. With the
        // default 15, a gap of 12 units raises the event and a gap of 18 waits for a later frame.
        if (std::abs(path.CalculateLength(playerPercent, trackedPercent)) <= distanceToEnable) {
            // Set before raising, so the check is already closed while the handlers run.
            _isDistanceCheckCompleted = true;
            OnDistanceComplete.Raise(atPlayerFront);
        }
    }

    // Strictly greater: a point level with the ball counts as not ahead.
    atPlayerFront = trackedPercent > playerPercent;

    // Uses the value just refreshed, so a point the ball passes this frame can qualify at once.
    // With the default 20, a point 19 units behind is not yet far away and one 20 units behind is.
    if (!atPlayerFront && checkFarAway && !_isFarAway) {
        if (std::abs(path.CalculateLength(playerPercent, trackedPercent)) >= distanceToFarAway) {
            _isFarAway = true;
            OnFarAway.Raise();
        }
    }
}

void BonusPlayerDetection::OnDisable() {
    StopAllRoutines();
}

void BonusPlayerDetection::ContactEnter(const platform::Contact& contact) {
    if (IsPlayerBonusCollider(contact.otherInstanceId)) OnContactEnterEvent.Raise(atPlayerFront);
}

void BonusPlayerDetection::ContactExit(const platform::Contact& contact) {
    if (IsPlayerBonusCollider(contact.otherInstanceId)) OnContactExitEvent.Raise(atPlayerFront);
}

}  // namespace Game
