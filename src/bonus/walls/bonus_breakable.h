#pragma once
// BonusBreakable: a piece of an alternative bonus wall, standing on the road with the wall's
// number on it and a money sign above.
//
// A piece is: standing -> done (_isDone: its first contact, ReturnToThePool, or from the
// start on a power wall) -> destroyed (the ball broke it, or the power wall was smashed). A
// destroyed piece leaves its wall's list and is hidden for good; its object goes with the
// level (taking objects out of a large scene one by one during the run costs a pass over the
// whole scene each).
// Contact with the ball's bonus collider while not done (PlayerBallHit(true)): the piece is
// done, its break effects play; when the ball's number level is at least the wall's number or
// the ball has level-end shields left, its success effects play, label and money sign hide and
// the piece is destroyed. Then OnPlayerHit(true) tells the wall, which decides on the first
// piece the ball touches. Effects play through the stage (BonusEffects), so they outlive the
// piece; the break effects take the piece's break colour. Other contacts are ignored.

#include <glm/glm.hpp>

#include <optional>

#include "bonus/stage/bonus_effects.h"
#include "bonus/walls/bonus_cube_base.h"
#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_label.h"

namespace Game {

class BonusWallAlternative;

class BonusBreakable : public BonusCubeBase {
public:
    static constexpr float kModelHeight = 2.5f;
    static constexpr float kLabelHeight = 1.25f;
    static constexpr float kMoneySignHeight = 2.9f;

    // Authored.
    EffectNameList breakParticleList;  // effect templates, played where the piece stands
    EffectNameList successParticle;
    platform::Ref<platform::MeshRenderer> myRenderer;
    platform::Ref<platform::MeshRenderer> myBreakParticleRenderer;
    platform::Ref<platform::TextLabel> myText;
    platform::Ref<platform::GameObject> modelRoot;
    platform::Ref<platform::GameObject> moneyObject;
    // What strikes the ball's shield bubble (a ShieldInteractable trigger): shown only while the
    // piece is awake and the ball has level-end shields left, so it costs nothing otherwise.
    platform::Ref<platform::GameObject> shieldStriker;

    bool IsDone() const { return _isDone; }

    platform::Event<bool> OnPlayerHit;

    void Initialize(const glm::vec3& position, platform::Transform& parent, BonusWallAlternative& wall,
                    float cubeScale, bool isBonus);
    void SetColor(const glm::vec4& color);
    void SetBreakColor(const glm::vec4& color);

    void PlayerBallHit(bool hit) override;
    void BonusWallHit() override;
    void ReturnToThePool() override;
    void SetAwake(bool awake) override;

    void Awake() override;
    void OnTriggerEnter(const platform::Contact& contact) override { Touched(contact); }
    void OnCollisionEnter(const platform::Contact& contact) override { Touched(contact); }

private:
    void Touched(const platform::Contact& contact);
    void PlayEffects(const EffectNameList& effects, bool tinted);
    void HideSigns();
    void DestroyMe();

    platform::Ref<platform::Rigidbody> _rigidbody;
    platform::Ref<BonusWallAlternative> _bonusWallAlternative;
    platform::Ref<BonusEffects> _stageEffects;  // found at the first effect played
    bool _isDone = false;
    bool _destroyed = false;
    std::optional<glm::vec4> _breakColor;
};

}  // namespace Game
