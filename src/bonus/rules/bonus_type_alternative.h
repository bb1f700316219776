#pragma once
// BonusTypeAlternative: the alternative rule set ("v1_bonus_type_switch" false or absent, so
// the one normally played). The ball breaks a wall when its current number level is at least
// the wall's number and pays the number out of its level; level-end shields absorb walls, the
// power end upgrade smashes the first walls for free, the row grows with every podium reached
// and the podium pays a growing reward.
//
// Remote values (SetRemoteVariables; "v0_player_start_move_speed" 16 and the
// "v1_alternative_bonus_" keys with their DefaultValueKeys defaults), then:
//   MaxWallCount += _alternativeBonusDontIncreaseTheWallUntil
//                   + levelEndCompleteCount x _alternativeBonusSuccessWallAmount - 1
//   (22 walls with the defaults, 5 more per completed podium run; kMaxBonusWallCount at most);
//   SetUpgradeValues: _finishPowerValue = the power value, plus
//   _finishPowerFirstUpgradeBonusAmount when any power is owned; it follows the power value
//   while the stage exists.
// Row: the first _alternativeBonusDontIncreaseTheWallUntil walls carry BonusStartCount; then
// the number grows by the step, which is multiplied by _alternativeBonusWallIncreaseAmount
// once the number reaches _alternativeBonusWallIncreasePeriodCount steps. The first
// _finishPowerValue walls are power walls. The podium stands _podiumAdditionalDistance beyond
// the slot after the last wall; the post stands at the saved highDistance.
// Stage speed: PlayerSpeed + PlayerAdditionalSpeed + perk while the power lasts; when it runs
// out the perk is taken off over 0.5 s and the shield bubble shows.
// Every wall reached pays round(income x MoneyPerWallAmount). A failed wall saves the best
// distance reached and ends the run 1 s later; the podium saves the best distance,
// counts a completed podium run, pays _alternativeBonusPodiumReward x the new count and 2.5 s
// later asks for the bonus-finished offer (CallOffer). BonusSaveData::PlayerDistance is the
// distance reached. Best distances are capped 5 short of the slot after the last wall.

#include "bonus/rules/bonus_type_base.h"
#include "platform/tween/tween.h"

namespace Game {

class BonusTypeAlternative : public BonusTypeBase {
public:
    static constexpr float kPowerEndSeconds = 0.5f;
    static constexpr float kOfferDelaySeconds = 2.5f;
    static constexpr float kBestDistanceMargin = 5.0f;

    // Construction values; the remote configuration overwrites the first three before use.
    int _alternativeBonusSuccessWallAmount = 10;
    float _alternativeBonusPerkAmount = 0.0f;
    int _alternativeBonusPodiumReward = 0;
    int _alternativeBonusWallIncreaseAmount = 0;
    int _alternativeBonusDontIncreaseTheWallUntil = 5;
    int _finishPowerValue = 0;
    float _podiumAdditionalDistance = 20.0f;  // authored, not remote
    int _finishPowerFirstUpgradeBonusAmount = 5;
    int _alternativeBonusWallIncreasePeriodCount = 0;

    bool IsBallPowerEnd() const { return _isBallPowerEnd; }
    // The slot after the last wall: StartOffset + DistanceBetweenObjects x wall count.
    float SlotAfterLastWall() const { return SlotDistance(static_cast<int>(WallCount())); }

    void SetRemoteVariables() override;
    void GenerateBonus(Game::BonusManager& bonusManager, platform::SplineComputer& splineComputer) override;
    void SetBonusEndObjects(bool isExtra = false) override;
    int SetHighScoreObject(ActiveSaveData& activeSaveData) override;
    void SetUpgradeValues() override;
    bool BallPowerCheck() const override;
    void ActivateHighScore() override;
    void SetPlayerForBonus() override;
    bool FireOnWallInteraction(BonusWallBase* wall, bool isPlayerSuccess) override;
    void FireOnBonusEndInteraction(Game::BonusEnd* bEnd) override;
    void BonusEnd() override;

    void OnDisable() override;

private:
    // The best distance worth saving for `reached`: capped 5 short of the slot after the last wall.
    float BestDistanceFor(float reached) const;
    void EndPower();

    bool _isBallPowerEnd = false;
    platform::ScopedSubscription _powerSubscription;
    platform::Tween _powerEndTween;
};

}  // namespace Game
