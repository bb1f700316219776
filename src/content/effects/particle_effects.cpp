/*
 * Turns a table of named looks into everything needed to spawn the game's particle effects.
 * RegisterParticleEffects expands each row through SettingsFor, then registers the result as a
 * look, as a scene template and as an entry of the particle container, which is installed once it
 * is complete. AddEffectPool works apart from that: it adds one pool of generic effects to a
 * scene's pool manager. The looks and templates share the "Fx_" names, so TemplateName is the one
 * place that builds them.
 */
#include "content/effects/particle_effects.h"

#include <memory>
#include <string>

#include "platform/render/particle_emitter.h"
#include "platform/scene/scene.h"
#include "platform/scene/templates.h"
#include "presentation/particles/effect_lifetime.h"
#include "presentation/particles/particle_container.h"
#include "presentation/particles/pooled_effect.h"
#include "shell/pool/pool_manager.h"

namespace Game::Content {

namespace {

// Effects live a second or so; a few balls each spawn a handful at a time.
constexpr int kEffectPoolSize = 24;
// Share of the way from the ball to the camera where a burst starts.
constexpr float kBurstTowardsCamera = 0.12f;

// The table below fills these fields by position, so their order matters, and a new field belongs
// at the end with a default value.
struct EffectLook {
    const char* name;
    glm::vec4 color;
    enum Kind { Burst, Confetti, Rising, Trail } kind;
    glm::vec3 offset{0.0f, 0.6f, 0.0f};
};

platform::ParticleEmitterSettings SettingsFor(const EffectLook& look) {
    platform::ParticleEmitterSettings settings;
    settings.startColor = look.color;
    // The end colour is the start colour with zero alpha, so an effect fades out without changing
    // its hue unless its kind sets another.
    settings.endColor = {look.color.r, look.color.g, look.color.b, 0.0f};
    switch (look.kind) {
        case EffectLook::Burst:
            // Sparks that add light, behind a flash the size of the ball: reads at a glance.
            settings.loop = false;
            settings.duration = 0.4f;
            // With no steady rate, all 28 particles come from the burst, which is also why the
            // maximum is the same number.
            settings.ratePerSecond = 0.0f;
            settings.burstCount = 28;
            settings.maxParticles = 28;
            settings.spreadAngle = 180.0f;
            settings.speedMin = 2.5f;
            settings.speedMax = 6.0f;
            settings.sizeMin = 0.25f;
            settings.sizeMax = 0.45f;
            settings.endSizeFactor = 0.2f;
            settings.drag = 1.5f;
            settings.lifetimeMin = 0.35f;
            settings.lifetimeMax = 0.65f;
            settings.glow = 0.75f;
            settings.flashSize = 2.6f;
            settings.flashSeconds = 0.22f;
            break;
        case EffectLook::Confetti:
            settings.loop = false;
            settings.duration = 1.0f;
            settings.ratePerSecond = 0.0f;
            settings.burstCount = 60;
            settings.maxParticles = 60;
            settings.spreadAngle = 50.0f;
            settings.speedMin = 5.0f;
            settings.speedMax = 9.0f;
            settings.lifetimeMin = 1.0f;
            settings.lifetimeMax = 1.6f;
            settings.burstCount = 110;
            settings.maxParticles = 110;
            settings.sizeMin = 0.25f;
            settings.sizeMax = 0.45f;
            settings.endSizeFactor = 0.7f;
            settings.gravity = {0.0f, -9.0f, 0.0f};
            settings.shape = platform::ParticleShape::Square;
            // Confetti replaces the common fade and turns pink on its way out, whatever colour the
            // table gives it.
            settings.endColor = {1.0f, 0.35f, 0.6f, 0.0f};
            settings.glow = 0.35f;
            settings.flashSize = 6.0f;
            settings.flashSeconds = 0.35f;
            break;
        case EffectLook::Rising:
            settings.loop = false;
            settings.duration = 0.6f;
            // Over 0.6 seconds this adds about 18 particles to the burst of 12; the resulting 30
            // stay below the maximum of 40.
            settings.ratePerSecond = 30.0f;
            settings.burstCount = 12;
            settings.maxParticles = 40;
            settings.spreadAngle = 20.0f;
            settings.gravity = {0.0f, 2.0f, 0.0f};
            settings.emitRadius = 0.6f;
            settings.glow = 0.8f;
            settings.flashSize = 3.0f;
            settings.flashSeconds = 0.3f;
            break;
        case EffectLook::Trail:
            settings.loop = true;
            settings.duration = 1.0f;
            settings.ratePerSecond = 40.0f;
            settings.maxParticles = 48;
            settings.emitDirection = {0.0f, 0.3f, -1.0f};
            settings.spreadAngle = 25.0f;
            settings.gravity = glm::vec3(0.0f);
            // Particles already emitted stay where they are in the world while the ball moves on,
            // which is what draws the trail behind it.
            settings.worldSpace = true;
            settings.emitRadius = 0.4f;
            break;
    }
    return settings;
}

const EffectLook kLooks[] = {
    {"Default", {1.0f, 1.0f, 1.0f, 1.0f}, EffectLook::Burst},
    {"BlueCollectable", {0.35f, 0.7f, 1.0f, 1.0f}, EffectLook::Burst},
    {"CollectCandy", {1.0f, 0.5f, 0.8f, 1.0f}, EffectLook::Burst},
    {"CollectClassic", {1.0f, 0.95f, 0.6f, 1.0f}, EffectLook::Burst},
    {"CollectEmerald", {0.25f, 0.9f, 0.5f, 1.0f}, EffectLook::Burst},
    {"CollectGalaxy", {0.6f, 0.4f, 1.0f, 1.0f}, EffectLook::Burst},
    {"CollectGhost", {0.9f, 0.95f, 1.0f, 0.8f}, EffectLook::Burst},
    {"CollectLava", {1.0f, 0.45f, 0.1f, 1.0f}, EffectLook::Burst},
    {"CollectOcean", {0.2f, 0.6f, 0.95f, 1.0f}, EffectLook::Burst},
    {"CollectRuby", {0.95f, 0.15f, 0.3f, 1.0f}, EffectLook::Burst},
    {"CollectSunny", {1.0f, 0.85f, 0.2f, 1.0f}, EffectLook::Burst},
    {"CollectZebra", {0.85f, 0.85f, 0.85f, 1.0f}, EffectLook::Burst},
    {"EatParticle", {0.3f, 1.0f, 0.45f, 1.0f}, EffectLook::Burst},
    {"DamageParticle", {1.0f, 0.25f, 0.25f, 1.0f}, EffectLook::Burst},
    {"LevelUpParticle", {1.0f, 0.8f, 0.2f, 1.0f}, EffectLook::Rising, {0.0f, 0.0f, 0.0f}},
    {"WinConfetti", {0.3f, 0.8f, 1.0f, 1.0f}, EffectLook::Confetti, {0.0f, 0.5f, 1.5f}},
    {"SpeedParticle", {0.7f, 0.9f, 1.0f, 0.8f}, EffectLook::Trail},
    {"FinishBonusParticle", {1.0f, 0.85f, 0.3f, 0.9f}, EffectLook::Trail},
    {"BonusBallPower", {1.0f, 0.5f, 0.15f, 0.9f}, EffectLook::Trail},
};

std::string TemplateName(const char* effect) { return std::string("Fx_") + effect; }

}  // namespace

void RegisterParticleEffects() {
    static bool registered = false;
    // The flag lives as long as the process, so later scenes reuse the templates and the container
    // made by the first call.
    if (registered) return;
    registered = true;
    auto container = std::make_shared<ParticleContainer>();
    for (const EffectLook& look : kLooks) {
        const std::string name = TemplateName(look.name);
        const platform::ParticleEmitterSettings settings = SettingsFor(look);
        const bool endsItself = !settings.loop;
        EffectLooks::Register(name, settings);
        // The builder runs long after this loop has ended, so it captures the name and settings by
        // value; references would be left dangling.
        platform::Templates::Register(name, [name, settings, endsItself](platform::Scene& scene,
                                                                         platform::Transform* parent) -> platform::GameObject& {
            platform::GameObject& effect = scene.CreateGameObject(name, parent);
            effect.AddComponent<platform::ParticleEmitter>(settings);
            // Looping effects get no lifetime component, so whoever spawned one has to end it.
            if (endsItself) effect.AddComponent<EffectLifetime>();
            return effect;
        });
        // Bursts start a little towards the camera, so that the ball they burst from (large
        // late in a level) does not hide them.
        const bool burst = look.kind == EffectLook::Burst;
        // Pairs the plain name with the template's, such as "CollectRuby" with "Fx_CollectRuby".
        // Only bursts get the shift of 0.12 towards the camera; the other kinds get 0.
        container->particleList.push_back({look.name, {name}, look.offset, burst, burst ? kBurstTowardsCamera : 0.0f});
    }
    // Has to follow the last entry, and comes before the container is handed over, so that it is
    // installed complete.
    container->Refresh();
    ParticleContainer::SetCurrent(std::move(container));
}

void AddEffectPool(PoolManager& pools) {
    // Templates outlive a scene while each pool manager needs its own entry, so the template is
    // registered only the first time and the pool is added on every call.
    if (!platform::Templates::Has(PooledEffect::kTemplateName)) {
        platform::Templates::Register(PooledEffect::kTemplateName, BuildPooledEffect);
    }
    pools.poolObjectList.push_back(TavloCore::PoolObject::Of<PooledEffect>(PooledEffect::kTemplateName, kEffectPoolSize));
}

}  // namespace Game::Content
