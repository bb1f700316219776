// The program with the studio's event service, as a child process from a fresh data folder
// (`--headless --autoplay --levels 5`), against three services:
//   BM_StudioNone       no configuration: nothing is sent (the reference)
//   BM_StudioRefusing   a loopback port that refuses every connection
//   BM_StudioSilent     a loopback port that accepts connections and never answers
// Play must not slow down: the frames run at the same speed in all three. The silent
// service adds at most the one-second bound the program gives its last requests at quit.

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "game/child_process.h"
#include "game/scratch_folder.h"

namespace {

using bench_game::ChildRun;
using bench_game::RunChildProcess;
using bench_game::ScratchFolder;

// A loopback socket bound to a free port: `listening` accepts connections into its backlog
// (and never reads them), otherwise connections are refused. Closed with the object.
class LoopbackPort {
public:
    explicit LoopbackPort(bool listening) : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        if (listening) ::listen(_socket, 64);
    }
    ~LoopbackPort() { ::close(_socket); }
    int port() const { return _port; }

private:
    int _socket;
    int _port = 0;
};

void RunFiveLevels(benchmark::State& state, const LoopbackPort* service) {
    for (auto _ : state) {
        ScratchFolder folder;
        std::vector<std::string> arguments{BF_PROGRAM_PATH, "--headless", "--autoplay", "--levels", "5", "--seed",
                                           "1", "--data-dir", (folder.path() / "data").string()};
        if (service) {
            const auto settings = folder.path() / "studio.json";
            std::ofstream(settings) << R"({"host":"http://127.0.0.1:)" << service->port()
                                    << R"(","appId":"bench","authorizationKey":"bench"})";
            arguments.insert(arguments.end(), {"--studio-config", settings.string()});
        }
        const ChildRun run = RunChildProcess(arguments);
        if (!run.started || run.exitCode != 0) {
            state.SkipWithError(run.error.empty() ? "the program exited with an error" : run.error.c_str());
            return;
        }
        state.SetIterationTime(run.wallSeconds);
        state.counters["cpu_ms"] = run.cpuSeconds * 1e3;
    }
}

void BM_StudioNone(benchmark::State& state) { RunFiveLevels(state, nullptr); }
BENCHMARK(BM_StudioNone)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StudioRefusing(benchmark::State& state) {
    const LoopbackPort refusing(/*listening=*/false);
    RunFiveLevels(state, &refusing);
}
BENCHMARK(BM_StudioRefusing)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StudioSilent(benchmark::State& state) {
    const LoopbackPort silent(/*listening=*/true);
    RunFiveLevels(state, &silent);
}
BENCHMARK(BM_StudioSilent)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
