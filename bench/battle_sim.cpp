// battle_sim STAGE SEEDS [--jobs N]: plays the fixture stage ("small" or "gimmick") AI against
// AI for seeds 1..SEEDS with the client copy and codec checks on, N battles at once on N threads
// (default 1), and prints per seed, in seed order, the half-turns played, the winner and the
// transcript hash, then the battles a second. Exits non-zero when a battle fails.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BattleSimStages.h"
#include "base/BaseLog.h"
#include "support/HeadlessBattle.h"

namespace {

// A whole number of at least 1, or 0.
int PositiveNumber(const char* text) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && value >= 1 && value <= 1000000 ? static_cast<int>(value) : 0;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace rules_test;
    std::vector<std::string> positional;
    int jobs = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--jobs" && i + 1 < argc) {
            jobs = PositiveNumber(argv[++i]);
            if (jobs == 0) positional.assign(3, "");  // a usage error below
        } else {
            positional.push_back(arg);
        }
    }
    const std::string stage = positional.size() > 0 ? positional[0] : "small";
    const int seeds = positional.size() > 1 ? PositiveNumber(positional[1].c_str()) : 10;
    if ((stage != "small" && stage != "gimmick") || seeds < 1 || positional.size() > 2) {
        std::fprintf(stderr, "usage: battle_sim small|gimmick SEEDS [--jobs N]\n");
        return 2;
    }
    base::SetLogSink([](int, std::string_view) {});
    auto tables = MakeSimTables();
    auto start = stage == "small" ? SmallStage() : GimmickStage();
    HeadlessBattleOptions options;
    options.CheckClientCopy = true;
    options.CheckCodec = true;
    const auto began = std::chrono::steady_clock::now();
    const auto results = RunHeadlessBattles(tables, *start, 1, seeds, jobs, options);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    int failures = 0;
    for (size_t i = 0; i < results.size(); ++i) {
        const auto& r = results[i];
        std::printf("seed %zu turns %d winner %d hash %016llx%s%s\n", i + 1, r.Turns, static_cast<int>(r.Winner),
                    static_cast<unsigned long long>(r.TranscriptHash), r.Failure.empty() ? "" : " FAILED: ",
                    r.Failure.substr(0, 200).c_str());
        failures += r.Ended ? 0 : 1;
    }
    std::printf("%d battles on %d thread%s in %.3f s: %.1f battles/s\n", seeds, jobs, jobs == 1 ? "" : "s", seconds,
                seconds > 0 ? seeds / seconds : 0.0);
    return failures == 0 ? 0 : 1;
}
