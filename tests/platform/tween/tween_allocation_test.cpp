// Steady-state tween updates must not allocate: this executable counts every global
// allocation made while frames are stepped.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween_system.h"

namespace {
// Off except while frames are being measured, so allocations made by setup and by the test
// framework do not count.
std::atomic<bool> g_counting{false};
std::atomic<size_t> g_allocations{0};

void* CountedAllocation(size_t size) {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may return null for a size of zero, but operator new has to return a valid pointer,
    // so at least one byte is requested.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(size_t size) {
    return CountedAllocation(size);
}
void* operator new[](size_t size) {
    return CountedAllocation(size);
}
// Memory comes from malloc above, so every matching form of delete, sized ones included, must hand
// it back to free.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, size_t) noexcept {
    std::free(p);
}

namespace {
using platform::Ease;
using platform::LoopType;

// Allocations made while `frames` frames are stepped.
size_t AllocationsOver(platform::Runtime& runtime, int frames) {
    // The counter is cleared before counting is switched on and read after it is switched off, so
    // the result covers the stepped frames alone.
    g_allocations = 0;
    g_counting = true;
    runtime.StepFrames(frames);
    g_counting = false;
    return g_allocations;
}

TEST(TweenAllocationTest, SteadyFramesAllocateNothing) {
    platform::Runtime runtime;
    auto& tweens = runtime.AddSystem<platform::TweenSystem>();
    // The tweens keep writing to these elements, so the vector gets its full size here and must
    // not grow afterwards.
    std::vector<float> values(40, 0.0f);
    int calls = 0;
    for (float& v : values) tweens.To(v, 1.0f, 0.7f).SetLoops(platform::kInfiniteLoops, LoopType::Yoyo);
    for (int i = 0; i < 20; ++i) {
        platform::Transform& t = runtime.scene().CreateGameObject("ball").transform();
        tweens.Jump(t, glm::vec3(1.0f), 1.0f, 2, 0.5f).SetLoops(platform::kInfiniteLoops);
        tweens
            .RotateEuler(t, {0.0f, 90.0f, 0.0f}, 0.3f, platform::Space::Local,
                         platform::RotateMode::Beyond360)
            .SetRelative()
            .SetLoops(platform::kInfiniteLoops, LoopType::Incremental);
    }
    platform::Sequence sequence = tweens.CreateSequence();
    sequence.Append(tweens.To(values[0], 2.0f, 0.2f)).AppendCallback([&calls] { ++calls; }).SetLoops(-1);
    // Lets the tweens start first, so that work done once at the start stays out of the
    // measurement. With the measured frames this makes 125, and at 12 frames a pass the sequence's
    // callback fires 10 times.
    runtime.StepFrames(5);
    EXPECT_EQ(AllocationsOver(runtime, 120), 0u);
    EXPECT_GE(calls, 10);
}

TEST(TweenAllocationTest, AStreamOfShortTweensReusesTheirRecords) {
    platform::Runtime runtime;
    auto& tweens = runtime.AddSystem<platform::TweenSystem>();
    float value = 0.0f;
    int fired = 0;
    // Each frame starts a short delayed call and a short value tween (captures fit in
    // std::function's small buffer); a few are alive at any moment.
    struct Spawner {
        platform::TweenSystem& tweens;
        float& value;
        int& fired;
        void operator()() const {
            // Captures a reference to the counter alone, which keeps the closure small.
            tweens.DelayedCall(0.05f, [&f = fired] { ++f; });
            tweens.To(value, 1.0f, 0.05f).SetEase(Ease::InOutSine);
        }
    } spawn{tweens, value, fired};
    tweens.DelayedCall(1.0f / 60.0f, [&spawn] { spawn(); }).SetLoops(platform::kInfiniteLoops);
    // Each spawned tween lives about 3 frames, so after 60 frames the number alive has settled and
    // later ones can take over finished records.
    runtime.StepFrames(60);
    EXPECT_EQ(AllocationsOver(runtime, 120), 0u);
    // One call is started per frame over 180 frames and fires about 3 frames later, which leaves a
    // wide margin above 150.
    EXPECT_GT(fired, 150);
}

}  // namespace
