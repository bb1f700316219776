/*
 * Watches the ball's progress along its current road and moves it to another road when it enters a
 * transition's window. Update gates the work, CheckTransitions picks candidates, InWindow tests
 * the ball's place, and CheckTransition carries out the move. The player references are filled by
 * TakePlayer, and nothing can switch until they are set. Listeners are told before anything
 * changes and again once the ball and its bounds are in place, so the order inside CheckTransition
 * matters.
 */
#include "track/road/road_manager.h"

#include <algorithm>

#include "remote/publisher_events/generic_event_keys.h"
#include "remote/publisher_events/publisher_events.h"
#include "player/player_holder.h"
#include "player/player_manager.h"
#include "shell/level/level.h"
#include "shell/state/game_state_handler.h"

namespace Game {
namespace {

bool PathActive(const platform::SplineComputer* computer) {
    return computer && computer->gameObject().activeInHierarchy();
}

// `world` in the frame of `transform`'s parent (the frame its local position is given in).
glm::vec3 InParentFrame(const platform::Transform& transform, const glm::vec3& world) {
    // A transform without a parent has local and world positions that are the same, so the point
    // passes through unchanged.
    const platform::Transform* parent = transform.parent();
    return parent ? parent->InverseTransformPoint(world) : world;
}

// Only x is limited; height and forward position stay as they are. The bound must not be negative,
// since std::clamp needs its low end at or below its high end.
glm::vec3 ClampedSide(glm::vec3 local, float bound) {
    local.x = std::clamp(local.x, -bound, bound);
    return local;
}

// With no scene or no level the answer is false, so a side road entry is then reported.
bool InRaceLevel() {
    platform::Scene* scene = platform::Scene::Current();
    const Level* level = scene ? scene->FindFirst<Level>() : nullptr;
    return level && level->IsRaceLevel();
}

}  // namespace

platform::Ref<RoadManager> RoadManager::_instance;

RoadManager* RoadManager::Instance() {
    // The cached reference is used while its object lives; otherwise the scene is searched and the
    // result is cached, including a null one, which leads to a new search next time.
    if (RoadManager* current = _instance.get()) return current;
    platform::Scene* scene = platform::Scene::Current();
    RoadManager* found = scene ? scene->FindFirst<RoadManager>() : nullptr;
    _instance.Reset(found);
    return found;
}

void RoadManager::Awake() {
    _instance.Reset(this);
    if (!playerHolder) playerHolder = PlayerHolder::Instance();
    if (PlayerHolder* holder = playerHolder.get()) {
        // Subscribing before the direct TakePlayer call covers both orders: a ball that exists
        // already and one created later.
        _playerCreatedSubscription = holder->OnPlayerCreated.SubscribeScoped([this] { TakePlayer(); });
    }
    TakePlayer();
}

void RoadManager::TakePlayer() {
    PlayerHolder* holder = playerHolder.get();
    PlayerManager* player = holder ? holder->PlayerManager() : nullptr;
    // Without a player the earlier references are kept rather than cleared.
    if (!player) return;
    playerManager = player;
    playerFollower = player->Follower();
}

void RoadManager::Start() {
    if (!playerBallSettings)
        playerBallSettings = BallSettings::Builtin(BallSettings::kPlayerDefaultAssetName);
    // This is the only place that enables switching, so transitions must be in the list before
    // Start runs. The first entry also has to leave the road the ball starts on, because entries
    // from other roads are skipped.
    if (roadTransitions.empty()) return;
    _transitionsEnabled = true;
    _currentComputer = roadTransitions.front().fromComputer;
}

void RoadManager::OnDestroy() {
    // A manager that woke later may have taken the slot, and its entry must survive this one's
    // end.
    if (_instance.get() == this) _instance.Reset();
}

void RoadManager::Update() {
    if (!_transitionsEnabled) return;
    const GameStateHandler* states = GameStateHandler::Instance();
    if (!states || states->CurrentState() != GameState::InGame) return;
    CheckTransitions();
}

void RoadManager::CheckTransitions() {
    for (size_t i = 0; i < roadTransitions.size(); ++i) {
        const RoadTransition& transition = roadTransitions[i];
        if (!PathActive(transition.FromComputer()) || !PathActive(transition.ToComputer())) continue;
        if (transition.FromComputer() != _currentComputer.get()) continue;
        if (CheckTransition(transition)) {
            _currentTransition = static_cast<int>(i);
            // Stopping here matters because the current road has just changed, and a later entry
            // leaving the new road could otherwise fire in the same frame.
            return;
        }
    }
}

bool RoadManager::InWindow(const RoadTransition& transition, double ballFraction, float sideOffset) const {
    // An offset of exactly 0 is on neither side, so only a centre transition accepts it.
    const bool onBranchSide = transition.center || (transition.left ? sideOffset < 0.0f : sideOffset > 0.0f);
    if (!onBranchSide || ballFraction < transition.transitionBeginPercent) return false;
    const platform::SplinePath& path = transition.FromComputer()->path();
    // The start is a fraction but the window is a length, so both points are turned into
    // distances. With the start at 50 and a window of 3, a ball at 53 still switches and one at
    // 53.5 has missed it.
    const float ballDistance = path.CalculateLength(0.0, ballFraction);
    const float beginDistance = path.CalculateLength(0.0, transition.transitionBeginPercent);
    return ballDistance - beginDistance <= transition.transitionDistanceByMeter;
}

bool RoadManager::CheckTransition(const RoadTransition& transition) {
    PlayerManager* player = playerManager.get();
    platform::SplineFollower* follower = playerFollower.get();
    platform::SplineComputer* target = transition.ToComputer();
    if (!player || !follower || !transition.FromComputer() || !target) return false;

    platform::Transform& ball = player->transform();
    platform::Transform* cameraTarget = player->CameraTarget();
    // Both world positions are taken before the follower is re-attached, so the local positions
    // set later are worked out from where the ball and camera target stood before the switch.
    const glm::vec3 ballWorld = ball.position();
    const glm::vec3 cameraTargetWorld = cameraTarget ? cameraTarget->position() : ballWorld;
    if (!InWindow(transition, follower->percent(), ball.localPosition().x)) return false;

    OnRoadTransitionStarted.Raise();

    player->ReadyForBonus = !transition.toSideRoad;
    if (transition.toSideRoad && !InRaceLevel()) ReportSideRoadEnter();
    // The settings are read without a null check; Start fills them when none were authored, so a
    // direct call has to come after it.
    const BallSettings& settings = *playerBallSettings;
    player->ApplyBonusSpeed(transition.toSideRoad ? settings.BallSideSpeed() : settings.BallMoveSpeed());

    _currentComputer = target;
    const double targetFraction = target->path().Project(ballWorld).fraction;
    follower->SetSpline(target, targetFraction);
    follower->Rebuild();

    ball.SetLocalPosition(ClampedSide(InParentFrame(ball, ballWorld), transition.toXBound));
    if (cameraTarget) {
        cameraTarget->SetLocalPosition(
            ClampedSide(InParentFrame(*cameraTarget, cameraTargetWorld), kCameraTargetBound));
    }
    player->SetNewBounds(transition.toXBound);

    OnRoadTransitionEnded.Raise(ball.localPosition());
    return true;
}

void RoadManager::ReportSideRoadEnter() const {
    PublisherEvents::TavloEvent(GenericEventKeys::SideRoadEnter);
}

}  // namespace Game
