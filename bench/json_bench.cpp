// Parse and print throughput of the JSON value on a table-shaped text: an object of sheets, each a
// list of rows with integer, decimal, text and "|"-list cells, about 10 MB, generated here from a
// fixed seed so every run measures the same bytes. Parse includes freeing the tree unless named
// otherwise.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>

#include "base/SocketJSONObject.h"

namespace {

const std::string& TableText() {
    static const std::string text = [] {
        std::mt19937 rng(1234);
        const char* words[] = {"Sword", "of",   "the",   "\\\"North\\\"", "검", "의",
                               "빛",    "Fire", "Guard", "\\n",           "Lv"};
        std::string t;
        t.reserve(11 << 20);
        t += '{';
        for (int sheet = 0; t.size() < 10'000'000; ++sheet) {
            if (sheet > 0) t += ',';
            t += "\"sheet" + std::to_string(sheet) + "\":[";
            for (int row = 0; row < 2000; ++row) {
                if (row > 0) t += ',';
                t += "{\"id\":" + std::to_string(100000 + row);
                t += ",\"uid\":" + std::to_string(int64_t{9007199254740993} + rng());
                t += ",\"rate\":" + std::to_string(static_cast<double>(rng() % 100000) / 1000.0);
                t += ",\"grade\":" + std::to_string(rng() % 7);
                t += ",\"name\":\"";
                for (unsigned w = 0, n = 1 + rng() % 4; w < n; ++w) {
                    if (w > 0) t += ' ';
                    t += words[rng() % std::size(words)];
                }
                t += "\",\"rewards\":\"";
                for (unsigned k = 0, n = 1 + rng() % 6; k < n; ++k) {
                    if (k > 0) t += '|';
                    t += std::to_string(rng() % 50000);
                }
                t += "\",\"open\":";
                t += rng() % 2 ? "true" : "false";
                t += ",\"cost\":" + std::to_string(rng() % 1000) + ".5";
                t += ",\"desc\":\"text_key_" + std::to_string(rng() % 100000) + "\"}";
            }
            t += ']';
        }
        t += '}';
        return t;
    }();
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
