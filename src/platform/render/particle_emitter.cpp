/*
 * Runs a pool of billboard particles whose ageing is kept apart from their motion. Simulate ages
 * whole batches, logs the frame's gravity and drag as a step, swaps out dead particles, and then
 * emits new ones. Emission draws only a lifetime and saves the generator's state; particles()
 * later works out each start from that state and replays the logged steps. The parallel arrays
 * _pool and _books must therefore be moved together, and a batch's age and frame must stay in
 * place while one of its particles lives. The looking methods are const but write mutable state.
 */
#include "platform/render/particle_emitter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include <glm/gtc/constants.hpp>

#include "platform/render/render_registry.h"
#include "platform/time/time.h"

namespace platform {

namespace {
constexpr int kMaxPoolSize = 4096;
// Recorded steps kept before the emitter drops those every live particle is past.
constexpr size_t kStepsBeforeTrim = 256;

// Crossing with an axis nearly parallel to v would give a vector too short to normalize well, so a
// steep v is crossed with X instead of Y. For v = (0, 1, 0) the result is (0, 0, -1).
glm::vec3 AnyPerpendicular(const glm::vec3& v) {
    const glm::vec3 other = std::abs(v.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    return glm::normalize(glm::cross(v, other));
}

// xorshift32: cheap, private to the emitter.
float RandomUnit(uint32_t& state) {
    // A zero state would stay zero through these shifts, which is why SetSeed turns a seed of 0
    // into 1.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // The top 24 bits fit a float exactly, so the result runs from 0 up to but not including 1.
    return static_cast<float>(state >> 8) * (1.0f / 16777216.0f);
}

float RandomRange(uint32_t& state, float low, float high) {
    return low + (high - low) * RandomUnit(state);
}

glm::vec3 RandomDirectionInCone(uint32_t& state, const glm::vec3& axis, const glm::vec3& across,
                                const glm::vec3& acrossToo, float cosHalfAngle) {
    // Uniform over the spherical cap: cos(theta) uniform in [cos(halfAngle), 1].
    const float cosTheta = RandomRange(state, cosHalfAngle, 1.0f);
    // Rounding can push the square of cosTheta slightly above 1; the max keeps the root from
    // becoming NaN.
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = RandomRange(state, 0.0f, 2.0f * glm::pi<float>());
    return glm::normalize(axis * cosTheta + (across * std::cos(phi) + acrossToo * std::sin(phi)) * sinTheta);
}

uint32_t BitsOf(float value) {
    uint32_t bits;  // std::bit_cast is missing from the browser build's library
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

bool SameBits(float a, float b) {
    return BitsOf(a) == BitsOf(b);
}

// SpawnOne and RandomInSphere must both ask this question: it decides whether three random numbers
// are used up. If they disagreed, the skipped draws would no longer match the ones made later.
bool DrawsInSphere(float radius) {
    return !(radius <= 0.0f);
}

glm::vec3 RandomInSphere(uint32_t& state, float radius) {
    if (!DrawsInSphere(radius)) return glm::vec3(0.0f);
    static const glm::vec3 up(0, 1, 0);
    static const glm::vec3 across = AnyPerpendicular(up);
    static const glm::vec3 acrossToo = glm::cross(up, across);
    const glm::vec3 direction = RandomDirectionInCone(state, up, across, acrossToo, -1.0f);
    // Volume grows with the cube of the radius, so the cube root spreads points evenly instead of
    // crowding them at the centre. A draw of 0.125 lands at half the radius.
    return direction * (radius * std::cbrt(RandomUnit(state)));
}
}  // namespace

ParticleEmitter::ParticleEmitter(const ParticleEmitterSettings& settings) {
    _random = static_cast<uint32_t>(GetInstanceID()) * 2654435761u + 1u;
    SetSettings(settings);
}

ParticleEmitter::~ParticleEmitter() {
    RenderRegistry<ParticleEmitter>::Remove(this);
}

// Unseen particles are worked out from _settings, so the settings cannot change under live
// particles; everything alive is dropped here. Each maximum is raised to its minimum, so a range
// of 3 to 1 becomes 3 to 3.
void ParticleEmitter::SetSettings(const ParticleEmitterSettings& settings) {
    _settings = settings;
    _settings.maxParticles = std::clamp(_settings.maxParticles, 0, kMaxPoolSize);
    _settings.lifetimeMin = std::max(_settings.lifetimeMin, 1e-3f);
    _settings.lifetimeMax = std::max(_settings.lifetimeMax, _settings.lifetimeMin);
    _settings.speedMax = std::max(_settings.speedMax, _settings.speedMin);
    _settings.sizeMax = std::max(_settings.sizeMax, _settings.sizeMin);
    _settings.ratePerSecond = std::max(_settings.ratePerSecond, 0.0f);
    _settings.burstCount = std::max(_settings.burstCount, 0);
    _loop = _settings.loop;
    _useUnscaledTime = _settings.useUnscaledTime;
    // A looping cycle of zero length would never use up any time in Simulate's loop, so the
    // duration has a floor.
    _duration = std::max(_settings.duration, 1e-3f);
    _ratePerSecond = _settings.ratePerSecond;
    _drag = _settings.drag;
    _gravity = _settings.gravity;
    // The particle buffers are made by the first emission: most emitters of a level (one per
    // pickup) never emit.
    _pool = {};
    _books = {};
    _batches.clear();
    _batchFrames.clear();
    _freeBatches.clear();
    _steps.clear();
    _openRun.count = 0;
    _firstStep = _stepCount;
    _aliveCount = 0;
    _cycleTime = 0.0f;
    _emitAccumulator = 0.0f;
    _sinceBurst = kNoBurstYet;
}

void ParticleEmitter::OnEnable() {
    RenderRegistry<ParticleEmitter>::Add(this);
    if (_settings.playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
    RenderRegistry<ParticleEmitter>::Remove(this);
    Stop(true);
}

void ParticleEmitter::Update() {
    Simulate(_useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    if (_hideWhenFinished && !isPlaying()) gameObject().SetActive(false);
}

void ParticleEmitter::Play() {
    _emitting = true;
    _cycleTime = 0.0f;
    _emitAccumulator = 0.0f;
    _sinceBurst = 0.0f;
    Emit(_settings.burstCount);
}

void ParticleEmitter::Stop(bool clearParticles) {
    _emitting = false;
    if (clearParticles) Clear();
}

void ParticleEmitter::Clear() {
    // The count must be zero before ForgetReplayedSteps runs: with nobody alive it drops the whole
    // step log.
    _aliveCount = 0;
    _batches.clear();
    _batchFrames.clear();
    _freeBatches.clear();
    ForgetReplayedSteps();
}

void ParticleEmitter::Emit(int count) {
    if (count <= 0) return;
    if (_pool.empty() && capacity() > 0) {
        const auto size = static_cast<size_t>(capacity());
        _pool.assign(size, Particle{});
        _books.assign(size, ParticleBook{});
    }
    const SpawnFrame frame = MakeSpawnFrame();
    // The batch is opened by the first particle that really spawns, so a call on a full pool opens
    // none.
    int batch = -1;
    for (int i = 0; i < count; ++i) {
        if (_aliveCount >= capacity()) {
            // With 60 of 64 places taken, Emit(10) spawns four, and at i = 4 adds the remaining 6
            // to the dropped count.
            _dropped += count - i;
            return;
        }
        batch = SpawnOne(frame, batch);
    }
}

inline void ParticleEmitter::RecordStep(const glm::vec3& pull, float keep, float seconds) {
    ++_stepCount;
    // Compared as bits: a run replays one step's numbers, and -0 adds unlike +0.
    MotionStep& last = _openRun;
    if (last.count > 0) {
        if (SameBits(last.pull.x, pull.x) && SameBits(last.pull.y, pull.y) && SameBits(last.pull.z, pull.z) &&
            SameBits(last.keep, keep) && SameBits(last.seconds, seconds)) {
            ++last.count;
            return;
        }
        _steps.push_back(last);
    }
    last = MotionStep{pull, keep, seconds, 1};
}

void ParticleEmitter::Simulate(float seconds) {
    // Written as a negation so that NaN is turned away together with zero and negative times.
    if (!(seconds > 0.0f)) return;
    // The flash clock advances before the idle return below, so a flash still fades when no
    // particle lives. The kNoBurstYet value is left untouched until a burst sets it.
    if (_sinceBurst < kNoBurstYet) _sinceBurst += seconds;
    if (!_emitting && _aliveCount == 0) return;
    // Age the live particles; dead ones are replaced by the last live one. Their motion is
    // recorded, to be replayed when someone looks (particles()).
    if (_aliveCount > 0) {
        const float scale = ScaleFactor();
        const glm::vec3 gravity = _gravity * scale;
        // Gravity uses the emitter's scale at this step, not the one at spawn. The floor stops
        // strong drag from reversing the velocity: drag 3 over 0.5 s gives -0.5, kept as 0.
        RecordStep(gravity * seconds, std::max(0.0f, 1.0f - _drag * seconds), seconds);
    }
    bool anyDue = false;
    for (AgeBatch& batch : _batches) {
        if (batch.live == 0) continue;
        batch.age += seconds;
        anyDue = anyDue || batch.age >= batch.nextDeath;
    }
    if (anyDue) RemoveDead();
    // This comes before the emission below, whose particles start at the current step number and
    // so skip the step just recorded.
    if (_aliveCount == 0 || _steps.size() > kStepsBeforeTrim) ForgetReplayedSteps();
    _lookStale = _aliveCount > 0;
    if (!_emitting) return;
    float remaining = seconds;
    while (_emitting && remaining > 0.0f) {
        const float duration = _duration;
        // A long frame is cut at the cycle's end. With duration 1, cycle time 0.9 and a frame of
        // 0.25, the first pass takes 0.1 and the next cycle gets the other 0.15.
        const float step = std::clamp(duration - _cycleTime, 0.0f, remaining);
        if (_ratePerSecond > 0.0f) {  // a burst-only emitter just runs out its time
            _emitAccumulator += _ratePerSecond * step;
            const int whole = static_cast<int>(_emitAccumulator);
            // The fraction is carried over so that low rates still emit. At 12 per second and
            // steps of 0.02 s, each step adds 0.24; the fifth reaches 1.2, emits one and keeps
            // 0.2.
            _emitAccumulator -= static_cast<float>(whole);
            Emit(whole);
        }
        _cycleTime += step;
        remaining -= step;
        if (_cycleTime >= duration) {
            if (_loop) {
                _cycleTime = 0.0f;
                _sinceBurst = remaining;
                Emit(_settings.burstCount);
            } else {
                _emitting = false;
            }
        }
    }
}

ParticleEmitter::SpawnFrame ParticleEmitter::MakeSpawnFrame() const {
    SpawnFrame frame;
    frame.scale = ScaleFactor();
    glm::vec3 axis = glm::length(_settings.emitDirection) > 1e-6f ? glm::normalize(_settings.emitDirection)
                                                                  : glm::vec3(0, 1, 0);
    // Local-space emitters keep the frame's identity rotation and zero origin, so their particles
    // stay in emitter space.
    if (_settings.worldSpace) {
        frame.rotation = transform().rotation();
        frame.origin = transform().position();
        axis = frame.rotation * axis;
    }
    frame.axis = axis;
    frame.across = AnyPerpendicular(axis);
    frame.acrossToo = glm::cross(axis, frame.across);
    frame.cosHalfAngle = std::cos(glm::radians(std::clamp(_settings.spreadAngle, 0.0f, 180.0f)));
    return frame;
}

void ParticleEmitter::RemoveDead() {
    // Live counts and next deaths are rebuilt from the survivors, since a dying particle may have
    // been the one that set its batch's nextDeath.
    for (AgeBatch& batch : _batches) {
        batch.live = 0;
        batch.nextDeath = std::numeric_limits<float>::infinity();
    }
    for (int i = 0; i < _aliveCount;) {
        const auto k = static_cast<size_t>(i);
        AgeBatch& batch = _batches[static_cast<size_t>(_books[k].batch)];
        const float lifetime = _books[k].lifetime;
        if (batch.age >= lifetime) {
            const auto last = static_cast<size_t>(--_aliveCount);
            _pool[k] = _pool[last];
            _books[k] = _books[last];
            // The index stays put because the particle just moved into this slot has not been
            // checked yet.
            continue;
        }
        ++batch.live;
        batch.nextDeath = std::min(batch.nextDeath, lifetime);
        ++i;
    }
    _freeBatches.clear();
    for (size_t b = 0; b < _batches.size(); ++b) {
        // Empty batches are listed for reuse rather than erased, because the books of living
        // particles hold batch indices.
        if (_batches[b].live == 0) _freeBatches.push_back(static_cast<int>(b));
    }
}

int ParticleEmitter::SpawnOne(const SpawnFrame& frame, int batch) {
    if (batch < 0) {
        if (_freeBatches.empty()) {
            batch = static_cast<int>(_batches.size());
            _batches.emplace_back();
            _batchFrames.emplace_back();
        } else {
            batch = _freeBatches.back();
            _freeBatches.pop_back();
        }
        _batches[static_cast<size_t>(batch)] = AgeBatch{0.0f, std::numeric_limits<float>::infinity(), 0};
        _batchFrames[static_cast<size_t>(batch)] = frame;
    }
    const auto k = static_cast<size_t>(_aliveCount++);
    Particle& p = _pool[k];
    ParticleBook& book = _books[k];
    // Skip the draws Materialize makes (place within the sphere, direction, speed, size).
    book.spawnRandom = _random;
    book.unseen = true;
    // Three draws place a particle in the sphere (two for direction, one for distance); the other
    // four are speed, two for direction, and size. The lifetime is thus the fifth or eighth draw,
    // whether or not the particle is ever looked at.
    const int startDraws = (DrawsInSphere(_settings.emitRadius * frame.scale) ? 3 : 0) + 4;
    for (int draw = 0; draw < startDraws; ++draw) RandomUnit(_random);
    p.color = _settings.startColor;
    p.age = 0.0f;
    p.lifetime = RandomRange(_random, _settings.lifetimeMin, _settings.lifetimeMax);
    book.lifetime = p.lifetime;
    _lookStale = true;
    book.movedTo = _stepCount;
    book.batch = batch;
    AgeBatch& joined = _batches[static_cast<size_t>(batch)];
    ++joined.live;
    joined.nextDeath = std::min(joined.nextDeath, p.lifetime);
    return batch;
}

// Repeats the skipped draws from the saved state, using the batch's frame, so the start reflects
// where the emitter was at emission. The order and number of draws here must match the count in
// SpawnOne.
void ParticleEmitter::Materialize(size_t k) const {
    const SpawnFrame& frame = _batchFrames[static_cast<size_t>(_books[k].batch)];
    const float scale = frame.scale;
    uint32_t random = _books[k].spawnRandom;
    Particle& p = _pool[k];
    glm::vec3 offset = RandomInSphere(random, _settings.emitRadius * scale);
    if (_settings.worldSpace) offset = frame.origin + frame.rotation * offset;
    p.position = offset;
    // The speed is drawn before the direction (the order the game's particles have always had).
    const float speed = RandomRange(random, _settings.speedMin, _settings.speedMax) * scale;
    const glm::vec3 direction =
        RandomDirectionInCone(random, frame.axis, frame.across, frame.acrossToo, frame.cosHalfAngle);
    p.velocity = direction * speed;
    p.startSize = RandomRange(random, _settings.sizeMin, _settings.sizeMax) * scale;
    p.size = p.startSize;
    _books[k].unseen = false;
}

void ParticleEmitter::ForgetReplayedSteps() const {
    int64_t oldest = _stepCount;
    for (int i = 0; i < _aliveCount; ++i) oldest = std::min(oldest, _books[static_cast<size_t>(i)].movedTo);
    if (oldest <= _firstStep) return;
    // Runs every live particle is past go; the run it is inside loses the steps before it.
    size_t passed = 0;
    // For example, with _firstStep 100, runs of 5 and 3 steps and oldest 106, the first run goes,
    // start becomes 105, and the second run shrinks to 2.
    int64_t start = _firstStep;
    while (passed < _steps.size() && start + _steps[passed].count <= oldest) start += _steps[passed++].count;
    _steps.erase(_steps.begin(), _steps.begin() + static_cast<std::ptrdiff_t>(passed));
    // Every closed run passed: the open one (which ends at _stepCount) loses its steps before.
    (_steps.empty() ? _openRun : _steps.front()).count -= oldest - start;
    _firstStep = oldest;
}

std::span<const Particle> ParticleEmitter::particles() const {
    if (_lookStale) {
        for (int i = 0; i < _aliveCount; ++i) {
            if (_books[static_cast<size_t>(i)].unseen) Materialize(static_cast<size_t>(i));
            Particle& p = _pool[static_cast<size_t>(i)];
            int64_t& moved = _books[static_cast<size_t>(i)].movedTo;
            int64_t runStart = _firstStep;
            const auto replay = [&](const MotionStep& step) {
                const int64_t runEnd = runStart + step.count;
                // A run that ended before this particle's next step does nothing, and one it is
                // partly through resumes midway. Pull comes before drag, and the position uses the
                // new velocity; another order would change the paths.
                for (; moved < runEnd; ++moved) {
                    p.velocity = (p.velocity + step.pull) * step.keep;
                    p.position += p.velocity * step.seconds;
                }
                runStart = runEnd;
            };
            for (const MotionStep& step : _steps) replay(step);
            replay(_openRun);
            p.age = _batches[static_cast<size_t>(_books[static_cast<size_t>(i)].batch)].age;
            // Stays below 1, because Simulate removes a particle once its age reaches its
            // lifetime, and lifetimes are at least a millisecond.
            const float t = p.age / p.lifetime;
            p.color = glm::mix(_settings.startColor, _settings.endColor, t);
            p.size = p.startSize * glm::mix(1.0f, _settings.endSizeFactor, t);
        }
        _lookStale = false;
        // Every live particle has now reached _stepCount, so this empties the log.
        ForgetReplayedSteps();
    }
    // The span views the pool itself, so later emission, removal or new settings change what it
    // shows or end its validity.
    return {_pool.data(), static_cast<size_t>(_aliveCount)};
}

bool ParticleEmitter::CurrentFlash(ParticleFlash& flash) const {
    const float seconds = std::max(_settings.flashSeconds, 1e-3f);
    if (!(_settings.flashSize > 0.0f) || _sinceBurst >= seconds) return false;
    const float t = _sinceBurst / seconds;
    flash.position = transform().position();
    // Halfway through the flash t is 0.5, giving 70 % of the full size and, below, an alpha of
    // 0.25.
    flash.size = _settings.flashSize * ScaleFactor() * (0.4f + 0.6f * t);
    // Whiter than the particles, fading out fast.
    const glm::vec3 tint = glm::mix(glm::vec3(_settings.startColor), glm::vec3(1.0f), 0.45f);
    flash.color = glm::vec4(tint, (1.0f - t) * (1.0f - t));
    return true;
}

float ParticleEmitter::RememberScale(uint64_t version) const {
    // Absolute values make a mirrored axis count by its size, so a scale of (-2, 1, 1) gives 2.
    const glm::vec3 s = glm::abs(transform().lossyScale());
    _scale = std::max({s.x, s.y, s.z});
    _scaleVersion = version;
    return _scale;
}

}  // namespace platform
