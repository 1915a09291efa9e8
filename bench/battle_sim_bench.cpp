// Whole battles played AI against AI through the headless battle on the fixture stages
// (every request and reply as JSON, the client copy kept from the deltas): battles per second,
// the time of one AI step at the 50th and 99th percentile, and the heap one battle holds at its peak
// (sampled at each AI step).
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "BattleSimStages.h"
#include "base/BaseLog.h"
#include "support/HeadlessBattle.h"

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
        // The step times' own list grows before the baseline, never inside a battle: its growth
        // (by half of all the run's samples at once) would count as the battle's heap.
        if (steps.capacity() - steps.size() < 1024) steps.reserve(steps.capacity() * 2 + 1024);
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

// The runner's battles on state.range(0) threads against one thread, in turn in each iteration
// (so both meet the same load): 96 small-stage battles a thread, seeds counting on. N threads
// take as long as the last of them to finish, so a batch must be long beside one battle (1.5 to
// 5 ms): with 12 a thread, one thread's last battle could cost a tenth of the batch; with 96,
// about 3 %. Each call starts its threads afresh, as the runner's one call of a whole run does.
// Each iteration gives its own ratios (its N-thread batch between two one-thread batches, a
// moment apart); the counters are their medians, so that one iteration the machine slowed does
// not move them.
// Counters: battles a second on one thread and on N, the speed-up and the speed-up over N, and
// the process's CPU time per battle on N threads over that on one (1: the threads cost each other
// nothing; the speed-up can then only fall short of N where the machine has no free cores), and
// the cores the N threads kept busy (their CPU time over the wall time: below N when the
// machine's other work took the rest). "alu_per_thread" is the same ratio as "per_thread" for a
// loop that touches no memory and shares nothing, run beside the battles: what the machine gives
// N threads of one chain of arithmetic at that moment (below 1 when its cores slow down).
// "wide_per_thread" is the same for a loop that keeps a whole core busy as the battles do, on
// data of each thread's own in the first cache: below "alu_per_thread" when the machine runs two
// of the threads on one physical core (a virtual machine's cores may share them).
// "cached_per_thread" is that loop on 256 KB a thread, which two threads on one physical core
// cannot both keep in its second cache: the most the battles, which keep as much in use, could
// reach at that moment.
void BM_BattlesOnThreads(benchmark::State& state) {
    base::SetLogSink([](int, std::string_view) {});
    const auto tables = MakeSimTables();
    const auto start = SmallStage();
    const int32_t threads = static_cast<int32_t>(state.range(0));
    constexpr int32_t kPerThread = 96;
    double manySeconds = 0, oneCpu = 0, manyCpu = 0;
    auto cpuSeconds = [] {
        rusage u{};
        ::getrusage(RUSAGE_SELF, &u);
        auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
        return s(u.ru_utime) + s(u.ru_stime);
    };
    int32_t seed = 1;
    auto timed = [&](int32_t count, int32_t jobs) {
        const auto began = std::chrono::steady_clock::now();
        const auto results = RunHeadlessBattles(tables, *start, seed, count, jobs);
        seed += count;
        for (const auto& r : results)
            if (!r.Ended) state.SkipWithError("battle did not end");
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    };
    // The seconds `count` threads take to run loop(i) each (its result kept from the optimiser).
    auto onThreads = [](int32_t count, auto loop) {
        std::vector<std::thread> pool;
        std::vector<uint64_t> out(static_cast<size_t>(count));
        const auto began = std::chrono::steady_clock::now();
        for (int32_t i = 0; i < count; ++i) pool.emplace_back([&out, &loop, i] { out[static_cast<size_t>(i)] = loop(i); });
        for (auto& t : pool) t.join();
        benchmark::DoNotOptimize(out.data());
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    };
    // A chain of dependent multiply-adds on each thread, about 25 ms each.
    auto spin = [&](int32_t count) {
        return onThreads(count, [](int32_t i) {
            uint64_t x = static_cast<uint64_t>(i) + 1;
            for (int k = 0; k < 16'000'000; ++k) x = x * 6364136223846793005ULL + 1442695040888963407ULL;
            return x;
        });
    };
    // The same threads on a loop as busy as the battles (eight chains of additions, shifts and
    // loads from a table of the thread's own, a branch each round), 35-60 ms each: one chain
    // leaves most of a core's units idle, so two threads on one physical core run it at nearly
    // full speed each; this loop, like the battles, needs the whole core. With a table of 16 KB
    // it stays in the core's first cache; with 256 KB (about what a battle keeps in use) in its
    // second, which two threads on one physical core share.
    auto wide = [&](int32_t count, uint32_t entries) {
        return onThreads(count, [entries](int32_t i) {
            std::vector<uint32_t> t(entries);
            for (uint32_t k = 0; k < entries; ++k) t[k] = (k + static_cast<uint32_t>(i)) * 2654435761u;
            const uint32_t mask = entries - 1;
            uint64_t a = 1, b = 2, c = 3, d = 4, e = 5, f = 6, g = 7, h = 8;
            for (uint32_t k = 0; k < 10'000'000; ++k) {
                a += t[(a ^ k) & mask];
                b ^= t[(b + k) & mask];
                c += b >> 3;
                d ^= a << 1;
                e += t[d & mask];
                f ^= e + c;
                g += f >> 2;
                h ^= (g & 1) ? a : b;
            }
            return a + b + c + d + e + f + g + h;
        });
    };
    constexpr uint32_t kFirstCache = 4096, kSecondCache = 65536;  // entries: 16 KB, 256 KB
    std::vector<double> oneRates, manyRates, speedups, aluRatios, wideRatios, cachedRatios;
    for (auto _ : state) {
        // Each N-thread run between two one-thread runs, their mean its reference: a machine
        // speeding up or slowing down over the iteration moves both sides alike.
        double cpu = cpuSeconds();
        const double oneBefore = timed(kPerThread, 1);
        double oneCpuNow = cpuSeconds() - cpu;
        cpu = cpuSeconds();
        const double manyTime = timed(kPerThread * threads, threads);
        manyCpu += cpuSeconds() - cpu;
        cpu = cpuSeconds();
        const double oneAfter = timed(kPerThread, 1);
        oneCpuNow += cpuSeconds() - cpu;
        oneCpu += oneCpuNow / 2;
        const double oneTime = (oneBefore + oneAfter) / 2;
        auto ratio = [threads](auto&& run) {
            const double before = run(1);
            const double many = run(threads);
            return (before + run(1)) / 2 / many;
        };
        aluRatios.push_back(ratio(spin));
        wideRatios.push_back(ratio([&](int32_t n) { return wide(n, kFirstCache); }));
        cachedRatios.push_back(ratio([&](int32_t n) { return wide(n, kSecondCache); }));
        manySeconds += manyTime;
        oneRates.push_back(kPerThread / oneTime);
        manyRates.push_back(kPerThread * threads / manyTime);
        speedups.push_back(manyRates.back() / oneRates.back());
    }
    auto median = [](std::vector<double> v) {
        if (v.empty()) return 0.0;
        std::sort(v.begin(), v.end());
        const size_t m = v.size() / 2;
        return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
    };
    const double speedup = median(speedups);
    state.counters["one_thread_bps"] = median(oneRates);
    state.counters["threads_bps"] = median(manyRates);
    state.counters["speedup"] = speedup;
    state.counters["per_thread"] = speedup / threads;
    state.counters["cpu_per_battle_ratio"] = oneCpu > 0 ? manyCpu / threads / oneCpu : 0;
    state.counters["cores_busy"] = manySeconds > 0 ? manyCpu / manySeconds : 0;
    state.counters["alu_per_thread"] = median(aluRatios);
    state.counters["wide_per_thread"] = median(wideRatios);
    state.counters["cached_per_thread"] = median(cachedRatios);
    base::SetLogSink({});
}
// 1, 2, 4, 8 threads and the machine's cores when it has more.
void ThreadCounts(benchmark::internal::Benchmark* b) {
    for (int64_t n : {1, 2, 4, 8}) b->Arg(n);
    const auto cores = static_cast<int64_t>(std::thread::hardware_concurrency());
    if (cores > 8) b->Arg(cores);
}
// At least two seconds an argument: five or more iterations to take the medians of.
BENCHMARK(BM_BattlesOnThreads)->Apply(ThreadCounts)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
