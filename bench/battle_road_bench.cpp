// The battle road on loopback, whole process: the local test servers and a fresh data folder
// each time, the client executable walking its battle-road script (start-up road, the next story
// stage's formation, the battle on auto, its end report, back in the lobby). The counters give the
// time from launch to each stage (milliseconds, from the stage's first log line), the scene
// changes' prescribed waits, and the client's peak resident memory (MiB):
//   lobby       the lobby is reached the first time (its HUD filled)
//   formation   the formation's start is pressed
//   battle      the battle starts (the battle scene is set up)
//   result      the battle's result (its end report answered, its closing command played)
//   back        back in the lobby after the battle
//   story       the stage's closing conversation ends (it plays after the result, on its own)
//   waits_ms    the waits the game prescribes on the battle part of the road: two scene changes
//               through the loading scene (its 2 s count-down; the 0.3 s before the loading screen
//               hides runs after the set-up, and only a touch in that time waits for it, counted in
//               rest_ms), the battle's presentation (every
//               command's timed routine, from the opening to the closing command, with the opening
//               conversation), which is all a headless battle spends time on, and the closing
//               conversation (from the result's exit to its end: its lines typed and held in the
//               automatic mode)
//   rest_ms     the battle part's remaining wall time (frames, the script's settle frames, I/O)
//   peak_mib    the client's peak resident set
//   cpu_ms      the client's CPU time for the whole road (user and system, all its threads)
//   look_cpu_ms the headless player's looks (its searches and checks of the screens, without what
//               the game does in answer to its touches), from its own count in the log
//   look_share  look_cpu_ms / cpu_ms
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>

#include "ClientScriptRun.h"

namespace {

void BM_BattleRoad(benchmark::State& state) {
    const struct {
        const char* name;
        const char* line;
    } stages[] = {{"lobby", "script battle-road: adventure: the next story stage's formation"},
                  {"formation", "script battle-road: formation: start"},
                  {"battle", "battle start: mode"},
                  {"result", "battle result:"},
                  {"exit", "script battle-road: result: exit"},
                  {"story", "[Finish_Conversation] Action : CustomBattleEndEvent"},
                  {"back", "script battle-road: back in the lobby after the battle"}};
    std::map<std::string, double> sums;
    double peakKiB = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        const auto done =
            bench_road::Run(state, {"battle-road", 300, 240, "the client did not walk the battle road"});
        if (!done.client) return;
        peakKiB = std::max(peakKiB, done.peakKiB);
        state.PauseTiming();
        ++runs;
        std::map<std::string, double> at;
        for (const auto& s : stages)
            if (auto ms = done.client->MillisecondsTo(s.line)) at[s.name] = *ms;
        for (const auto& [name, ms] : at) sums[name] += ms;
        sums["cpu_ms"] += done.cpuMs;
        for (const std::string& line : done.client->Lines()) {
            const size_t look = line.find("the looks took ");
            if (look != std::string::npos) sums["look_cpu_ms"] += std::stod(line.substr(look + 15));
        }
        if (at.count("formation") && at.count("battle") && at.count("result") && at.count("back")) {
            const double battlePart = at["back"] - at["formation"];
            const double sceneWaits = 2 * 2000;
            const double presentation = at["result"] - at["battle"];
            // A stage without a closing conversation has none to wait for.
            const double closing = at.count("exit") && at.count("story") && at["story"] > at["exit"]
                                       ? at["story"] - at["exit"]
                                       : 0;
            sums["waits_ms"] += sceneWaits + presentation + closing;
            sums["rest_ms"] += battlePart - sceneWaits - presentation - closing;
        }
        state.ResumeTiming();
    }
    if (runs == 0) return;
    for (const auto& [name, sum] : sums) state.counters[name] = sum / static_cast<double>(runs);
    state.counters["peak_mib"] = peakKiB / 1024.0;
    if (sums["cpu_ms"] > 0) state.counters["look_share"] = sums["look_cpu_ms"] / sums["cpu_ms"];
}
BENCHMARK(BM_BattleRoad)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
