#pragma once
// BonusEffects: the particle effects of one bonus stage, reused. Stage objects name the
// effect templates they play (their effect lists); the stage keeps at most kPerTemplate
// instances of each under its own object, creates them when first needed and reuses the
// one that finished (or, when all play, the one started longest ago). An instance's emitter
// hides its object when it has finished (SetHideWhenFinished), so that idle effects cost
// nothing per frame.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene/component.h"

namespace Game {

// Effect templates to play together (a wall's success effects, its high-score effects...).
using EffectNameList = std::vector<std::string>;

class BonusEffects : public platform::Component {
public:
    static constexpr size_t kPerTemplate = 6;

    // Plays every effect of `effects` at `worldPosition`; with `color`, tinted from that colour
    // to its transparent form. A template that is missing or has no emitter is logged once.
    void Play(const EffectNameList& effects, const glm::vec3& worldPosition,
              const std::optional<glm::vec4>& color = std::nullopt);

    // Instances made so far of `templateName`.
    size_t InstanceCount(const std::string& templateName) const;

    // The stage's effects for an object inside a stage (null outside one).
    static BonusEffects* For(const platform::Component& member);

private:
    struct Slot {
        platform::Ref<platform::ParticleEmitter> emitter;
        uint64_t startedAt = 0;
    };
    platform::ParticleEmitter* Take(const std::string& templateName);

    std::map<std::string, std::vector<Slot>> _slots;
    std::map<std::string, bool> _reportedMissing;
    uint64_t _plays = 0;
};

// Plays `effects` at `member`'s position through its stage's effects (nothing outside a stage).
void PlayStageEffects(const platform::Component& member, const EffectNameList& effects,
                      const std::optional<glm::vec4>& color = std::nullopt);

}  // namespace Game
