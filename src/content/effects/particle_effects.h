#pragma once
// The game's particle effects: one look per effect ("Fx_<name>", the settings of a
// ParticleEmitter), worn by pooled effects (PooledEffect) taken from the object pool, and the
// particle container that names them, installed as the game's (ParticleContainer::SetCurrent).
// Each look is also a template, used where there is no pool. Bursts end themselves; the
// effects a ball keeps while they last (speed trail, bonus power, finish sparkle) loop until
// it ends them.

namespace Game {
class PoolManager;
}

namespace Game::Content {

// Once per process; later calls do nothing.
void RegisterParticleEffects();
// Adds the pool of effects to the scene's pool manager (before its first lookup).
void AddEffectPool(PoolManager& pools);

}  // namespace Game::Content
