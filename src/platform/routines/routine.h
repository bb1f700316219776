#pragma once
// Waiting routines: C++20 coroutines run by the RoutineScheduler on the main thread.
//
//   Routine Blink(Light& light) {
//       for (;;) { light.Toggle(); co_await WaitForSeconds{0.5f}; }
//   }
//   StartRoutine(Blink(light));               // from a component (component.h)
//
// A routine runs at once until its first wait. What it may wait on:
//   WaitForSeconds{s}          scaled game time (stops while timeScale is 0)
//   WaitForSecondsRealtime{s}  unscaled time
//   NextFrame{}                resumes in the next frame, after Update
//   EndOfFrame{}               resumes at the end of this frame, after LateUpdate
//   WaitUntil{pred}/WaitWhile{pred}  checked once a frame after Update, from the next frame
//   another Routine            runs it to completion, then continues
// Every timed wait lasts at least until the next frame. A routine owned by a component
// stops when the component is disabled or destroyed.

#include "platform/routines/coroutine_support.h"
#include <exception>
#include <functional>
#include <utility>

namespace platform {

struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct NextFrame {};
struct EndOfFrame {};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

namespace detail {
struct RoutineTask;
enum class WaitKind { None, Frame, ScaledSeconds, RealSeconds, Until, EndOfFrame };
void SetTaskWait(RoutineTask* task, co::coroutine_handle<> leaf, WaitKind kind, double seconds,
                 std::function<bool()> predicate);
void SetTaskLeaf(RoutineTask* task, co::coroutine_handle<> leaf);
void MarkTaskFinished(RoutineTask* task);
}  // namespace detail

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = co::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        co::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    template <class Wait>
    struct WaitAwaiter {
        promise_type* promise;
        detail::WaitKind kind;
        double seconds;
        std::function<bool()> predicate;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle h) {
            detail::SetTaskWait(promise->task, h, kind, seconds, std::move(predicate));
        }
        void await_resume() const noexcept {}
    };

    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        co::coroutine_handle<> await_suspend(Handle parent) {
            child.promise().task = parent.promise().task;
            child.promise().continuation = parent;
            detail::SetTaskLeaf(parent.promise().task, child);
            return child;
        }
        void await_resume() {
            if (child && child.promise().error) std::rethrow_exception(child.promise().error);
        }
    };

    struct promise_type {
        detail::RoutineTask* task = nullptr;
        co::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        co::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        WaitAwaiter<WaitForSeconds> await_transform(WaitForSeconds w) {
            return {this, detail::WaitKind::ScaledSeconds, w.seconds, {}};
        }
        WaitAwaiter<WaitForSecondsRealtime> await_transform(WaitForSecondsRealtime w) {
            return {this, detail::WaitKind::RealSeconds, w.seconds, {}};
        }
        WaitAwaiter<NextFrame> await_transform(NextFrame) { return {this, detail::WaitKind::Frame, 0.0, {}}; }
        WaitAwaiter<EndOfFrame> await_transform(EndOfFrame) {
            return {this, detail::WaitKind::EndOfFrame, 0.0, {}};
        }
        WaitAwaiter<WaitUntil> await_transform(WaitUntil w) {
            return {this, detail::WaitKind::Until, 0.0, std::move(w.predicate)};
        }
        WaitAwaiter<WaitWhile> await_transform(WaitWhile w) {
            auto pred = std::move(w.predicate);
            return {this, detail::WaitKind::Until, 0.0, [pred] { return !pred(); }};
        }
        ChildAwaiter await_transform(Routine&& child) { return ChildAwaiter{child._handle}; }
        ChildAwaiter await_transform(Routine& child) { return ChildAwaiter{child._handle}; }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool valid() const { return static_cast<bool>(_handle); }
    // Hands the coroutine frame to the scheduler.
    Handle Release() { return std::exchange(_handle, {}); }

private:
    explicit Routine(Handle h) : _handle(h) {}
    void Destroy() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

inline co::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& promise = h.promise();
    if (promise.continuation) {
        detail::SetTaskLeaf(promise.task, promise.continuation);
        return promise.continuation;
    }
    detail::MarkTaskFinished(promise.task);
    return co::noop_coroutine();
}

// A routine that waits `seconds` (scaled, or unscaled when `realtime`) and then calls `call`.
Routine DelayedCall(float seconds, std::function<void()> call, bool realtime = false);

}  // namespace platform
