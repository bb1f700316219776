#pragma once
// IBallParticles: what a ball asks of its effect manager (the component on each ball that
// spawns named particle effects under the ball). The ball finds it on its own object tree;
// a ball without one shows no effects.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/game_object.h"

namespace Game {

// Effect names shared by every ball.
struct BallParticleNames {
    static constexpr std::string_view Eat = "EatParticle";
    static constexpr std::string_view Damage = "DamageParticle";
    static constexpr std::string_view Speed = "SpeedParticle";
    static constexpr std::string_view LevelUp = "LevelUpParticle";
    static constexpr std::string_view FinishBonus = "FinishBonusParticle";
    static constexpr std::string_view BonusBallPower = "BonusBallPower";
};

using ParticleList = std::vector<platform::Ref<platform::GameObject>>;

class IBallParticles {
public:
    virtual ~IBallParticles() = default;
    // The pickup effect of the worn costume.
    virtual std::string CollectableCollectParticle() const = 0;
    // Spawns the effects named `name`; they are not kept.
    virtual void CreateParticles(std::string_view name) = 0;
    // Spawns them and hands them over (empty for an unknown name); the caller destroys them.
    virtual ParticleList CreateAndGetParticles(std::string_view name) = 0;
    // The effect size for number level `level` between outMin and outMax.
    virtual float GetMappedParticleScale(int level, float outMin, float outMax) const = 0;
};

// An effect that goes back where it came from (the object pool) when its holder is done
// with it, instead of being destroyed.
class IParticleEffect {
public:
    virtual ~IParticleEffect() = default;
    virtual void Release() = 0;
};

// Ends every effect of `list` that still exists (released when it is an IParticleEffect,
// destroyed otherwise) and empties it.
void DestroyParticles(ParticleList& list);

}  // namespace Game
