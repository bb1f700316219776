#pragma once
// BreakableActor: marks a ball that breaks what it touches (glass doors, bonus walls). While
// enabled it is registered in the object registry under BreakableActor, keyed by its
// object's instance id, so breakables can recognise it from a contact. Its explosion
// settings size the shatter of what it breaks.

#include <cstdint>

#include "platform/scene/component.h"
#include "shell/locator/tavlo_object.h"

namespace Game {

class BreakableActor : public platform::Component, public TavloCore::ITavloObject {
public:
    // Authored.
    float ExplosionForce = 15.0f;  // velocity change at the centre, units/s
    float ExplosionRadius = 7.0f;  // world units

    int32_t InstanceID() const override { return gameObject().GetInstanceID(); }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Game
