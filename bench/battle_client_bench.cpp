// The battle client's command queue on a recorded battle: the whole battle replayed through the
// controller, the two state copies and every presentation command, with the waits skipped and
// the headless presenter recording nothing. Commands per second and battles per second.
#include <benchmark/benchmark.h>

#include "base/BaseLog.h"
#include "client/BattleClientFixture.h"
#include "support/RecordingPresenter.h"

namespace {

using namespace battle_client_test;

void ReplayRecordedBattle(benchmark::State& state, std::shared_ptr<GameStartInfo> (*stage)()) {
    base::SetLogSink([](int, std::string_view) {});
    const RecordedBattle recorded = RecordBattle(3, stage);
    int64_t commands = 0;
    for (auto _ : state) {
        RecordingPresenter presenter;
        presenter.Record = false;
        ManualBattleClock clock;
        RecordedReports reports;
        GameLogic_Total total(StorySetup(3), presenter, clock, reports, nullptr);
        total.GameStart(ReplayOf(recorded));
        auto& queue = total.Client()->ActionController();
        queue.SkipWaits = true;
        total.Client()->AfterStageSetting();
        if (!presenter.Completed) state.SkipWithError("the replay did not reach its end");
        commands += queue.StartedCount();
    }
    state.counters["commands/s"] =
        benchmark::Counter(static_cast<double>(commands), benchmark::Counter::kIsRate);
    state.counters["commands/battle"] =
        static_cast<double>(commands) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.counters["battles/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    base::SetLogSink({});
}

void BM_ReplaySmallStage(benchmark::State& state) {
    ReplayRecordedBattle(state, &SmallStage);
}
void BM_ReplayGimmickStage(benchmark::State& state) {
    ReplayRecordedBattle(state, &GimmickStage);
}

}  // namespace

BENCHMARK(BM_ReplaySmallStage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplayGimmickStage)->Unit(benchmark::kMicrosecond);
