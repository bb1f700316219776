#pragma once
// BreakableController: an object that shatters when a ball carrying a BreakableActor
// touches its trigger.
//
// The first time anything registered as a BreakableActor enters mCollider (a trigger on this
// object), the trigger is switched off and Break(actor) runs; other objects are ignored.
// Break: the glass-break feedback; the whole model (onePiece) is hidden; every piece (a
// physics body, inactive until now) is shown, made dynamic with gravity and thrown by an
// explosion of the actor's force and radius centred 1 unit behind the actor (along world z),
// with an upward modifier of 1, as a velocity change; each piece is destroyed
// kPieceLifetimeSeconds later, so broken pieces cost nothing once they are gone.
// States: whole -> broken (once).

#include <vector>

#include "platform/core/ref.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/component.h"
#include "track/breakables/breakable_actor.h"

namespace Game {

class BreakableController : public platform::Component {
public:
    static constexpr float kPieceLifetimeSeconds = 1.0f;
    static constexpr float kExplosionBehindActor = 1.0f;  // world units along -z
    static constexpr float kExplosionUpwardsModifier = 1.0f;

    // Authored.
    platform::Ref<platform::Collider> mCollider;
    platform::Ref<platform::GameObject> onePiece;
    std::vector<platform::Ref<platform::Rigidbody>> pieceList;

    bool IsBroken() const { return _isBroken; }

    virtual void Break(BreakableActor& actor);

    void OnTriggerEnter(const platform::Contact& contact) override;

protected:
    void HideWhole();

private:
    bool _isBroken = false;
};

}  // namespace Game
