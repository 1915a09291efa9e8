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

#include <map>
#include <string>

#include "ClientScriptRun.h"

namespace {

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
        const auto done =
            bench_road::Run(state, {"guest-login", 120, 60, "the client did not reach the lobby"});
        if (!done.client) return;
        ++runs;
        state.PauseTiming();
        for (const auto& s : stages)
            if (auto ms = done.client->MillisecondsTo(s.line)) sums[s.name] += *ms;
        state.ResumeTiming();
    }
    for (const auto& [name, sum] : sums) state.counters[name] = sum / static_cast<double>(runs);
}
BENCHMARK(BM_ColdStartToLobby)->Unit(benchmark::kMillisecond);

}  // namespace
