/*
 * Checks the particle emitter's pool limits, emission timing, ageing, random directions and replay
 * of motion. The fixture gives each test a fresh Runtime, and AddEmitter places an object before
 * adding the component, because adding it starts play at once unless playOnEnable is off. Tests
 * can therefore read a burst before any frame has run. Time then advances either through whole
 * runtime frames or by calling Simulate directly with chosen step lengths.
 */
#include "platform/render/particle_emitter.h"

#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"

namespace {
using namespace platform;

class ParticleEmitterTest : public testing::Test {
protected:
    ParticleEmitter& AddEmitter(const ParticleEmitterSettings& settings,
                                glm::vec3 position = glm::vec3(0.0f)) {
        GameObject& object = runtime.scene().CreateGameObject("Effect");
        // The position has to be set before the component is added, since the first burst is
        // emitted during that call.
        object.transform().SetPosition(position);
        return object.AddComponent<ParticleEmitter>(settings);
    }
    // With no rate and no loop, the burst is the sole source of particles, so the alive counts can
    // be predicted exactly. The lifetime of 1 outlasts the duration of 0.5.
    static ParticleEmitterSettings Burst(int count, int capacity) {
        ParticleEmitterSettings s;
        s.maxParticles = capacity;
        s.burstCount = count;
        s.ratePerSecond = 0.0f;
        s.loop = false;
        s.duration = 0.5f;
        s.lifetimeMin = s.lifetimeMax = 1.0f;
        return s;
    }
    Runtime runtime;
};

TEST_F(ParticleEmitterTest, BurstBeyondThePoolIsDroppedNotGrown) {
    ParticleEmitter& emitter = AddEmitter(Burst(30, 20));
    // Kept to compare with the address after a second burst: an equal address shows that the pool
    // was reused and not reallocated.
    const Particle* storage = emitter.particles().data();
    EXPECT_EQ(emitter.aliveCount(), 20);
    EXPECT_EQ(emitter.droppedCount(), 10);
    EXPECT_EQ(emitter.capacity(), 20);
    // Reuse: after they die, a new burst fills the same storage again.
    runtime.StepFrames(70);
    EXPECT_EQ(emitter.aliveCount(), 0);
    EXPECT_FALSE(emitter.isPlaying());
    emitter.Play();
    EXPECT_EQ(emitter.aliveCount(), 20);
    EXPECT_EQ(emitter.particles().data(), storage);
}

TEST_F(ParticleEmitterTest, ContinuousRateCarriesFractionsAcrossFrames) {
    ParticleEmitterSettings s;
    s.maxParticles = 200;
    s.ratePerSecond = 10.0f;  // one every 6 frames at 60 fps
    s.duration = 10.0f;
    // Particles live 5 seconds and the test runs about 3, so none die and the alive count equals
    // the number emitted.
    s.lifetimeMin = s.lifetimeMax = 5.0f;
    ParticleEmitter& emitter = AddEmitter(s);
    runtime.StepFrames(60);  // the first frame's component joins late: about 59 frames simulated
    EXPECT_NEAR(emitter.aliveCount(), 10, 1);
    runtime.StepFrames(120);
    EXPECT_NEAR(emitter.aliveCount(), 30, 1);
}

TEST_F(ParticleEmitterTest, LoopingEmitterBurstsEveryCycleAndStopEnds) {
    ParticleEmitterSettings s = Burst(5, 100);
    s.loop = true;
    s.duration = 0.25f;
    s.lifetimeMin = s.lifetimeMax = 10.0f;
    ParticleEmitter& emitter = AddEmitter(s);
    // Each call covers exactly one cycle of 0.25, so each adds a burst of 5: 5 + 4 x 5 = 25. The
    // lifetime of 10 keeps them all alive.
    for (int i = 0; i < 4; ++i) emitter.Simulate(0.25f);
    EXPECT_EQ(emitter.aliveCount(), 25);  // Play's burst and four more cycles
    // A plain Stop ends emission but lets living particles run on; Stop(true) also clears them.
    // That is why isPlaying and isEmitting differ in between.
    emitter.Stop();
    emitter.Simulate(1.0f);
    EXPECT_EQ(emitter.aliveCount(), 25);
    EXPECT_TRUE(emitter.isPlaying());  // particles still alive
    EXPECT_FALSE(emitter.isEmitting());
    emitter.Stop(true);
    EXPECT_EQ(emitter.aliveCount(), 0);
    EXPECT_FALSE(emitter.isPlaying());
}

TEST_F(ParticleEmitterTest, ParticlesAgeFadeShrinkAndFall) {
    ParticleEmitterSettings s = Burst(8, 8);
    s.lifetimeMin = s.lifetimeMax = 2.0f;
    s.speedMin = s.speedMax = 0.0f;
    s.gravity = {0.0f, -10.0f, 0.0f};
    s.startColor = {1, 0, 0, 1};
    s.endColor = {0, 0, 1, 0};
    s.sizeMin = s.sizeMax = 1.0f;
    s.endSizeFactor = 0.5f;
    ParticleEmitter& emitter = AddEmitter(s, {0.0f, 5.0f, 0.0f});
    // Ten steps of 0.1 bring the particles to age 1 of 2, halfway: red and alpha fall to 0.5 and
    // size to 0.75. The start speed is zero, so gravity alone moves them.
    for (int i = 0; i < 10; ++i) emitter.Simulate(0.1f);
    for (const Particle& p : emitter.particles()) {
        EXPECT_NEAR(p.color.r, 0.5f, 1e-4f);
        EXPECT_NEAR(p.color.a, 0.5f, 1e-4f);
        EXPECT_NEAR(p.size, 0.75f, 1e-4f);
        EXPECT_LT(p.position.y, 5.0f - 4.0f);  // about half of 10 x 1^2
        EXPECT_GT(p.position.y, 5.0f - 6.0f);
    }
    // The total age becomes 2.01, with 0.01 to spare so that rounding in the sum cannot keep a
    // particle alive.
    emitter.Simulate(1.01f);
    EXPECT_EQ(emitter.aliveCount(), 0);
}

TEST_F(ParticleEmitterTest, DirectionsStayInsideTheSpreadCone) {
    ParticleEmitterSettings s = Burst(200, 200);
    s.spreadAngle = 20.0f;
    s.speedMin = s.speedMax = 2.0f;
    s.gravity = glm::vec3(0.0f);
    ParticleEmitter& emitter = AddEmitter(s);
    // The angle is measured from straight up to the edge of the cone, so each direction's cosine
    // must be at least cos 20, about 0.94.
    const float minCos = std::cos(glm::radians(20.0f)) - 1e-4f;
    for (const Particle& p : emitter.particles()) {
        ASSERT_NEAR(glm::length(p.velocity), 2.0f, 1e-4f);
        ASSERT_GE(glm::dot(glm::normalize(p.velocity), glm::vec3(0, 1, 0)), minCos);
    }
}

TEST_F(ParticleEmitterTest, SameSeedSameParticles) {
    // A burst of zero leaves the pool empty until the seeds are set, so all 16 places are filled
    // by Emit from the seeded sequence.
    ParticleEmitterSettings s = Burst(0, 16);
    s.spreadAngle = 180.0f;
    ParticleEmitter& a = AddEmitter(s);
    ParticleEmitter& b = AddEmitter(s);
    a.SetSeed(7);
    b.SetSeed(7);
    a.Emit(16);
    b.Emit(16);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(a.particles()[i].velocity, b.particles()[i].velocity);
}

TEST_F(ParticleEmitterTest, DisablingClearsAndEnablingReplays) {
    ParticleEmitter& emitter = AddEmitter(Burst(6, 10));
    EXPECT_EQ(emitter.aliveCount(), 6);
    emitter.gameObject().SetActive(false);
    EXPECT_EQ(emitter.aliveCount(), 0);
    // No frame is run in between: enabling alone must emit the burst again.
    emitter.gameObject().SetActive(true);
    EXPECT_EQ(emitter.aliveCount(), 6);
}

TEST_F(ParticleEmitterTest, ScaleGrowsSizeAndSpeed) {
    ParticleEmitterSettings s = Burst(4, 4);
    s.sizeMin = s.sizeMax = 0.5f;
    s.speedMin = s.speedMax = 1.0f;
    // AddEmitter is not used because the scale must be set before the component is added; the
    // first burst reads it as it spawns. Size becomes 0.5 x 3 and speed 1 x 3.
    GameObject& object = runtime.scene().CreateGameObject("Big");
    object.transform().SetLocalScale(glm::vec3(3.0f));
    ParticleEmitter& emitter = object.AddComponent<ParticleEmitter>(s);
    for (const Particle& p : emitter.particles()) {
        EXPECT_NEAR(p.size, 1.5f, 1e-5f);
        EXPECT_NEAR(glm::length(p.velocity), 3.0f, 1e-4f);
    }
}

// Motion is replayed when someone looks: an emitter looked at after every step and one looked at
// only at the end (after hundreds of steps, with deaths, new particles and a change of scale on
// the way) hold the same particles, bit for bit. Equal steps are kept as runs: frames of one
// length, and lengths that change every few frames (runs cut short, trimmed inside a run).
TEST_F(ParticleEmitterTest, LookingLateSeesTheSameParticlesAsLookingEveryStep) {
    struct Pattern {
        const char* name;
        float (*seconds)(int step);
    };
    const Pattern patterns[] = {
        {"mixed", [](int step) { return step % 3 == 0 ? 1.0f / 60.0f : 1.0f / 45.0f; }},
        {"fixed", [](int) { return 1.0f / 60.0f; }},
        {"long runs", [](int step) { return (step / 70) % 2 == 0 ? 1.0f / 60.0f : 1.0f / 30.0f; }},
    };
    for (const Pattern& pattern : patterns) {
        SCOPED_TRACE(pattern.name);
        ParticleEmitterSettings s;
        s.maxParticles = 64;
        s.ratePerSecond = 40.0f;
        s.burstCount = 10;
        s.duration = 1.0f;
        s.lifetimeMin = 0.2f;
        s.lifetimeMax = 9.0f;  // some outlive the history the emitter keeps before trimming
        s.drag = 0.7f;
        s.spreadAngle = 120.0f;
        // Without this the first burst would be drawn before SetSeed, and the two emitters could
        // start from different particles.
        s.playOnEnable = false;
        ParticleEmitter& watched = AddEmitter(s, {1.0f, 2.0f, 3.0f});
        ParticleEmitter& unwatched = AddEmitter(s, {1.0f, 2.0f, 3.0f});
        watched.SetSeed(11);
        unwatched.SetSeed(11);
        watched.Play();
        unwatched.Play();
        for (int step = 0; step < 600; ++step) {
            // Both emitters are scaled before the same step, so the unwatched one must remember
            // which of its steps came before the change.
            if (step == 300) {
                watched.transform().SetLocalScale(glm::vec3(2.0f));
                unwatched.transform().SetLocalScale(glm::vec3(2.0f));
            }
            const float seconds = pattern.seconds(step);
            watched.Simulate(seconds);
            unwatched.Simulate(seconds);
            // Calling particles() is what makes this emitter the watched one, as it brings the
            // motion up to date after each step. The other is first read after the loop.
            ASSERT_FALSE(watched.particles().empty());
        }
        const auto seen = watched.particles();
        const auto late = unwatched.particles();
        ASSERT_EQ(seen.size(), late.size());
        for (size_t i = 0; i < seen.size(); ++i) {
            // Equality is exact on purpose, since replaying the steps later must do the same float
            // operations in the same order.
            EXPECT_EQ(seen[i].position, late[i].position) << i;
            EXPECT_EQ(seen[i].velocity, late[i].velocity) << i;
            EXPECT_EQ(seen[i].age, late[i].age) << i;
            EXPECT_EQ(seen[i].color, late[i].color) << i;
        }
    }
}

}  // namespace
