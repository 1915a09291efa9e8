// A new player's whole day on loopback, whole process: the local test servers and a fresh data
// folder, the client executable playing its players-day script (every road of the day, one after
// the other on one account). The counters say where the day's CPU goes:
//   cpu_ms       the client's CPU time for the whole day (user and system, all its threads)
//   wall_ms      the day's wall time
//   look_cpu_ms  the headless player's looks and its wake checks after each frame (its searches
//                and checks of the screens, without what the game does in answer to its touches),
//                summed from each road's own count in the log
//   looks        the looks the roads took (a look a frame at most: a road that spins the main loop
//                shows here, in the tens of thousands)
//   look_share   look_cpu_ms / cpu_ms: the script's share of the day's CPU
//   peak_mib     the client's peak resident set
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "ClientScriptRun.h"

namespace {

void BM_PlayersDay(benchmark::State& state) {
    double cpuMs = 0, wallMs = 0, lookCpuMs = 0, looks = 0, peakKiB = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const auto done = bench_road::Run(state, {"players-day", 1800, 1700, "the client did not play the day", "new"});
        const auto end = std::chrono::steady_clock::now();
        if (!done.client) return;
        state.PauseTiming();
        ++runs;
        wallMs += std::chrono::duration<double, std::milli>(end - start).count();
        cpuMs += done.cpuMs;
        peakKiB = std::max(peakKiB, done.peakKiB);
        for (const std::string& line : done.client->Lines()) {
            // "script NAME: the looks took N ms of CPU in M looks"
            const size_t at = line.find("the looks took ");
            if (at == std::string::npos) continue;
            lookCpuMs += std::stod(line.substr(at + 15));
            const size_t in = line.find(" of CPU in ", at);
            if (in != std::string::npos) looks += std::stod(line.substr(in + 11));
        }
        state.ResumeTiming();
    }
    if (runs == 0) return;
    const double n = static_cast<double>(runs);
    state.counters["cpu_ms"] = cpuMs / n;
    state.counters["wall_ms"] = wallMs / n;
    state.counters["look_cpu_ms"] = lookCpuMs / n;
    state.counters["looks"] = looks / n;
    state.counters["peak_mib"] = peakKiB / 1024.0;
    if (cpuMs > 0) state.counters["look_share"] = lookCpuMs / cpuMs;
}
BENCHMARK(BM_PlayersDay)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
