#pragma once
// Application: facts about the running program (version text, target frame rate) and
// its requests to the host loop (quit with an exit code).

#include <string>

namespace platform {

struct Application {
    // The application's version text, e.g. "0.1.0".
    static const std::string& version();
    static void SetTargetFrameRate(int fps);
    static int targetFrameRate();
    // Asks the host loop to stop after this frame.
    static void Quit(int exitCode = 0);
    static bool quitRequested();
    static int exitCode();
    static void ResetQuit();
};

}  // namespace platform
