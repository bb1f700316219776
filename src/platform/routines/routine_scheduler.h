#pragma once
// RoutineScheduler: owns the running routines of one runtime and resumes them at the two
// points of the frame: ResumeDue() after Update, ResumeEndOfFrame() after LateUpdate.
// Routines may start or stop routines (themselves included) while being resumed.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/object.h"
#include "platform/routines/routine.h"

namespace platform {

using RoutineId = uint64_t;

class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs `routine` at once until its first wait. `owner` (may be null) ties the routine's
    // life to an object: it stops when the owner is destroyed or StopAllOwnedBy(owner) runs.
    // Returns 0 when the routine finished during this first run.
    RoutineId Start(Routine routine, const Object* owner = nullptr);
    void Stop(RoutineId id);
    void StopAllOwnedBy(const Object* owner);
    void StopAll();
    bool IsRunning(RoutineId id) const;
    size_t RunningCount() const;

    void ResumeDue();
    void ResumeEndOfFrame();

    static RoutineScheduler* Current();
    static void SetCurrent(RoutineScheduler* scheduler);

private:
    void ResumeTask(detail::RoutineTask& task);
    void ResumeWhere(bool endOfFrame);
    void Compact();

    std::vector<std::unique_ptr<detail::RoutineTask>> _tasks;
    RoutineId _nextId = 0;
    int _resumeDepth = 0;
};

// Starts a routine on the current scheduler with no owner.
RoutineId StartGlobalRoutine(Routine routine);

}  // namespace platform
