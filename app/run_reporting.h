#pragma once
// RunReporting: the program's per-level report. It puts a RunRecorder into the game scene,
// writes each ended level as a JSON line to the report file (or a text line to stdout),
// asks the program to quit once the wanted number of levels has ended, and prints the
// summary at the end.

#include <fstream>
#include <optional>
#include <string>

#include "platform/events/event.h"

namespace platform {
class Scene;
}
namespace Game {
struct LevelReport;
}

namespace bouncefold_app {

class RunReporting {
public:
    // `reportFile` empty: text lines to stdout. `levelLimit`: quit after that many levels.
    RunReporting(std::string reportFile, std::optional<int> levelLimit);

    // Returns false (with `error`) when the report file cannot be opened.
    bool Open(std::string& error);
    void Attach(platform::Scene& scene);
    void PrintSummary() const;
    // Closes the report file; false (with `error`) when any line could not be written
    // (a full disk, /dev/full): the run must not end as a success with its report lost.
    bool Close(std::string& error);
    int levelsEnded() const { return _ended; }

private:
    void OnLevelEnded(const Game::LevelReport& report);

    std::string _reportFile;
    std::optional<int> _levelLimit;
    std::ofstream _out;
    bool _writeFailed = false;
    int _ended = 0;
    int _won = 0;
    int _moneyTotal = 0;
    platform::ScopedSubscription _subscription;
};

}  // namespace bouncefold_app
