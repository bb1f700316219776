/*
 * Plays particle effects from a small pool per template name. PlayStageEffects finds the pool
 * above the calling object and hands it the names; Play then asks Take for an emitter per name,
 * moves it, tints it if asked and starts it. The counter _plays stamps a slot whenever it is
 * handed out, which gives Take its order of age without a clock.
 */
#include "bonus/stage/bonus_effects.h"

#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/templates.h"

namespace Game {

BonusEffects* BonusEffects::For(const platform::Component& member) {
    return member.gameObject().GetComponentInParent<BonusEffects>();
}

size_t BonusEffects::InstanceCount(const std::string& templateName) const {
    const auto found = _slots.find(templateName);
    // Looking up with find keeps a query from adding an empty entry. The count can include
    // destroyed instances until the next Take for that name.
    return found == _slots.end() ? 0 : found->second.size();
}

platform::ParticleEmitter* BonusEffects::Take(const std::string& templateName) {
    std::vector<Slot>& slots = _slots[templateName];
    // Emitters destroyed elsewhere are dropped first, because the loop below dereferences each
    // remaining one without a test.
    std::erase_if(slots, [](const Slot& slot) { return !slot.emitter; });
    Slot* oldest = nullptr;
    for (Slot& slot : slots) {
        platform::ParticleEmitter* emitter = slot.emitter.get();
        if (!emitter->gameObject().activeSelf() || !emitter->isPlaying()) {
            slot.startedAt = ++_plays;
            return emitter;
        }
        if (!oldest || slot.startedAt < oldest->startedAt) oldest = &slot;
    }
    // With six slots stamped 1 to 6 and all playing, a seventh request restarts slot 1 and stamps
    // it 7, so the next request takes the slot stamped 2.
    if (slots.size() >= kPerTemplate && oldest) {
        oldest->startedAt = ++_plays;
        return oldest->emitter.get();
    }
    platform::GameObject* created = platform::Templates::Instantiate(templateName, &transform());
    platform::ParticleEmitter* emitter =
        created ? created->GetComponentInChildren<platform::ParticleEmitter>(true) : nullptr;
    if (!emitter) {
        // No slot is stored on failure, so a later request tries the template again; the flag
        // limits the error to once per name.
        if (!_reportedMissing[templateName]) {
            platform::log::Error("bonus effect template '" + templateName + "' gives no particle emitter");
            _reportedMissing[templateName] = true;
        }
        return nullptr;
    }
    slots.push_back(Slot{emitter, ++_plays});
    return emitter;
}

void BonusEffects::Play(const EffectNameList& effects, const glm::vec3& worldPosition,
                        const std::optional<glm::vec4>& color) {
    for (const std::string& name : effects) {
        platform::ParticleEmitter* emitter = Take(name);
        if (!emitter) continue;
        platform::GameObject& object = emitter->gameObject();
        object.transform().SetPosition(worldPosition);
        if (color) {
            platform::ParticleEmitterSettings settings = emitter->settings();
            if (settings.startColor != *color) {
                settings.startColor = *color;
                // The end keeps the colour and drops alpha to zero: a tint of (1, 0.5, 0, 1) fades
                // to (1, 0.5, 0, 0).
                settings.endColor = glm::vec4(glm::vec3(*color), 0.0f);
                emitter->SetSettings(settings);
            }
        }
        // A reused instance may have hidden itself after its last run, so it is activated before
        // it plays.
        object.SetActive(true);
        emitter->Play();
    }
}

void PlayStageEffects(const platform::Component& member, const EffectNameList& effects,
                      const std::optional<glm::vec4>& color) {
    if (effects.empty()) return;
    if (BonusEffects* stageEffects = BonusEffects::For(member)) {
        stageEffects->Play(effects, member.transform().position(), color);
    }
}

}  // namespace Game
