// battle_sim STAGE SEEDS: plays the fixture stage ("small" or "gimmick") AI against AI for
// seeds 1..SEEDS with the client copy and codec checks on, and prints per seed the half-turns
// played, the winner and the transcript hash. Exits non-zero when a battle fails.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BattleSimStages.h"
#include "base/BaseLog.h"
#include "battle/rules/HeadlessBattle.h"

int main(int argc, char** argv) {
    using namespace rules_test;
    const std::string stage = argc > 1 ? argv[1] : "small";
    const int seeds = argc > 2 ? std::atoi(argv[2]) : 10;
    if ((stage != "small" && stage != "gimmick") || seeds < 1) {
        std::fprintf(stderr, "usage: battle_sim small|gimmick SEEDS\n");
        return 2;
    }
    base::SetLogSink([](int, std::string_view) {});
    auto tables = MakeSimTables();
    auto start = stage == "small" ? SmallStage() : GimmickStage();
    HeadlessBattleOptions options;
    options.CheckClientCopy = true;
    options.CheckCodec = true;
    int failures = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
        const auto r = RunHeadlessBattle(tables, *start, seed, options);
        std::printf("seed %d turns %d winner %d hash %016llx%s%s\n", seed, r.Turns,
                    static_cast<int>(r.Winner), static_cast<unsigned long long>(r.TranscriptHash),
                    r.Failure.empty() ? "" : " FAILED: ", r.Failure.substr(0, 200).c_str());
        failures += r.Ended ? 0 : 1;
    }
    return failures == 0 ? 0 : 1;
}
