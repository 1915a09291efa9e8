// Whole battles played AI against AI through the headless battle on the fixture stages
// (every request and reply as JSON, the client copy kept from the deltas): battles per second,
// the time of one AI step at the 50th and 99th percentile, and the heap one battle holds at its peak
// (sampled at each AI step).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "BattleSimStages.h"
#include "base/BaseLog.h"
#include "battle/rules/HeadlessBattle.h"

namespace {

using namespace rules_test;

void PlayStage(benchmark::State& state, std::shared_ptr<GameStartInfo> (*stage)()) {
    base::SetLogSink([](int, std::string_view) {});
    auto tables = MakeSimTables();
    auto start = stage();
    std::vector<double> steps;
    std::chrono::steady_clock::time_point began;
    // Heap in use, sampled at every AI step, above what was in use before the battle.
    std::size_t baseline = 0;
    std::size_t peak = 0;
    HeadlessBattleOptions options;
    options.OnAiStep = [&](bool begin) {
        const auto now = std::chrono::steady_clock::now();
        const auto used = static_cast<std::size_t>(mallinfo2().uordblks);
        if (used > baseline) peak = std::max(peak, used - baseline);
        if (begin)
            began = now;
        else
            steps.push_back(std::chrono::duration<double, std::micro>(now - began).count());
    };
    int32_t seed = 1;
    int64_t messages = 0;
    for (auto _ : state) {
        baseline = static_cast<std::size_t>(mallinfo2().uordblks);
        const auto result = RunHeadlessBattle(tables, *start, seed, options);
        if (!result.Ended) state.SkipWithError("battle did not end");
        messages += result.Messages;
        seed = seed % 100 + 1;
    }
    state.counters["battles/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["msgs/battle"] =
        static_cast<double>(messages) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
    if (!steps.empty()) {
        std::sort(steps.begin(), steps.end());
        state.counters["step_p50_us"] = steps[steps.size() / 2];
        state.counters["step_p99_us"] = steps[std::min(steps.size() - 1, steps.size() * 99 / 100)];
    }
    state.counters["peak_heap_KB"] = static_cast<double>(peak) / 1024.0;
    base::SetLogSink({});
}

void BM_SmallStageBattle(benchmark::State& state) {
    PlayStage(state, &SmallStage);
}
void BM_GimmickStageBattle(benchmark::State& state) {
    PlayStage(state, &GimmickStage);
}

BENCHMARK(BM_SmallStageBattle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GimmickStageBattle)->Unit(benchmark::kMillisecond);

}  // namespace
