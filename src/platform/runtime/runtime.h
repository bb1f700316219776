#pragma once
// Runtime: one running engine instance. It owns the clock, the routine scheduler, the
// scene and the scene loader, plus the systems (physics, tweens, input, ...) that modules
// add. Constructing a Runtime makes it current (Clock::Current(), Scene::Current(), ...);
// destroying it restores the previous one, so tests simply create one per test.
//
// One frame, Step(seconds):
//   1. clock advances (frame time clamped; scaled by the time scale)
//   2. components created since the last frame join the update lists
//   3. systems OnFrameBegin
//   4. for each due fixed step: components FixedUpdate, systems OnFixedStep
//   5. components Start (first frame only) and Update
//   6. routines resume (next frame, seconds, until)
//   7. systems OnAfterUpdate
//   8. components LateUpdate, systems OnLateFrame
//   9. systems OnRender
//  10. end-of-frame routines
//  11. deferred destruction, then a pending scene load
//  12. systems OnFrameEnd
// Headless runs call Step(1/60) in a loop: fully deterministic for a seed and input.

#include <memory>
#include <vector>

#include "platform/routines/routine_scheduler.h"
#include "platform/runtime/system.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"
#include "platform/time/clock.h"

namespace platform {

inline constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Clock& clock() { return _clock; }
    RoutineScheduler& routines() { return _routines; }
    Scene& scene() { return *_scene; }
    SceneLoader& sceneLoader() { return *_sceneLoader; }

    // Adds a system; systems run in the order they were added.
    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *system;
        _systems.push_back(std::move(system));
        return ref;
    }
    template <class T>
    T* FindSystem() const {
        for (const auto& s : _systems) {
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        }
        return nullptr;
    }

    void Step(double frameSeconds = kHeadlessFrameSeconds);
    void StepFrames(int frames, double frameSeconds = kHeadlessFrameSeconds);
    // Steps until `done()` is true or `maxFrames` frames have run; returns frames stepped.
    template <class Pred>
    int StepUntil(Pred done, int maxFrames, double frameSeconds = kHeadlessFrameSeconds) {
        int frames = 0;
        while (frames < maxFrames && !done()) {
            Step(frameSeconds);
            ++frames;
        }
        return frames;
    }

    void NotifyFocus(bool focused) { _scene->BroadcastFocus(focused); }
    void NotifyPause(bool paused) { _scene->BroadcastPause(paused); }
    void NotifyQuit() { _scene->BroadcastQuit(); }

    static Runtime* Current();

private:
    Clock _clock;
    RoutineScheduler _routines;
    std::unique_ptr<Scene> _scene;
    std::unique_ptr<SceneLoader> _sceneLoader;
    std::vector<std::unique_ptr<System>> _systems;

    Runtime* _previous;
    Clock* _previousClock;
    RoutineScheduler* _previousRoutines;
    Scene* _previousScene;
    SceneLoader* _previousLoader;
};

}  // namespace platform
