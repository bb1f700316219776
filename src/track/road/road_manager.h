#pragma once
// RoadManager: moves the player's ball from one road to another at the level's branches.
//
// Set-up: when created it takes the ball's follower and manager from the player holder (at
// once when the ball exists, else when the holder raises OnPlayerCreated). At Start it loads
// "Default_Ball_Settings" when no settings were given and, with at least one transition,
// enables the switches with the first transition's from-road as the current road.
// Each frame while enabled and the game state is InGame, the transitions whose two roads are
// active and whose from-road is the current road are checked (CheckTransition); at most one
// switch happens per frame.
//
// A switch (CheckTransition answered true):
//   1. OnRoadTransitionStarted (steering takes no drag);
//   2. ReadyForBonus = !toSideRoad; entering a side road outside race levels is reported to
//      analytics as "side_road_enter";
//   3. the ball's speed becomes the side speed on a side road, else the move speed;
//   4. the follower is re-attached to the target road at the projection of the ball's world
//      position;
//   5. the ball keeps its world position, expressed in its parent's frame, with the side
//      offset (x) clamped to +-toXBound; the camera's look-at point likewise with +-1.25; the
//      ball's steering bounds follow (PlayerManager::SetNewBounds(toXBound));
//   6. OnRoadTransitionEnded(the ball's new local position).
// The current road changes only here; a transition can fire again only once the ball is back
// on its from-road.

#include <memory>
#include <vector>

#include "input/road_transition_source.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/spline/spline_computer.h"
#include "platform/spline/spline_follower.h"
#include "player/ball_settings.h"
#include "track/road/road_transition.h"

namespace Game {

class PlayerHolder;
class PlayerManager;

class RoadManager : public platform::Component, public IRoadTransitionSource {
public:
    static constexpr float kCameraTargetBound = 1.25f;
    static constexpr const char* kSideRoadEnterEvent = "side_road_enter";

    // Authored values (and the set-up's findings).
    std::vector<RoadTransition> roadTransitions;
    platform::Ref<PlayerManager> playerManager;
    platform::Ref<platform::SplineFollower> playerFollower;
    std::shared_ptr<const BallSettings> playerBallSettings;
    platform::Ref<PlayerHolder> playerHolder;

    // The scene's road manager (set when one wakes; searched while there is none).
    static RoadManager* Instance();

    bool TransitionsEnabled() const { return _transitionsEnabled; }
    platform::SplineComputer* CurrentComputer() const { return _currentComputer.get(); }
    // Index into roadTransitions of the last switch, -1 before the first.
    int CurrentTransition() const { return _currentTransition; }

    // Checks every eligible transition (see above).
    void CheckTransitions();
    // Switches when the ball is in `transition`'s window on its side; true when it switched.
    bool CheckTransition(const RoadTransition& transition);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void TakePlayer();
    bool InWindow(const RoadTransition& transition, double ballFraction, float sideOffset) const;
    void ReportSideRoadEnter() const;

    platform::Ref<platform::SplineComputer> _currentComputer;
    int _currentTransition = -1;
    bool _transitionsEnabled = false;
    platform::ScopedSubscription _playerCreatedSubscription;

    static platform::Ref<RoadManager> _instance;
};

}  // namespace Game
