// Playback: moving a tween or sequence to a point of its timeline, with its loops and
// callbacks, and driving the members of sequences.

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "platform/core/log.h"
#include "platform/tween/detail/tween_core.h"

namespace platform::detail {
namespace {

// Frame times summed in floating point fall short of round durations by rounding error;
// a tween this close to its end is at its end.
constexpr double kEndToleranceSeconds = 1e-6;

// Result of PhaseAt: which loop a position falls in, counted from 0, and how far into that loop it
// is. GoTo hands both to Sample or PlaySequence, and `atEnd` decides whether onComplete is due.
struct LoopPhase {
    int loop = 0;
    double fraction = 0.0;  // within the loop, 0..1
    bool atEnd = false;     // the last loop is over
};

// Drops the delay, then divides what is left by the loop length. With delay 1, duration 2 and 3
// loops, position 4 leaves 3 seconds, which is loop 1 at fraction 0.5. A position exactly on a
// boundary belongs to the next loop at fraction 0, except at the very end, which stays in the last
// loop at fraction 1.
LoopPhase PhaseAt(const TweenRecord& record, double position, double fullDuration) {
    const int loops = std::max(1, record.loops);
    if (!record.InfiniteLoops() && position >= fullDuration) return {loops - 1, 1.0, true};
    // Keeps the divisions below away from a zero duration.
    if (record.duration <= 0.0) return {0, 1.0, false};
    const double local = std::max(0.0, position - record.delay);
    const double loop = std::floor(local / record.duration);
    if (!record.InfiniteLoops() && loop >= loops) return {loops - 1, 1.0, true};
    const double fraction = std::clamp((local - loop * record.duration) / record.duration, 0.0, 1.0);
    return {static_cast<int>(loop), fraction, false};
}

}  // namespace

void TweenCore::ReportError(const char* what, const char* message) {
    ++_callbackErrors;
    log::Error(std::string("Tween ") + what + " failed: " + message);
}

// Runs one callback and tells the caller whether the tween is still live; on false the caller must
// stop working on the record. An exception is logged and counted but does not end the tween. An
// empty callback still goes through the target check.
bool TweenCore::Fire(TweenRecord& record, const std::function<void()>& callback) {
    if (callback) {
        const uint8_t bit = record.CallbackBit(callback);
        const uint8_t wasRunning = record.runningCallbacks;
        record.runningCallbacks |= bit;
        try {
            callback();
        } catch (const std::exception& e) {
            ReportError("callback", e.what());
        } catch (...) {
            ReportError("callback", "unknown exception");
        }
        // Puts back the earlier bits instead of clearing this one, so a nested Fire of the same
        // callback leaves the outer call marked as running.
        record.runningCallbacks = wasRunning;
    }
    // A callback may have destroyed the tween's object at once.
    if (record.IsLive() && !TargetsAlive(record)) End(record, false);
    return record.IsLive();
}

// A custom curve takes precedence over the built-in ease. If it throws, the plain fraction is
// used, so the tween carries on linearly.
double TweenCore::EasedFraction(const TweenRecord& record, double fraction) const {
    const auto t = static_cast<float>(fraction);
    if (!record.easeCurve) return EvaluateEase(record.ease, t, record.easeParams);
    try {
        return record.easeCurve(t);
    } catch (const std::exception& e) {
        const_cast<TweenCore*>(this)->ReportError("ease curve", e.what());
    } catch (...) {
        const_cast<TweenCore*>(this)->ReportError("ease curve", "unknown exception");
    }
    return fraction;
}

// Moves one tween to `position`, in seconds with the delay included. The order is fixed: capture
// the start, onStart, write the value, onUpdate, then loop and completion callbacks. Any step may
// end the tween, hence the return after each failure.
bool TweenCore::GoTo(TweenRecord& record, double position) {
    if (!TargetsAlive(record)) {
        End(record, false);
        return false;
    }
    double full = FullDuration(record);
    if (full - position <= kEndToleranceSeconds) position = full;
    position = std::clamp(position, 0.0, full);
    // Staying in place counts as forwards, so a zero-length tween can still complete at position
    // 0.
    const bool forwards = position >= record.position;
    record.position = position;
    if (position < record.delay) return true;
    if (!record.started) {
        // Set before the capture and onStart, so a GoTo made from inside that callback does not
        // start the tween twice.
        record.started = true;
        if (!CaptureStart(record)) return false;
        // Starting may settle the length (sequences, zero-length loops).
        full = FullDuration(record);
        position = std::min(position, full);
        record.position = position;
        if (!Fire(record, record.onStart)) return false;
    }

    const LoopPhase phase = PhaseAt(record, position, full);
    const bool played = record.kind == TweenKind::Sequence
                            ? PlaySequence(record, phase.loop, phase.fraction, forwards)
                            : Sample(record, phase.loop, phase.fraction);
    if (!played || !Fire(record, record.onUpdate)) return false;
    // Moving back writes values and fires onUpdate, but reports no loops and no completion.
    if (!forwards) return true;

    const int loopsDone = phase.atEnd ? std::max(1, record.loops) : phase.loop;
    // A big step reports each loop it passed: going from loop 0 to loop 3 in one move fires
    // onStepComplete three times. The counter rises before the callbacks, so a nested move does
    // not report the same loop again.
    while (record.loopsDone < loopsDone) {
        ++record.loopsDone;
        if (record.kind == TweenKind::Call && !Fire(record, record.call)) return false;
        if (!Fire(record, record.onStepComplete)) return false;
    }
    if (phase.atEnd && !record.completed) {
        record.completed = true;
        if (!Fire(record, record.onComplete)) return false;
    }
    return true;
}

// Turns the sequence's loop and fraction into a time on its members' timeline. The ease bends that
// time as a whole, and each member then applies its own ease on top.
bool TweenCore::PlaySequence(TweenRecord& sequence, int loop, double fraction, bool forwards) {
    const bool yoyo = sequence.loopType == LoopType::Yoyo;
    if (loop != sequence.sequenceLoop && forwards) {
        // Finish the pass being left, then ready the members for the next one.
        const bool leftBackwards = yoyo && sequence.sequenceLoop % 2 == 1;
        if (!PlayEntries(sequence, leftBackwards ? 0.0 : sequence.duration, !leftBackwards)) return false;
        const bool nextBackwards = yoyo && loop % 2 == 1;
        RewindEntries(sequence, !nextBackwards);
        // Rewinding returns nothing, yet it moves members whose callbacks may have ended this
        // sequence.
        if (!sequence.IsLive()) return false;
    }
    sequence.sequenceLoop = loop;
    const bool backwardsLoop = yoyo && loop % 2 == 1;
    // Odd yoyo passes run the timeline from its end: with duration 4 and a linear ease, fraction
    // 0.25 of loop 1 is 3 seconds.
    const double phase = backwardsLoop ? 1.0 - fraction : fraction;
    const double localSeconds = EasedFraction(sequence, phase) * sequence.duration;
    // Member time rises when a forwards pass moves forwards or a backwards pass moves back, and
    // falls in the other two cases.
    return PlayEntries(sequence, localSeconds, forwards != backwardsLoop);
}

bool TweenCore::PlayEntries(TweenRecord& sequence, double localSeconds, bool forwards) {
    // Members cannot be added once the sequence has started, so the entries stay put.
    for (size_t i = 0; i < sequence.entries.size(); ++i) {
        SequenceEntry& entry = sequence.entries[i];
        if (entry.childIndex == kNoRecord) {
            // Fires once per pass, and just while member time rises; RewindEntries clears the flag
            // for the next pass.
            if (forwards && !entry.callFired && localSeconds >= entry.startSeconds) {
                entry.callFired = true;
                if (!Fire(sequence, entry.call)) return false;
            }
            continue;
        }
        TweenRecord* child = Child(entry);
        if (!child) continue;
        const double childLocal = localSeconds - entry.startSeconds;
        // A member not yet reached stays untouched, so it reads its start value when its turn
        // comes, after earlier members have moved the same property.
        if (childLocal < 0.0 && !child->started && child->position == 0.0) continue;
        const double target = std::clamp(childLocal, 0.0, FullDuration(*child));
        // A member already in place is skipped. Otherwise a finished one would write its end value
        // every frame, over a later member that shares the property.
        if (child->started && target == child->position) continue;
        GoTo(*child, target);
        // The member's own result is ignored, since one member ending does not end the sequence; a
        // member's callback may have done so, though.
        if (!sequence.IsLive()) return false;
    }
    return true;
}

// Readies the members for another pass. With `restart` they go back to their start values; without
// it, before a backwards pass, they keep their places and just the loop and completion marks are
// cleared.
void TweenCore::RewindEntries(TweenRecord& sequence, bool restart) {
    // Backwards through the entries, so that where members share a property the earliest
    // member's start value is the one left standing.
    for (size_t i = sequence.entries.size(); i-- > 0;) {
        SequenceEntry& entry = sequence.entries[i];
        entry.callFired = false;
        TweenRecord* child = Child(entry);
        if (!child) continue;
        if (restart && child->started) {
            // Goes to the end of the delay, not to 0, because GoTo returns before writing anything
            // when the position is short of the delay. The position is set to 0 afterwards.
            GoTo(*child, child->delay);
            if (!child->IsLive()) continue;
            child->position = 0.0;
        }
        child->loopsDone = 0;
        child->completed = false;
        if (child->kind == TweenKind::Sequence) {
            RewindEntries(*child, restart);
            if (restart) child->sequenceLoop = 0;
        }
    }
}

}  // namespace platform::detail
