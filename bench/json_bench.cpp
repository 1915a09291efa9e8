// Parse and print throughput of the JSON value on a table-shaped text: an object of sheets, each a
// list of rows with integer, decimal, text and "|"-list cells, about 10 MB, generated here from a
// fixed seed so every run measures the same bytes. Parse includes freeing the tree unless named
// otherwise.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>

#include "JsonInputs.h"
#include "base/SocketJSONObject.h"

namespace {

const std::string& TableText() {
    static const std::string text = bench_inputs::MakeTableText(1234, 10'000'000);
    return text;
}

void BM_ParseTable(benchmark::State& state) {
    const std::string& text = TableText();
    for (auto _ : state) {
        auto value = SocketJSONObject::Create(text);
        benchmark::DoNotOptimize(value.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseTable)->Unit(benchmark::kMillisecond);

// The parse alone, the tree freed outside the timing (as DOM parser comparisons usually count).
void BM_ParseTableKeepTree(benchmark::State& state) {
    const std::string& text = TableText();
    for (auto _ : state) {
        auto value = SocketJSONObject::Create(text);
        benchmark::DoNotOptimize(value.get());
        state.PauseTiming();
        value.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseTableKeepTree)->Unit(benchmark::kMillisecond);

void BM_PrintTable(benchmark::State& state) {
    const auto value = SocketJSONObject::Create(TableText());
    size_t bytes = 0;
    for (auto _ : state) {
        std::string printed = value->Print();
        bytes = printed.size();
        benchmark::DoNotOptimize(printed.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_PrintTable)->Unit(benchmark::kMillisecond);

// A socket reply: small texts parsed one after another.
void BM_ParseReply(benchmark::State& state) {
    const std::string text =
        R"({"res":0,"data":{"userId":9007199254740993,"gold":123456,"items":[{"id":1,"cnt":3},{"id":7,"cnt":1}],)"
        R"("nick":"player\"one","rate":0.25}})";
    for (auto _ : state) {
        auto value = SocketJSONObject::Create(text);
        benchmark::DoNotOptimize(value.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseReply);

}  // namespace
