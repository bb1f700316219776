// PlayerManager: the bonus stage, the race finish and the upgrade notifications.

#include "platform/scene/game_object.h"
#include "player/ball_locomotion.h"
#include "player/ball_scale_handler.h"
#include "player/player_manager.h"
#include "player/player_upgrade_values.h"
#include "shell/level/level.h"
#include "shell/locator/singleton.h"

namespace Game {

namespace {

// The 0 for a missing scale handler shrinks whatever is sized by it to nothing instead of leaving
// it at full size.
float ScaleAmountOf(const BallScaleHandler* scale) {
    return scale ? scale->CurrentScaleAmount() : 0.0f;
}

}  // namespace

// --- bonus stage ----------------------------------------------------------------------

void PlayerManager::OnBonusEnter() {
    if (BallLocomotion* locomotion = Locomotion()) locomotion->AddAuxiliaryTurnSpeed(0.5f);
    // The old speed effects go first, so entering again does not stack a second set on the ball.
    DestroyParticles(_speedParticle);
    if (IBallParticles* particles = Particles())
        _speedParticle = particles->CreateAndGetParticles(BallParticleNames::Speed);
}

void PlayerManager::OnBonusWallHit() {
    if (IPlayerCostumeController* costume = _playerCostumeController.get()) costume->CloseTrail();
    if (IPlayerAnimation* animation = _playerAnimation.get())
        animation->PlayHitAnimation(ScaleAmountOf(ScaleHandler()));
    // A front crash that is told not to recover.
    PlayCrashAnimation(true, true);
}

void PlayerManager::OnBonusEndHit(BonusEndPodium* podium) {
    IPlayerAnimation* animation = _playerAnimation.get();
    // Hung under the animation root before the podium animation starts, so the trail moves along
    // with that root.
    if (platform::GameObject* trail = _trailRoot.get(); trail && animation && animation->AnimationRoot()) {
        trail->transform().SetParent(animation->AnimationRoot());
    }
    if (IPlayerCostumeController* costume = _playerCostumeController.get()) costume->CloseTrail();
    if (animation) animation->PlayBonusPlatformAnimation(podium);
    CloseShieldParticles();
    PlayCrashAnimation(true, true);
}

void PlayerManager::CloseText() {
    HideNumberLabel();
    DestroyParticles(_speedParticle);
}

platform::GameObject* PlayerManager::PlayAndGetShieldParticles() {
    platform::GameObject* shield = _playerShieldField.get();
    // Tests the count given for the level, not the shields still left, so the bubble also shows
    // after some were used up.
    if (!shield || _shieldCountForLevelEnd <= 0) return nullptr;
    shield->SetActive(true);
    const float amount = ScaleAmountOf(ScaleHandler());
    // Scale and position are worked out from the stored base values, so repeated calls do not
    // compound. A base height of 0.5 at amount 2 gives 1 each time.
    shield->transform().SetLocalScale(_shieldBaseScale * amount);
    shield->transform().SetLocalPosition(_shieldBasePosition * amount);
    return shield;
}

void PlayerManager::CloseShieldParticles() {
    if (platform::GameObject* shield = _playerShieldField.get()) shield->SetActive(false);
}

const ParticleList& PlayerManager::PlayAndGetFinishBonusParticles() {
    DestroyParticles(_finishBonusParticleList);
    if (IBallParticles* particles = Particles()) {
        _finishBonusParticleList = particles->CreateAndGetParticles(BallParticleNames::FinishBonus);
    }
    // Offset and scale grow by the same factor, which keeps the effect's layout in proportion to
    // the ball. At amount 1.5 the factor is 3, so a piece 1 above the ball moves to 3. The values
    // are multiplied in place, so this must run once per set of newly created effects.
    const float factor = 2.0f * ScaleAmountOf(ScaleHandler());
    for (const auto& effect : _finishBonusParticleList) {
        if (platform::GameObject* object = effect.get()) {
            platform::Transform& t = object->transform();
            t.SetLocalPosition(t.localPosition() * factor);
            t.SetLocalScale(t.localScale() * factor);
        }
    }
    return _finishBonusParticleList;
}

void PlayerManager::DestroyFinishParticles() {
    DestroyParticles(_finishBonusParticleList);
}

// --- race -----------------------------------------------------------------------------

void PlayerManager::RaceFinishLineTriggerEnter(platform::Transform* point, int pointIndex,
                                               IRaceFinish* finish) {
    if (_interactedWithRaceFinish) return;
    // Set before the locomotion lookup, so the finish is taken once and a second trigger cannot
    // start the animation or win the level again.
    _interactedWithRaceFinish = true;
    BallLocomotion* locomotion = Locomotion();
    if (!locomotion) return;
    // The callback captures nothing and looks the level up when it runs, so it holds no pointer to
    // this manager.
    locomotion->PlayRaceFinishLineAnimation(finish, pointIndex, point, true, [] {
        if (Level* level = TavloCore::Singleton::Get<Level>()) level->WinLevel();
    });
}

// --- upgrades -------------------------------------------------------------------------

void PlayerManager::ResetToStartValue() {
    // The level has to be set first, because PlayLevelUpParticle sizes its effect from
    // _numberLevel.
    SetNumberLevel(StartValue());
    PlayLevelUpParticle();
    PlayCollectLabelAnimation();
}

void PlayerManager::OnStartLevelUpgradeTriggered() {
    ResetToStartValue();
}

void PlayerManager::OnOneTimeSpecialOfferTriggered() {
    ResetToStartValue();
}

void PlayerManager::OnShieldUpgradeTriggered() {
    // Both counts are overwritten, so an upgrade also refills used shields: with 1 of 2 left and a
    // new value of 3, 3 are left.
    _shieldCountForLevelEnd = PlayerUpgradeValues::CurrentShieldValue();
    _currentShieldCountForLevelEnd = _shieldCountForLevelEnd;
}

void PlayerManager::PlayLevelUpParticle() {
    IBallParticles* particles = Particles();
    if (!particles) return;
    const float size = particles->GetMappedParticleScale(_numberLevel, 0.7f, 1.2f);
    for (const auto& effect : particles->CreateAndGetParticles(BallParticleNames::LevelUp)) {
        if (platform::GameObject* object = effect.get()) {
            platform::Transform& t = object->transform();
            // Only x and z take the level's size; y keeps its own scale, so the effect gets wider
            // but not taller.
            t.SetLocalScale(glm::vec3(size, t.localScale().y, size));
        }
    }
}

}  // namespace Game
