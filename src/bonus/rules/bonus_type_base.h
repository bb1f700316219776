#pragma once
// BonusTypeBase: a rule set of the bonus stage. One instance per stage, created by the
// BonusManager from a rule-set template; it builds the row of numbered walls with their road
// pieces, the end and the high-score post, moves the ball onto the stage, reacts to every
// wall the ball passes or fails and to the ball's arrival at the end, and ends the run.
//
// Index
//   building      GenerateBonus (common part: remote values, own positioner at the path's
//                 end, the subscription to the ball's track follower), BuildWall, wall slots
//                 and colours
//   entering      ChangeSplineToBonusSpline: camera, game state Bonus, SetPlayerForBonus,
//                 ActivateWall on every wall, ActivateHighScore, CheckBonusIsEnough,
//                 SetDecreaseValue
//   during        OnUpdate each frame; FireOnWallInteraction for each decided wall
//   ending        FireOnBonusEndInteraction (common part: JobDone on every wall, the ball's
//                 podium jump, CloseText), BonusEnd (the level's win), CallOffer
// The derived rule sets add their own parts as their headers say.
//
// Slots: wall slot k stands at StartOffset + DistanceBetweenObjects x k along the stage path
// (world units). Colour of colour index i: finishGradient at (i mod MaxWallCount) /
// MaxWallCount (0 when MaxWallCount is not positive); the end's road piece takes the
// gradient's end colour.
//
// Cost: walls sleep until the ball comes near (BonusWallBase::SetAwake); each frame of a run
// the rule set wakes the walls within their wake window around the ball and lets the others
// sleep, so that a long row costs little more than the few walls near the ball.
//
// States of a run: built (after GenerateBonus) -> running (after a successful
// ChangeSplineToBonusSpline, game state Bonus) -> stopped (a wall failed or the ball reached
// the end) -> ended (BonusEnd ran the level's win, once).

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "bonus/stage/bonus_collaborators.h"
#include "bonus/stage/bonus_end.h"
#include "bonus/stage/bonus_high_score.h"
#include "bonus/stage/bonus_road.h"
#include "bonus/stage/color_gradient.h"
#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "platform/spline/spline_computer.h"
#include "platform/spline/spline_follower.h"
#include "platform/spline/spline_positioner.h"
#include "shell/save/active_save_data.h"

namespace Game {

class BonusManager;
class BonusWallBase;
class PlayerManager;

class BonusTypeBase : public platform::Component {
public:
    static constexpr float kBonusCameraBlendSeconds = 0.5f;
    static constexpr float kEndDelaySeconds = 1.0f;
    // The literal default of "v0_player_start_move_speed" in the bonus stage.
    static constexpr float kPlayerStartMoveSpeed = 16.0f;
    // Most walls a row holds, whatever the remote values and the saved run count ask for:
    // a row must end, and its walls are built at once.
    static constexpr int kMaxBonusWallCount = 1000;
    static int BoundedWallCount(int64_t count) {
        return static_cast<int>(count < 0 ? 0 : count > kMaxBonusWallCount ? kMaxBonusWallCount : count);
    }

    // --- authored ------------------------------------------------------------------------
    platform::Ref<platform::SplinePositioner> splinePositioner;
    std::string bonusWallBlueprint;  // template of this rule set's wall kind
    std::string roadBlueprint;       // template of a BonusRoad
    platform::Ref<Game::BonusEnd> bonusEnd;
    platform::Ref<BonusHighScore> highScoreObject;
    ColorGradient finishGradient;

    // --- run-time ------------------------------------------------------------------------
    float PlayerSpeed = 0.0f;            // the ball's base forward speed, world units/s
    float PlayerAdditionalSpeed = 0.0f;  // added on entering the stage, world units/s
    int MaxWallCount = 0;
    float DistanceBetweenObjects = 0.0f;  // spacing of wall slots, world units
    float StartOffset = 0.0f;             // distance of slot 0, always DistanceBetweenObjects
    int MoneyPerWallAmount = 0;
    int MoneyParticleCount = 0;
    int BonusCount = 0;       // number of the latest wall built
    int BonusStartCount = 2;  // current step between consecutive wall numbers
    int PlayerLevelNumber = 0;
    int DecreasePerWallAmount = 0;
    bool HighScoreIsSet = false;
    int SuccessBonusNumber = 0;
    int PassedWallCount = 0;

    const ColorGradient& FinishGradient() const { return finishGradient; }
    int MaxWallCountValue() const { return MaxWallCount; }
    int PlayerLevelNumberValue() const { return PlayerLevelNumber; }
    int DecreasePerWallAmountValue() const { return DecreasePerWallAmount; }
    platform::SplineComputer* MySpline() const { return _mySpline.get(); }
    Game::BonusManager* BonusManager() const { return _bonusManager.get(); }
    BonusRoad* BonusEndRoadHolder() const { return _bonusEndRoadHolder.get(); }
    // The walls in the order they were built (slot order of creation); destroyed ones read null.
    const std::vector<platform::Ref<BonusWallBase>>& BonusWallList() const { return _bonusWallList; }
    size_t WallCount() const { return _bonusWallList.size(); }
    bool IsRunning() const { return _running; }
    bool HasEnded() const { return _ended; }

    // The sound player and the coin burst of the run (looked up when the run starts; none:
    // nothing plays).
    void PlaySound(BonusSound sound) const;
    IBonusCoinSpawner* Coins() const { return _coins.get(); }

    // Raised every frame; every wall listens with its FireOnUpdate.
    platform::Event<> OnUpdate;

    // --- operations ------------------------------------------------------------------------
    virtual void SetRemoteVariables();
    // Common part of building; the rule sets build their row after it.
    virtual void GenerateBonus(Game::BonusManager& bonusManager, platform::SplineComputer& splineComputer);
    // Places the rule set's own positioner at the stage path's end (held there, see
    // PlaceAndHold: the stage objects under the rule set must not move with it).
    virtual void SetPositioner();
    // The bonus-finished offer with the level's money and multiplier 2; BonusEnd 0.2 s after
    // its popup closes, or at once when no popup opens.
    virtual void CallOffer();
    // The level's win (at most once per stage).
    virtual void BonusEnd();
    virtual void SetBonusEndObjects(bool isExtra = false) {}
    virtual int SetHighScoreObject(ActiveSaveData& activeSaveData) { return 0; }
    virtual void SetUpgradeValues() {}
    virtual bool BallPowerCheck() const { return true; }
    virtual void CheckBonusIsEnough() {}
    virtual void ActivateHighScore() {}
    // Moves the ball onto the stage path at its start, sets the stage speed, OnBonusEnter; gives
    // the ball its bonus collider if its template has none.
    virtual void SetPlayerForBonus();
    // PlayerLevelNumber = the ball's level; DecreasePerWallAmount = PlayerLevelNumber over the
    // number of walls below it (1 when there are none); BonusSaveData::PlayerScore.
    virtual void SetDecreaseValue();
    virtual void InstantiateExtraWalls() {}
    // Counts the wall in PassedWallCount; false (and nothing done) for a wall not in the list.
    virtual bool FireOnWallInteraction(BonusWallBase* wall, bool isPlayerSuccess);
    // Common part of the arrival at the end.
    virtual void FireOnBonusEndInteraction(Game::BonusEnd* bEnd);

    // The ball's track follower reached an end of its path (`fraction` 1: the end, 0: the start
    // when going backward, which is ignored). Moves the ball onto the stage when it is on the
    // main road; otherwise stays subscribed.
    void ChangeSplineToBonusSpline(double fraction);

    // Raises OnUpdate, then (while running) wakes the walls near the ball.
    void Update() override;
    void OnDisable() override;

protected:
    // World distance of slot `slot`.
    float SlotDistance(int slot) const {
        return StartOffset + DistanceBetweenObjects * static_cast<float>(slot);
    }
    glm::vec4 WallColor(int colorIndex) const;
    // The end's colour: the gradient at (wall count + (1 mod MaxWallCount)) / MaxWallCount
    // (clamped by the gradient; its end colour when MaxWallCount is not positive).
    glm::vec4 EndColor() const;
    // Builds a wall from bonusWallBlueprint at `slot` with number BonusCount and a road piece at
    // the same slot, both coloured by `colorIndex`; null (logged) when the template fails.
    BonusWallBase* BuildWall(int slot, int colorIndex, bool isBonus, bool isFirst);
    // Places the end at `distance` with `color`; on the first call also listens to its arrival
    // and creates BonusEndRoadHolder. The road holder is then placed at `distance`, scaled
    // `roadScale`.
    void PlaceEnd(float distance, const glm::vec4& color, bool isDefault, bool isExtra, float roadScale);
    // The next wall number: BonusStartCount is first multiplied by `factor` when BonusCount
    // has reached `period` steps, then added to BonusCount. Both saturate at the int range.
    void StepWallNumber(int period, int factor);
    // True once the wall numbers reached the top of the int range (rows stop growing).
    bool WallNumbersExhausted() const;
    // Plays the decided wall's high-score effects.
    void PlayWallHighScoreParticle(BonusWallBase* wall);
    // Tells the player that `wall` stopped the ball: the walls broken and the level's money
    // (BonusResultCue on this object, gone when the level-end screens open).
    void ShowStopCue(BonusWallBase* wall);
    void ScheduleBonusEnd();
    // Pays round(income x MoneyPerWallAmount) to the score manager; answers the amount.
    int PayWallMoney();
    // Ends the run for the ball (walls cleared); shared by failure and arrival.
    void JobDoneOnEveryWall();
    PlayerManager* Player() const;
    // Path length from the stage path's start to the ball's place on it.
    float PlayerDistanceOnStage() const;
    ActiveSaveData* SaveData() const;
    void SaveRecord() const;

private:
    void SubscribeToPlayerFollower();
    // Wakes the walls coming within reach ahead of the ball and lets those far behind it sleep.
    // The walls are kept sorted by distance (_windowOrder, rebuilt when the row changed); the
    // awake walls are the range [_awakeFrom, _awakeTo) of that order, so a frame costs two
    // comparisons unless a wall enters or leaves the window.
    void UpdateWallWindow();
    void RebuildWallWindow(float ballDistance);
    // Carries the stage path on to `distance` when needed; every object placed so far is
    // placed again when the path changed.
    void EnsurePathReaches(float distance);

    platform::Ref<platform::SplineComputer> _mySpline;
    platform::Ref<Game::BonusManager> _bonusManager;
    platform::Ref<BonusRoad> _bonusEndRoadHolder;
    std::vector<platform::Ref<BonusWallBase>> _bonusWallList;
    std::vector<platform::Ref<BonusRoad>> _roads;
    struct WindowEntry {
        float distance = 0.0f;
        platform::Ref<BonusWallBase> wall;
    };
    std::vector<WindowEntry> _windowOrder;
    size_t _awakeFrom = 0;
    size_t _awakeTo = 0;
    float _wakeAhead = 0.0f;
    float _wakeBehind = 0.0f;
    bool _windowDirty = true;
    CollaboratorRef<IBonusSounds> _sounds;
    CollaboratorRef<IBonusCoinSpawner> _coins;
    platform::Ref<platform::SplineFollower> _playerFollower;
    platform::SubscriptionId _followerSubscription = 0;
    platform::ScopedSubscription _endSubscription;
    bool _running = false;
    bool _endScheduled = false;
    bool _ended = false;
};

}  // namespace Game
