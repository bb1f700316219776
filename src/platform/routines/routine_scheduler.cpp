/*
 * Runs coroutines as tasks on the game clock. Start takes over the coroutine frame and runs it to
 * its first wait; the awaiters in routine.h call SetTaskWait to record what the task waits for,
 * and the two resume passes test that record and continue the tasks that are due. Stopping or
 * finishing only sets a flag. Compact frees flagged tasks once _resumeDepth is zero, so no
 * coroutine frame is destroyed while its own code is on the call stack.
 */
#include "platform/routines/routine_scheduler.h"

#include <algorithm>
#include <string>

#include "platform/core/log.h"
#include "platform/time/clock.h"

namespace platform {
namespace detail {

struct RoutineTask {
    RoutineId id = 0;
    Routine::Handle root;
    // The innermost suspended routine. When root awaits a child, the child becomes the leaf, and
    // resuming continues there; the child's end hands the leaf back to its parent.
    co::coroutine_handle<> leaf;
    WaitKind wait = WaitKind::None;
    double wakeTime = 0.0;
    int64_t wakeFrame = 0;
    std::function<bool()> predicate;
    const Object* owner = nullptr;
    std::weak_ptr<const bool> ownerLife;
    bool finished = false;
    bool stopped = false;
    bool running = false;
};

void SetTaskWait(RoutineTask* task, co::coroutine_handle<> leaf, WaitKind kind, double seconds,
                 std::function<bool()> predicate) {
    const Clock& clock = *Clock::Current();
    task->leaf = leaf;
    task->wait = kind;
    // Waits last at least until the next frame: WaitForSeconds{0} begun in frame 10 is due in
    // frame 11. EndOfFrame overrides this below, so it can still resume in frame 10.
    task->wakeFrame = clock.frameCount() + 1;
    task->predicate = std::move(predicate);
    if (kind == WaitKind::ScaledSeconds) task->wakeTime = clock.time() + seconds;
    if (kind == WaitKind::RealSeconds) task->wakeTime = clock.unscaledTime() + seconds;
    if (kind == WaitKind::EndOfFrame) task->wakeFrame = clock.frameCount();
}

void SetTaskLeaf(RoutineTask* task, co::coroutine_handle<> leaf) { task->leaf = leaf; }

void MarkTaskFinished(RoutineTask* task) { task->finished = true; }

}  // namespace detail

namespace {
RoutineScheduler* g_current = nullptr;
// Frame times summed in floating point drift by far less than this (seconds).
constexpr double kTimeEpsilon = 1e-6;

// The owner pointer is not dereferenced here, as the object may already be gone; the life token
// tells, either expired or set to false.
bool OwnerGone(const detail::RoutineTask& task) {
    if (!task.owner) return false;
    auto life = task.ownerLife.lock();
    return !life || !*life;
}
}  // namespace

RoutineScheduler::RoutineScheduler() = default;

RoutineScheduler::~RoutineScheduler() {
    for (auto& task : _tasks) {
        if (task->root) task->root.destroy();
    }
    if (g_current == this) g_current = nullptr;
}

RoutineScheduler* RoutineScheduler::Current() {
    static RoutineScheduler fallback;
    return g_current ? g_current : &fallback;
}

void RoutineScheduler::SetCurrent(RoutineScheduler* scheduler) { g_current = scheduler; }

RoutineId RoutineScheduler::Start(Routine routine, const Object* owner) {
    if (!routine.valid()) return 0;
    auto task = std::make_unique<detail::RoutineTask>();
    task->id = ++_nextId;
    task->root = routine.Release();
    task->leaf = task->root;
    task->owner = owner;
    if (owner) task->ownerLife = owner->LifeToken();
    // Must be set before the first resume, since the awaiters pass this pointer to SetTaskWait.
    task->root.promise().task = task.get();
    detail::RoutineTask& ref = *task;
    // Stored before it runs, so the routine can be found by Stop during its first step. ref
    // survives growth of the vector because the task itself is on the heap.
    _tasks.push_back(std::move(task));
    ResumeTask(ref);
    // Read before Compact, which may free the task. A routine that ends without waiting therefore
    // returns 0.
    const RoutineId id = ref.id;
    const bool alive = !ref.finished && !ref.stopped;
    if (_resumeDepth == 0) Compact();
    return alive ? id : 0;
}

void RoutineScheduler::ResumeTask(detail::RoutineTask& task) {
    task.wait = detail::WaitKind::None;
    task.running = true;
    ++_resumeDepth;
    task.leaf.resume();
    --_resumeDepth;
    task.running = false;
    // A child's exception is rethrown in its parent by ChildAwaiter, so only one that nobody
    // caught reaches the root. It is logged here and the other tasks go on.
    if (task.finished && task.root.promise().error) {
        try {
            std::rethrow_exception(task.root.promise().error);
        } catch (const std::exception& e) {
            log::Error(std::string("routine failed: ") + e.what());
        } catch (...) {
            log::Error("routine failed with an unknown error");
        }
    }
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& task : _tasks) {
        // A routine that stops itself still runs on to its next wait, and is freed after that.
        if (task->id == id) task->stopped = true;
    }
    if (_resumeDepth == 0) Compact();
}

void RoutineScheduler::StopAllOwnedBy(const Object* owner) {
    // Tasks without an owner hold null, so a null argument would otherwise stop all of them.
    if (!owner) return;
    for (auto& task : _tasks) {
        if (task->owner == owner) task->stopped = true;
    }
    if (_resumeDepth == 0) Compact();
}

void RoutineScheduler::StopAll() {
    for (auto& task : _tasks) task->stopped = true;
    if (_resumeDepth == 0) Compact();
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    for (const auto& task : _tasks) {
        if (task->id == id) return !task->finished && !task->stopped;
    }
    return false;
}

size_t RoutineScheduler::RunningCount() const {
    size_t n = 0;
    for (const auto& task : _tasks) n += (!task->finished && !task->stopped) ? 1 : 0;
    return n;
}

void RoutineScheduler::ResumeDue() { ResumeWhere(false); }

void RoutineScheduler::ResumeEndOfFrame() { ResumeWhere(true); }

void RoutineScheduler::ResumeWhere(bool endOfFrame) {
    const Clock& clock = *Clock::Current();
    ++_resumeDepth;
    // Routines started during this pass are appended beyond count and wait for a later pass.
    // Indexing is needed because such an append may reallocate the vector.
    const size_t count = _tasks.size();
    for (size_t i = 0; i < count; ++i) {
        detail::RoutineTask& task = *_tasks[i];
        if (task.finished || task.stopped || task.running) continue;
        if (OwnerGone(task)) {
            task.stopped = true;
            continue;
        }
        bool due = false;
        switch (task.wait) {
            case detail::WaitKind::EndOfFrame:
                due = endOfFrame && clock.frameCount() >= task.wakeFrame;
                break;
            case detail::WaitKind::Frame:
                due = !endOfFrame && clock.frameCount() >= task.wakeFrame;
                break;
            case detail::WaitKind::ScaledSeconds:
                // The tolerance matters for sums: ten steps of 0.1 add up to slightly less than
                // 1.0, and a one-second wait would otherwise take an extra frame.
                due = !endOfFrame && clock.frameCount() >= task.wakeFrame && clock.time() + kTimeEpsilon >= task.wakeTime;
                break;
            case detail::WaitKind::RealSeconds:
                due = !endOfFrame && clock.frameCount() >= task.wakeFrame &&
                      clock.unscaledTime() + kTimeEpsilon >= task.wakeTime;
                break;
            case detail::WaitKind::Until:
                // The predicate comes last, so it is not called before the wake frame.
                due = !endOfFrame && clock.frameCount() >= task.wakeFrame && task.predicate();
                break;
            case detail::WaitKind::None:
                break;
        }
        if (due) ResumeTask(task);
    }
    --_resumeDepth;
    Compact();
}

void RoutineScheduler::Compact() {
    if (_resumeDepth != 0) return;
    std::erase_if(_tasks, [](const std::unique_ptr<detail::RoutineTask>& task) {
        if (task->running || !(task->finished || task->stopped)) return false;
        task->root.destroy();
        return true;
    });
}

RoutineId StartGlobalRoutine(Routine routine) { return RoutineScheduler::Current()->Start(std::move(routine)); }

// The parameters are by value because they must live in the coroutine frame across the wait.
// Nothing runs, and no time counts, until the returned routine is started or awaited.
Routine DelayedCall(float seconds, std::function<void()> call, bool realtime) {
    if (realtime) {
        co_await WaitForSecondsRealtime{seconds};
    } else {
        co_await WaitForSeconds{seconds};
    }
    call();
}

}  // namespace platform
