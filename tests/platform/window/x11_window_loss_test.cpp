// A window destroyed, or its client's connection killed, by another X client: the window
// asks to close and the process lives on (Xlib's own handlers would end it with code 1).
// Runs against a private Xvfb server; skipped where there is none or no GL context.

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/window/window.h"

namespace {
using platform::WindowOpenResult;
using platform::WindowOptions;

class PrivateXServer {
public:
    PrivateXServer() {
        int ready[2];
        if (pipe(ready) != 0) return;
        _pid = fork();
        if (_pid == 0) {
            close(ready[0]);
            prctl(PR_SET_PDEATHSIG, SIGTERM);  // the server goes with the test, however it ends
            // The server keeps no output stream of the test open.
            freopen("/dev/null", "w", stdout);
            freopen("/dev/null", "w", stderr);
            const std::string fd = std::to_string(ready[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "640x480x24",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(ready[1]);
        char number[16] = {};
        const ssize_t got = _pid > 0 ? read(ready[0], number, sizeof(number) - 1) : -1;
        close(ready[0]);
        // Xvfb writes its display number when it is ready for clients.
        if (got > 0) _display = ":" + std::to_string(std::strtol(number, nullptr, 10));
    }
    ~PrivateXServer() {
        if (_pid <= 0) return;
        kill(_pid, SIGTERM);
        waitpid(_pid, nullptr, 0);
    }
    const std::string& display() const { return _display; }  // empty: no server

private:
    pid_t _pid = -1;
    std::string _display;
};

class X11WindowLossTest : public testing::Test {
protected:
    void SetUp() override {
        if (server.display().empty()) GTEST_SKIP() << "no Xvfb here";
        setenv("DISPLAY", server.display().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        WindowOptions options;
        options.size = {200, 300};
        options.vsync = false;
        WindowOpenResult opened = platform::Window::TryOpen(options);
        if (!opened) GTEST_SKIP() << "no X11 GL window here: " << opened.error;
        window = std::move(opened.window);
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        ASSERT_TRUE(SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &info));
        windowId = info.info.x11.window;
        other = XOpenDisplay(server.display().c_str());
        ASSERT_NE(other, nullptr);
    }
    void TearDown() override {
        window.reset();
        if (other) XCloseDisplay(other);
        unsetenv("SDL_VIDEODRIVER");
    }
    // Frames as the game runs them, until the window asks to close (at most `frames`).
    int RunUntilClose(int frames) {
        for (int i = 0; i < frames; ++i) {
            window->PumpEvents();
            if (window->quitRequested()) return i;
            window->Present();
            SDL_Delay(5);
        }
        return -1;
    }

    PrivateXServer server;
    std::unique_ptr<platform::Window> window;
    ::Window windowId = 0;
    Display* other = nullptr;
};

TEST_F(X11WindowLossTest, AWindowDestroyedFromOutsideClosesTheGame) {
    EXPECT_EQ(RunUntilClose(5), -1) << "a normal window stays open";
    int closes = 0;
    auto subscription = window->OnQuitRequested.SubscribeScoped([&] { ++closes; });
    XDestroyWindow(other, windowId);
    XSync(other, False);
    EXPECT_GE(RunUntilClose(200), 0) << "the lost window asks to close";
    EXPECT_EQ(closes, 1);
    window->Present();  // nothing drawn, nothing fails
    window->PumpEvents();
    EXPECT_EQ(closes, 1) << "asked once";
    window.reset();  // the teardown's own errors end nothing either
    SUCCEED();
}

TEST_F(X11WindowLossTest, AKilledConnectionClosesTheGame) {
    XKillClient(other, windowId);
    XSync(other, False);
    EXPECT_GE(RunUntilClose(200), 0) << "the broken connection asks to close";
    window.reset();
    SUCCEED();
}

}  // namespace
