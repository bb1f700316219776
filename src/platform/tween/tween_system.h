#pragma once
// TweenSystem: the engine's tweening module. Add one per runtime
// (`runtime.AddSystem<TweenSystem>()`); game code reaches it as TweenSystem::Current().
// It advances every tween once a frame in OnAfterUpdate (after Update and the routines),
// by the frame's scaled time, or its unscaled time for tweens set to TweenClock::Unscaled.
//
// Index:
//   values      To (getter/setter or a float), Value (from/to with a per-sample callback), Fade
//   transforms  Move, MoveAxis, Rotate, RotateEuler, Scale, Jump, PunchPosition, PunchScale,
//               ShakePosition, ShakeScale
//   calls       DelayedCall, CreateSequence
//   control     Kill(id), KillTarget, KillAll, IsTweening, IsTweeningTarget, ActiveCount
// Durations are seconds; a duration <= 0 ends the tween on its first update. Transform
// tweens are linked to the transform's object: once it is destroyed they end silently.
// Tweens created by tween callbacks during the update start advancing from the next frame.
// Tween records are pooled: a steady stream of tweens allocates nothing once the pool has
// grown to the peak number of live tweens (captures larger than std::function's small
// buffer still allocate when a tween is created).

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/runtime/system.h"
#include "platform/tween/detail/value_channel.h"
#include "platform/tween/tween.h"

namespace platform {

class Clock;
class Transform;

enum class Space : uint8_t { World, Local };
enum class Axis : uint8_t { X, Y, Z };
enum class RotateMode : uint8_t {
    Shortest,   // along the shortest arc between the start and end orientations
    Beyond360,  // Euler degrees as given: (0, 720, 0) relative spins twice about y
};

class TweenSystem final : public System {
public:
    // Runs on the current runtime's clock (Clock::Current() must exist).
    TweenSystem();
    explicit TweenSystem(Clock& clock);
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    void OnAfterUpdate() override;

    // The system of the current runtime (the most recently constructed one still alive), or null.
    static TweenSystem* Current();

    // --- Values ------------------------------------------------------------------------
    // From the getter's value at the start to `end`; T is float, int (rounded to the
    // nearest whole number), glm::vec2, glm::vec3 or glm::vec4 (colours).
    template <TweenValueType T>
    Tween To(std::type_identity_t<std::function<T()>> getter,
             std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
        return MakeValue(detail::ValueGetter(std::move(getter)), detail::ValueSetter(std::move(setter)),
                         detail::ToStorage(end), duration);
    }
    // Animates a float in place; its address is the tween's target. The float must outlive
    // the tween: link the tween to the float's owner (LinkTo) or kill it before.
    Tween To(float& value, float end, float duration);
    // A value from `from` to `to`, handed to `onValue` at every sample.
    template <TweenValueType T>
    Tween Value(T from, std::type_identity_t<T> to, float duration,
                std::type_identity_t<std::function<void(T)>> onValue) {
        return MakeValueFrom(detail::ToStorage(from), detail::ValueSetter(std::move(onValue)),
                             detail::ToStorage(to), duration);
    }
    // An alpha from the getter's value to `endAlpha`; every sample is clamped to [0, 1]
    // (eases that overshoot do not push it out of range).
    Tween Fade(std::function<float()> getAlpha, std::function<void(float)> setAlpha, float endAlpha,
               float duration);

    // --- Transforms ----------------------------------------------------------------------
    Tween Move(Transform& transform, const glm::vec3& end, float duration, Space space = Space::World);
    // One coordinate only; the other two stay free for other motion.
    Tween MoveAxis(Transform& transform, Axis axis, float end, float duration, Space space = Space::World);
    Tween Rotate(Transform& transform, const glm::quat& end, float duration, Space space = Space::World);
    // End orientation in Euler degrees (the Transform's convention). Beyond360 interpolates
    // the degrees themselves: relative, it turns the start orientation by the growing angles
    // (spins of any size); absolute, from the transform's current Euler angles to `end`.
    Tween RotateEuler(Transform& transform, const glm::vec3& endDegrees, float duration,
                      Space space = Space::World, RotateMode mode = RotateMode::Shortest);
    // Local scale.
    Tween Scale(Transform& transform, const glm::vec3& end, float duration);
    Tween Scale(Transform& transform, float end, float duration) {
        return Scale(transform, glm::vec3(end), duration);
    }
    // Hops to `end` along the straight line, rising `jumpCount` times in parabolic hops
    // `jumpPower` units above that line (the eased time drives both). Ends exactly at `end`.
    Tween Jump(Transform& transform, const glm::vec3& end, float jumpPower, int jumpCount, float duration,
               Space space = Space::World);
    // Swings away from the start by up to `punch` and back: `vibrato` half swings that die
    // out; `elasticity` (0..1) scales the swings to the other side of the start. Ends at the
    // start value exactly; position in local space.
    Tween PunchPosition(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                        float elasticity = 1.0f);
    Tween PunchScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                     float elasticity = 1.0f);
    // Random offsets within ±`strength` per axis, `vibrato` changes of direction over the
    // duration, fading out; ends at the start value exactly. The offsets come from the
    // system's own seeded sequence (same creation order, same shake).
    Tween ShakePosition(Transform& transform, const glm::vec3& strength, float duration, int vibrato = 10);
    Tween ShakeScale(Transform& transform, const glm::vec3& strength, float duration, int vibrato = 10);

    // --- Calls and sequences -------------------------------------------------------------
    // Calls `call` after `seconds`; with loops, at the end of every loop. Scaled time unless
    // SetUpdate(TweenClock::Unscaled).
    Tween DelayedCall(float seconds, std::function<void()> call);
    Sequence CreateSequence();

    // --- Control -------------------------------------------------------------------------
    // Each ends every active tween with that key (as Tween::Kill(complete)) and answers how many.
    int Kill(TweenId id, bool complete = false);
    int KillTarget(const void* target, bool complete = false);
    int KillAll(bool complete = false);
    bool IsTweening(TweenId id) const;
    bool IsTweeningTarget(const void* target) const;
    size_t ActiveCount() const;
    // Exceptions caught from tween callbacks, getters and setters so far.
    size_t callbackErrorCount() const;

private:
    Tween Wrap(uint32_t index, uint32_t generation) const { return Tween(_core, index, generation); }
    Tween MakeValue(detail::ValueGetter getter, detail::ValueSetter setter, const glm::dvec4& end,
                    float duration);
    Tween MakeValueFrom(const glm::dvec4& from, detail::ValueSetter setter, const glm::dvec4& to,
                        float duration);

    Clock* _clock;
    std::shared_ptr<detail::TweenCore> _core;
    TweenSystem* _previous;
};

}  // namespace platform
