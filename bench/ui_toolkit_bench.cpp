// The widget toolkit at the size of a busy screen: one frame of a scene of 2,000 widgets
// (labels and buttons in panels under one root) with 100 tweens running, and the hit
// test of one click among those 2,000 widgets.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/UI.h"

namespace {

using namespace engine::ui;

// 20 panels of 50 rows; each row a button (with its collider) and a label: 2,000 widgets.
UIRoot* BuildScreen(int tweens) {
    UIRoot* root = Build::Root("UI Root");
    int made = 0;
    for (int p = 0; p < 20; ++p) {
        UIPanel* panel = Build::Panel(root, "Panel" + std::to_string(p), p);
        for (int r = 0; r < 50; ++r) {
            UIButton* b = Build::Button(panel, "Row" + std::to_string(r), {}, 60, 12, r);
            b->transform()->set_localPosition({-600.0f + 62.0f * p, -300.0f + 12.0f * r, 0.0f});
            UILabel* l = Build::Label(b, "Label", "Row [ffcc00]" + std::to_string(r) + "[-]", 10);
            l->set_depth(r + 1);
            if (made < tweens) {
                TweenAlpha* t = TweenAlpha::Begin(l->gameObject(), 2.0f, 0.2f);
                t->style = UITweener::Style::PingPong;
                ++made;
            }
        }
    }
    return root;
}

void BM_FrameWith2000WidgetsAnd100Tweens(benchmark::State& state) {
    engine::EngineLog::SetEchoToStdout(false);
    engine::Runtime::ResetForTests();
    UITools::ResetToolkitForTests();
    BuildScreen(100);
    engine::Runtime::RunFrames(1, 1.0 / 60.0);  // Start of every component out of the way
    for (auto _ : state) engine::Runtime::RunFrames(1, 1.0 / 60.0);
    engine::Runtime::ResetForTests();
}
BENCHMARK(BM_FrameWith2000WidgetsAnd100Tweens);

void BM_HitTestAmong2000Widgets(benchmark::State& state) {
    engine::EngineLog::SetEchoToStdout(false);
    engine::Runtime::ResetForTests();
    UITools::ResetToolkitForTests();
    BuildScreen(0);
    engine::Runtime::RunFrames(1, 1.0 / 60.0);
    // The middle of the screen: a row of panel 10.
    engine::Vector2 point{640.0f + (-600.0f + 62.0f * 10), 360.0f + (-300.0f + 12.0f * 25)};
    int64_t hits = 0;
    for (auto _ : state) {
        engine::GameObject* go = UICamera::HitTest(point);
        hits += go != nullptr;
        benchmark::DoNotOptimize(go);
    }
    state.counters["hit_rate"] =
        benchmark::Counter(static_cast<double>(hits) / static_cast<double>(state.iterations()));
    engine::Runtime::ResetForTests();
}
BENCHMARK(BM_HitTestAmong2000Widgets);

}  // namespace
