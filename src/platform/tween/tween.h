#pragma once
// Tween and Sequence: handles to tweens run by the TweenSystem (tween_system.h).
//
// A handle is a small value (copy it freely, keep it as a member). It never dangles: once
// its tween has ended (completed, killed, or stopped because its object was destroyed) or
// the TweenSystem is gone, IsActive() answers false and every other call does nothing.
// A default-constructed handle refers to no tween.
//
// Configure a tween in the frame you create it, by chaining:
//   TweenSystem::Current()->Move(transform, target, 0.5f).SetEase(Ease::InCubic).OnComplete(land);
// Timing (all in seconds): a tween waits `delay`, then plays `loops` times `duration`.
// The first update after creation (the same frame, when created before the tween update)
// already advances it by that frame's time. The start value is read when the delay is over.
//
// Callbacks, in the order they can run in one update: OnStart (once, when the delay is
// over), OnUpdate (after every sample, the last one included), OnStepComplete (after each
// loop), OnComplete (once, after the last loop), OnKill (once, whenever the tween ends:
// after OnComplete, or when killed). A tween whose object was destroyed ends silently:
// none of its callbacks runs, since they might reach the destroyed object.
// Exceptions from callbacks, getters and setters are caught and logged; a throwing getter or
// setter ends its tween silently.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/tween/ease.h"

namespace platform {

class Object;
class Tween;

enum class LoopType : uint8_t {
    Restart,      // every loop plays from the start value to the end value
    Yoyo,         // every second loop plays backwards (end to start, the ease mirrored in time)
    Incremental,  // every loop continues from where the previous one ended
};
enum class TweenClock : uint8_t {
    Scaled,    // game time: stops while the time scale is 0
    Unscaled,  // real frame time: runs during pauses
};

inline constexpr int kInfiniteLoops = -1;
using TweenId = int64_t;

namespace detail {
class TweenCore;
}

// The controls shared by tweens and sequences; setters return the handle for chaining.
template <class Self>
class TweenControls {
public:
    // Ease of the time fraction (kDefaultEase for tweens, Linear for sequences). The curve
    // form takes an authored curve over [0, 1] (for example a FloatCurve's Evaluate); its
    // value is used as the eased fraction as it stands, so it may overshoot.
    Self& SetEase(Ease ease, const EaseParams& params = {});
    Self& SetEase(std::function<float(float)> curve);
    // Wait before the first loop; ignored once the tween has started. Negative counts as 0.
    Self& SetDelay(float seconds);
    // loops >= 1, or kInfiniteLoops (any negative); 0 counts as 1. A tween with infinite
    // loops only ends when killed or completed; inside a sequence it plays once.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Value and transform tweens: the end value is an offset from the start value (added;
    // for rotations applied after the start rotation). Ignored by sequences and calls.
    Self& SetRelative(bool relative = true);
    // Value and transform tweens: play from the end value to the start value instead.
    // The object keeps its value during the delay and jumps to the end value when it starts.
    Self& From();
    Self& SetUpdate(TweenClock clock);
    Self& SetUpdate(bool unscaledTime) {
        return SetUpdate(unscaledTime ? TweenClock::Unscaled : TweenClock::Scaled);
    }
    // Keys for TweenSystem::Kill(id) and KillTarget(target). Transform tweens have their
    // Transform as target, `To(float&)` tweens the float's address; others have none.
    Self& SetId(TweenId id);
    Self& SetTarget(const void* target);
    // Ends the tween silently once `object` is destroyed (use it for lambdas that capture a
    // component). Transform tweens are already linked to their transform's object.
    Self& LinkTo(const Object& object);

    Self& OnStart(std::function<void()> callback);
    Self& OnUpdate(std::function<void()> callback);
    Self& OnStepComplete(std::function<void()> callback);
    Self& OnComplete(std::function<void()> callback);
    Self& OnKill(std::function<void()> callback);

    // Ends the tween. With `complete`, as Complete(); otherwise where it stands, without
    // OnComplete (OnKill runs). A tween inside a sequence leaves it; the sequence goes on.
    void Kill(bool complete = false);
    // Jumps to the end (infinite loops: the end of the current loop), runs the callbacks
    // still due (OnStart, OnUpdate, OnStepComplete, OnComplete), then ends.
    void Complete();
    // A paused tween keeps its state and does not advance (inside a sequence the sequence
    // drives it regardless).
    void Pause();
    void Play();

    bool IsActive() const;
    bool IsPlaying() const;  // active and not paused
    // One loop's length; with `includeLoops` the whole play after the delay (infinite
    // loops: +infinity). 0 for a tween that is no longer active.
    float Duration(bool includeLoops = false) const;

protected:
    TweenControls() = default;
    TweenControls(std::weak_ptr<detail::TweenCore> core, uint32_t index, uint32_t generation)
        : _core(std::move(core)), _index(index), _generation(generation) {}

    template <class Edit>
    Self& Configure(Edit&& edit);

    std::weak_ptr<detail::TweenCore> _core;
    uint32_t _index = 0;
    uint32_t _generation = 0;

    template <class>
    friend class TweenControls;
    friend class TweenSystem;
    friend class Sequence;
};

class Tween : public TweenControls<Tween> {
public:
    Tween() = default;

private:
    Tween(std::weak_ptr<detail::TweenCore> core, uint32_t index, uint32_t generation)
        : TweenControls(std::move(core), index, generation) {}
    friend class TweenSystem;
    friend class Sequence;
};

// A timeline of tweens and callbacks. Build it in the frame it is created, before it
// starts: a tween can join one sequence, and only before it has started itself. Its own
// delay and loops count inside the sequence (infinite loops play once there). The tweens
// of a sequence are driven by it alone; their ids, targets and links still work (a killed or
// destroyed member is skipped). When the sequence loops, its tweens replay from the start
// values they read the first time (Incremental loops play as Restart). Callbacks fire when
// the sequence passes their time going forwards (not while a Yoyo loop plays backwards).
// SetEase on a sequence eases its whole timeline. Members due in the same frame play in the
// order they were added.
class Sequence : public TweenControls<Sequence> {
public:
    Sequence() = default;

    // At the end of the sequence so far.
    Sequence& Append(const Tween& tween);
    // At the start time of the tween most recently appended, joined or inserted.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    // Extends the sequence by empty time.
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

    // A sequence nests in another sequence like any tween.
    operator Tween() const { return Tween(_core, _index, _generation); }

private:
    Sequence(std::weak_ptr<detail::TweenCore> core, uint32_t index, uint32_t generation)
        : TweenControls(std::move(core), index, generation) {}
    template <class Where>
    Sequence& Place(const Tween& tween, Where&& where);
    friend class TweenSystem;
};

}  // namespace platform
