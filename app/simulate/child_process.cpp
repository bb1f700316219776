/*
 * Starts child processes through posix_spawn and collects them with waitpid. StartProcess hands
 * back a process id, and the caller then reaps that one child with WaitForProcess, or whichever
 * child ends first with WaitForChild. Both waits turn the raw status into a shell-style exit code
 * through ExitCodeOf.
 */
#include "simulate/child_process.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bouncefold_app::simulate {

pid_t StartProcess(const std::string& program, const std::vector<std::string>& args, const std::filesystem::path& log,
                   bool searchPath, std::string& error, const std::filesystem::path& workingDir) {
#ifdef __EMSCRIPTEN__
    error = "a browser page starts no processes";
    return -1;
#else
    std::vector<char*> argv;
    // argv needs writable char pointers, so `name` and `copies` own the text and must stay
    // unchanged until the spawn call returns.
    std::string name = program;
    argv.push_back(name.data());
    std::vector<std::string> copies = args;
    for (auto& arg : copies) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The file actions run in the order added: errors join the log already opened and share its
    // offset, and a relative `log` is resolved before the folder changes.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    if (!workingDir.empty()) posix_spawn_file_actions_addchdir_np(&actions, workingDir.c_str());
    pid_t pid = -1;
    const int status = searchPath ? posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ)
                                  : posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself, so errno is not consulted.
    if (status != 0) {
        error = status == ENOENT ? "not found" : std::strerror(status);
        return -1;
    }
    return pid;
#endif
}

namespace {

// An exit with 3 gives 3; a child ended by SIGTERM (15) gives 128 + 15 = 143.
int ExitCodeOf(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

}  // namespace

pid_t WaitForChild(int& exitCode, const volatile std::sig_atomic_t* stop) {
    int status = 0;
    pid_t pid;
    do {
        // Looked at before each wait, so a waitpid cut short by a signal comes back here instead
        // of blocking again.
        if (stop && *stop) return -2;
        pid = waitpid(-1, &status, 0);
    } while (pid < 0 && errno == EINTR);
    if (pid < 0) return -1;
    exitCode = ExitCodeOf(status);
    return pid;
}

int WaitForProcess(pid_t pid) {
    int status = 0;
    pid_t done;
    do {
        done = waitpid(pid, &status, 0);
    } while (done < 0 && errno == EINTR);
    return done < 0 ? 127 : ExitCodeOf(status);
}

std::string OwnProgram() {
    std::error_code ec;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : path.string();
}

}  // namespace bouncefold_app::simulate
