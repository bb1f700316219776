// Sampling: reading a tween's start value, settling its end value, and writing the value
// of one moment of one loop to its setter or transform channel.

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>
#include <type_traits>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "platform/scene/transform.h"
#include "platform/tween/detail/tween_core.h"

namespace platform::detail {
namespace {

// Works out what a tween writes at a given moment. CaptureStart runs once, when playback first
// gets past the delay, and fixes the start and end in the record; Sample then runs on later moves,
// eases the loop fraction, combines it with those two values and writes the result. Numbers travel
// as four doubles whatever their real type, and are converted at the getter and setter. Rotations
// either blend as quaternions or, for Euler channels, as degrees. An exception on either path is
// reported and ends the tween.
constexpr double kPi = std::numbers::pi;

// Recovers the parameter type of a setter, so WriteSetter knows what to convert to. The general
// template has no body, so anything but a one-argument std::function returning void fails to
// compile.
template <class F>
struct SetterArgument;
template <class T>
struct SetterArgument<std::function<void(T)>> {
    using type = T;
};

// A missing or empty getter reads as zero.
glm::dvec4 ReadGetter(const ValueGetter& getter) {
    return std::visit(
        [](const auto& get) -> glm::dvec4 {
            // Must be decided at compile time: std::monostate cannot be called, so the other
            // branch would not compile for it.
            if constexpr (std::is_same_v<std::decay_t<decltype(get)>, std::monostate>) {
                return glm::dvec4(0.0);
            } else {
                return get ? ToStorage(get()) : glm::dvec4(0.0);
            }
        },
        getter);
}

// Converts back to the setter's own type before the call. Without a setter the value is dropped.
void WriteSetter(const ValueSetter& setter, const glm::dvec4& value) {
    std::visit(
        [&](const auto& set) {
            using Function = std::decay_t<decltype(set)>;
            if constexpr (!std::is_same_v<Function, std::monostate>) {
                if (set) set(FromStorage<typename SetterArgument<Function>::type>(value));
            }
        },
        setter);
}

// Channels blended per component and written under the axis mask. Those that are neither vector
// nor Euler channels are handled as quaternions.
bool IsVectorChannel(TransformChannel channel) {
    return channel == TransformChannel::Position || channel == TransformChannel::LocalPosition ||
           channel == TransformChannel::LocalScale;
}
bool IsEulerChannel(TransformChannel channel) {
    return channel == TransformChannel::EulerAngles || channel == TransformChannel::LocalEulerAngles;
}
// Chooses between world and local rotation for ReadRotation and WriteRotation. Euler channels pass
// through here as well, because their result is written as a rotation.
bool IsWorld(TransformChannel channel) {
    return channel == TransformChannel::Position || channel == TransformChannel::Rotation ||
           channel == TransformChannel::EulerAngles;
}

glm::vec3 ReadVector(const Transform& transform, TransformChannel channel) {
    switch (channel) {
        case TransformChannel::Position:
            return transform.position();
        case TransformChannel::LocalPosition:
            return transform.localPosition();
        case TransformChannel::LocalScale:
            return transform.localScale();
        case TransformChannel::EulerAngles:
            return transform.eulerAngles();
        case TransformChannel::LocalEulerAngles:
            return transform.localEulerAngles();
        // Quaternion channels have no vector form; callers sort the channels with the tests above
        // first.
        default:
            return glm::vec3(0.0f);
    }
}

// Writes the components of `value` picked by `mask`; the others keep their current value.
void WriteVector(Transform& transform, TransformChannel channel, const glm::dvec4& value, uint8_t mask) {
    // Reading first lets tweens on different axes share a transform: with mask 0x1 and x = 5, a
    // current (1, 2, 3) becomes (5, 2, 3).
    glm::vec3 written = ReadVector(transform, channel);
    for (int i = 0; i < 3; ++i) {
        if (mask & (1u << i)) written[i] = static_cast<float>(value[i]);
    }
    switch (channel) {
        case TransformChannel::Position:
            transform.SetPosition(written);
            break;
        case TransformChannel::LocalPosition:
            transform.SetLocalPosition(written);
            break;
        case TransformChannel::LocalScale:
            transform.SetLocalScale(written);
            break;
        // Euler channels can be read as vectors but are written through WriteRotation.
        default:
            break;
    }
}

glm::quat ReadRotation(const Transform& transform, TransformChannel channel) {
    return IsWorld(channel) ? transform.rotation() : transform.localRotation();
}
void WriteRotation(Transform& transform, TransformChannel channel, const glm::quat& rotation) {
    if (IsWorld(channel)) {
        transform.SetRotation(rotation);
    } else {
        transform.SetLocalRotation(rotation);
    }
}

// `from` + (`to` - `from`) x (`loop` + `eased`): loop 0 runs from -> to, later loops of an
// incremental tween continue beyond. Exact at the ends of loop 0.
glm::dvec4 Interpolate(const glm::dvec4& from, const glm::dvec4& to, double eased, int loop) {
    if (loop == 0 && eased == 1.0) return to;
    // From 0 to 10 at loop 2 and eased 0.5 gives 25. Callers pass loop 0 for tweens that are not
    // incremental, which then repeat the same stretch.
    return from + (to - from) * (eased + loop);
}

// Height of the hops, as a multiple of the jump power: `count` parabolas over eased time 0..1.
double HopHeight(double eased, int count) {
    // With two hops, eased 0.25 is phase 0.5, the top of the first hop at height 1; eased 0.5 is
    // phase 1, back on the ground.
    const double phase = eased * count;
    // An ease that overshoots 0..1 adds no height, and the last hop lands exactly.
    if (phase <= 0.0 || phase >= count) return 0.0;
    const double within = phase - std::floor(phase);
    return 4.0 * within * (1.0 - within);
}

// Damped swing for punches: `vibrato` half swings; swings to the far side scaled by elasticity.
double PunchWave(double eased, int vibrato, float elasticity) {
    // Returns an exact 0 at both ends, where the sine would leave a small rounding remainder.
    if (eased <= 0.0 || eased >= 1.0) return 0.0;
    double wave = std::sin(kPi * std::max(1, vibrato) * eased);
    // With vibrato 2 and elasticity 0.5, eased 0.25 gives 1 x 0.75 = 0.75, while eased 0.75 gives
    // -0.5 x 0.25 = -0.125. Elasticity 0 removes the far side altogether.
    if (wave < 0.0) wave *= std::clamp(static_cast<double>(elasticity), 0.0, 1.0);
    return wave * (1.0 - eased);
}

// A point of [-1, 1]^3 for step `step` of the shake seeded `seed`; step 0 is the origin so
// the shake starts from rest.
glm::dvec3 ShakePoint(uint32_t seed, uint32_t step) {
    if (step == 0) return glm::dvec3(0.0);
    glm::dvec3 point;
    for (uint32_t axis = 0; axis < 3; ++axis) {
        // The point depends on nothing but seed, step and axis, so the same moment gives the same
        // point however playback got there. The unsigned arithmetic wraps by design of the mix.
        uint32_t h = seed ^ (step * 0x9E3779B1u) ^ (axis * 0x85EBCA77u);
        h ^= h >> 16;
        h *= 0x7FEB352Du;
        h ^= h >> 15;
        h *= 0x846CA68Bu;
        h ^= h >> 16;
        // Maps the full 32-bit range onto -1..1: 0 becomes -1 and 4294967295 becomes 1.
        point[static_cast<int>(axis)] = static_cast<double>(h) / 4294967295.0 * 2.0 - 1.0;
    }
    return point;
}

// Moves in straight lines between successive shake points while the size fades. With vibrato 10,
// eased 0.55 lies halfway between points 5 and 6, scaled by 0.45. Both ends give zero, so the
// target comes back to its start.
glm::dvec3 ShakeOffset(double eased, int vibrato, uint32_t seed) {
    if (eased <= 0.0 || eased >= 1.0) return glm::dvec3(0.0);
    const double steps = eased * std::max(1, vibrato);
    const auto step = static_cast<uint32_t>(std::floor(steps));
    const double within = steps - std::floor(steps);
    const glm::dvec3 a = ShakePoint(seed, step);
    const glm::dvec3 b = ShakePoint(seed, step + 1);
    return (a + (b - a) * within) * (1.0 - eased);
}

// Start from `current`; the end takes the masked components of the given end value
// (offsets from the start when relative). From() swaps the two.
void SettleVector(TweenRecord& record, const glm::dvec4& current) {
    // Components outside the mask keep an end equal to their start and so do not move. Current (1,
    // 2, 3) with a relative x of 5 ends at (6, 2, 3).
    glm::dvec4 end = current;
    for (int i = 0; i < 4; ++i) {
        if (record.axisMask & (1u << i))
            end[i] = record.relative ? current[i] + record.endValue[i] : record.endValue[i];
    }
    record.startValue = current;
    // Overwrites the given end, so this must run once per record: a second run would add a
    // relative offset again.
    record.endValue = end;
    if (record.reversed) std::swap(record.startValue, record.endValue);
}

// Loop 0 follows the shorter arc between the two rotations; later loops need an angle and axis,
// because they go beyond `to`.
glm::quat Turn(const glm::quat& from, const glm::quat& to, double eased, int loop) {
    if (loop == 0) {
        if (eased == 1.0) return to;
        return glm::slerp(from, to, static_cast<float>(eased));
    }
    // Incremental loops keep turning by the same rotation.
    glm::quat step = glm::inverse(from) * to;
    // A quaternion and its negative are the same rotation. Keeping w positive holds the angle to
    // 180 degrees at most, so later loops turn the short way, like loop 0.
    if (step.w < 0.0f) step = -step;
    const float angle = glm::angle(step);
    // No turn means no usable axis.
    if (angle <= 0.0f) return from;
    // A step of 90 degrees at loop 2 and eased 0.5 turns 225 degrees from `from`.
    return glm::normalize(from * glm::angleAxis(angle * static_cast<float>(loop + eased), glm::axis(step)));
}

}  // namespace

// GoTo calls this once, before onStart. On false the tween has been ended and nothing may be
// sampled.
bool TweenCore::CaptureStart(TweenRecord& record) {
    // PhaseAt reports no end for endless loops, so a zero-length tween would go on forever; as a
    // single loop it completes.
    if (record.InfiniteLoops() && record.duration <= 0.0) record.loops = 1;
    try {
        switch (record.kind) {
            case TweenKind::Value:
                // A start override, as set by MakeValueFrom, takes the place of the getter.
                SettleVector(record,
                             record.hasStartOverride ? record.startOverride : ReadGetter(record.getter));
                break;
            case TweenKind::Transform: {
                const Transform& transform = *record.transform;
                if (IsVectorChannel(record.channel)) {
                    const glm::dvec4 current(glm::dvec3(ReadVector(transform, record.channel)), 0.0);
                    if (record.motion == Motion::Punch || record.motion == Motion::Shake) {
                        record.startValue = current;  // the end value holds the punch or strength
                    } else {
                        SettleVector(record, current);
                    }
                } else if (IsEulerChannel(record.channel)) {
                    // Degrees from -> to, applied after `startRotation`: relative turns the
                    // current orientation, absolute starts from the current Euler angles.
                    if (record.relative) {
                        record.startRotation = ReadRotation(transform, record.channel);
                        record.startValue = glm::dvec4(0.0);
                    } else {
                        record.startRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
                        record.startValue =
                            glm::dvec4(glm::dvec3(ReadVector(transform, record.channel)), 0.0);
                    }
                    // Reversed and relative together begin turned by the given degrees and unwind
                    // to the current orientation.
                    if (record.reversed) std::swap(record.startValue, record.endValue);
                } else {
                    const glm::quat current = ReadRotation(transform, record.channel);
                    record.startRotation = current;
                    // A relative end is multiplied on the right, so it turns about the object's
                    // own axes. Normalizing removes rounding drift before the blend.
                    record.endRotation =
                        glm::normalize(record.relative ? current * record.endRotation : record.endRotation);
                    if (record.reversed) std::swap(record.startRotation, record.endRotation);
                }
                break;
            }
            case TweenKind::Sequence:
                for (const SequenceEntry& entry : record.entries) {
                    if (const TweenRecord* child = Child(entry)) {
                        // Covers the members at their present length, which may have changed since
                        // they were added. Taking the maximum keeps any time left free after the
                        // last member.
                        record.duration =
                            std::max(record.duration, entry.startSeconds + FullDuration(*child));
                    }
                }
                break;
            case TweenKind::Call:
                break;
        }
    } catch (const std::exception& e) {
        ReportError("getter", e.what());
        End(record, false);
        return false;
    } catch (...) {
        ReportError("getter", "unknown exception");
        End(record, false);
        return false;
    }
    return true;
}

// Writes one moment of a tween that is not a sequence. Call tweens write nothing here; GoTo runs
// their function when a loop ends.
bool TweenCore::Sample(TweenRecord& record, int loop, double fraction) {
    // Odd yoyo loops mirror the fraction before easing, so the way back retraces the same curve.
    const bool backwards = record.loopType == LoopType::Yoyo && loop % 2 == 1;
    const double eased = EasedFraction(record, backwards ? 1.0 - fraction : fraction);
    const int increments = record.loopType == LoopType::Incremental ? loop : 0;
    try {
        if (record.kind == TweenKind::Value) {
            glm::dvec4 value = Interpolate(record.startValue, record.endValue, eased, increments);
            // Clamped after blending, because an overshooting ease or an incremental loop can
            // leave 0..1.
            if (record.clampToUnit) value.x = std::clamp(value.x, 0.0, 1.0);
            WriteSetter(record.setter, value);
        } else if (record.kind == TweenKind::Transform) {
            Transform& transform = *record.transform;
            if (IsVectorChannel(record.channel)) {
                glm::dvec4 value;
                switch (record.motion) {
                    case Motion::Straight:
                    case Motion::Jump:
                        value = Interpolate(record.startValue, record.endValue, eased, increments);
                        // The hops are added to y on top of the straight path, and vanish at both
                        // ends.
                        if (record.motion == Motion::Jump)
                            value.y += record.jumpPower * HopHeight(eased, record.jumpCount);
                        break;
                    // Punch and shake add an offset to the start value that fades to zero, so they
                    // ignore incremental loops.
                    case Motion::Punch:
                        value = record.startValue +
                                record.endValue * PunchWave(eased, record.vibrato, record.elasticity);
                        break;
                    case Motion::Shake:
                        value = record.startValue +
                                glm::dvec4(glm::dvec3(record.endValue) *
                                               ShakeOffset(eased, record.vibrato, record.seed),
                                           0.0);
                        break;
                }
                WriteVector(transform, record.channel, value, record.axisMask);
            } else if (IsEulerChannel(record.channel)) {
                // Blending degrees instead of quaternions keeps turns beyond 180 degrees: 0 to 720
                // makes two full turns.
                const glm::dvec4 degrees = Interpolate(record.startValue, record.endValue, eased, increments);
                const glm::quat turn(glm::radians(glm::vec3(degrees)));
                WriteRotation(transform, record.channel,
                              record.relative ? glm::normalize(record.startRotation * turn) : turn);
            } else {
                WriteRotation(transform, record.channel,
                              Turn(record.startRotation, record.endRotation, eased, increments));
            }
        }
    } catch (const std::exception& e) {
        ReportError("setter", e.what());
        // Ending the tween stops a failing setter from being called again on later frames.
        End(record, false);
        return false;
    } catch (...) {
        ReportError("setter", "unknown exception");
        End(record, false);
        return false;
    }
    // The setter may itself have ended the tween.
    return record.IsLive();
}

}  // namespace platform::detail
