/*
 * Holds the quit request and exit code in process-wide variables for the host loop to poll, and
 * hands frame rate calls to whichever clock is current.
 */
#include "platform/runtime/application.h"

#include "platform/time/clock.h"

#ifndef BF_VERSION_TEXT
#define BF_VERSION_TEXT "0.0.0"
#endif

namespace platform {
namespace {
bool g_quit = false;
int g_exitCode = 0;
}  // namespace

const std::string& Application::version() {
    static const std::string text = BF_VERSION_TEXT;
    return text;
}
void Application::SetTargetFrameRate(int fps) { Clock::Current()->SetTargetFrameRate(fps); }
int Application::targetFrameRate() { return Clock::Current()->targetFrameRate(); }
// Only records the request; when called again, the latest exit code wins.
void Application::Quit(int exitCode) {
    g_quit = true;
    g_exitCode = exitCode;
}
bool Application::quitRequested() { return g_quit; }
int Application::exitCode() { return g_exitCode; }
void Application::ResetQuit() {
    g_quit = false;
    g_exitCode = 0;
}

}  // namespace platform
