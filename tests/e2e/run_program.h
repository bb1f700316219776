#pragma once
// Runs the program's flag parsing and game in this process, as main() does; answers the exit code.

#include <string>
#include <vector>

#include "command_line.h"
#include "config_check.h"
#include "game_host.h"
#include "platform/runtime/application.h"

namespace e2e_support {

inline int RunProgram(std::vector<std::string> args) {
    std::vector<char*> argv;
    static std::string name = "bouncefold";
    argv.push_back(name.data());
    for (auto& a : args) argv.push_back(a.data());
    auto parsed = bouncefold_app::Parse(static_cast<int>(argv.size()), argv.data());
    if (!parsed.options) return parsed.exitCode;
    if (!parsed.options->checkConfig.empty()) return bouncefold_app::RunConfigCheck(parsed.options->checkConfig);
    platform::Application::ResetQuit();
    const int code = bouncefold_app::RunGame(*parsed.options);
    platform::Application::ResetQuit();
    return code;
}

}  // namespace e2e_support
