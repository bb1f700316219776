/*
 * Keeps a bounded pool of child processes busy until the list of runs is used up. RunPlayers fills
 * free slots with StartProcess, then blocks in WaitForChild and books the ended child's exit code
 * under its index in `runs`. The signal handler shares one flag with that wait; the loop tests it
 * at its top, ends the pool and returns early. ProgressLine reports the counts to stderr along the
 * way.
 */
#include "simulate/player_runs.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <map>
#include <unistd.h>

#include "simulate/child_process.h"

namespace bouncefold_app::simulate {
namespace {

// Written by the signal handler while ordinary code reads it, hence volatile and sig_atomic_t.
volatile std::sig_atomic_t g_interrupted = 0;

void NoteInterrupt(int) { g_interrupted = 1; }

// Catches SIGINT and SIGTERM while it lives (without restarting waits, so a wait sees them);
// the earlier handlers come back after.
class InterruptCatch {
public:
    InterruptCatch() {
        // Cleared before the handlers go in, so a signal caught during an earlier call does not
        // end this one.
        g_interrupted = 0;
        struct sigaction action {};
        action.sa_handler = NoteInterrupt;
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;
        sigaction(SIGINT, &action, &_previousInt);
        sigaction(SIGTERM, &action, &_previousTerm);
    }
    ~InterruptCatch() {
        sigaction(SIGINT, &_previousInt, nullptr);
        sigaction(SIGTERM, &_previousTerm, nullptr);
    }
    InterruptCatch(const InterruptCatch&) = delete;
    InterruptCatch& operator=(const InterruptCatch&) = delete;

private:
    struct sigaction _previousInt {};
    struct sigaction _previousTerm {};
};

class ProgressLine {
public:
    ProgressLine(size_t total, int levelsEach) : _total(total), _levelsEach(levelsEach), _tty(isatty(STDERR_FILENO)) {}

    void Show(size_t done, size_t failed, bool last) {
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
        // On a terminal the line is redrawn in place; in a log, a line now and then.
        if (!_tty && !last && done * 10 / std::max<size_t>(_total, 1) == _shownTenth) return;
        // Off a terminal a line appears when a new tenth is reached: with 50 players, 4 done gives
        // 40 / 50 = 0 and stays silent, 5 done gives 50 / 50 = 1 and prints. The max keeps an
        // empty list from dividing by zero.
        _shownTenth = done * 10 / std::max<size_t>(_total, 1);
        const double rate = seconds > 0 ? static_cast<double>(done) * _levelsEach / seconds : 0.0;
        // The trailing spaces cover what a slightly longer earlier line left on the terminal.
        std::fprintf(stderr, "%ssimulating: %zu of %zu players done%s, %.1f s, %.0f player-levels/s%s",
                     _tty ? "\r" : "", done, _total,
                     failed ? (", " + std::to_string(failed) + " failed").c_str() : "", seconds, rate,
                     _tty && !last ? "   " : "\n");
        std::fflush(stderr);
    }

private:
    size_t _total;
    int _levelsEach;
    bool _tty;
    size_t _shownTenth = 0;
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

}  // namespace

int RunPlayers(const std::string& program, std::vector<PlayerRun>& runs, int jobs, int levelsEach,
               bool& interrupted) {
    const InterruptCatch interrupts;
    interrupted = false;
    ProgressLine progress(runs.size(), levelsEach);
    // Process id to index in `runs`, for children started and not yet reaped; its size is the
    // number of slots in use.
    std::map<pid_t, size_t> running;
    size_t next = 0, done = 0, failed = 0;
    int succeeded = 0;
    progress.Show(0, 0, runs.empty());
    while (next < runs.size() || !running.empty()) {
        if (g_interrupted) {
            interrupted = true;
            // All are signalled before the first wait, so the players shut down side by side. None
            // has been reaped yet, so no id can have passed to another process.
            for (const auto& [pid, index] : running) kill(pid, SIGTERM);
            for (const auto& [pid, index] : running) runs[index].exitCode = WaitForProcess(pid);
            return succeeded;
        }
        while (next < runs.size() && running.size() < static_cast<size_t>(std::max(1, jobs))) {
            PlayerRun& run = runs[next];
            const pid_t pid = StartProcess(program, run.args, run.log, false, run.error);
            // A run that cannot start takes no slot and keeps its exitCode of -1, with the reason
            // in run.error.
            if (pid < 0) {
                ++done;
                ++failed;
                progress.Show(done, failed, done == runs.size());
            } else {
                running.emplace(pid, next);
            }
            ++next;
        }
        // The loop above stops only when the pool is full or the runs are used up, so an empty
        // pool means nothing is left and the outer condition ends the loop.
        if (running.empty()) continue;
        int exitCode = 0;
        const pid_t pid = WaitForChild(exitCode, &g_interrupted);
        if (pid == -2) continue;  // interrupted: ended above
        const auto found = running.find(pid);
        if (pid < 0) break;
        if (found == running.end()) continue;  // not one of ours
        runs[found->second].exitCode = exitCode;
        running.erase(found);
        ++done;
        if (exitCode == 0) {
            ++succeeded;
        } else {
            ++failed;
        }
        progress.Show(done, failed, done == runs.size());
    }
    return succeeded;
}

}  // namespace bouncefold_app::simulate
