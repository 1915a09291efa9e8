// Cold start to the lobby on loopback, whole process: the local test servers and a fresh data
// folder each time, the client executable walking the start-up road with its guest-login
// script. Besides the whole time, the counters give the time from launch to each stage of the
// road (milliseconds, from the arrival of the stage's first log line):
//   info      the server information request leaves
//   tables    every table file is parsed
//   bundles   the asset bundles are in (the download question is answered and the intro shows)
//   title     the title screen's guest login is touched
//   login     the game-server login leaves
//   lobby_req the lobby snapshot request leaves
//   lobby     the lobby scene is set up
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>

#include "../tests/support/ClientProcess.h"
#include "../tests/support/NodePeer.h"

namespace {

namespace fs = std::filesystem;

std::string PeersDir() {
    return (fs::path(__FILE__).parent_path().parent_path() / "tests" / "peers").string();
}

void BM_ColdStartToLobby(benchmark::State& state) {
    const struct {
        const char* name;
        const char* line;
    } stages[] = {{"info", "InitInfoPost"},
                  {"tables", "Parse End"},
                  {"bundles", "intro video: skip"},
                  {"title", "title: guest login"},
                  {"login", "SendGameLoginRe"},
                  {"lobby_req", "SendLobby"},
                  {"lobby", "script guest-login: reached the lobby"}};
    std::map<std::string, double> sums;
    int64_t runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        NodePeer::Options options;
        options.script = "local_servers.js";
        options.args = {"--max-seconds", "120"};
        NodePeer servers(PeersDir(), options);
        if (!servers.started()) {
            state.SkipWithError(servers.failure().c_str());
            return;
        }
        std::string meta;
        for (const auto& e : servers.Events())
            if (e.ev == "listening") meta = e.Text("meta");
        const fs::path data = fs::temp_directory_path() / ("tov-startup-bench-" + std::to_string(::getpid()));
        fs::remove_all(data);
        state.ResumeTiming();

        ClientProcess client(TOV_CLIENT_PATH,
                             {"--headless", "--local-servers", meta, "--script", "guest-login", "--seconds",
                              "60", "--data-dir", data.string(), "--debug-log"});
        const auto code = client.Wait(std::chrono::seconds(90));

        state.PauseTiming();
        fs::remove_all(data);
        if (code != 0) {
            state.SkipWithError("the client did not reach the lobby");
            return;
        }
        ++runs;
        for (const auto& s : stages)
            if (auto ms = client.MillisecondsTo(s.line)) sums[s.name] += *ms;
        state.ResumeTiming();
    }
    for (const auto& [name, sum] : sums) state.counters[name] = sum / static_cast<double>(runs);
}
BENCHMARK(BM_ColdStartToLobby)->Unit(benchmark::kMillisecond);

}  // namespace
