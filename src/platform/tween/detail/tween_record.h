#pragma once
// Internal: one pooled tween (a value tween, a transform tween, a delayed call or a
// sequence). Records live at stable addresses in the core's chunks and are reused; a
// handle names one by index and generation, and the generation changes on every reuse.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/tween/detail/value_channel.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_system.h"

namespace platform {
class Transform;
}

namespace platform::detail {

enum class TweenKind : uint8_t { Value, Transform, Call, Sequence };
enum class TransformChannel : uint8_t {
    Position,
    LocalPosition,
    Rotation,
    LocalRotation,
    EulerAngles,
    LocalEulerAngles,
    LocalScale,
};
enum class Motion : uint8_t { Straight, Jump, Punch, Shake };
// Free: in the free list. Active: playing or waiting. Ended: finished, its slot is released
// when the core is no longer inside an update or a callback.
enum class RecordState : uint8_t { Free, Active, Ended };

inline constexpr uint32_t kNoRecord = UINT32_MAX;

struct SequenceEntry {
    double startSeconds = 0.0;
    uint32_t childIndex = kNoRecord;  // kNoRecord: a callback entry
    uint32_t childGeneration = 0;
    std::function<void()> call;
    bool callFired = false;
};

struct TweenRecord {
    uint32_t selfIndex = kNoRecord;  // slot in the pool; fixed for the record's life
    uint32_t generation = 1;
    RecordState state = RecordState::Free;
    TweenKind kind = TweenKind::Value;

    // Timing. `position` is the time played since creation, delay included.
    double duration = 0.0;
    double delay = 0.0;
    int loops = 1;  // < 0: infinite
    LoopType loopType = LoopType::Restart;
    TweenClock clock = TweenClock::Scaled;
    bool paused = false;
    double position = 0.0;
    bool started = false;
    int loopsDone = 0;
    bool completed = false;
    uint32_t parent = kNoRecord;

    Ease ease = kDefaultEase;
    EaseParams easeParams;
    std::function<float(float)> easeCurve;

    bool relative = false;
    bool reversed = false;          // From()
    bool hasStartOverride = false;  // Value(from, to)
    bool clampToUnit = false;       // Fade

    bool hasId = false;
    TweenId id = 0;
    const void* target = nullptr;
    std::shared_ptr<const bool> transformLife;  // transform tweens: the object's liveness
    std::shared_ptr<const bool> linkLife;       // LinkTo

    // Values. Vector channels use start/end (Euler channels in degrees); the rotation
    // channels use the quaternions. `axisMask` picks the components a vector tween writes.
    glm::dvec4 startValue{0.0};
    glm::dvec4 endValue{0.0};
    glm::dvec4 startOverride{0.0};
    glm::quat startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat endRotation{1.0f, 0.0f, 0.0f, 0.0f};
    uint8_t axisMask = 0xF;
    ValueGetter getter;
    ValueSetter setter;

    Transform* transform = nullptr;
    TransformChannel channel = TransformChannel::Position;
    Motion motion = Motion::Straight;
    float jumpPower = 0.0f;
    int jumpCount = 1;
    int vibrato = 10;
    float elasticity = 1.0f;
    uint32_t seed = 0;

    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    std::function<void()> call;    // delayed calls: at the end of every loop
    uint8_t runningCallbacks = 0;  // CallbackBit of the callbacks now executing

    // Sequences.
    std::vector<SequenceEntry> entries;
    double lastPlacedStart = 0.0;  // where Join places
    int sequenceLoop = 0;

    bool IsLive() const { return state == RecordState::Active; }
    // Bit of one of the callback members above (0 for any other function).
    uint8_t CallbackBit(const std::function<void()>& callback) const {
        if (&callback == &onStart) return 1;
        if (&callback == &onUpdate) return 2;
        if (&callback == &onStepComplete) return 4;
        if (&callback == &onComplete) return 8;
        if (&callback == &onKill) return 16;
        if (&callback == &call) return 32;
        return 0;
    }
    bool InfiniteLoops() const { return loops < 0; }

    // Back to a blank record for reuse; keeps the slot, the generation and the entries' capacity.
    void Reset();
};

}  // namespace platform::detail
