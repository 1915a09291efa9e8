// The whole load of one table file as the start-loading screen does it for a cached copy:
// decipher the device copy, check and parse the JSON, fill the database's rows.
#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <string>

#include "data/ConfigDataBase.h"
#include "data/ReadDataManager.h"
#include "data/SerializeManager.h"
#include "data/qoLocalization.h"
#include "engine/Log.h"
#include "engine/device/Crypto.h"

namespace {

// A configuration table of n keys, half numbers and half "|" lists.
std::string ConfigTable(int n) {
    std::string text = "{\"configClient\":[";
    for (int k = 0; k < n; ++k) {
        if (k) text += ",";
        text += "{\"config\":\"KEY_" + std::to_string(k) + "\",\"value\":";
        text += k % 2 ? "\"" + std::to_string(k) + "|" + std::to_string(k * 2) + "|7\""
                      : std::to_string(k) + ".5";
        text += "}";
    }
    return text + "]}";
}

// A text table of n rows in every language column.
std::string TextTable(int n) {
    std::string text = "{\"TextCommon\":[";
    for (int k = 0; k < n; ++k) {
        if (k) text += ",";
        std::string id = std::to_string(k);
        text += "{\"id\":\"Txt_" + id + "\",\"korean\":\"한국어 문장 " + id +
                "\",\"english\":\"An English line " + id + "\",\"japanese\":\"日本語の文 " + id +
                "\",\"ch_cn\":\"中文 " + id + "\",\"ch_tw\":\"中文 " + id + "\",\"thai\":\"ภาษาไทย " + id +
                "\",\"Indonesian\":\"Baris " + id + "\"}";
    }
    return text + "]}";
}

void BM_ConfigTableLoad(benchmark::State& state) {
    engine::EngineLog::SetEchoToStdout(false);
    const std::string copy = SerializeManager::E128(ConfigTable(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        auto text = SerializeManager::D128(copy);
        auto document = ReadDataManager::ParseTableText(std::move(*text));
        ConfigDataBase::I().InitDataTable(document);
        benchmark::DoNotOptimize(ConfigDataBase::I().GetConfigData("KEY_1"));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(copy.size()));
    ConfigDataBase::ResetInstanceForTests();
}
BENCHMARK(BM_ConfigTableLoad)->Arg(100)->Arg(2000);

// Loads the text table of a device copy once per iteration.
void LoadTextTable(benchmark::State& state, const std::string& copy) {
    engine::EngineLog::SetEchoToStdout(false);
    for (auto _ : state) {
        LocalDataBase::ResetInstanceForTests();
        auto text = SerializeManager::D128(copy);
        auto document = ReadDataManager::ParseTableText(std::move(*text));
        LocalDataBase::I().LocalDataTable(document->GetField("TextCommon"), true, "TextCommon");
        benchmark::DoNotOptimize(LocalDataBase::I().LocalDatabase->size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(copy.size()));
    LocalDataBase::ResetInstanceForTests();
}

void BM_TextTableLoad(benchmark::State& state) {
    LoadTextTable(state, SerializeManager::E128(TextTable(static_cast<int>(state.range(0)))));
}
BENCHMARK(BM_TextTableLoad)->Arg(5000);

// The two decoding steps alone on a 10 MB device copy, against copying the same bytes
// (the machine's memory bandwidth) in the same run.
const std::string& TenMegabyteCopy() {
    static const std::string copy = [] {
        std::string plain = TextTable(40000);
        return SerializeManager::E128(plain);
    }();
    return copy;
}

void BM_CopyReference(benchmark::State& state) {
    const std::string& copy = TenMegabyteCopy();
    std::string target(copy.size(), '\0');
    for (auto _ : state) {
        std::memcpy(target.data(), copy.data(), copy.size());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(copy.size()));
}
BENCHMARK(BM_CopyReference)->Unit(benchmark::kMillisecond);

void BM_Base64Decode(benchmark::State& state) {
    const std::string& copy = TenMegabyteCopy();
    for (auto _ : state) benchmark::DoNotOptimize(engine::Crypto::Base64Decode(copy));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(copy.size()));
}
BENCHMARK(BM_Base64Decode)->Unit(benchmark::kMillisecond);

void BM_AesDecipher(benchmark::State& state) {
    const auto cipher = engine::Crypto::Base64Decode(TenMegabyteCopy());
    const std::array<uint8_t, 16> key{};
    const auto sealed = engine::Crypto::AesEcbEncrypt(key, *cipher);
    for (auto _ : state) benchmark::DoNotOptimize(engine::Crypto::AesEcbDecrypt(key, sealed));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(sealed.size()));
}
BENCHMARK(BM_AesDecipher)->Unit(benchmark::kMillisecond);

// Decipher and decode together, as a table load does them (one buffer).
void BM_DecipherCopy(benchmark::State& state) {
    const std::string& copy = TenMegabyteCopy();
    for (auto _ : state) benchmark::DoNotOptimize(SerializeManager::D128(copy));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(copy.size()));
}
BENCHMARK(BM_DecipherCopy)->Unit(benchmark::kMillisecond);

// The whole load of the 10 MB text table: decipher, decode, parse, fill rows.
void BM_TenMegabyteTextTableLoad(benchmark::State& state) {
    LoadTextTable(state, TenMegabyteCopy());
}
BENCHMARK(BM_TenMegabyteTextTableLoad)->Unit(benchmark::kMillisecond);

}  // namespace
