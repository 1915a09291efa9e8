// The rules server through its JSON entry: a scripted battle of thirty full turns (moves with
// their move ends, a target display and the turn end of each side, until the turn table runs
// out), as requests per second; and the memory one battle holds.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>
#include <vector>

#include "RulesFixture.h"
#include "base/BaseLog.h"

namespace {

using namespace rules_test;

constexpr int32_t kTurns = 30;

std::shared_ptr<RulesTables> ThirtyTurnTables() {
    auto tables = MakeRulesTables();
    tables->turns.clear();
    for (int32_t i = 0; i < kTurns; ++i) {
        InitTurnApData row;
        row.ID = i + 1;
        row.Phase = i * 3 / kTurns + 1;
        row.Attack = 3;
        row.Defence = 4;
        row.AttackTurnTime = row.DefenceTurnTime = 30;
        row.AttackCard = row.DefenseCard = 1;
        tables->turns.push_back(row);
    }
    return tables;
}

std::string Move(int64_t user, int32_t unit, int32_t block) {
    return R"({"uid":)" + std::to_string(unit) + R"(,"mb":)" + std::to_string(block) +
           R"(,"sp":true,"dme":true,"userId":)" + std::to_string(user) + R"(,"msgID":0,"msgType":4})";
}

std::string TurnEnd(int64_t user) {
    return R"({"userId":)" + std::to_string(user) + R"(,"msgID":0,"msgType":8})";
}

// Each full turn: the knight steps between 3 and 4, the ogre between 18 and 17, nobody in reach.
std::vector<std::string> Script() {
    std::vector<std::string> script;
    for (int32_t turn = 1; turn <= kTurns; ++turn) {
        script.push_back(Move(kFirstUser, kKnightID, turn % 2 == 1 ? 4 : 3));
        script.push_back(R"({"target":{"ttype":2,"tid":12},"state":true,"userId":7,"msgID":0,"msgType":1})");
        script.push_back(TurnEnd(kFirstUser));
        script.push_back(Move(kSecondUser, kOgreID, turn % 2 == 1 ? 17 : 18));
        script.push_back(TurnEnd(kSecondUser));
    }
    return script;
}

std::shared_ptr<GameStartInfo> BenchStart() {
    auto info = StandardStart();
    info->RuleInfo.SuddenDeathRule = false;
    return info;
}

void BM_ScriptedBattle(benchmark::State& state) {
    base::SetLogSink([](int, std::string_view) {});
    const auto tables = ThirtyTurnTables();
    const auto script = Script();
    bool ended = false;
    for (auto _ : state) {
        RulesBattle b(tables, 7);
        b.Start(BenchStart());
        for (const std::string& request : script) benchmark::DoNotOptimize(b.server->OnMessageText(request));
        ended = b.server->IsGameEnd();
    }
    if (!ended) state.SkipWithError("the scripted battle did not reach its end");
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(script.size()));
    state.counters["requests_per_battle"] = static_cast<double>(script.size());
    base::SetLogSink(nullptr);
}
BENCHMARK(BM_ScriptedBattle)->Unit(benchmark::kMillisecond);

// The start alone (tables read into a new battle's cache, units built, the first half-turn).
void BM_BattleStart(benchmark::State& state) {
    base::SetLogSink([](int, std::string_view) {});
    const auto tables = ThirtyTurnTables();
    for (auto _ : state) {
        RulesBattle b(tables, 7);
        benchmark::DoNotOptimize(b.Start(BenchStart()));
    }
    base::SetLogSink(nullptr);
}
BENCHMARK(BM_BattleStart)->Unit(benchmark::kMicrosecond);

// Heap bytes held by one started battle, and by the same battle after its thirty turns.
void BM_BattleMemory(benchmark::State& state) {
    base::SetLogSink([](int, std::string_view) {});
    const auto tables = ThirtyTurnTables();
    const auto script = Script();
    double started = 0;
    double played = 0;
    for (auto _ : state) {
        const std::size_t before = mallinfo2().uordblks;
        {
            RulesBattle b(tables, 7);
            b.Start(BenchStart());
            started = static_cast<double>(mallinfo2().uordblks - before);
            for (const std::string& request : script) b.server->OnMessageText(request);
            played = static_cast<double>(mallinfo2().uordblks - before);
        }
    }
    state.counters["bytes_after_start"] = started;
    state.counters["bytes_after_30_turns"] = played;
    base::SetLogSink(nullptr);
}
BENCHMARK(BM_BattleMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
