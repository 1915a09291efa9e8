// The game's JSON value beside common C++ JSON parsers, on the same bytes: a table file (an object of
// sheets, each a list of rows, about 10 MB) and a typical login reply (nested objects and lists, a few
// kilobytes, indented as the server sends it). Both texts are generated here from a fixed seed, so
// every run and every parser measures the same input.
//
// Each parser builds its whole tree and frees it inside the timing, except simdjson's DOM parser,
// which by design reuses one parser's memory between documents. SocketJSONObject keeps strings in
// their escaped form (it does not decode escapes); the others decode them. The Print benchmarks
// print each library's tree of the table back as compact text.
//
// The other parsers are used by this program only and are optional: each is compiled in when its
// header is present (simdjson also needs TOV_HAVE_SIMDJSON, set where the build links its library).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <random>
#include <string>
#include <vector>

#include "JsonInputs.h"
#include "base/SocketJSONMemory.h"
#include "base/SocketJSONObject.h"

#if __has_include(<simdjson.h>) && defined(TOV_HAVE_SIMDJSON)
#include <simdjson.h>
#define TOV_BENCH_SIMDJSON 1
#endif
#if __has_include(<rapidjson/document.h>)
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#define TOV_BENCH_RAPIDJSON 1
#endif
#if __has_include(<nlohmann/json.hpp>)
#include <nlohmann/json.hpp>
#define TOV_BENCH_NLOHMANN 1
#endif

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

#if defined(__GLIBC__)
// The C library keeps freed memory for the next parse rather than give it back to the system
// (left to itself it does so or not by its own measures of the run before), so that RapidJSON's
// and nlohmann-json's trees reuse their memory as SocketJSONObject's large blocks are reused.
const bool kKeepFreedMemory = [] { return mallopt(M_TRIM_THRESHOLD, 1 << 30) == 1; }();
#endif

const std::string& TableText() {
    static const std::string text = bench_inputs::MakeTableText(20240611, 10'000'000);
    return text;
}

// A login reply as the game server sends it: one blank of indent per level, a user block, unit,
// item and mail lists.
const std::string& ReplyText() {
    static const std::string text = [] {
        std::mt19937 rng(7);
        std::string t = "{\n \"res\": 0,\n \"data\": {\n  \"sessionId\": \"session-00000001\",\n";
        t += "  \"user\": {\n   \"userId\": 700001,\n   \"name\": \"Fixture\\\"Player\",\n";
        t += "   \"gold\": {\"freeAmount\": 125000, \"paidAmount\": 0},\n   \"exp\": 1200.5,\n";
        t += "   \"lastLogin\": \"2024-06-11T09:30:00Z\",\n   \"tutorial\": true\n  },\n";
        t += "  \"units\": [\n";
        for (int i = 0; i < 40; ++i) {
            t += std::string(i ? ",\n" : "") + "   {\"uid\": " + std::to_string(int64_t{3000000000} + i) +
                 ", \"id\": " + std::to_string(1001 + rng() % 300) +
                 ", \"level\": " + std::to_string(rng() % 60) + ", \"grade\": " + std::to_string(rng() % 7) +
                 ", \"skills\": [" + std::to_string(rng() % 900) + ", " + std::to_string(rng() % 900) +
                 "], \"lock\": " + (rng() % 2 ? "true" : "false") + "}";
        }
        t += "\n  ],\n  \"items\": [\n";
        for (int i = 0; i < 60; ++i) {
            t += std::string(i ? ",\n" : "") + "   {\"id\": " + std::to_string(50000 + rng() % 5000) +
                 ", \"cnt\": " + std::to_string(rng() % 9999) + "}";
        }
        t += "\n  ],\n  \"mails\": [\n";
        for (int i = 0; i < 12; ++i) {
            t += std::string(i ? ",\n" : "") + "   {\"mailId\": " + std::to_string(880000 + i) +
                 ", \"title\": \"보상 지급 안내 " + std::to_string(i) +
                 "\", \"rewards\": \"1|100|2|50\", \"expire\": \"2024-07-01 00:00:00\", \"read\": false}";
        }
        t += "\n  ]\n }\n}\n";
        return t;
    }();
    return text;
}

void SetBytes(benchmark::State& state, const std::string& text) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

template <const std::string& (*Text)()>
void BM_SocketJSONObject(benchmark::State& state) {
    const std::string& text = Text();
    if (!SocketJSONObject::Create(text)->IsObject()) {
        state.SkipWithError("SocketJSONObject did not read the input");
        return;
    }
    for (auto _ : state) {
        auto value = SocketJSONObject::Create(text);
        benchmark::DoNotOptimize(value.get());
    }
    SetBytes(state, text);
}
BENCHMARK(BM_SocketJSONObject<TableText>)->Name("Table/SocketJSONObject")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SocketJSONObject<ReplyText>)->Name("Reply/SocketJSONObject");

// Bytes of the printed text per second.
void SetPrinted(benchmark::State& state, size_t bytes) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}

void BM_SocketJSONObjectPrint(benchmark::State& state) {
    const auto value = SocketJSONObject::Create(TableText());
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string printed = value->Print();
        bytes = printed.size();
        benchmark::DoNotOptimize(printed.data());
    }
    SetPrinted(state, bytes);
}
BENCHMARK(BM_SocketJSONObjectPrint)->Name("Print/SocketJSONObject")->Unit(benchmark::kMillisecond);

#ifdef TOV_BENCH_SIMDJSON
template <const std::string& (*Text)()>
void BM_Simdjson(benchmark::State& state) {
    const std::string& text = Text();
    const simdjson::padded_string padded(text);
    simdjson::dom::parser parser;
    if (parser.parse(padded).error()) {
        state.SkipWithError("simdjson did not read the input");
        return;
    }
    for (auto _ : state) {
        auto doc = parser.parse(padded);
        benchmark::DoNotOptimize(doc.error());
    }
    SetBytes(state, text);
}
BENCHMARK(BM_Simdjson<TableText>)->Name("Table/simdjson_dom")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Simdjson<ReplyText>)->Name("Reply/simdjson_dom");

void BM_SimdjsonPrint(benchmark::State& state) {
    const simdjson::padded_string padded(TableText());
    simdjson::dom::parser parser;
    simdjson::dom::element doc;
    if (parser.parse(padded).get(doc)) {
        state.SkipWithError("simdjson did not read the input");
        return;
    }
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string printed = simdjson::minify(doc);
        bytes = printed.size();
        benchmark::DoNotOptimize(printed.data());
    }
    SetPrinted(state, bytes);
}
BENCHMARK(BM_SimdjsonPrint)->Name("Print/simdjson_dom")->Unit(benchmark::kMillisecond);
#endif

#ifdef TOV_BENCH_RAPIDJSON
template <const std::string& (*Text)()>
void BM_RapidJSON(benchmark::State& state) {
    const std::string& text = Text();
    {
        rapidjson::Document probe;
        if (probe.Parse(text.data(), text.size()).HasParseError()) {
            state.SkipWithError("RapidJSON did not read the input");
            return;
        }
    }
    for (auto _ : state) {
        rapidjson::Document doc;
        doc.Parse(text.data(), text.size());
        benchmark::DoNotOptimize(doc.IsObject());
    }
    SetBytes(state, text);
}
BENCHMARK(BM_RapidJSON<TableText>)->Name("Table/RapidJSON")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RapidJSON<ReplyText>)->Name("Reply/RapidJSON");

void BM_RapidJSONPrint(benchmark::State& state) {
    rapidjson::Document doc;
    doc.Parse(TableText().data(), TableText().size());
    size_t bytes = 0;
    for (auto _ : state) {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        doc.Accept(writer);
        bytes = buffer.GetSize();
        benchmark::DoNotOptimize(buffer.GetString());
    }
    SetPrinted(state, bytes);
}
BENCHMARK(BM_RapidJSONPrint)->Name("Print/RapidJSON")->Unit(benchmark::kMillisecond);
#endif

#ifdef TOV_BENCH_NLOHMANN
template <const std::string& (*Text)()>
void BM_Nlohmann(benchmark::State& state) {
    const std::string& text = Text();
    if (nlohmann::json::parse(text, nullptr, false).is_discarded()) {
        state.SkipWithError("nlohmann-json did not read the input");
        return;
    }
    for (auto _ : state) {
        auto doc = nlohmann::json::parse(text, nullptr, false);
        benchmark::DoNotOptimize(doc.is_object());
    }
    SetBytes(state, text);
}
BENCHMARK(BM_Nlohmann<TableText>)->Name("Table/nlohmann_json")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Nlohmann<ReplyText>)->Name("Reply/nlohmann_json");

void BM_NlohmannPrint(benchmark::State& state) {
    const auto doc = nlohmann::json::parse(TableText(), nullptr, false);
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string printed = doc.dump();
        bytes = printed.size();
        benchmark::DoNotOptimize(printed.data());
    }
    SetPrinted(state, bytes);
}
BENCHMARK(BM_NlohmannPrint)->Name("Print/nlohmann_json")->Unit(benchmark::kMillisecond);
#endif

// The table parsed by SocketJSONObject, RapidJSON and simdjson in turn in every iteration (the
// order rotating), so that the ratios come from the same moments of a shared machine. Counters:
// the median milliseconds of each parser, the ratios to SocketJSONObject's, and the bytes each
// tree holds (SocketJSONObject: its parse's blocks; RapidJSON: its memory pool's capacity, the
// whole of a Document's tree).
void BM_TableInterleaved(benchmark::State& state) {
    const std::string& text = TableText();
    using Clock = std::chrono::steady_clock;
    auto since = [](Clock::time_point start) {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    std::vector<double> ours, rapid, simd;
    size_t oursBytes = 0;
    size_t rapidBytes = 0;
    std::vector<std::function<void()>> parsers;
    parsers.push_back([&] {
        const auto start = Clock::now();
        {
            auto value = SocketJSONObject::Create(text);
            oursBytes = socket_json_detail::ParsedBytes(*value);
            benchmark::DoNotOptimize(value.get());
        }
        ours.push_back(since(start));
    });
#ifdef TOV_BENCH_RAPIDJSON
    parsers.push_back([&] {
        const auto start = Clock::now();
        {
            rapidjson::Document doc;
            doc.Parse(text.data(), text.size());
            rapidBytes = doc.GetAllocator().Capacity();
            benchmark::DoNotOptimize(doc.IsObject());
        }
        rapid.push_back(since(start));
    });
#endif
#ifdef TOV_BENCH_SIMDJSON
    const simdjson::padded_string padded(text);
    simdjson::dom::parser parser;
    parsers.push_back([&] {
        const auto start = Clock::now();
        auto doc = parser.parse(padded);
        benchmark::DoNotOptimize(doc.error());
        simd.push_back(since(start));
    });
#endif
    size_t round = 0;
    for (auto _ : state) {
        for (size_t k = 0; k < parsers.size(); ++k) parsers[(round + k) % parsers.size()]();
        ++round;
    }
    auto median = [](std::vector<double> v) {
        if (v.empty()) return 0.0;
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    const double o = median(ours);
    state.counters["ms_socket"] = o;
    if (!rapid.empty()) {
        state.counters["ms_rapidjson"] = median(rapid);
        state.counters["time_vs_rapidjson"] = o / median(rapid);
        state.counters["mb_socket"] = static_cast<double>(oursBytes) / 1e6;
        state.counters["mb_rapidjson"] = static_cast<double>(rapidBytes) / 1e6;
        state.counters["memory_vs_rapidjson"] =
            static_cast<double>(oursBytes) / static_cast<double>(std::max<size_t>(rapidBytes, 1));
    }
    if (!simd.empty()) {
        state.counters["ms_simdjson"] = median(simd);
        state.counters["time_vs_simdjson"] = o / median(simd);
    }
    state.counters["mb_input"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(BM_TableInterleaved)->Name("Table/Interleaved")->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A lone small reply (the local game server's login reply, 2 KB) parsed by SocketJSONObject,
// RapidJSON and simdjson in turn, one parse at a time as the client parses replies between
// frames: before each parse 4 MB of other memory is written (a frame's work passing through the
// caches), so each parse meets cold caches and its own set-up costs count. Counters: the median
// microseconds of each parser and the ratios to SocketJSONObject's.
void BM_LoneReplyInterleaved(benchmark::State& state) {
    static const std::string text = [] {
        std::ifstream in(std::filesystem::path(__FILE__).parent_path().parent_path() / "tests" / "peers" /
                         "fixtures" / "login.json");
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }();
    if (text.empty()) return state.SkipWithError("tests/peers/fixtures/login.json is missing");
    using Clock = std::chrono::steady_clock;
    auto since = [](Clock::time_point start) {
        return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    };
    std::vector<char> frame(4 << 20);
    std::vector<double> ours, rapid, simd;
    std::vector<std::function<void()>> parsers;
    size_t oursBytes = 0;
    parsers.push_back([&] {
        const auto start = Clock::now();
        {
            auto value = SocketJSONObject::Create(text);
            oursBytes = socket_json_detail::ParsedBytes(*value);
            benchmark::DoNotOptimize(value.get());
        }
        ours.push_back(since(start));
    });
#ifdef TOV_BENCH_RAPIDJSON
    parsers.push_back([&] {
        const auto start = Clock::now();
        {
            rapidjson::Document doc;
            doc.Parse(text.data(), text.size());
            benchmark::DoNotOptimize(doc.IsObject());
        }
        rapid.push_back(since(start));
    });
#endif
#ifdef TOV_BENCH_SIMDJSON
    const simdjson::padded_string padded(text);
    simdjson::dom::parser parser;
    parsers.push_back([&] {
        const auto start = Clock::now();
        auto doc = parser.parse(padded);
        benchmark::DoNotOptimize(doc.error());
        simd.push_back(since(start));
    });
#endif
    size_t round = 0;
    char fill = 0;
    for (auto _ : state) {
        for (size_t k = 0; k < parsers.size(); ++k) {
            std::fill(frame.begin(), frame.end(), ++fill);
            benchmark::ClobberMemory();
            parsers[(round + k) % parsers.size()]();
        }
        ++round;
    }
    auto median = [](std::vector<double> v) {
        if (v.empty()) return 0.0;
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    const double o = median(ours);
    state.counters["us_socket"] = o;
    state.counters["bytes_socket"] = static_cast<double>(oursBytes);
    state.counters["bytes_text"] = static_cast<double>(text.size());
    if (!rapid.empty()) {
        state.counters["us_rapidjson"] = median(rapid);
        state.counters["time_vs_rapidjson"] = o / median(rapid);
    }
    if (!simd.empty()) {
        state.counters["us_simdjson"] = median(simd);
        state.counters["time_vs_simdjson"] = o / median(simd);
    }
#ifdef TOV_BENCH_SIMDJSON
    // The reference is simdjson's fastest kernel for this processor, chosen at run time.
    state.SetLabel(std::string("simdjson kernel ") + simdjson::get_active_implementation()->name());
#endif
}
BENCHMARK(BM_LoneReplyInterleaved)->Name("LoneReply/Interleaved")->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace
