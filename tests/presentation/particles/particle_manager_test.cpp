/*
 * Checks how named effects are spawned under a ball and how they end, first with effects built
 * from templates, then with effects taken from a pool. A container entry maps a name to one or
 * more effects and an offset; the manager looks the name up and creates them as children of its
 * own object. Bursts end by themselves, while a looping effect stays until its holder releases it.
 * A last test covers the mapping from a level to an effect's size.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/render/particle_emitter.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/templates.h"
#include "presentation/particles/effect_lifetime.h"
#include "presentation/particles/particle_container.h"
#include "presentation/particles/particle_manager.h"
#include "presentation/particles/pooled_effect.h"
#include "shell/locator/singleton.h"
#include "shell/pool/pool_manager.h"

namespace {

void RegisterTestEffects() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    platform::Templates::Register("TestBurst", [](platform::Scene& scene, platform::Transform* parent) -> platform::GameObject& {
        platform::ParticleEmitterSettings burst;
        // One burst of four particles with no steady stream. Emission lasts 0.2 s and a particle
        // 0.3 s, so the whole effect is over within about 0.5 s, or 30 frames; the tests step 60.
        burst.loop = false;
        burst.duration = 0.2f;
        burst.burstCount = 4;
        burst.ratePerSecond = 0.0f;
        burst.lifetimeMin = burst.lifetimeMax = 0.3f;
        auto& effect = scene.CreateGameObject("TestBurst", parent);
        effect.AddComponent<platform::ParticleEmitter>(burst);
        effect.AddComponent<Game::EffectLifetime>();
        return effect;
    });
}

class ParticleManagerTest : public ::testing::Test {
protected:
    ParticleManagerTest() {
        RegisterTestEffects();
        // The same template is named twice on purpose: one request has to give two separate
        // effects.
        container.particleList.push_back({"Pop", {"TestBurst", "TestBurst"}, {0.0f, 1.0f, 0.0f}, false, 0.0f});
        container.Refresh();
        particles = &ball.AddComponent<Game::ParticleManager>();
        particles->container = &container;
    }
    platform::Runtime runtime;
    // Declared after runtime, whose scene creates it.
    platform::GameObject& ball = runtime.scene().CreateGameObject("Ball");
    Game::ParticleContainer container;
    Game::ParticleManager* particles = nullptr;
};

TEST_F(ParticleManagerTest, EffectsSpawnUnderTheBallAtTheirOffsetAndBurstsEndThemselves) {
    Game::ParticleList held = particles->CreateAndGetParticles("Pop");
    ASSERT_EQ(held.size(), 2u) << "every template of the entry";
    for (const auto& effect : held) {
        EXPECT_EQ(effect->transform().parent(), &ball.transform());
        EXPECT_EQ(effect->transform().localPosition(), glm::vec3(0.0f, 1.0f, 0.0f));
    }
    runtime.StepFrames(60);
    EXPECT_EQ(ball.transform().childCount(), 0u) << "a finished burst leaves the scene";
    EXPECT_TRUE(particles->CreateAndGetParticles("NoSuchEffect").empty());
    particles->CreateParticles("NoSuchEffect");
    EXPECT_EQ(ball.transform().childCount(), 0u) << "an unknown name spawns nothing";
}

// The same effects worn by pooled objects: taken from the pool and given back when done.
class PooledParticlesTest : public ::testing::Test {
protected:
    PooledParticlesTest() {
        // Clears managers left by earlier tests, so that the lookup below finds the pool manager
        // of this runtime.
        TavloCore::Singleton::RemoveAll();
        // Templates outlast the fixture, so this one is registered only if no earlier test has
        // done it.
        if (!platform::Templates::Has(Game::PooledEffect::kTemplateName)) {
            platform::Templates::Register(Game::PooledEffect::kTemplateName, Game::BuildPooledEffect);
        }
        platform::ParticleEmitterSettings burst;
        burst.loop = false;
        burst.duration = 0.2f;
        burst.burstCount = 4;
        burst.ratePerSecond = 0.0f;
        burst.lifetimeMin = burst.lifetimeMax = 0.3f;
        // Pooled effects need no template of their own: the container entry names a look, and a
        // shared pooled object takes on its settings.
        Game::EffectLooks::Register("TestPooledBurst", burst);
        platform::ParticleEmitterSettings trail = burst;
        // Differs from the burst only in looping, so any difference in how long it lives comes
        // from that.
        trail.loop = true;
        Game::EffectLooks::Register("TestPooledTrail", trail);
        container.particleList.push_back({"Pop", {"TestPooledBurst"}, {0.0f, 1.0f, 0.0f}, false, 0.0f});
        container.particleList.push_back({"Trail", {"TestPooledTrail"}, {0.0f, 0.0f, 0.0f}, false, 0.0f});
        container.Refresh();
        auto& pools = runtime.scene().CreateGameObject("PoolManager").AddComponent<Game::PoolManager>();
        // Starts with two objects, few enough for the burst test to empty the pool.
        pools.poolObjectList.push_back(TavloCore::PoolObject::Of<Game::PooledEffect>(Game::PooledEffect::kTemplateName, 2));
        pool = &*TavloCore::Singleton::Get<Game::PoolManager>()->PoolOf(typeid(Game::PooledEffect));
        particles = &ball.AddComponent<Game::ParticleManager>();
        particles->container = &container;
    }
    ~PooledParticlesTest() override { TavloCore::Singleton::RemoveAll(); }

    platform::Runtime runtime;
    platform::GameObject& ball = runtime.scene().CreateGameObject("Ball");
    Game::ParticleContainer container;
    Game::ParticleManager* particles = nullptr;
    TavloCore::PoolObject* pool = nullptr;
};

TEST_F(PooledParticlesTest, BurstsComeFromThePoolAndGoBackWhenTheyAreDone) {
    ASSERT_EQ(pool->InactiveCount(), 2u);
    const Game::ParticleList first = particles->CreateAndGetParticles("Pop");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]->transform().parent(), &ball.transform());
    EXPECT_EQ(first[0]->transform().localPosition(), glm::vec3(0.0f, 1.0f, 0.0f));
    particles->CreateParticles("Pop");
    particles->CreateParticles("Pop");
    EXPECT_EQ(pool->ActiveCount(), 3u);
    // The third request finds the pool empty and adds ten: 2 + 10 = 12 objects, of which 3 are in
    // use and 9 wait.
    EXPECT_EQ(pool->InactiveCount(), 9u) << "two made at start, ten more when it ran dry";
    runtime.StepFrames(60);
    EXPECT_EQ(pool->ActiveCount(), 0u) << "finished bursts are given back";
    EXPECT_EQ(pool->InactiveCount(), 12u);
    EXPECT_EQ(ball.transform().childCount(), 0u);
    // The handle still works after the burst has ended, because the object was switched off and
    // kept, not destroyed.
    EXPECT_FALSE(first[0]->activeSelf());
}

TEST_F(PooledParticlesTest, ALoopingEffectStaysUntilItsHolderReleasesIt) {
    Game::ParticleList trail = particles->CreateAndGetParticles("Trail");
    ASSERT_EQ(trail.size(), 1u);
    // Two seconds, about four times the length of a single burst, so an effect that ended by
    // itself would be gone by now.
    runtime.StepFrames(120);
    EXPECT_EQ(pool->ActiveCount(), 1u);
    // A copy of the handle, needed because DestroyParticles empties the list it is given.
    const platform::Ref<platform::GameObject> worn = trail[0];
    Game::DestroyParticles(trail);
    EXPECT_TRUE(trail.empty());
    EXPECT_EQ(pool->ActiveCount(), 0u) << "released to the pool, not destroyed";
    // Gives a destruction that was put off to the end of a frame time to happen, so the handle
    // checked next would show it.
    runtime.StepFrames(2);
    EXPECT_TRUE(worn) << "still there, waiting in the pool";
    EXPECT_FALSE(worn->activeSelf());
    EXPECT_EQ(pool->InactiveCount(), 2u);
}

TEST(ParticleScaleTest, TheMappedSizeStaysWithinItsBoundsWhateverTheOutputRange) {
    using Game::ParticleManager;
    // 55 lies halfway between 10 and 100, so the size is halfway too: 0.7 + 0.5 * (1.2 - 0.7) =
    // 0.95.
    EXPECT_FLOAT_EQ(ParticleManager::MapParticleScale(55, 10, 100, 0.7f, 1.2f), 0.95f);
    // Levels outside 10 to 100 would run past the range: 500 maps to about 3.42 and is held at
    // 1.2, -50 to about 0.37 and is held at 0.7. The last three rows use ranges outside those
    // limits: the middle of 0 to 10 is 5, held at 1.2, and the middle of -3 to -1 is -2, held at
    // 0.7.
    const struct {
        float level, outMin, outMax;
    } cases[] = {{10, 0.7f, 1.2f}, {100, 0.7f, 1.2f}, {500, 0.7f, 1.2f}, {-50, 0.7f, 1.2f},
                 {55, 0.0f, 10.0f}, {55, -3.0f, -1.0f}, {55, 5.0f, 9.0f}};
    for (const auto& c : cases) {
        const float size = ParticleManager::MapParticleScale(c.level, 10, 100, c.outMin, c.outMax);
        EXPECT_GE(size, 0.7f) << c.level << " onto " << c.outMin << ".." << c.outMax;
        EXPECT_LE(size, 1.2f) << c.level << " onto " << c.outMin << ".." << c.outMax;
    }
    // An input range of 30 to 30 would mean dividing by zero, so the lower output bound is
    // expected instead.
    EXPECT_FLOAT_EQ(ParticleManager::MapParticleScale(40, 30, 30, 0.9f, 1.1f), 0.9f) << "equal bounds: no slope";
}

}  // namespace
