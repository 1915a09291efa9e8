// One frame of the engine's loop over a scene of the size a busy screen reaches:
// 1,000 game objects, each with a behaviour that has an Update, and 200 routines
// that each await the next frame in a loop.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "engine/Time.h"

namespace {

class Spinner : public engine::MonoBehaviour {
public:
    float angle = 0.0f;
    void Update() override { angle += 90.0f * engine::Time::deltaTime(); }
};

int64_t g_resumes = 0;

engine::Routine Pulse() {
    for (;;) {
        ++g_resumes;
        co_await engine::NextFrame{};
    }
}

void BuildScene(int roots, int childrenPerRoot, int routines) {
    int started = 0;
    auto add = [&](engine::GameObject* go) {
        Spinner* s = go->AddComponent<Spinner>();
        if (started < routines) {
            s->StartCoroutine(Pulse());
            ++started;
        }
    };
    for (int r = 0; r < roots; ++r) {
        engine::GameObject* root = engine::GameObject::Create("Root");
        add(root);
        for (int c = 0; c < childrenPerRoot; ++c) add(engine::GameObject::Create("Child", root->transform()));
    }
}

void BM_EngineFrame(benchmark::State& state) {
    engine::EngineLog::SetEchoToStdout(false);
    engine::Runtime::ResetForTests();
    BuildScene(100, 9, 200);                    // 1,000 objects and behaviours, 200 routines
    engine::Runtime::RunFrames(1, 1.0 / 60.0);  // Start of every behaviour out of the way
    g_resumes = 0;
    for (auto _ : state) engine::Runtime::RunFrames(1, 1.0 / 60.0);
    state.counters["routine_resumes_per_frame"] =
        benchmark::Counter(static_cast<double>(g_resumes) / static_cast<double>(state.iterations()));
    engine::Runtime::ResetForTests();
}
BENCHMARK(BM_EngineFrame);

}  // namespace
