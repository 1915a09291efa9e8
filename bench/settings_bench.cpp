// The local settings store as the game uses it: reads served from memory, every write
// durable on a real file. BM_SetIntDurable (the caller's cost) against BM_SetIntCommitted
// (waiting for the synced commit) in the same run.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/device/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;

// A store file in a temporary folder with the ~100 keys the game keeps, removed at exit.
class StoreFile {
public:
    StoreFile() {
        engine::EngineLog::SetEchoToStdout(false);
        std::string pattern = (fs::temp_directory_path() / "settings_bench_XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
        engine::PlayerPrefs::Open(dir_ / "prefs.db");
        for (int i = 0; i < 100; ++i) engine::PlayerPrefs::SetInt(Key(i), i);
        engine::PlayerPrefs::SetString("memKey", "play_638400000000000000");
        engine::PlayerPrefs::SetFloat("BGMVolume", 0.5f);
    }
    ~StoreFile() {
        engine::PlayerPrefs::Close();
        std::error_code ec;
        if (!dir_.empty()) fs::remove_all(dir_, ec);
    }
    static std::string Key(int i) { return "Option_" + std::to_string(i); }

private:
    fs::path dir_;
};

StoreFile& Store() {
    static StoreFile store;
    return store;
}

void BM_GetIntCached(benchmark::State& state) {
    Store();
    std::vector<std::string> keys;
    for (int i = 0; i < 100; ++i) keys.push_back(StoreFile::Key(i));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::PlayerPrefs::GetInt(keys[i]));
        i = (i + 1) % keys.size();
    }
}
BENCHMARK(BM_GetIntCached);

void BM_GetStringCached(benchmark::State& state) {
    Store();
    for (auto _ : state) benchmark::DoNotOptimize(engine::PlayerPrefs::GetString("memKey"));
}
BENCHMARK(BM_GetStringCached);

// Each set changes the value: what the calling (main) thread pays for a set that survives the
// process being killed (one append to the pending file; the worker commits it).
void BM_SetIntDurable(benchmark::State& state) {
    Store();
    int32_t value = 0;
    for (auto _ : state) engine::PlayerPrefs::SetInt("Option_7", ++value);
    engine::PlayerPrefs::Save();
}
BENCHMARK(BM_SetIntDurable)->Unit(benchmark::kMicrosecond);

// The reference: a set that waits for its synced commit, the cost a set had on the caller
// when it committed there.
void BM_SetIntCommitted(benchmark::State& state) {
    Store();
    int32_t value = 0;
    for (auto _ : state) {
        engine::PlayerPrefs::SetInt("Option_9", ++value);
        engine::PlayerPrefs::Save();
    }
}
BENCHMARK(BM_SetIntCommitted)->Unit(benchmark::kMicrosecond);

void BM_SetFloatDurable(benchmark::State& state) {
    Store();
    float value = 0.0f;
    for (auto _ : state) engine::PlayerPrefs::SetFloat("BGMVolume", value += 0.001f);
    engine::PlayerPrefs::Save();
}
BENCHMARK(BM_SetFloatDurable)->Unit(benchmark::kMicrosecond);

// A slider that reports the same value again costs no disk write.
void BM_SetIntUnchanged(benchmark::State& state) {
    Store();
    engine::PlayerPrefs::SetInt("Option_8", 8);
    for (auto _ : state) engine::PlayerPrefs::SetInt("Option_8", 8);
}
BENCHMARK(BM_SetIntUnchanged);

}  // namespace
