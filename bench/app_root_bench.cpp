// The app root at work: one frame with Managers and all its managers alive, and a scene change
// through the loading scene (count-down, destination load, loading screen) on a manual clock,
// measured per change over 1,000 changes.
#include <benchmark/benchmark.h>

#include "app/AppRootContent.h"
#include "core/CFunc.h"
#include "flow/Managers.h"
#include "flow/StageManager.h"
#include "enums/SystemEnums.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"

namespace {

constexpr double kFrame = 1.0 / 30.0;

// Resets the engine and CFunc state before registering and loading, so one benchmark does not
// start on what another left behind. Gives null when no Managers instance exists after three
// frames (0.1 s of engine time).
Managers* StartClient() {
    engine::EngineLog::SetEchoToStdout(false);
    engine::Runtime::ResetForTests();
    CFunc::ResetAllForTests();
    AppRootContent::Register();
    engine::SceneManager::RegisterScene("BenchFirstScene", &AppRootContent::BuildFirstScene);
    engine::SceneManager::LoadScene("BenchFirstScene");
    engine::Runtime::RunFrames(3, kFrame);
    return Managers::IsInstance() ? Managers::I() : nullptr;
}

void BM_AppRootFrame(benchmark::State& state) {
    if (!StartClient()) {
        state.SkipWithError("Managers did not start");
        return;
    }
    // Start-up stays outside the loop, so only the single frame is timed.
    for (auto _ : state) engine::Runtime::RunFrames(1, kFrame);
    engine::Runtime::ResetForTests();
}
BENCHMARK(BM_AppRootFrame);

void BM_SceneChangeThroughLoading(benchmark::State& state) {
    Managers* managers = StartClient();
    StageManager* stage = managers ? managers->StageMgr() : nullptr;
    if (!stage) {
        state.SkipWithError("no stage manager");
        return;
    }
    // The destination flips after each change, so each one leaves for a scene other than the one
    // just reached.
    bool toLobby = true;
    int64_t frames = 0;
    for (auto _ : state) {
        const auto kind = toLobby ? EUtil::SceneType::Lobby : EUtil::SceneType::Title;
        stage->Next(kind, toLobby ? CFunc::LobbySceneName : CFunc::StartSceneName, 0);
        do {
            // Steps of 0.1 s instead of kFrame pass the waits in fewer frames: one second takes 10
            // rather than 30.
            engine::Runtime::RunFrames(1, 0.1);
            ++frames;
        } while (stage->IsSceneLoading() || stage->CurrentSceneType() != kind);
        toLobby = !toLobby;
    }
    state.counters["frames_per_change"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    engine::Runtime::ResetForTests();
}
// An even, fixed count gives 500 changes in each direction.
BENCHMARK(BM_SceneChangeThroughLoading)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
