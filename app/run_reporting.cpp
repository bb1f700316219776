/*
 * Counts ended levels and writes a line for each. A recorder placed in the scene raises
 * OnLineClosed, which updates the totals, writes to the file or stdout and checks the level limit.
 * Call Finish before Close and PrintSummary, so that a line it closes still reaches the file and
 * the totals.
 */
#include "run_reporting.h"

#include <cstdio>

#include "platform/runtime/application.h"
#include "platform/scene/scene.h"
#include "bot/report/run_recorder.h"

namespace bouncefold_app {

RunReporting::RunReporting(std::string reportFile, std::optional<int> levelLimit)
    : _reportFile(std::move(reportFile)), _levelLimit(levelLimit) {}

bool RunReporting::Open(std::string& error) {
    if (_reportFile.empty()) return true;
    _out.open(_reportFile, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!_out) {
        error = "cannot write the report file '" + _reportFile + "'";
        return false;
    }
    return true;
}

void RunReporting::Attach(platform::Scene& scene) {
    if (_attached) return;
    _attached = true;
    auto& recorder = scene.CreateGameObject("RunRecorder").AddComponent<Game::RunRecorder>();
    _recorder.Reset(&recorder);
    _subscription = recorder.OnLineClosed.SubscribeScoped([this](const Game::LevelReport& r) { OnLineClosed(r); });
}

void RunReporting::Finish() {
    if (Game::RunRecorder* recorder = _recorder.get()) recorder->CloseLine();
}

void RunReporting::OnLineClosed(const Game::LevelReport& report) {
    ++_ended;
    if (report.won) ++_won;
    // Replaced, not added up: the summary shows the value from the latest report.
    _moneyTotal = report.moneyTotal;
    if (_out.is_open()) {
        _out << report.ToJsonLine() << '\n';
        // Flushed line by line, so a write error shows at once and finished lines outlast a crash.
        _out.flush();
        if (!_out) _writeFailed = true;
    } else {
        std::fprintf(stdout, "%s\n", report.ToText().c_str());
    }
    // With a limit of 3, the third closed line asks for the quit.
    if (_levelLimit && _ended >= *_levelLimit) platform::Application::Quit(0);
}

bool RunReporting::Close(std::string& error) {
    if (!_out.is_open()) return true;
    _out.close();
    // Checked after closing, which may write out remaining bytes and fail itself.
    if (_writeFailed || _out.fail()) {
        error = "cannot write the report file '" + _reportFile + "' (is the disk full?); the report is incomplete";
        return false;
    }
    return true;
}

void RunReporting::PrintSummary() const {
    if (_ended == 0) return;
    std::fprintf(stdout, "bouncefold: %d level%s ended: %d won, %d failed; money %lld\n", _ended, _ended == 1 ? "" : "s",
                 _won, _ended - _won, static_cast<long long>(_moneyTotal));
}

}  // namespace bouncefold_app
