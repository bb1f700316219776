/*
 * Opens real windows through SDL's dummy and offscreen drivers and checks opening, event
 * reporting, the link to the input system, fullscreen keys and the drawn icon. The event tests
 * push synthetic events into SDL's queue, and nothing is reported until PumpEvents drains it.
 * Tests that need a GL context skip themselves where none can be made.
 */
#include "platform/window/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/input/input_system.h"
#include "platform/runtime/runtime.h"
#include "platform/window/window_icon.h"
#include "platform/window/window_input_link.h"

namespace {
using namespace platform;

WindowOptions HiddenWindow(glm::ivec2 size = {270, 480}) {
    WindowOptions options;
    options.size = size;
    options.hidden = true;
    options.vsync = false;
    return options;
}

TEST(WindowOpenTest, NoVideoDeviceFailsCleanlyAndLeavesSdlUsable) {
    // SDL reads this variable when its video subsystem starts, so it must be set before TryOpen.
    // The last argument 1 replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);  // a driver without OpenGL
    const WindowOpenResult failed = Window::TryOpen(HiddenWindow());
    EXPECT_FALSE(failed);
    EXPECT_EQ(failed.window, nullptr);
    EXPECT_FALSE(failed.error.empty());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "the video subsystem is released again";

    // The second attempt runs in the same process, which shows that the failed one left nothing
    // behind that blocks a later window.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const WindowOpenResult opened = Window::TryOpen(HiddenWindow());
    if (!opened) GTEST_SKIP() << "no GL context here: " << opened.error;
    EXPECT_EQ(opened.window->size(), glm::ivec2(270, 480));
    EXPECT_EQ(opened.window->drawableSize(), glm::ivec2(270, 480));
    EXPECT_FALSE(opened.window->rendererName().empty());
}

TEST(WindowOpenTest, OffscreenWindowsKeepTheirFullSize) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);  // whose pretend display is only 1024 x 768
    // Both visibilities are tried, since a shown window could be fitted to the display where a
    // hidden one is not; 1080 x 1920 is larger than the display both ways.
    for (bool hidden : {true, false}) {
        WindowOptions options = HiddenWindow({1080, 1920});
        options.hidden = hidden;
        const WindowOpenResult opened = Window::TryOpen(options);
        if (!opened) GTEST_SKIP() << "no GL context here: " << opened.error;
        EXPECT_EQ(opened.window->drawableSize(), glm::ivec2(1080, 1920));
    }
}

// One bad side is enough: width 0 is refused although height 960 is fine, and the error must
// mention the size. No driver is chosen here, as the result must not depend on one.
TEST(WindowOpenTest, NonPositiveSizeIsRefused) {
    const WindowOpenResult result = Window::TryOpen(HiddenWindow({0, 960}));
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("size"), std::string::npos);
}

// Opens one hidden offscreen window per test. A skip in SetUp also keeps the test body from
// running, so the bodies can use the window without a null check.
class WindowEventsTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        WindowOpenResult opened = Window::TryOpen(HiddenWindow());
        if (!opened) GTEST_SKIP() << "no GL context here: " << opened.error;
        window = std::move(opened.window);
        // Opening a window queues events of its own; they are dropped so that the tests see the
        // ones they push.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void PushWindowEvent(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        // The window just opened holds the current GL context, which is how its SDL id is found
        // without an accessor on Window.
        event.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
        // SDL copies the event into its queue, so the local may go out of scope before the pump.
        SDL_PushEvent(&event);
    }
    std::unique_ptr<Window> window;
};

TEST_F(WindowEventsTest, QuitAndFocusAreReportedAndEveryEventPassedOn) {
    // The records are declared before the subscriptions that write to them, so they outlive the
    // handlers.
    std::vector<Uint32> seen;
    std::vector<bool> focus;
    int quits = 0;
    auto events = window->OnSdlEvent.SubscribeScoped(
        [&](const void* e) { seen.push_back(static_cast<const SDL_Event*>(e)->type); });
    auto focusEvents =
        window->OnFocusChanged.SubscribeScoped([&](bool focused) { focus.push_back(focused); });
    auto quitEvents = window->OnQuitRequested.SubscribeScoped([&] { ++quits; });

    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);  // no change, no second report
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    window->PumpEvents();

    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
    EXPECT_TRUE(window->focused());
    EXPECT_TRUE(window->quitRequested());
    EXPECT_EQ(quits, 1);
    // Three window events and one quit were pushed. SDL may add events of its own, so this is a
    // lower bound.
    EXPECT_GE(seen.size(), 4u);
    window->ClearQuitRequest();
    EXPECT_FALSE(window->quitRequested());
}

TEST_F(WindowEventsTest, InputLinkTurnsTheMouseIntoAFingerAndFollowsTheSize) {
    Runtime runtime;
    InputSystem& input = runtime.AddSystem<InputSystem>();
    WindowInputLink link(*window, input);
    EXPECT_EQ(input.screenSize(), glm::vec2(270.0f, 480.0f));

    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 100;
    press.button.y = 80;  // from the top
    SDL_PushEvent(&press);
    // The pump only hands the press to the input system. The finger is reported during the next
    // Step, so subscribing after the pump still catches it.
    window->PumpEvents();
    int downs = 0;
    glm::vec2 where(0.0f);
    auto sub = input.OnFingerDown.SubscribeScoped([&](const Finger& finger) {
        ++downs;
        where = finger.screenPosition();
    });
    runtime.Step();
    EXPECT_EQ(downs, 1);
    // SDL counts y from the top and the input system from the bottom: 480 - 80 = 400.
    EXPECT_EQ(where, glm::vec2(100.0f, 400.0f));  // origin bottom-left

    window->Resize({300, 500});
    // The new size is checked after a pump, which gives the link the resize events to follow.
    window->PumpEvents();
    EXPECT_EQ(input.screenSize(), glm::vec2(300.0f, 500.0f));
}

}  // namespace

namespace {

// Needs an open window with a current GL context, because the event is addressed to that window.
SDL_Event KeyDown(SDL_Keycode key, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    event.key.repeat = repeat;
    event.key.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    return event;
}

// F11 and Alt+Enter switch fullscreen on and off; a held key's repeats and a plain Enter do
// nothing; the key still reaches the game. The windowed geometry survives a round trip.
TEST_F(WindowEventsTest, F11AndAltEnterToggleFullscreen) {
    int keys = 0;
    // The comparison adds 1 for a key press and 0 for any other event.
    auto events = window->OnSdlEvent.SubscribeScoped(
        [&](const void* e) { keys += static_cast<const SDL_Event*>(e)->type == SDL_KEYDOWN; });
    const WindowGeometry windowed = window->geometry();
    struct Step {
        SDL_Event event;
        bool fullscreenAfter;
    };
    // The steps build on each other: F11 turns fullscreen on, the repeat and the plain Enter leave
    // it on, left Alt+Enter turns it off, right Alt with the keypad Enter turns it on and the last
    // F11 off. The run ends windowed, which the size check after the loop relies on.
    const Step steps[] = {
        {KeyDown(SDLK_F11), true},
        {KeyDown(SDLK_F11, KMOD_NONE, 1), true},
        {KeyDown(SDLK_RETURN), true},
        {KeyDown(SDLK_RETURN, KMOD_LALT), false},
        {KeyDown(SDLK_KP_ENTER, KMOD_RALT), true},
        {KeyDown(SDLK_F11), false},
    };
    for (const Step& step : steps) {
        // SDL_PushEvent takes a pointer to a non-const event, so the const step is copied first.
        SDL_Event event = step.event;
        SDL_PushEvent(&event);
        window->PumpEvents();
        // Only a step that should end in fullscreen can skip; a window that stays fullscreen when
        // it should leave still fails below.
        if (!window->fullscreen() && step.fullscreenAfter) GTEST_SKIP() << "this video driver has no fullscreen";
        EXPECT_EQ(window->fullscreen(), step.fullscreenAfter);
        EXPECT_EQ(window->geometry().fullscreen, step.fullscreenAfter);
    }
    // All six presses count, including the repeat and those that toggled fullscreen.
    EXPECT_EQ(keys, 6);
    EXPECT_EQ(window->geometry().size, windowed.size);
}

TEST(WindowIconTest, AShadedBallOnATransparentSquare) {
    const WindowIcon icon = DrawWindowIcon(64);
    ASSERT_EQ(icon.rgba.size(), 64u * 64u * 4u);
    // Rows lie one after another at four bytes a pixel, so pixel (32, 32) starts at byte (32 * 64
    // + 32) * 4 = 8320. Index 3 is alpha.
    const auto pixel = [&](int x, int y) { return &icon.rgba[(static_cast<size_t>(y) * 64 + x) * 4]; };
    EXPECT_EQ(pixel(0, 0)[3], 0);
    EXPECT_EQ(pixel(63, 63)[3], 0);
    EXPECT_EQ(pixel(32, 32)[3], 255);
    const auto brightness = [&](int x, int y) { return pixel(x, y)[0] + pixel(x, y)[1] + pixel(x, y)[2]; };
    // The two points lie on opposite sides of the centre, (22, 20) up and left and (44, 46) down
    // and right, with y counted from the top.
    EXPECT_GT(brightness(22, 20), brightness(44, 46)) << "lit from the upper left";
}

}  // namespace
