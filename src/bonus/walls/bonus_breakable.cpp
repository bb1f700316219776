/*
 * Runs one piece of the alternative wall, from its placing to its breaking. Initialize sizes it,
 * SetAwake switches its triggers, and a ball contact passes through Touched to PlayerBallHit,
 * which weighs the player's number or shields against the wall. BonusWallHit breaks it without
 * that test. Both end in DestroyMe; _isDone stops further touches and _destroyed lets the removal
 * happen once.
 */
#include "bonus/walls/bonus_breakable.h"

#include <string>

#include "bonus/stage/bonus_player_detection.h"
#include "bonus/walls/bonus_wall_alternative.h"
#include "bonus/walls/piece_view_clearance.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/scene.h"
#include "player/player_manager.h"

namespace Game {

void BonusBreakable::Awake() {
    _rigidbody.Reset(GetComponent<platform::Rigidbody>());
}

void BonusBreakable::Initialize(const glm::vec3& position, platform::Transform& parent,
                                BonusWallAlternative& wall, float cubeScale, bool isBonus) {
    _bonusWallAlternative.Reset(&wall);
    if (!_rigidbody) _rigidbody.Reset(GetComponent<platform::Rigidbody>());
    transform().SetParent(&parent, false);
    // The given height is ignored: the piece stands at its parent's y = 0.
    transform().SetLocalPosition(glm::vec3(position.x, 0.0f, position.z));
    transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (platform::GameObject* model = modelRoot.get()) {
        model->transform().SetLocalScale(glm::vec3(cubeScale, kModelHeight, cubeScale));
    }
    // The piece's own collider wraps the model.
    if (auto* box = GetComponent<platform::BoxCollider>()) {
        box->SetSize(glm::vec3(cubeScale, kModelHeight, cubeScale));
        box->SetCenter(glm::vec3(0.0f, kModelHeight * 0.5f, 0.0f));
    }
    if (platform::TextLabel* label = myText.get()) {
        // Half the scale toward -z puts the number on the front face; a scale of 2 gives z = -1.
        label->transform().SetLocalPosition(glm::vec3(0.0f, kLabelHeight, -cubeScale * 0.5f));
        label->SetText(std::to_string(wall.WallNumberVariable()));
    }
    if (platform::GameObject* sign = moneyObject.get()) {
        sign->transform().SetLocalPosition(glm::vec3(0.0f, kMoneySignHeight, 0.0f));
    }
    if (auto* clearance = GetComponent<PieceViewClearance>()) clearance->halfDepth = 0.5f * cubeScale;
    // A bonus piece starts as done, so Touched ignores the ball.
    _isDone = isBonus;
}

void BonusBreakable::SetColor(const glm::vec4& color) {
    if (platform::MeshRenderer* renderer = myRenderer.get()) renderer->InstanceMaterial(0).color = color;
}

void BonusBreakable::SetBreakColor(const glm::vec4& color) {
    if (platform::MeshRenderer* renderer = myBreakParticleRenderer.get())
        renderer->InstanceMaterial(0).color = color;
    // Kept even without a renderer, since PlayEffects tints the break effect with it.
    _breakColor = color;
}

void BonusBreakable::Touched(const platform::Contact& contact) {
    if (_isDone || !IsPlayerBonusCollider(contact.otherInstanceId)) return;
    PlayerBallHit(true);
}

void BonusBreakable::PlayEffects(const EffectNameList& effects, bool tinted) {
    if (effects.empty()) return;
    // The piece stays in its wall's stage: the wall looks the stage's effects up once for all.
    if (!_stageEffects) {
        BonusWallAlternative* wall = _bonusWallAlternative.get();
        _stageEffects.Reset(wall ? wall->StageEffects() : BonusEffects::For(*this));
    }
    if (BonusEffects* stageEffects = _stageEffects.get())
        stageEffects->Play(effects, transform().position(), tinted ? _breakColor : std::nullopt);
}

void BonusBreakable::HideSigns() {
    if (platform::GameObject* sign = moneyObject.get()) sign->SetActive(false);
    if (platform::TextLabel* label = myText.get()) label->gameObject().SetActive(false);
}

void BonusBreakable::PlayerBallHit(bool /*hit*/) {
    // Set first, so a further contact is ignored even when the piece survives this one.
    _isDone = true;
    PlayEffects(breakParticleList, true);
    const PlayerManager* player = PlayerManager::Instance();
    const BonusWallAlternative* wall = _bonusWallAlternative.get();
    // An equal number is enough: 12 breaks a wall of 12, while 11 needs a shield.
    const bool strongEnough = player && wall && player->NumberLevel() >= wall->WallNumberVariable();
    const bool shielded = player && player->ShieldCount() > 0;
    if (strongEnough || shielded) {
        PlayEffects(successParticle, false);
        HideSigns();
        DestroyMe();
    }
    // Raised whether or not the piece broke, and after DestroyMe, so listeners find a broken piece
    // already off the wall's list.
    OnPlayerHit.Raise(true);
}

void BonusBreakable::BonusWallHit() {
    PlayEffects(breakParticleList, true);
    PlayEffects(successParticle, false);
    HideSigns();
    DestroyMe();
}

void BonusBreakable::ReturnToThePool() {
    _isDone = true;
}

void BonusBreakable::SetAwake(bool awake) {
    if (auto* box = GetComponent<platform::BoxCollider>()) box->SetEnabled(awake && !_destroyed);
    if (platform::GameObject* striker = shieldStriker.get()) {
        const PlayerManager* player = PlayerManager::Instance();
        // Shields are counted at this call; a later change shows at the next SetAwake.
        striker->SetActive(awake && !_destroyed && player && player->ShieldCount() > 0);
    }
}

void BonusBreakable::DestroyMe() {
    if (_destroyed) return;
    // Set before the wall is told, so a nested call returns at once.
    _destroyed = true;
    if (BonusWallAlternative* wall = _bonusWallAlternative.get()) wall->RemoveCubeOnList(this);
    gameObject().SetActive(false);
}

}  // namespace Game
