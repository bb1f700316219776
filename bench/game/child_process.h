#pragma once
// RunChildProcess: runs a program to its end with its output thrown away and reports what
// the kernel measured of it (wall-clock time, CPU time, peak resident memory).

#include <string>
#include <vector>

namespace bench_game {

struct ChildRun {
    bool started = false;  // false: fork or exec failed (see error)
    int exitCode = -1;     // -1 when the child was killed by a signal
    double wallSeconds = 0;
    double cpuSeconds = 0;     // user + system
    long peakResidentKiB = 0;  // ru_maxrss of the child
    std::string error;
};

// `arguments[0]` is the program's path.
ChildRun RunChildProcess(const std::vector<std::string>& arguments);

}  // namespace bench_game
