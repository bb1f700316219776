/*
 * Keeps a table of named looks and runs reusable effect objects that wear one look at a time. Show
 * starts a use, Update watches for the end of a look that does not loop, Release sends the object
 * to the pool or destroys it, and Drop puts it to rest. The in-use flag ties these together: Show
 * sets it, Drop clears it, and Update and Release do nothing without it.
 */
#include "presentation/particles/pooled_effect.h"

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "shell/locator/singleton.h"
#include "shell/pool/pool_manager.h"

namespace Game {

// The table is built on the first call, so looks can be registered even while other static objects
// are still being initialized.
std::unordered_map<std::string, platform::ParticleEmitterSettings>& EffectLooks::Table() {
    static std::unordered_map<std::string, platform::ParticleEmitterSettings> table;
    return table;
}

void EffectLooks::Register(std::string name, const platform::ParticleEmitterSettings& settings) {
    // Registering a name again overwrites its settings in place, so a pointer obtained earlier
    // from Find sees the new values.
    Table().insert_or_assign(std::move(name), settings);
}

const platform::ParticleEmitterSettings* EffectLooks::Find(std::string_view name) {
    auto found = Table().find(std::string(name));
    return found == Table().end() ? nullptr : &found->second;
}

void PooledEffect::Show(const platform::ParticleEmitterSettings& look, platform::Transform& parent,
                        const glm::vec3& localPosition) {
    if (!_emitter) _emitter.Reset(GetComponent<platform::ParticleEmitter>());
    transform().SetParent(&parent, false);
    transform().SetLocalPosition(localPosition);
    _age = 0.0f;
    // A looping look never ends by itself, so Update leaves it alone until someone calls Release.
    _endsItself = !look.loop;
    _inUse = true;
    if (platform::ParticleEmitter* emitter = _emitter.get()) {
        // The look is shared by every effect that uses it, so the change is made on a copy.
        // Playing on enable is turned off because Play is called explicitly below.
        platform::ParticleEmitterSettings settings = look;
        settings.playOnEnable = false;
        emitter->SetSettings(settings);
        emitter->Play();
    }
}

void PooledEffect::Update() {
    if (!_inUse || !_endsItself) return;
    _age += platform::Time::deltaTime();
    const platform::ParticleEmitter* emitter = _emitter.get();
    if (_age >= kMinimumSeconds && (!emitter || !emitter->isPlaying())) Release();
}

void PooledEffect::Release() {
    if (!_inUse) return;
    PoolManager* pools = TavloCore::Singleton::Get<PoolManager>();
    // Without a pool for this type there is nowhere to return to, so the object is destroyed
    // instead.
    if (pools && pools->PoolOf(typeid(PooledEffect))) {
        pools->HideObject(*this);
    } else {
        gameObject().scene().Destroy(gameObject());
    }
}

void PooledEffect::Drop() {
    _inUse = false;
    if (platform::ParticleEmitter* emitter = _emitter.get()) emitter->Stop(true);
    gameObject().SetActive(false);
    // Moving back under the pool's object detaches the effect from its last parent, so it is not
    // destroyed along with that parent.
    if (PoolManager* pools = TavloCore::Singleton::Get<PoolManager>()) transform().SetParent(&pools->transform(), false);
}

platform::GameObject& BuildPooledEffect(platform::Scene& scene, platform::Transform* parent) {
    platform::GameObject& effect = scene.CreateGameObject(PooledEffect::kTemplateName, parent);
    platform::ParticleEmitterSettings idle;
    idle.playOnEnable = false;
    effect.AddComponent<platform::ParticleEmitter>(idle);
    effect.AddComponent<PooledEffect>();
    return effect;
}

}  // namespace Game
