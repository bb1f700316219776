/*
 * Runs the bonus stage in which the ball breaks a row of numbered walls on the way to a podium.
 * Remote values and the saved count of podium runs fix the row's length, then GenerateBonus builds
 * the walls, the high score post and the podium in that order, since the later pieces are placed
 * from the wall count. Each wall hit then goes through FireOnWallInteraction, which ends the
 * power, pays money or ends the run. The podium has its own path, which saves, pays the reward and
 * asks for the offer.
 */
#include "bonus/rules/bonus_type_alternative.h"
#include "util/saturating.h"

#include "bonus/stage/bonus_save_data.h"
#include "bonus/walls/bonus_wall_base.h"
#include "platform/tween/tween_system.h"
#include "player/player_manager.h"
#include "remote/publisher_extension.h"
#include "remote/remote_keys.h"
#include "shell/locator/singleton.h"
#include "shell/save/default_value_keys.h"
#include "shell/score/score_manager.h"
#include "upgrades/values/upgrade_values.h"

namespace Game {

// Reads each value with its default as the fallback, then derives the row length, the power and
// the start offset from them. MaxWallCount is read afresh before it is extended, so a repeated
// call does not add the extra walls twice.
void BonusTypeAlternative::SetRemoteVariables() {
    using Keys = RemoteKeys;
    using Defaults = DefaultValueKeys;
    PlayerSpeed = PublisherExtension::GetRemoteFloat(Keys::PlayerStartMoveSpeed, kPlayerStartMoveSpeed);
    PlayerAdditionalSpeed = PublisherExtension::GetRemoteFloat(
        Keys::AlternativeBonusPlayerAdditionalSpeed, Defaults::AlternativeBonusPlayerAdditionalSpeed);
    MaxWallCount = PublisherExtension::GetRemoteInt(Keys::AlternativeBonusStartMaxWallCount,
                                                    Defaults::AlternativeBonusStartMaxWallCount);
    DistanceBetweenObjects = PublisherExtension::GetRemoteFloat(
        Keys::AlternativeBonusDistanceBetweenObjects, Defaults::AlternativeBonusDistanceBetweenObjects);
    MoneyParticleCount = PublisherExtension::GetRemoteInt(Keys::AlternativeBonusMoneyParticleCount,
                                                          Defaults::AlternativeBonusMoneyParticleCount);
    MoneyPerWallAmount = PublisherExtension::GetRemoteInt(Keys::AlternativeBonusMoneyPerWallAmount,
                                                          Defaults::AlternativeBonusMoneyPerWallAmount);
    _alternativeBonusSuccessWallAmount =
        PublisherExtension::GetRemoteInt(Keys::AlternativeBonusSuccessWallMultiplierAmount,
                                         Defaults::AlternativeBonusSuccessWallMultiplierAmount);
    _alternativeBonusPerkAmount = PublisherExtension::GetRemoteFloat(
        Keys::AlternativeBonusFinishPerkValue, Defaults::AlternativeBonusFinishPerkValue);
    _alternativeBonusPodiumReward = PublisherExtension::GetRemoteInt(Keys::AlternativeBonusPodiumReward,
                                                                     Defaults::AlternativeBonusPodiumReward);
    _alternativeBonusWallIncreaseAmount = PublisherExtension::GetRemoteInt(
        Keys::AlternativeBonusWallIncreaseAmount, Defaults::AlternativeBonusWallIncreaseAmount);
    _finishPowerFirstUpgradeBonusAmount =
        PublisherExtension::GetRemoteInt(Keys::AlternativeBonusFinishPowerFirstUpgradeBonusAmount,
                                         Defaults::AlternativeBonusFinishPowerFirstUpgradeBonusAmount);
    _alternativeBonusDontIncreaseTheWallUntil = PublisherExtension::GetRemoteInt(
        Keys::AlternativeBonusDontIncreaseTheWallUntil, Defaults::AlternativeBonusDontIncreaseTheWallUntil);
    BonusStartCount = PublisherExtension::GetRemoteInt(Keys::AlternativeBonusStartCount,
                                                       Defaults::AlternativeBonusStartCount);
    _alternativeBonusWallIncreasePeriodCount = PublisherExtension::GetRemoteInt(
        Keys::AlternativeBonusWallIncreasePeriodCount, Defaults::AlternativeBonusWallIncreasePeriodCount);

    const ActiveSaveData* saveData = SaveData();
    const int completedRuns = saveData ? saveData->levelEndCompleteCount : 0;
    // Summed in 64 bits so that large remote values or run counts cannot overflow before the bound
    // is applied. For example, 18 walls, 5 unchanged ones, 5 per run and 2 completed runs give 18
    // + 5 + 10 - 1 = 32.
    MaxWallCount = BoundedWallCount(int64_t{MaxWallCount} + _alternativeBonusDontIncreaseTheWallUntil +
                                    int64_t{completedRuns} * _alternativeBonusSuccessWallAmount - 1);
    // Needs _finishPowerFirstUpgradeBonusAmount, so it must come after the remote reads. The
    // subscription repeats it whenever the power value changes.
    SetUpgradeValues();
    _powerSubscription =
        UpgradeValues::OnPowerValueChangedAction.SubscribeScoped([this] { SetUpgradeValues(); });
    // Puts the first slot one spacing from the start. With a spacing of 10 and 22 walls, the slot
    // after the last wall is at 10 + 10 x 22 = 230.
    StartOffset = DistanceBetweenObjects;
}

// Starts from the current power value each time, so repeated calls do not stack the bonus. With a
// bonus of 5, a power of 2 gives 7 walls, while a power of 0 stays 0.
void BonusTypeAlternative::SetUpgradeValues() {
    _finishPowerValue = UpgradeValues::CurrentPowerValue();
    if (_finishPowerValue > 0) _finishPowerValue += _finishPowerFirstUpgradeBonusAmount;
}

void BonusTypeAlternative::GenerateBonus(Game::BonusManager& bonusManager,
                                         platform::SplineComputer& splineComputer) {
    BonusTypeBase::GenerateBonus(bonusManager, splineComputer);
    for (int i = 0; i < MaxWallCount; ++i) {
        if (i < _alternativeBonusDontIncreaseTheWallUntil) {
            // Keeps the number at its start value through the flat part of the row, so the first
            // step after it grows from BonusStartCount.
            BonusCount = BonusStartCount;
        } else {
            StepWallNumber(_alternativeBonusWallIncreasePeriodCount, _alternativeBonusWallIncreaseAmount);
        }
        BuildWall(i, i, i < _finishPowerValue, i == 0);
    }
    ActiveSaveData* saveData = SaveData();
    // SetHighScoreObject takes a reference, so without save data a default record stands in and is
    // discarded afterwards.
    ActiveSaveData noRecord;
    SetHighScoreObject(saveData ? *saveData : noRecord);
    SetBonusEndObjects(false);
}

// Without a saved distance the post is hidden. A distance short of the slot after the last wall
// places the post once; HighScoreIsSet keeps later calls from moving it. A distance at or beyond
// that slot leaves the post where it is and the flag unchanged. The result is 0 in each case.
int BonusTypeAlternative::SetHighScoreObject(ActiveSaveData& activeSaveData) {
    BonusHighScore* post = highScoreObject.get();
    platform::SplinePositioner* positioner = post ? post->Positioner() : nullptr;
    if (positioner && MySpline()) {
        positioner->SetSpline(MySpline());
        positioner->Rebuild();
    }
    if (activeSaveData.highDistance <= 0.0f) {
        if (post) post->gameObject().SetActive(false);
        HighScoreIsSet = true;
    } else if (activeSaveData.highDistance < SlotAfterLastWall() && !HighScoreIsSet) {
        if (positioner && MySpline()) PlaceAtDistance(*positioner, *MySpline(), activeSaveData.highDistance);
        HighScoreIsSet = true;
    }
    return 0;
}

void BonusTypeAlternative::SetBonusEndObjects(bool isExtra) {
    // With the slot after the last wall at 230, the podium stands at 250. The last argument is
    // half the gap between the last wall and the podium: (20 + 10) / 2 = 15 for a spacing of 10.
    const float distance = _podiumAdditionalDistance + SlotAfterLastWall();
    PlaceEnd(distance, EndColor(), false, isExtra,
             (_podiumAdditionalDistance + DistanceBetweenObjects) * 0.5f);
}

// With a power value of 7 the check holds while 0 to 6 walls are passed. Once EndPower has run it
// stays false, even if the power value rises later.
bool BonusTypeAlternative::BallPowerCheck() const {
    if (_isBallPowerEnd) return false;
    return _finishPowerValue != 0 && PassedWallCount < _finishPowerValue;
}

void BonusTypeAlternative::ActivateHighScore() {
    if (BonusHighScore* post = highScoreObject.get(); post && MySpline())
        post->Initialize(*MySpline(), false);
    if (_finishPowerValue > 0) {
        if (PlayerManager* player = Player()) player->PlayAndGetFinishBonusParticles();
    }
}

void BonusTypeAlternative::SetPlayerForBonus() {
    BonusTypeBase::SetPlayerForBonus();
    if (PlayerManager* player = Player()) {
        player->ApplyBonusSpeed(PlayerSpeed + PlayerAdditionalSpeed + _alternativeBonusPerkAmount);
    }
}

// Called from FireOnWallInteraction at the first wall where BallPowerCheck fails, which without
// any power is the first wall hit. The speed change is skipped in that case, but the particles
// still switch and the flag is still set.
void BonusTypeAlternative::EndPower() {
    PlayerManager* player = Player();
    if (_finishPowerValue > 0) {
        const float from = PlayerSpeed + PlayerAdditionalSpeed + _alternativeBonusPerkAmount;
        const float to = PlayerSpeed + PlayerAdditionalSpeed;
        // The tween runs on after this method returns, so its callback looks the player up through
        // the Ref at each step instead of keeping the raw pointer.
        platform::Ref<PlayerManager> ball(player);
        if (platform::TweenSystem* tweens = platform::TweenSystem::Current()) {
            _powerEndTween = tweens
                                 ->Value<float>(from, to, kPowerEndSeconds,
                                                [ball](float speed) {
                                                    if (PlayerManager* alive = ball.get())
                                                        alive->ApplyBonusSpeed(speed);
                                                })
                                 .LinkTo(*this);
        } else if (player) {
            // Without a tween system the perk is taken off at once, so the player still ends at
            // the same speed.
            player->ApplyBonusSpeed(to);
        }
    }
    if (player) {
        player->DestroyFinishParticles();
        player->PlayAndGetShieldParticles();
    }
    _isBallPowerEnd = true;
}

// With the slot after the last wall at 230, a reach of 250 is saved as 225 and a reach of 140
// stays 140. The cap keeps the saved value below the limit that SetHighScoreObject needs to place
// the post.
float BonusTypeAlternative::BestDistanceFor(float reached) const {
    const float slotAfterLast = SlotAfterLastWall();
    return reached > slotAfterLast ? slotAfterLast - kBestDistanceMargin : reached;
}

// Returns false when the base class rejects the hit, and nothing else happens then. While the
// power lasts, isPlayerSuccess is ignored and the wall pays. Afterwards a failed wall ends the run
// and returns before PayWallMoney.
bool BonusTypeAlternative::FireOnWallInteraction(BonusWallBase* wall, bool isPlayerSuccess) {
    if (!BonusTypeBase::FireOnWallInteraction(wall, isPlayerSuccess)) return false;
    if (!BallPowerCheck()) {
        if (!_isBallPowerEnd) EndPower();
        if (!isPlayerSuccess) {
            JobDoneOnEveryWall();
            PlayerManager* player = Player();
            if (player) player->StopAllMovement();
            const float reached = PlayerDistanceOnStage();
            // The comparison is strict, so equalling the record neither saves nor plays the
            // particle.
            if (ActiveSaveData* saveData = SaveData(); saveData && saveData->highDistance < reached) {
                saveData->highDistance = BestDistanceFor(reached);
                SaveRecord();
                PlayWallHighScoreParticle(wall);
            }
            if (player) player->CloseText();
            ShowStopCue(wall);
            ScheduleBonusEnd();
            return true;
        }
    }
    PayWallMoney();
    return true;
}

// Unlike a failed wall, this saves even without a new best distance, because the count of
// completed runs has changed too.
void BonusTypeAlternative::FireOnBonusEndInteraction(Game::BonusEnd* bEnd) {
    BonusTypeBase::FireOnBonusEndInteraction(bEnd);
    if (PlayerManager* player = Player()) player->StopAllMovement();
    const float reached = PlayerDistanceOnStage();
    ActiveSaveData* saveData = SaveData();
    if (saveData && reached > saveData->highDistance) {
        saveData->highDistance = BestDistanceFor(reached);
        if (bEnd) bEnd->PlayHighScoreParticle();
    }
    // The reward uses the count with this run included: a reward of 100 pays 300 on the third
    // completed run. Without save data the run counts as the first. Both steps saturate, so a huge
    // count or reward cannot wrap to a negative score.
    const int completedRuns = saveData ? TavloCore::SaturatingIncrement(saveData->levelEndCompleteCount) : 1;
    if (ScoreManager* score = TavloCore::Singleton::Get<ScoreManager>()) {
        score->IncreaseScore(TavloCore::SaturatingMul(_alternativeBonusPodiumReward, completedRuns));
    }
    SaveRecord();
    Invoke([this] { CallOffer(); }, kOfferDelaySeconds);
}

void BonusTypeAlternative::BonusEnd() {
    // A call after the end must not overwrite the stored distance, which is written before the
    // base class ends the stage.
    if (HasEnded()) return;
    BonusSaveData::PlayerDistance = PlayerDistanceOnStage();
    BonusTypeBase::BonusEnd();
}

void BonusTypeAlternative::OnDisable() {
    BonusTypeBase::OnDisable();
    // The power callback captures this, so it must not stay subscribed once the stage is disabled.
    _powerSubscription.Reset();
    _powerEndTween.Kill();
}

}  // namespace Game
