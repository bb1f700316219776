// Tween and Sequence handles: each call finds its record through the core (if both still
// exist) and does nothing otherwise.

#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/tween/detail/tween_core.h"

namespace platform {
namespace {

// NaN, infinities and negative values become 0, so they cannot spread through the sums of delays,
// start times and durations.
double SafeSeconds(float seconds) {
    return std::isfinite(seconds) ? std::max(0.0, static_cast<double>(seconds)) : 0.0;
}

// Replaces one of a record's callbacks, unless that very callback is running right now
// (replacing it would destroy the function being executed).
void SetCallback(detail::TweenRecord& record, std::function<void()>& slot, std::function<void()> callback) {
    if (record.runningCallbacks & record.CallbackBit(slot)) {
        log::Error("Tween: a callback cannot replace itself while it runs; kept the old one");
        return;
    }
    slot = std::move(callback);
}

}  // namespace

// Looks the record up anew on each call. A released slot gets a new generation, so an old handle
// cannot edit the tween that now uses its slot. The locked pointer keeps the core alive during the
// edit.
template <class Self>
template <class Edit>
Self& TweenControls<Self>::Configure(Edit&& edit) {
    if (auto core = _core.lock()) {
        if (detail::TweenRecord* record = core->Find(_index, _generation)) edit(*record);
    }
    return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenControls<Self>::SetEase(Ease ease, const EaseParams& params) {
    return Configure([&](detail::TweenRecord& r) {
        r.ease = ease;
        r.easeParams = params;
        // Drops a curve set earlier through the other overload, so that the record holds no
        // competing ease.
        r.easeCurve = nullptr;
    });
}

template <class Self>
Self& TweenControls<Self>::SetEase(std::function<float(float)> curve) {
    // An empty function leaves the record without a curve, as the other overload does; ease and
    // easeParams keep their values.
    return Configure([&](detail::TweenRecord& r) { r.easeCurve = std::move(curve); });
}

template <class Self>
Self& TweenControls<Self>::SetDelay(float seconds) {
    return Configure([&](detail::TweenRecord& r) {
        // A record's position includes the delay, so a change after the start would shift the
        // point already reached within the loops.
        if (!r.started) r.delay = SafeSeconds(seconds);
    });
}

template <class Self>
Self& TweenControls<Self>::SetLoops(int loops, LoopType type) {
    return Configure([&](detail::TweenRecord& r) {
        // For example -5 becomes -1, 0 becomes 1 and 3 stays 3.
        r.loops = loops < 0 ? kInfiniteLoops : std::max(1, loops);
        // Covers SetLoops called after the tween joined a sequence; TweenCore::Insert makes the
        // same correction for the opposite order. An endless member would give its sequence an
        // infinite duration.
        if (r.loops < 0 && r.parent != detail::kNoRecord) {
            log::Warning("Tween: a tween with infinite loops plays once inside a sequence");
            r.loops = 1;
        }
        r.loopType = type;
    });
}

template <class Self>
Self& TweenControls<Self>::SetRelative(bool relative) {
    return Configure([&](detail::TweenRecord& r) {
        if (!r.started) r.relative = relative;
    });
}

template <class Self>
Self& TweenControls<Self>::From() {
    return Configure([&](detail::TweenRecord& r) {
        if (!r.started) r.reversed = true;
    });
}

template <class Self>
Self& TweenControls<Self>::SetUpdate(TweenClock clock) {
    // Can change in mid-play, since TweenCore::Update reads the clock every frame. It has no
    // effect on a member of a sequence, which Update passes over.
    return Configure([&](detail::TweenRecord& r) { r.clock = clock; });
}

template <class Self>
Self& TweenControls<Self>::SetId(TweenId id) {
    return Configure([&](detail::TweenRecord& r) {
        // The flag tells an id of 0 from no id at all.
        r.hasId = true;
        r.id = id;
    });
}

template <class Self>
Self& TweenControls<Self>::SetTarget(const void* target) {
    return Configure([&](detail::TweenRecord& r) { r.target = target; });
}

template <class Self>
Self& TweenControls<Self>::LinkTo(const Object& object) {
    // Keeps only the object's life token, in a field apart from transformLife, so a transform
    // tween that is linked to a second object ends with whichever goes first. A second LinkTo
    // replaces the first.
    return Configure([&](detail::TweenRecord& r) { r.linkLife = object.LifeToken(); });
}

// Each event has one slot, so a second OnStart replaces the first; the same holds for the other
// four events.
template <class Self>
Self& TweenControls<Self>::OnStart(std::function<void()> callback) {
    return Configure([&](detail::TweenRecord& r) { SetCallback(r, r.onStart, std::move(callback)); });
}

template <class Self>
Self& TweenControls<Self>::OnUpdate(std::function<void()> callback) {
    return Configure([&](detail::TweenRecord& r) { SetCallback(r, r.onUpdate, std::move(callback)); });
}

template <class Self>
Self& TweenControls<Self>::OnStepComplete(std::function<void()> callback) {
    return Configure([&](detail::TweenRecord& r) { SetCallback(r, r.onStepComplete, std::move(callback)); });
}

template <class Self>
Self& TweenControls<Self>::OnComplete(std::function<void()> callback) {
    return Configure([&](detail::TweenRecord& r) { SetCallback(r, r.onComplete, std::move(callback)); });
}

template <class Self>
Self& TweenControls<Self>::OnKill(std::function<void()> callback) {
    return Configure([&](detail::TweenRecord& r) { SetCallback(r, r.onKill, std::move(callback)); });
}

template <class Self>
void TweenControls<Self>::Kill(bool complete) {
    // The locked pointer holds the core for as long as the callbacks run by Kill need it.
    if (auto core = _core.lock()) {
        if (detail::TweenRecord* record = core->Find(_index, _generation)) core->Kill(*record, complete);
    }
}

template <class Self>
void TweenControls<Self>::Complete() {
    Kill(true);
}

template <class Self>
void TweenControls<Self>::Pause() {
    Configure([](detail::TweenRecord& r) { r.paused = true; });
}

template <class Self>
void TweenControls<Self>::Play() {
    Configure([](detail::TweenRecord& r) { r.paused = false; });
}

// Find also rejects a record whose object is destroyed, so this turns false at once, even before
// an update has ended the record.
template <class Self>
bool TweenControls<Self>::IsActive() const {
    auto core = _core.lock();
    return core && core->Find(_index, _generation) != nullptr;
}

template <class Self>
bool TweenControls<Self>::IsPlaying() const {
    auto core = _core.lock();
    const detail::TweenRecord* record = core ? core->Find(_index, _generation) : nullptr;
    // Tests this record's own flag: a member of a paused sequence still counts as playing.
    return record && !record->paused;
}

// Leaves out the delay: 3 loops of 0.5 s give 0.5, or 1.5 with loops. Infinite loops are tested
// first because their count of -1 would otherwise be raised to 1.
template <class Self>
float TweenControls<Self>::Duration(bool includeLoops) const {
    auto core = _core.lock();
    const detail::TweenRecord* record = core ? core->Find(_index, _generation) : nullptr;
    if (!record) return 0.0f;
    if (!includeLoops) return static_cast<float>(record->duration);
    if (record->InfiniteLoops()) return std::numeric_limits<float>::infinity();
    return static_cast<float>(record->duration * std::max(1, record->loops));
}

// The member templates are defined in this file, so other files link only against these two
// instantiations. They must stay below the definitions, since a member defined later would be left
// out.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

namespace {

// Runs `build` on the live sequence record of a handle and a live tween of the same core.
template <class Build>
void WithSequence(const std::weak_ptr<detail::TweenCore>& weakCore, uint32_t index, uint32_t generation,
                  Build&& build) {
    auto core = weakCore.lock();
    if (!core) return;
    // Does not test that the record is a sequence; the core's insertion methods check its kind.
    if (detail::TweenRecord* sequence = core->Find(index, generation)) build(*core, *sequence);
}

}  // namespace

// Calls `where` only once the live sequence is found, so the start time reflects what has been
// added up to now. An index and generation have meaning within one core only, hence the pointer
// comparison; a default-constructed tween yields null and is refused as well.
template <class Where>
Sequence& Sequence::Place(const Tween& tween, Where&& where) {
    WithSequence(_core, _index, _generation, [&](detail::TweenCore& core, detail::TweenRecord& sequence) {
        if (tween._core.lock().get() != &core) {
            log::Error("Sequence: the tween belongs to no tween system or to another one; nothing added");
            return;
        }
        core.Insert(sequence, tween._index, tween._generation, where(sequence));
    });
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
    // The duration is the latest end so far, not the end of the last tween added: after a 2 s
    // tween joined by one of 0.5 s, the next starts at 2 s.
    return Place(tween, [](const detail::TweenRecord& sequence) { return sequence.duration; });
}

Sequence& Sequence::Join(const Tween& tween) {
    // Callbacks and intervals do not move lastPlacedStart, so a Join after an interval still
    // starts together with the tween before that interval.
    return Place(tween, [](const detail::TweenRecord& sequence) { return sequence.lastPlacedStart; });
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    return Place(tween, [atSeconds](const detail::TweenRecord&) { return SafeSeconds(atSeconds); });
}

Sequence& Sequence::AppendInterval(float seconds) {
    WithSequence(_core, _index, _generation, [&](detail::TweenCore& core, detail::TweenRecord& sequence) {
        core.AppendInterval(sequence, SafeSeconds(seconds));
    });
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    WithSequence(_core, _index, _generation, [&](detail::TweenCore& core, detail::TweenRecord& sequence) {
        // Adds no length, so a tween appended next starts at the same time as this callback.
        core.InsertCallback(sequence, sequence.duration, std::move(callback));
    });
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    WithSequence(_core, _index, _generation, [&](detail::TweenCore& core, detail::TweenRecord& sequence) {
        // A time past the end lengthens the sequence: a callback at 3 s makes a 2 s sequence last
        // 3 s.
        core.InsertCallback(sequence, SafeSeconds(atSeconds), std::move(callback));
    });
    return *this;
}

}  // namespace platform
