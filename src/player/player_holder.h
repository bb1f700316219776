#pragma once
// PlayerHolder: the scene object of a level that creates the player's ball. It carries the
// track's spline follower on the main road; the ball is created under it, so the follower
// carries the ball along the track.
//
// Start: instantiates `ballTemplate` under the holder at local position zero, hands the ball
// the follower (and the holder's transform as the follower's parent), runs PlayerManager::Init,
// hands the holder's transform to the camera-target setter, then raises OnPlayerCreated.
// A template that is not registered, or one without a PlayerManager, stops with a
// platform::FatalError naming it.

#include <string>

#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "platform/spline/spline_follower.h"

namespace Game {

class PlayerManager;

class PlayerHolder : public platform::Component {
public:
    static constexpr const char* kDefaultBallTemplate = "PlayerBall";

    // Authored.
    std::string ballTemplate = kDefaultBallTemplate;

    // The holder created last (set when it is created), or null once it is gone.
    static PlayerHolder* Instance();

    // The track follower; the one on this object when none was set.
    platform::SplineFollower* Follower() const { return _follower.get(); }
    void SetFollower(platform::SplineFollower* follower) { _follower.Reset(follower); }
    // The created ball (null before Start).
    Game::PlayerManager* PlayerManager() const { return _playerManager.get(); }

    platform::Event<> OnPlayerCreated;

    void Awake() override;
    void Start() override;

private:
    platform::Ref<platform::SplineFollower> _follower;
    platform::Ref<Game::PlayerManager> _playerManager;

    static platform::Ref<PlayerHolder> _instance;
};

}  // namespace Game
