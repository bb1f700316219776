#pragma once
// The game's particle effects: one template per effect ("Fx_<name>", a ParticleEmitter with
// its authored look) and the particle container that names them, installed as the game's
// (ParticleContainer::SetCurrent). Bursts end themselves (EffectLifetime); the effects a ball
// keeps while they last (speed trail, bonus power, finish sparkle) loop until it ends them.

namespace Game::Content {

// Once per process; later calls do nothing.
void RegisterParticleEffects();

}  // namespace Game::Content
