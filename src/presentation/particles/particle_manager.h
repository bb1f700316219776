#pragma once
// ParticleManager: spawns a ball's named particle effects (ParticleContainer entries) under
// its particle root. One on each ball; the ball finds it as its IBallParticles.
//
// When the scene starts it takes the main camera and the game's container (unless set) and
// follows the worn costume: its collect effect replaces CollectableCollectParticle now and on
// every costume change.

#include <string>
#include <string_view>

#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "player/ball_particles.h"

namespace Game {

class ParticleContainer;

class ParticleManager : public platform::Component, public IBallParticles {
public:
    static constexpr std::string_view DefaultParticle = "Default";

    // Parent of the spawned effects (this object when empty).
    platform::Ref<platform::GameObject> particleRoot;
    // The container (the game's, ParticleContainer::Current(), when null at start).
    const ParticleContainer* container = nullptr;
    platform::Ref<platform::GameObject> mainCamera;

    void Start() override;
    void OnDisable() override;

    std::string CollectableCollectParticle() const override { return _collectableCollectParticle; }
    void SetCollectableCollectParticle(std::string name) { _collectableCollectParticle = std::move(name); }
    // Missing name: the diagnostic "This particle not found. <name>" (debug logging only).
    void CreateParticles(std::string_view name) override;
    ParticleList CreateAndGetParticles(std::string_view name) override;
    // The current level's number-level range (economy-scaled; 10 and 100 where it gives 0)
    // mapped onto outMin..outMax, then held to 0.7 .. 1.2.
    float GetMappedParticleScale(int level, float outMin, float outMax) const override;

    // The mapping above for an explicit range (the level's scaled minimum and maximum).
    static float MapParticleScale(float level, float levelMin, float levelMax, float outMin, float outMax);

private:
    ParticleList Spawn(std::string_view name, bool towardsCamera);
    platform::Transform& Root();
    void FollowCostumes();

    std::string _collectableCollectParticle = "BlueCollectable";
    platform::ScopedSubscription _costumeChanges;
};

}  // namespace Game
