#pragma once
// BonusWallBase: a numbered wall of the bonus stage. Its rule set builds and places it
// (Initialize), switches it on at the stage's start (ActivateWall) and is told through
// onPlayerHit(wall, success) whether the ball passed. The wall learns of the ball through its
// BonusPlayerDetection (distance and contact) or through its pieces, decides once, changes the
// ball's number level (and, for the default kind, its speed), plays its effects and reports.
//
// Life: built (detection off) -> active (ActivateWall) -> decided (the first contact in game
// state Bonus: myCollider off, later contacts ignored, from the detection and from the pieces)
// -> cleared (JobDone: the pieces are returned).
//
//   Initialize          clears the piece lists; stores the rule set, number, order, power-wall
//                       flag and the rule set's MaxWallCount; SetRemoteVariables;
//                       SetSplineAndPosition; SubscribePlayerDetector; SetPlaceHolderObject;
//                       listens to the rule set's OnUpdate
//   FireOnUpdate        while active: drops the queued pieces, then the additional gravity
//   FireOnPlayerDetect  the ball is within the detection's distance: in state Bonus and when
//                       the rule set's entry level reaches the number, OpenCubeCollision on
//                       every piece
//   FireOnPlayerEnter   the decision (see above): SuccessfulMigration or FailedMigration
//   SuccessfulMigration sound BonusWall, success effects, onPlayerHit(this, true)
//   FailedMigration     sound BonusWallFail, the ball's OnBonusWallHit, onPlayerHit(this, false)
// Pieces never leave the piece list while it is walked: a piece queues itself
// (RemoveCubeOnList) and the queue is dropped at the next FireOnUpdate.
//
// Awake: a wall far from the ball costs nothing per frame: while asleep (SetAwake(false),
// decided by the rule set from the ball's distance) its detection, its collider and its
// pieces' colliders are off, and it leaves the rule set's OnUpdate (FireOnUpdate runs for
// awake walls only, and only while they have queued pieces or additional gravity). The rule set keeps a wall awake from WakeAhead() before the
// ball until WakeBehind() after it, which covers its detection's distance and far-away
// checks. Walls stand still once placed (their positioner is held, see PlaceAndHold).

#include <vector>

#include <glm/glm.hpp>

#include "bonus/stage/bonus_effects.h"
#include "bonus/stage/bonus_player_detection.h"
#include "bonus/stage/stage_placement.h"
#include "bonus/walls/bonus_cube_base.h"
#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/physics/collider.h"
#include "platform/scene/component.h"
#include "platform/spline/spline_computer.h"
#include "platform/spline/spline_positioner.h"

namespace Game {

// World units the wake window adds on each side to a wall's detection distances: three frames'
// travel at the stage's top speed (60 units/s), so a wall is awake before it must act.
inline constexpr float kWakeMargin = 3.0f;

class BonusTypeBase;
class PlayerManager;

class BonusWallBase : public platform::Component {
public:
    // --- authored ----------------------------------------------------------------------
    platform::Ref<platform::Collider> myCollider;
    EffectNameList successParticleList;  // effect templates, played at the wall
    EffectNameList highScoreParticleList;
    bool hasAdditionalGravity = false;
    float additionalGravityForce = 0.0f;  // velocity change per frame, world units/s

    // --- run-time ----------------------------------------------------------------------
    int WallNumber = 0;
    int WallOrder = 0;      // index of the wall in its row when it was built
    int MaxWallNumber = 0;  // the rule set's MaxWallCount when the wall was built
    bool IsWallActive = false;
    bool IsBonusWall = false;  // a free power wall

    int WallNumberVariable() const { return WallNumber; }
    platform::SplinePositioner* SplinePositioner() const { return _splinePositioner.get(); }
    BonusPlayerDetection* PlayerDetector() const { return _playerDetector.get(); }
    BonusTypeBase* BonusType() const { return _bonusType.get(); }
    bool IsDecided() const { return _isDecided; }
    const std::vector<platform::Ref<BonusCubeBase>>& Cubes() const { return _bonusCubeList; }
    // Pieces in the list that still exist.
    size_t LiveCubeCount() const;
    // The effects of the stage the wall stands in (null outside a stage), looked up once: a
    // wall and its pieces stay in their stage.
    BonusEffects* StageEffects();
    // Distance along the stage path the wall was last placed at, world units.
    float PlacedDistance() const { return _placedDistance; }
    bool IsAwake() const { return _awake; }
    // How far ahead of and behind the ball the wall must be awake, world units along the path.
    float WakeAhead() const;
    float WakeBehind() const;
    void SetAwake(bool awake);

    platform::Event<BonusWallBase*, bool> onPlayerHit;

    // --- operations --------------------------------------------------------------------
    virtual void Initialize(BonusTypeBase& bonusType, platform::SplineComputer& splineComputer,
                            float distance, int wallNumber, const glm::vec4& color, int wallOrder = 0,
                            bool isBonus = false, bool isFirst = false);
    virtual void SetRemoteVariables() {}
    void OnDisable() override;
    virtual void SubscribePlayerDetector();
    virtual void SetSplineAndPosition(platform::SplineComputer& splineComputer, float distance);
    virtual void SetDistance(float distance);
    virtual void SetPlaceHolderObject(const glm::vec4& color) {}
    virtual void RemoveQueuedCubes();
    virtual void RemoveCubeOnList(BonusCubeBase* cube);
    virtual void SuccessfulMigration();
    virtual void FailedMigration();
    virtual bool CheckSuccessMigration() const = 0;
    virtual void AddAdditionalGravity();
    virtual void ActivateWall();
    virtual void PlayHighScoreParticle();
    virtual void JobDone();
    virtual void FireOnUpdate();
    virtual void FireOnPlayerDetect(bool atPlayerFront);
    virtual void FireOnPlayerEnter(bool hit);

protected:
    // True while the game state is Bonus.
    static bool InBonusState();
    static PlayerManager* Player();
    // Raises onPlayerHit(this, success).
    void ReportPlayerHit(bool success) { onPlayerHit.Raise(this, success); }
    void AddCube(BonusCubeBase& cube) { _bonusCubeList.emplace_back(&cube); }
    // Switches the wall's parts on or off for SetAwake (and after a decision).
    virtual void ApplyAwake();
    // Subscribes FireOnUpdate to the rule set's OnUpdate while awake with work for it (queued
    // pieces, additional gravity); unsubscribes otherwise.
    void FollowUpdates();
    // Whether the wall hears the ball's contact through its detection (FireOnPlayerEnter);
    // a kind whose pieces report the contact answers false.
    virtual bool ListensToDetectionContact() const { return true; }
    // Every piece of the list that still exists and has not left the wall (queued pieces may
    // already serve another wall).
    template <class F>
    void ForEachLiveCube(F&& call) const {
        for (const auto& cube : _bonusCubeList) {
            if (BonusCubeBase* alive = cube.get(); alive && !IsQueued(alive)) call(*alive);
        }
    }
    bool IsQueued(const BonusCubeBase* cube) const;

private:
    // Plays `effects` at the wall through its stage's effects.
    void PlayWallEffects(const EffectNameList& effects);

    platform::Ref<platform::SplinePositioner> _splinePositioner;
    platform::Ref<BonusPlayerDetection> _playerDetector;
    platform::Ref<BonusTypeBase> _bonusType;
    platform::Ref<BonusEffects> _stageEffects;
    std::vector<platform::Ref<BonusCubeBase>> _bonusCubeList;
    std::vector<platform::Ref<BonusCubeBase>> _removedCubeList;
    platform::ScopedSubscription _updateSubscription;
    platform::ScopedSubscription _farAwaySubscription;
    platform::ScopedSubscription _distanceSubscription;
    platform::ScopedSubscription _contactSubscription;
    bool _isDecided = false;
    bool _awake = true;
    float _placedDistance = 0.0f;
};

}  // namespace Game
