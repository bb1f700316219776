#pragma once
// Internal: the pool of tween records and the rules that play them. The TweenSystem owns
// the core; handles keep a weak reference, so they never reach a destroyed core.
//
// Re-entrancy: callbacks run while the core is busy; they may create, kill and complete
// tweens (this one included). Ended records keep their slot until the core is idle again,
// so a record never changes identity under a running callback.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/detail/tween_record.h"

namespace platform::detail {

class TweenCore {
public:
    TweenCore();
    ~TweenCore();
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // A fresh active record (index, generation) of `kind`.
    TweenRecord& Create(TweenKind kind, uint32_t& index);
    // The live record a handle names, or null.
    TweenRecord* Find(uint32_t index, uint32_t generation);
    const TweenRecord* Find(uint32_t index, uint32_t generation) const;

    void Update(double scaledSeconds, double unscaledSeconds);

    void Kill(TweenRecord& record, bool complete);
    // Kills every live record `match` accepts; answers how many.
    int KillWhere(const std::function<bool(const TweenRecord&)>& match, bool complete);
    bool AnyLive(const std::function<bool(const TweenRecord&)>& match) const;
    // Live tweens and sequences, members of sequences included.
    size_t LiveCount() const;

    // Sequence building; false (with a logged reason) when the request is refused.
    bool Insert(TweenRecord& sequence, uint32_t childIndex, uint32_t childGeneration, double atSeconds);
    bool InsertCallback(TweenRecord& sequence, double atSeconds, std::function<void()> call);
    bool AppendInterval(TweenRecord& sequence, double seconds);

    uint32_t NextSeed() { return _seedCounter++ * 2654435761u + 0x9E3779B9u; }
    size_t callbackErrorCount() const { return _callbackErrors; }

    // Full play time of a record after its creation: delay + loops x duration (infinite loops:
    // +infinity).
    static double FullDuration(const TweenRecord& record);

private:
    static constexpr size_t kChunkSize = 64;
    using Chunk = std::array<TweenRecord, kChunkSize>;

    class BusyScope {
    public:
        explicit BusyScope(TweenCore& core) : _core(core) { ++_core._busy; }
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        TweenCore& _core;
    };

    TweenRecord& At(uint32_t index) { return (*_chunks[index / kChunkSize])[index % kChunkSize]; }
    const TweenRecord& At(uint32_t index) const { return (*_chunks[index / kChunkSize])[index % kChunkSize]; }
    TweenRecord* Child(const SequenceEntry& entry);

    // Plays `record` to `position` (clamped to its full play); false when it ended meanwhile.
    bool GoTo(TweenRecord& record, double position);
    // Plays the sequence's members to the sequence's loop `loop` at `fraction`.
    bool PlaySequence(TweenRecord& sequence, int loop, double fraction, bool forwards);
    bool PlayEntries(TweenRecord& sequence, double localSeconds, bool forwards);
    // Readies the members for another pass; `restart` also sends them back to their start.
    void RewindEntries(TweenRecord& sequence, bool restart);
    // Reads the start value and settles the end value (relative, From); false if a getter threw.
    bool CaptureStart(TweenRecord& record);
    // Writes the value of loop `loop` at time fraction `fraction`; false if the tween ended.
    bool Sample(TweenRecord& record, int loop, double fraction);
    double EasedFraction(const TweenRecord& record, double fraction) const;
    void ReportError(const char* what, const char* message);
    // Runs a callback guarded; false when `record` is no longer live afterwards.
    bool Fire(TweenRecord& record, const std::function<void()>& callback);
    bool TargetsAlive(const TweenRecord& record) const;
    bool IsAncestor(uint32_t candidate, const TweenRecord& record) const;

    void CompleteNow(TweenRecord& record);
    // Marks ended (with its sequence members), runs OnKill when `notify`, and queues the slot.
    void End(TweenRecord& record, bool notify);
    void ReleaseEnded();

    std::vector<std::unique_ptr<Chunk>> _chunks;
    std::vector<uint32_t> _free;
    std::vector<uint32_t> _live;  // creation order; the update walks it
    std::vector<uint32_t> _ended;
    std::vector<uint32_t> _releasing;
    int _busy = 0;
    uint32_t _seedCounter = 1;
    size_t _callbackErrors = 0;
};

}  // namespace platform::detail
