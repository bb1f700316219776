#pragma once
// The physics layers of the bonus stage. Wall debris (BonusCube pieces) lives on its own layer
// and meets only the walls' ground, so that flying pieces cost no contacts with each other,
// the ball or the stage's triggers. Every other stage object stays on the default layer.

#include "platform/physics/physics_world.h"

namespace Game {

inline constexpr int kBonusDebrisLayer = 12;
inline constexpr int kBonusGroundLayer = 13;

// Sets the two layers' rows of `world`'s layer matrix (idempotent).
inline void ConfigureBonusPhysicsLayers(platform::PhysicsWorld& world) {
    for (int layer = 0; layer < platform::kPhysicsLayerCount; ++layer) {
        world.SetLayerCollision(kBonusDebrisLayer, layer, layer == kBonusGroundLayer);
        if (layer != kBonusDebrisLayer) world.SetLayerCollision(kBonusGroundLayer, layer, false);
    }
}

}  // namespace Game
