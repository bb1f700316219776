// The tween pool: creation, the per-frame walk, ending and releasing records, and building
// sequences. Playback rules are in tween_playback.cpp, value sampling in tween_sampling.cpp.

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/log.h"
#include "platform/tween/detail/tween_core.h"

namespace platform::detail {

// Clears the record but keeps its index and generation, which identify the slot, and the allocated
// storage of its entry list, which a later sequence in this slot can fill again.
void TweenRecord::Reset() {
    std::vector<SequenceEntry> keptEntries = std::move(entries);
    keptEntries.clear();
    const uint32_t keptIndex = selfIndex;
    const uint32_t keptGeneration = generation;
    *this = TweenRecord{};
    selfIndex = keptIndex;
    generation = keptGeneration;
    entries = std::move(keptEntries);
}

// Scopes nest when a callback kills a tween during an update. Only the outermost one releases, so
// records still in use by the callers further out are not reset under them.
TweenCore::BusyScope::~BusyScope() {
    if (--_core._busy == 0) _core.ReleaseEnded();
}

TweenCore::TweenCore() {
    _live.reserve(kChunkSize);
    _ended.reserve(kChunkSize);
    _releasing.reserve(kChunkSize);
}

TweenCore::~TweenCore() = default;

TweenRecord& TweenCore::Create(TweenKind kind, uint32_t& index) {
    if (_free.empty()) {
        // Chunks are allocated separately and never moved, so references to records stay valid
        // when a callback creates tweens and the pool grows.
        auto chunk = std::make_unique<Chunk>();
        const auto base = static_cast<uint32_t>(_chunks.size() * kChunkSize);
        for (size_t i = 0; i < kChunkSize; ++i) (*chunk)[i].selfIndex = base + static_cast<uint32_t>(i);
        _chunks.push_back(std::move(chunk));
        _free.reserve(_chunks.size() * kChunkSize);
        _live.reserve(_chunks.size() * kChunkSize);
        _ended.reserve(_chunks.size() * kChunkSize);
        _releasing.reserve(_chunks.size() * kChunkSize);
        // Pushed in reverse, so that the lowest index is at the back and is handed out first.
        for (size_t i = kChunkSize; i-- > 0;) _free.push_back(base + static_cast<uint32_t>(i));
    }
    index = _free.back();
    _free.pop_back();
    TweenRecord& record = At(index);
    record.state = RecordState::Active;
    record.kind = kind;
    // The general default ease would distort the times of a sequence's members.
    if (kind == TweenKind::Sequence) record.ease = Ease::Linear;
    _live.push_back(index);
    return record;
}

TweenRecord* TweenCore::Find(uint32_t index, uint32_t generation) {
    // Must come first, since At may only be asked for an index inside the pool.
    if (index >= _chunks.size() * kChunkSize) return nullptr;
    TweenRecord& record = At(index);
    return record.generation == generation && record.IsLive() && TargetsAlive(record) ? &record : nullptr;
}

const TweenRecord* TweenCore::Find(uint32_t index, uint32_t generation) const {
    return const_cast<TweenCore*>(this)->Find(index, generation);
}

// Unlike Find, this still returns a member whose object is destroyed, so that End can end it along
// with its sequence.
TweenRecord* TweenCore::Child(const SequenceEntry& entry) {
    if (entry.childIndex == kNoRecord) return nullptr;
    TweenRecord& record = At(entry.childIndex);
    return record.generation == entry.childGeneration && record.IsLive() ? &record : nullptr;
}

// A token that is not set counts as alive, so only linked records can fail this test.
bool TweenCore::TargetsAlive(const TweenRecord& record) const {
    return (!record.transformLife || *record.transformLife) && (!record.linkLife || *record.linkLife);
}

// The delay counts once, not per loop: a delay of 0.2 s and 3 loops of 0.5 s give 1.7 s.
double TweenCore::FullDuration(const TweenRecord& record) {
    if (record.InfiniteLoops()) return std::numeric_limits<double>::infinity();
    return record.delay + record.duration * std::max(1, record.loops);
}

void TweenCore::Update(double scaledSeconds, double unscaledSeconds) {
    BusyScope busy(*this);
    // Tweens created by callbacks during this walk are appended and wait for the next frame.
    const size_t count = _live.size();
    // Goes by index because a callback that creates a tween can reallocate _live. Records that end
    // during the walk stay in the list, where IsLive skips them, until the busy scope closes.
    for (size_t i = 0; i < count; ++i) {
        TweenRecord& record = At(_live[i]);
        // Members of a sequence are skipped because the sequence drives them; advancing them here
        // too would move them twice.
        if (!record.IsLive() || record.parent != kNoRecord || record.paused) continue;
        const double seconds = record.clock == TweenClock::Unscaled ? unscaledSeconds : scaledSeconds;
        // Zero, negative and NaN times leave the tween untouched, so a time scale of 0 halts
        // scaled tweens without running callbacks.
        if (!(seconds > 0.0)) continue;
        if (GoTo(record, record.position + seconds) && record.completed) End(record, true);
    }
}

void TweenCore::Kill(TweenRecord& record, bool complete) {
    // Keeps the record from being reset while its callbacks run. If this is the outermost scope,
    // the record is released on return and the caller's reference no longer refers to the killed
    // tween.
    BusyScope busy(*this);
    if (!record.IsLive()) return;
    if (complete) {
        CompleteNow(record);
    } else {
        End(record, true);
    }
}

void TweenCore::CompleteNow(TweenRecord& record) {
    // Playing to the end would reach for an object that is gone, so the tween ends silently
    // instead.
    if (!TargetsAlive(record)) {
        End(record, false);
        return;
    }
    if (record.InfiniteLoops()) {
        // Ends with the loop now playing.
        int current = 0;
        // With a delay of 1 s, a duration of 2 s and a position of 6 s, 5 / 2 rounds down to 2, so
        // the tween gets 3 loops and ends at 7 s. During the delay, or with a duration of 0, it
        // gets one loop.
        if (record.duration > 0.0 && record.position > record.delay) {
            current = static_cast<int>(std::floor((record.position - record.delay) / record.duration));
        }
        record.loops = current + 1;
    }
    if (GoTo(record, FullDuration(record))) End(record, true);
}

void TweenCore::End(TweenRecord& record, bool notify) {
    if (!record.IsLive()) return;
    // Set before any callback runs, so a Kill on this tween from inside OnKill finds it no longer
    // live and returns. The record itself is only queued here and keeps its contents until
    // ReleaseEnded.
    record.state = RecordState::Ended;
    _ended.push_back(record.selfIndex);
    if (record.kind == TweenKind::Sequence) {
        for (const SequenceEntry& entry : record.entries) {
            // Members end first, so their OnKill runs before that of the sequence; a silent end
            // stays silent for them too.
            if (TweenRecord* child = Child(entry)) End(*child, notify);
        }
    }
    // Tested again here because a member's OnKill may have destroyed the object this record is
    // linked to.
    if (notify && TargetsAlive(record)) Fire(record, record.onKill);
}

void TweenCore::ReleaseEnded() {
    while (!_ended.empty()) {
        // Takes the queue as a batch. Records that a destructor ends meanwhile collect in the
        // emptied _ended, and the outer loop handles them in its next round.
        _releasing.swap(_ended);
        // Resetting destroys captured callbacks; their destructors may reach the core again.
        ++_busy;
        for (uint32_t index : _releasing) {
            TweenRecord& record = At(index);
            record.Reset();
            // Makes the handles and sequence entries that still name this slot stale before it can
            // be handed out again.
            ++record.generation;
            _free.push_back(index);
        }
        _releasing.clear();
        --_busy;
    }
    // One pass serves the whole batch, and the remaining tweens keep their order, which is the
    // order they update in.
    std::erase_if(_live, [this](uint32_t index) { return At(index).state == RecordState::Free; });
}

// Tweens created by callbacks during the walk are not examined. Ending a sequence also ends its
// members, and those met later in the walk are no longer live and are not counted.
int TweenCore::KillWhere(const std::function<bool(const TweenRecord&)>& match, bool complete) {
    BusyScope busy(*this);
    int killed = 0;
    const size_t count = _live.size();
    for (size_t i = 0; i < count; ++i) {
        TweenRecord& record = At(_live[i]);
        if (!record.IsLive() || !match(record)) continue;
        ++killed;
        if (complete) {
            CompleteNow(record);
        } else {
            End(record, true);
        }
    }
    return killed;
}

bool TweenCore::AnyLive(const std::function<bool(const TweenRecord&)>& match) const {
    return std::any_of(_live.begin(), _live.end(), [&](uint32_t index) {
        const TweenRecord& record = At(index);
        // Agrees with Find: a record whose object is destroyed does not count, even if it has not
        // been ended yet.
        return record.IsLive() && TargetsAlive(record) && match(record);
    });
}

size_t TweenCore::LiveCount() const {
    return static_cast<size_t>(std::count_if(_live.begin(), _live.end(), [&](uint32_t index) {
        const TweenRecord& record = At(index);
        return record.IsLive() && TargetsAlive(record);
    }));
}

// Follows the parent links upwards and does not test the record itself, so Insert makes that
// comparison separately. The walk ends because Insert refuses every cycle.
bool TweenCore::IsAncestor(uint32_t candidate, const TweenRecord& record) const {
    for (uint32_t index = record.parent; index != kNoRecord; index = At(index).parent) {
        if (index == candidate) return true;
    }
    return false;
}

bool TweenCore::Insert(TweenRecord& sequence, uint32_t childIndex, uint32_t childGeneration,
                       double atSeconds) {
    if (sequence.kind != TweenKind::Sequence || sequence.started) {
        log::Error("Sequence: tweens can only be added to a sequence before it starts");
        return false;
    }
    TweenRecord* child = Find(childIndex, childGeneration);
    if (!child) {
        log::Warning("Sequence: the tween to add has already ended; nothing added");
        return false;
    }
    if (child == &sequence || IsAncestor(childIndex, sequence)) {
        log::Error("Sequence: a sequence cannot contain itself");
        return false;
    }
    if (child->parent != kNoRecord || child->started) {
        log::Error("Sequence: a tween can join one sequence, and only before it has started");
        return false;
    }
    if (child->InfiniteLoops()) {
        log::Warning("Sequence: a tween with infinite loops plays once inside a sequence");
        // Must happen before FullDuration is taken below, which would otherwise be infinite.
        child->loops = 1;
    }
    const double start = std::max(0.0, atSeconds);
    // From here on Update leaves the child to its sequence.
    child->parent = sequence.selfIndex;
    sequence.entries.push_back(SequenceEntry{start, childIndex, childGeneration, nullptr, false});
    sequence.lastPlacedStart = start;
    // A child placed at 0.5 s with a delay of 0.2 s and two loops of 0.5 s ends at 1.7 s and
    // extends a 1 s sequence to that; a child that ends earlier changes nothing.
    sequence.duration = std::max(sequence.duration, start + FullDuration(*child));
    return true;
}

bool TweenCore::InsertCallback(TweenRecord& sequence, double atSeconds, std::function<void()> call) {
    if (sequence.kind != TweenKind::Sequence || sequence.started) {
        log::Error("Sequence: callbacks can only be added to a sequence before it starts");
        return false;
    }
    const double at = std::max(0.0, atSeconds);
    // The index kNoRecord marks the entry as a callback, for which Child returns null.
    sequence.entries.push_back(SequenceEntry{at, kNoRecord, 0, std::move(call), false});
    sequence.duration = std::max(sequence.duration, at);
    return true;
}

bool TweenCore::AppendInterval(TweenRecord& sequence, double seconds) {
    if (sequence.kind != TweenKind::Sequence || sequence.started) {
        log::Error("Sequence: intervals can only be added to a sequence before it starts");
        return false;
    }
    // Stores no entry, only length: 0.5 s after a 1 s tween makes the next Append start at 1.5 s.
    sequence.duration += std::max(0.0, seconds);
    return true;
}

}  // namespace platform::detail
