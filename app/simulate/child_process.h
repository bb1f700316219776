#pragma once
// Starting and waiting for the simulator's child processes (POSIX spawn; no shell is involved,
// so no argument is ever read as a command).

#include <filesystem>
#include <csignal>
#include <string>
#include <sys/types.h>
#include <vector>

namespace bouncefold_app::simulate {

// Starts `program` (a path, or a name looked up on PATH when `searchPath`) with `args` in the
// folder `workingDir` (empty: this process's), its output and errors going to `log` (nothing
// read from the terminal). Answers the process id, or -1 with `error` in words (a program
// that is not there: "not found").
pid_t StartProcess(const std::string& program, const std::vector<std::string>& args, const std::filesystem::path& log,
                   bool searchPath, std::string& error, const std::filesystem::path& workingDir = {});

// Waits for the child `pid`; answers its exit code (128 + signal for a child ended by one).
int WaitForProcess(pid_t pid);

// Waits for any child of this process; answers its id and sets `exitCode` (128 + signal for
// a child ended by a signal), or -1 when there is none left. With `stop`: also returns, with
// -2, once a signal handler has set *stop (a wait a signal interrupts looks at it).
pid_t WaitForChild(int& exitCode, const volatile std::sig_atomic_t* stop = nullptr);

// This program's own executable (/proc/self/exe), or empty when it cannot be read.
std::string OwnProgram();

}  // namespace bouncefold_app::simulate
