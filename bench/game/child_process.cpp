/*
 * Forks, executes a program in the child and fills one ChildRun from the parent's side. The parent
 * first drains the pipe, if output is kept, and only then reaps the child with wait4, which yields
 * the exit status and resource usage together. Failures before the child exists or while waiting
 * return early with `error` set.
 */
#include "game/child_process.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace bench_game {
namespace {

double Seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
}

}  // namespace

ChildRun RunChildProcess(const std::vector<std::string>& arguments, bool keepOutput) {
    ChildRun run;
    if (arguments.empty()) {
        run.error = "no program given";
        return run;
    }
    std::vector<char*> argv;
    // The pointers refer into `arguments`, which outlives the call; execv needs the null entry as
    // its end mark.
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    int outputPipe[2] = {-1, -1};
    if (keepOutput && pipe(outputPipe) != 0) {
        run.error = std::string("pipe failed: ") + std::strerror(errno);
        return run;
    }
    const auto begin = std::chrono::steady_clock::now();
    run.forked = begin;
    const pid_t pid = fork();
    if (pid < 0) {
        run.error = std::string("fork failed: ") + std::strerror(errno);
        if (keepOutput) {
            close(outputPipe[0]);
            close(outputPipe[1]);
        }
        return run;
    }
    if (pid == 0) {
        const int devNull = open("/dev/null", O_WRONLY);
        if (devNull >= 0) {
            dup2(keepOutput ? outputPipe[1] : devNull, STDOUT_FILENO);
            dup2(devNull, STDERR_FILENO);
        }
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stdio buffers inherited
        // from the parent, which exit would run and flush a second time.
        _exit(127);
    }
    if (keepOutput) {
        // While the parent holds a write end, read never reports end of file and the loop would
        // hang.
        close(outputPipe[1]);
        char buffer[4096];
        ssize_t got;
        while ((got = read(outputPipe[0], buffer, sizeof buffer)) != 0) {
            if (got > 0) {
                run.output.append(buffer, static_cast<size_t>(got));
            } else if (errno != EINTR) {
                break;
            }
        }
        close(outputPipe[0]);
    }
    int status = 0;
    rusage usage{};
    pid_t waited;
    do {
        waited = wait4(pid, &status, 0, &usage);
    } while (waited < 0 && errno == EINTR);
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    if (waited < 0) {
        run.error = std::string("wait failed: ") + std::strerror(errno);
        return run;
    }
    // 127 is the code the child branch uses for a failed execv. Death by signal 9 instead gives
    // started true and exitCode -1.
    run.started = !(WIFEXITED(status) && WEXITSTATUS(status) == 127);
    if (!run.started) run.error = "cannot run " + arguments[0];
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.cpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    run.peakResidentKiB = usage.ru_maxrss;
    return run;
}

}  // namespace bench_game
