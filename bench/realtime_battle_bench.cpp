// Seeded real-time battles played headless on the fixture arena at 30 frames a second, from the
// first frame to the end request: simulated battle seconds per wall second, the time of one frame
// at the 99th percentile, and the heap one battle holds at its peak (sampled every frame above
// what was in use before it). No transcript is kept, as in the client.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "support/RtHeadlessRunner.h"

namespace {

using namespace FreeBattle;

void PlayBattle(benchmark::State& state, RtDescriptor (*make)(uint64_t)) {
    constexpr float kStep = 1.0f / 30;
    // Frame times in 0.05 µs buckets up to 500 µs (the last bucket takes the rest): no heap used
    // while a battle is measured.
    constexpr size_t kBuckets = 10000;
    std::vector<int64_t> frames(kBuckets + 1, 0);
    int64_t frameCount = 0;
    double simulated = 0, wall = 0;
    std::size_t peak = 0;
    uint64_t seed = 1;
    for (auto _ : state) {
        const auto baseline = static_cast<std::size_t>(mallinfo2().uordblks);
        RtMapContent content = FixtureContent();
        RtRecordedEnds ends;
        FreeBattleManager battle(make(seed), FixtureConfig(), content, ends);
        const auto began = std::chrono::steady_clock::now();
        int32_t n = 0;
        while (ends.sent.empty() && n < 30 * 600) {
            const auto f0 = std::chrono::steady_clock::now();
            battle.Update(kStep);
            const auto f1 = std::chrono::steady_clock::now();
            const double us = std::chrono::duration<double, std::micro>(f1 - f0).count();
            ++frames[std::min(kBuckets, static_cast<size_t>(us / 0.05))];
            ++frameCount;
            const auto used = static_cast<std::size_t>(mallinfo2().uordblks);
            if (used > baseline) peak = std::max(peak, used - baseline);
            ++n;
        }
        if (ends.sent.empty()) state.SkipWithError("the battle sent no end request");
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        simulated += n * kStep;
        seed = seed % 50 + 1;
    }
    state.counters["sim_s_per_wall_s"] = wall > 0 ? simulated / wall : 0;
    state.counters["sim_s/battle"] = simulated / static_cast<double>(std::max<int64_t>(1, state.iterations()));
    int64_t below = 0;
    for (size_t b = 0; b <= kBuckets; ++b) {
        below += frames[b];
        if (below * 100 >= frameCount * 99) {
            state.counters["frame_p99_us"] = static_cast<double>(b + 1) * 0.05;
            break;
        }
    }
    state.counters["peak_heap_KB"] = static_cast<double>(peak) / 1024.0;
}

void BM_Tower5v5(benchmark::State& state) {
    PlayBattle(state, &FixtureTower5v5);
}
void BM_MayhemWithWaves(benchmark::State& state) {
    PlayBattle(state, &FixtureMayhem);
}
void BM_WorldRaidBoss(benchmark::State& state) {
    PlayBattle(state, &FixtureWorldRaid);
}

BENCHMARK(BM_Tower5v5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MayhemWithWaves)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldRaidBoss)->Unit(benchmark::kMillisecond);

}  // namespace
