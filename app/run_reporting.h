#pragma once
// RunReporting: the program's per-level report. It puts a RunRecorder into the game scene,
// writes each level's line when it closes (the level is left, or Finish at the program's end)
// as JSON to the report file (or as text to stdout), asks the program to quit once the wanted
// number of levels has been left, and prints the summary at the end.

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

#include "platform/core/ref.h"
#include "platform/events/event.h"

namespace platform {
class Scene;
}
namespace Game {
struct LevelReport;
class RunRecorder;
}

namespace bouncefold_app {

class RunReporting {
public:
    // `reportFile` empty: text lines to stdout. `levelLimit`: quit after that many levels.
    RunReporting(std::string reportFile, std::optional<int> levelLimit);

    // Returns false (with `error`) when the report file cannot be opened.
    bool Open(std::string& error);
    // Records the game scene `scene` (once; later calls do nothing).
    void Attach(platform::Scene& scene);
    bool attached() const { return _attached; }
    // Closes the line of a level that ended and was not left yet (call before the scene goes).
    void Finish();
    void PrintSummary() const;
    // Closes the report file; false (with `error`) when any line could not be written
    // (a full disk, /dev/full): the run must not end as a success with its report lost.
    bool Close(std::string& error);
    // Levels ended so far (a reference: the frame loop watches it).
    const int& levelsEnded() const { return _ended; }

private:
    void OnLineClosed(const Game::LevelReport& report);

    std::string _reportFile;
    bool _attached = false;
    std::optional<int> _levelLimit;
    std::ofstream _out;
    bool _writeFailed = false;
    int _ended = 0;
    int _won = 0;
    int64_t _moneyTotal = 0;
    platform::Ref<Game::RunRecorder> _recorder;
    platform::ScopedSubscription _subscription;
};

}  // namespace bouncefold_app
