#pragma once
// RunChildProcess: runs a program to its end with its output thrown away (or its standard
// output kept) and reports what the kernel measured of it (wall-clock time, CPU time, peak
// resident memory).

#include <chrono>
#include <string>
#include <vector>

namespace bench_game {

struct ChildRun {
    bool started = false;  // false: fork or exec failed (see error)
    int exitCode = -1;     // -1 when the child was killed by a signal
    double wallSeconds = 0;
    double cpuSeconds = 0;     // user + system
    long peakResidentKiB = 0;  // ru_maxrss of the child
    std::chrono::steady_clock::time_point forked;  // just before the fork
    std::string output;  // the child's standard output, when kept
    std::string error;
};

// `arguments[0]` is the program's path. `keepOutput`: the child's standard output is read
// into ChildRun::output (keep it small: it is read once the child has closed it).
ChildRun RunChildProcess(const std::vector<std::string>& arguments, bool keepOutput = false);

}  // namespace bench_game
