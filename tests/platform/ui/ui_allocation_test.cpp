// Steady frames of the interface (layout, draw list, hit tests) must not allocate: this
// executable counts every global allocation made while frames are stepped.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "platform/runtime/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/vertical_layout_group.h"

namespace {
// Gates the tally so that setup, warm-up and the test framework's own allocations stay out of it.
// Both variables are atomic because operator new can be called from any thread.
std::atomic<bool> g_counting{false};
std::atomic<size_t> g_allocations{0};

// Zero bytes are raised to one because malloc(0) may return null, which would be taken for a
// failure here, while operator new must return a non-null pointer or throw.
void* CountedAllocation(size_t size) {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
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
// Memory from the replaced operator new comes from malloc, so every matching delete, sized or not,
// has to end in free.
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

using platform::ui::ElementLayout;

TEST(UiAllocationTest, SteadyFramesAllocateNothing) {
    platform::Runtime runtime;
    auto& ui = runtime.AddSystem<platform::ui::UiSystem>();
    ui.SetScreenSize({1080, 1920});
    auto& canvas = platform::ui::CreateCanvas(runtime.scene(), "Canvas", nullptr);
    auto& viewport = platform::ui::CreateElement("Viewport", canvas.transform(),
                                                 ElementLayout::Pinned({0.5f, 0.5f}, {0, 0}, {800, 800}));
    platform::ui::AddImage(viewport, glm::vec4(1.0f), 30);
    auto& scroll = viewport.gameObject().AddComponent<platform::ui::ScrollView>();
    auto& content = platform::ui::CreateElement("Content", viewport.transform(),
                                                ElementLayout::Pinned({0.5f, 1.0f}, {0, 0}, {800, 0}));
    auto& list = content.gameObject().AddComponent<platform::ui::VerticalLayoutGroup>();
    list.fitHeight = true;
    scroll.SetContent(&content);
    for (int i = 0; i < 20; ++i) {
        // Twenty rows of 150 make 3000 units of content in an 800-unit viewport, which leaves room
        // to scroll.
        auto& row = platform::ui::CreateElement("Row", content.transform(),
                                                ElementLayout::Pinned({0, 0}, {0, 0}, {0, 150}));
        platform::ui::AddImage(row, glm::vec4(0.9f), 20)
            .SetSprite("a sprite name longer than the small buffer");
        row.gameObject().AddComponent<platform::ui::Button>();
        auto& label = platform::ui::CreateElement("Label", row.transform(), ElementLayout::Stretch());
        platform::ui::AddText(label, "Row label long enough to live on the heap " + std::to_string(i), 48,
                              glm::vec4(0, 0, 0, 1));
    }
    // Moves the list before each hit test and step, so the measured frames do real work instead of
    // repeating an unchanged one.
    auto scrollFrames = [&](float pixelsPerFrame) {
        for (int frame = 0; frame < 30; ++frame) {
            scroll.ScrollByPixels(pixelsPerFrame);
            (void)ui.HitTest({540, 960});
            runtime.Step();
        }
    };
    (void)ui.drawList();  // as a renderer would: from now on every frame builds it
    scrollFrames(10.0f);  // warm up over the same range: the draw list grows to its peak
    // Scrolls back so that the measured pass covers the same range as the first, with buffers
    // already grown.
    scrollFrames(-10.0f);

    g_allocations = 0;
    g_counting = true;
    scrollFrames(10.0f);
    // Counting stops before the expectations, which may allocate themselves.
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0u);
    // Guards against a pass that allocates nothing merely because nothing was drawn.
    EXPECT_GT(ui.drawList().commands.size(), 10u);
}

}  // namespace
