#pragma once
// ParticleEmitter: simple billboard particles (pickup bursts, speed trails, confetti).
//
// A fixed pool of settings.maxParticles particles is allocated by the first emission after
// the settings are set; later emissions never allocate: when the pool is full, further
// particles are dropped (and counted in droppedCount()). Live particles are packed at the front of particles().
//
// Timeline: Play() starts a cycle of `duration` seconds: `burstCount` particles at its
// start, then `ratePerSecond` continuously. A looping emitter starts a new cycle (with its
// burst) when one ends; otherwise it stops emitting and its particles die out. Stop()
// ends emission (optionally clearing the live particles). isPlaying() stays true while the
// emitter emits or any particle lives.
//
// Simulation runs in Update on the scaled frame clock (or unscaled), headless or not, so
// isPlaying() means the same in every run. Random draws come from the emitter's own
// generator (seeded from its instance id, or SetSeed), never from the game's.
// A step ages every live particle at once but moves none: the emitter records the step (its
// pull, drag and length) and particles() replays the recorded steps on each particle when
// someone looks, the same arithmetic in the same order, so a run that never draws (headless)
// pays for ages only (and a particle's start is worked out only when it is first seen). Particles emitted together age together: their age is kept once for
// the batch, and a step looks at single particles only when one of a batch is due to die.
// Each particle: speed along a random direction within `spreadAngle` degrees of the
// emitter's emitDirection (local space), gravity and drag, colour blending from
// startColor to endColor and size from its start size to start size x endSizeFactor over
// its lifetime. Sizes, speeds, radii and gravity scale with the object's lossy scale
// (largest axis). World-space particles stay where they were emitted; local-space ones
// move with the emitter.
// An emitter told to hide when finished (SetHideWhenFinished) switches its object off at the
// end of its frame's Update once it no longer plays, so a played effect stops ticking until
// it is shown and played again.
// Looks: `glow` 0 blends particles over the scene, 1 adds their light (sparks that brighten
// what is behind them). A `flashSize` above 0 adds a soft bright glow at the emitter at the
// start of every burst (Play, and each looping cycle), growing from 40 % to flashSize (world
// units, scaled as the particles) while it fades out over flashSeconds; it is drawn only, it
// is no particle (it takes no room in the pool and keeps nothing playing).

#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/render_registry.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace platform {

enum class ParticleShape { Circle, Square };

struct ParticleEmitterSettings {
    int maxParticles = 64;
    float duration = 1.0f;  // seconds per cycle
    bool loop = true;
    bool playOnEnable = true;     // Play() whenever the component becomes enabled
    float ratePerSecond = 12.0f;  // continuous emission while playing
    int burstCount = 0;           // emitted at the start of every cycle
    float lifetimeMin = 0.6f;     // seconds
    float lifetimeMax = 1.0f;
    float speedMin = 1.0f;  // world units per second
    float speedMax = 3.0f;
    float sizeMin = 0.2f;  // world units (billboard edge)
    float sizeMax = 0.35f;
    float endSizeFactor = 0.3f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    glm::vec3 gravity{0.0f, -6.0f, 0.0f};       // world units per second squared, world space
    float drag = 0.0f;                          // fraction of velocity lost per second
    glm::vec3 emitDirection{0.0f, 1.0f, 0.0f};  // local space
    float spreadAngle = 30.0f;                  // degrees around emitDirection (180 = all round)
    float emitRadius = 0.0f;                    // start positions within this sphere
    bool worldSpace = true;
    bool useUnscaledTime = false;
    ParticleShape shape = ParticleShape::Circle;
    float glow = 0.0f;         // 0 blended .. 1 added light
    float flashSize = 0.0f;    // world units; 0 = no flash
    float flashSeconds = 0.2f;
};

// The flash of a burst as it is to be drawn now (ParticleEmitter::CurrentFlash).
struct ParticleFlash {
    glm::vec3 position{0.0f};  // world space
    float size = 0.0f;         // world units (billboard edge)
    glm::vec4 color{1.0f};
};

struct Particle {
    glm::vec3 position{0.0f};  // world space, or emitter space when not worldSpace
    glm::vec3 velocity{0.0f};
    glm::vec4 color{1.0f};
    float size = 0.0f;
    float startSize = 0.0f;
    float age = 0.0f;
    float lifetime = 1.0f;
};

class ParticleEmitter : public Component, public RenderListed {
public:
    explicit ParticleEmitter(const ParticleEmitterSettings& settings = {});
    ~ParticleEmitter() override;

    const ParticleEmitterSettings& settings() const { return _settings; }
    // Replaces the settings; the pool is rebuilt and live particles are cleared.
    void SetSettings(const ParticleEmitterSettings& settings);
    void SetSeed(uint32_t seed) { _random = seed ? seed : 1u; }
    void SetHideWhenFinished(bool hide) { _hideWhenFinished = hide; }

    void Play();
    void Stop(bool clearParticles = false);
    void Clear();
    // Emits `count` particles now (whether playing or not).
    void Emit(int count);

    bool isEmitting() const { return _emitting; }
    bool isPlaying() const { return _emitting || _aliveCount > 0; }
    int aliveCount() const { return _aliveCount; }
    int capacity() const { return _settings.maxParticles; }
    int64_t droppedCount() const { return _dropped; }
    // Colours and sizes are brought up to the particles' ages here, when someone looks.
    std::span<const Particle> particles() const;
    // The burst flash to draw now; false when there is none (no flash set, or it has faded).
    bool CurrentFlash(ParticleFlash& flash) const;

    // Advances the emitter by `seconds` (Update calls it with the frame time).
    void Simulate(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // The largest of the emitter's world scale components, remembered until its transform
    // changes.
    float ScaleFactor() const {
        const uint64_t version = transform().worldVersion();
        return version == _scaleVersion ? _scale : RememberScale(version);
    }
    float RememberScale(uint64_t version) const;
    // What every particle of one Emit call shares: the emitter's scale and place, and the
    // emission cone (its axis, two directions across it and the cosine of its half angle).
    struct SpawnFrame {
        float scale = 1.0f;
        glm::vec3 axis{0.0f, 1.0f, 0.0f};
        glm::vec3 across{1.0f, 0.0f, 0.0f};
        glm::vec3 acrossToo{0.0f, 0.0f, 1.0f};
        float cosHalfAngle = 1.0f;
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 origin{0.0f};
    };
    SpawnFrame MakeSpawnFrame() const;
    // Spawns one particle into `batch` (a new batch when negative); answers the batch. Only
    // its lifetime is drawn now; its place, velocity and size are drawn from the same random
    // numbers when someone looks (Materialize).
    int SpawnOne(const SpawnFrame& frame, int batch);
    void Materialize(size_t particle) const;
    // Drops the particles whose batch age reached their lifetime (swap with the last).
    void RemoveDead();
    // Forgets the recorded steps every live particle has already been moved through.
    void ForgetReplayedSteps() const;

    // A run of `count` equal recorded steps (a fixed frame repeats the same step): velocity
    // change from gravity, the velocity kept after drag, seconds.
    struct MotionStep {
        glm::vec3 pull{0.0f};
        float keep = 1.0f;
        float seconds = 0.0f;
        int64_t count = 1;
    };
    // Records one step, joining the last run when it is the same step to the bit.
    void RecordStep(const glm::vec3& pull, float keep, float seconds);

    // Particles emitted by one Emit call share their age.
    struct AgeBatch {
        float age = 0.0f;
        float nextDeath = 0.0f;  // the shortest lifetime of the batch's live particles
        int live = 0;
    };

    // What a frame's step reads and writes, kept together ahead of the rest (a stage steps
    // dozens of live emitters a frame): the state, and copies of the settings it reads.
    static constexpr float kNoBurstYet = 1e9f;
    int _aliveCount = 0;
    bool _emitting = false;
    bool _hideWhenFinished = false;
    mutable bool _lookStale = false;  // positions, colours and sizes lag the ages
    bool _loop = true;
    bool _useUnscaledTime = false;
    float _cycleTime = 0.0f;
    float _emitAccumulator = 0.0f;
    float _sinceBurst = kNoBurstYet;  // seconds since the last burst started
    float _duration = 1.0f;           // the settings' duration, at least a millisecond
    float _ratePerSecond = 0.0f;
    float _drag = 0.0f;
    glm::vec3 _gravity{0.0f};
    mutable float _scale = 1.0f;
    mutable uint64_t _scaleVersion = ~uint64_t{0};  // the transform's world version _scale was taken at
    int64_t _stepCount = 0;
    mutable MotionStep _openRun{{}, 1.0f, 0.0f, 0};  // the last run, still growing (count 0: none)
    mutable std::vector<MotionStep> _steps;            // the runs before it
    std::vector<AgeBatch> _batches;

    ParticleEmitterSettings _settings;
    mutable std::vector<Particle> _pool;
    // Steps recorded since the oldest pending one, as runs of equal steps (_steps, then
    // _openRun): the first run starts at step number _firstStep, each next one where the one
    // before ends, the open one ends at _stepCount. ParticleBook::movedTo is the number of the
    // first step its particle has not been moved through.
    mutable int64_t _firstStep = 0;
    std::vector<SpawnFrame> _batchFrames;  // where and how batch b's particles were emitted
    std::vector<int> _freeBatches;
    // The bookkeeping of particle i, beside _pool[i] (packed apart from the particles the
    // renderer reads, so that a step's death checks read a few cache lines).
    struct ParticleBook {
        int64_t movedTo = 0;
        int batch = 0;              // its batch (_batches, _batchFrames)
        uint32_t spawnRandom = 0;   // the generator's state when it was spawned
        float lifetime = 1.0f;      // the same as its Particle's
        bool unseen = false;        // its start is not worked out yet
    };
    mutable std::vector<ParticleBook> _books;
    int64_t _dropped = 0;
    uint32_t _random = 0;
};

}  // namespace platform
