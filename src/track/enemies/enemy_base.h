#pragma once
// EnemyBase: an enemy ball on the track with a number level of its own, shown above it as
// "L." and the number. The player's ball eats it when at least as strong (and gains its whole
// level); otherwise the player loses levels and crashes, and the enemy stays and rolls on.
//
// Object tree (see enemy_template.h): the track follower carries the enemy's root; the ball
// object under it holds this component, its PlayerDetector and trigger collider and its ball
// components (BallManager, BallLocomotion, BallScaleHandler); the red and green looks and
// label plates are objects under the ball.
//
// Start: numberLevel and damageAmount are scaled by the random-level economy scaling (not
// excludable); the detector's distance event starts the enemy rolling at full speed, its
// player-enter event is the hit; the enemy's size follows its level (a level of 0 or less
// becomes 1); the game state InGame starts it rolling (at its crawl speed when its
// locomotion stays on start). When the follower reaches the end of its path the enemy
// shrinks to nothing over 0.4 s and is destroyed.
// Look: red ball and red plate while the player's level is below the enemy's, else green;
// RegisterPlayerEvents (run by the level one frame after its start, and whenever the player's
// ball is created) follows the player's level changes, once.
// For the racers' steering it is a negative Enemy target at its follower's place.

#include <string>

#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/render/text_label.h"
#include "platform/scene/component.h"
#include "platform/spline/spline_follower.h"
#include "shell/level/level_content.h"
#include "track/detection/npc_target_values.h"
#include "track/detection/player_detector.h"

namespace Game {

class BallManager;
class BallLocomotion;
class BallScaleHandler;
class PlayerManager;

class EnemyBase : public platform::Component, public NpcTargetValues, public ILevelEnemy {
public:
    static constexpr const char* kLabelPrefix = "L.";
    static constexpr const char* kLabelSuffix = "";
    static constexpr float kDieShrinkSeconds = 0.4f;

    // Authored values.
    int numberLevel = 1;
    int damageAmount = 3;  // levels the player loses when it crashes into this enemy
    platform::Ref<platform::TextLabel> numberLevelTextHolder;
    platform::Ref<platform::GameObject> greenTextBg;
    platform::Ref<platform::GameObject> redTextBg;
    platform::Ref<platform::GameObject> greenSphere;
    platform::Ref<platform::GameObject> redSphere;
    platform::Ref<platform::SplineFollower> follower;
    platform::Ref<PlayerDetector> playerDetector;

    int NumberLevel() const { return numberLevel; }
    // The level last applied to the size and label.
    int ValidateNumberLevel() const { return validateNumberLevel; }
    bool HasPlayer() const { return hasPlayer; }
    // "L." followed by the number.
    static std::string LabelText(int level);

    // The player's ball touched this enemy.
    void OnPlayerInteractedWithPlayer(PlayerManager* player, bool atPlayerFront);
    // The player came within the detector's distance: roll at full speed.
    void StartDetectedMovement(PlayerManager* player, bool atFrontPlayer);
    void ChangeSphereColor(int playerLevel);
    void SetLevelNumberText(int level);
    // Applies numberLevel (at least 1) to the size and the label.
    void ApplyScaleValues();
    void RegisterPlayerEvents() override;
    // The follower reached the end of its path: shrink, then be destroyed.
    void Die(double fraction);

    // ILevelEnemy
    double TrackPercent() const override;
    // Raises the level; once started the size, label and look follow at once.
    void IncreaseNumberLevel(int levels) override;

    // INpcTarget: Percent follows the follower; it cannot be set.
    void InitNpcTargetValues() override;
    double Percent() const override;
    void SetPercent(double) override {}

    void Start() override;
    void OnDisable() override;

private:
    void SetUp();
    // The object that carries the whole enemy (the follower's, when the ball sits under it).
    platform::GameObject& DestroyRoot() const;
    static void ShowInsteadOf(platform::GameObject* show, platform::GameObject* hide);

    platform::Ref<BallManager> _ballManager;
    platform::Ref<BallLocomotion> _ballLocomotion;
    platform::Ref<BallScaleHandler> _ballScaleHandler;
    int validateNumberLevel = 0;
    bool hasPlayer = false;
    bool _started = false;
    bool _eaten = false;
    bool _dying = false;

    platform::ScopedSubscription _distanceSubscription;
    platform::ScopedSubscription _playerEnterSubscription;
    platform::ScopedSubscription _offsetSubscription;
    platform::ScopedSubscription _playerCreatedSubscription;
    platform::ScopedSubscription _endReachedSubscription;
    platform::ScopedSubscription _gameStateSubscription;
    platform::ScopedSubscription _playerLevelSubscription;
};

}  // namespace Game
