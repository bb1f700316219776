/*
 * Makes engine instances nest like a stack: the constructor saves whatever clock, scheduler, scene
 * and loader are current and installs its own, and the destructor puts the saved ones back. Nested
 * runtimes must therefore be destroyed in reverse order of creation. In between, Step drives one
 * frame through the parts in a fixed order.
 */
#include "platform/runtime/runtime.h"

#include "platform/core/object.h"

namespace platform {
namespace {
Runtime* g_current = nullptr;
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

Runtime* Runtime::Current() { return g_current; }

Runtime::Runtime()
    : _previous(g_current),
      _previousClock(Clock::Current()),
      _previousRoutines(RoutineScheduler::Current()),
      _previousScene(Scene::Current()),
      _previousLoader(SceneLoader::Current()) {
    // Only the outermost runtime restarts the numbering; a nested one would hand out ids that
    // objects of the outer one still carry.
    if (!_previous) Object::ResetInstanceIds();
    g_current = this;
    Clock::SetCurrent(&_clock);
    RoutineScheduler::SetCurrent(&_routines);
    _scene = std::make_unique<Scene>();
    Scene::SetCurrent(_scene.get());
    _sceneLoader = std::make_unique<SceneLoader>(*_scene);
    SceneLoader::SetCurrent(_sceneLoader.get());
}

Runtime::~Runtime() {
    // Routines go first, while the systems and scene they may use still exist. The loader goes
    // before the scene it was built on.
    _routines.StopAll();
    _systems.clear();
    _sceneLoader.reset();
    _scene.reset();
    g_current = _previous;
    // Without an outer runtime the saved pointer may be a fallback object, as
    // RoutineScheduler::Current() returns one, so null is set to mark that none is installed.
    Clock::SetCurrent(_previous ? _previousClock : nullptr);
    RoutineScheduler::SetCurrent(_previous ? _previousRoutines : nullptr);
    Scene::SetCurrent(_previousScene);
    SceneLoader::SetCurrent(_previousLoader);
}

void Runtime::Step(double frameSeconds) {
    _clock.BeginFrame(frameSeconds);
    _scene->JoinPending();
    for (auto& s : _systems) s->OnFrameBegin();

    const int fixedSteps = _clock.TakeDueFixedSteps(kMaxFixedStepsPerFrame);
    for (int i = 0; i < fixedSteps; ++i) {
        _clock.EnterFixedStep();
        _scene->RunFixedUpdate();
        for (auto& s : _systems) s->OnFixedStep(_clock.fixedDeltaTime());
        _clock.LeaveFixedStep();
    }

    _scene->RunStartAndUpdate();
    _routines.ResumeDue();
    for (auto& s : _systems) s->OnAfterUpdate();
    _scene->RunLateUpdate();
    for (auto& s : _systems) s->OnLateFrame();
    for (auto& s : _systems) s->OnRender();
    _routines.ResumeEndOfFrame();
    _scene->FlushDestroyed();
    _sceneLoader->ApplyPendingLoad();
    for (auto& s : _systems) s->OnFrameEnd();
}

void Runtime::StepFrames(int frames, double frameSeconds) {
    for (int i = 0; i < frames; ++i) Step(frameSeconds);
}

}  // namespace platform
