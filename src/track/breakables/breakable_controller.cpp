/*
 * Turns the first contact with a registered actor into a single break. OnTriggerEnter filters
 * contacts through the object registry, latches the broken state and calls the virtual Break, so a
 * derived class can replace the visible result and keep the filtering.
 */
#include "track/breakables/breakable_controller.h"

#include "platform/scene/scene.h"
#include "shell/locator/tavlo_object_helper.h"
#include "track/breakables/breakable_feedback.h"

namespace Game {

void BreakableController::OnTriggerEnter(const platform::Contact& contact) {
    if (_isBroken) return;
    BreakableActor* actor = nullptr;
    if (!TavloCore::TavloObjectHelper::TryToGetObj<BreakableActor>(contact.otherInstanceId, actor)) return;
    // Latched before Break runs, so a contact from a second actor returns at the first check.
    _isBroken = true;
    if (platform::Collider* trigger = mCollider.get()) trigger->SetEnabled(false);
    Break(*actor);
}

void BreakableController::HideWhole() {
    if (platform::GameObject* whole = onePiece.get()) whole->SetActive(false);
}

void BreakableController::Break(BreakableActor& actor) {
    BreakableFeedback::OnGlassBreak().Raise();
    HideWhole();
    // An actor at z 10 puts the centre at z 9, which drives pieces ahead of it towards +z.
    const glm::vec3 centre = actor.transform().position() - glm::vec3(0.0f, 0.0f, kExplosionBehindActor);
    platform::Scene& scene = gameObject().scene();
    for (const platform::Ref<platform::Rigidbody>& pieceRef : pieceList) {
        platform::Rigidbody* piece = pieceRef.get();
        if (!piece) continue;
        piece->gameObject().SetActive(true);
        piece->SetUseGravity(true);
        // A kinematic body ignores forces, so this has to come before the explosion.
        piece->SetIsKinematic(false);
        piece->AddExplosionForce(actor.ExplosionForce, centre, actor.ExplosionRadius,
                                 kExplosionUpwardsModifier, platform::ForceMode::VelocityChange);
        // The delayed call keeps a Ref, so a piece that is already gone by then is skipped.
        platform::Ref<platform::GameObject> pieceObject(&piece->gameObject());
        piece->Invoke(
            [pieceObject, &scene] {
                if (platform::GameObject* object = pieceObject.get()) scene.Destroy(*object);
            },
            kPieceLifetimeSeconds);
    }
}

}  // namespace Game
