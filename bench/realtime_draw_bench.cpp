// A drawn real-time battle frame at 1280 x 720 (the target is 8 ms on one core): ten against ten
// on the fixture arena with their unit objects, each body's figure posed by its clip at the
// battle's time and seen through the zoom camera, under the whole battle HUD (rows, hand, clock,
// icons and numbers over the units). Beside it the same battle headless with drawing off, whose
// simulated seconds per wall second must stay at 200 or more.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "ui/figure/UnitFigure.h"
#include "battle/realtime/frame/FreeBattleCameras.h"
#include "battle/realtime/frame/FreeBattleFieldView.h"
#include "battle/realtime/frame/FreeBattleScene.h"
#include "support/RtHeadlessRunner.h"
#include "battle/realtime/hud/FreeBattleHud.h"
#include "battle/realtime/hud/UI_FreeBattle.h"
#include "battle/realtime/frame/CFunc_FreeBattle.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UITools.h"

namespace {

using namespace FreeBattle;

constexpr float kStep = 1.0f / 30;

// Ten a side: the fixture's five, and five more on the same start slots.
RtDescriptor TenAgainstTen(uint64_t seed) {
    RtDescriptor d = FixtureTower5v5(seed);
    int32_t origin = 11;
    for (int32_t i = 1; i <= 5; ++i) d.units.push_back(FixtureUnit(origin++, true, i, i > 3, 2400, 160));
    for (int32_t i = 1; i <= 5; ++i) d.units.push_back(FixtureUnit(origin++, false, i, i > 3, 2000, 150));
    return d;
}

std::shared_ptr<const Figure::FigureModel> BenchFigure(const std::string& path) {
    const std::string json = R"({"name":")" + path + R"(","body":"humanoid","height":0.9,"weapon":"sword",
      "colors":{"body":"#3060c0","skin":"#f0c8a0","legs":"#303040","hair":"#402010"},
      "clips":[{"name":")" + path + R"(_idle","length":1.2,"loop":true,"keys":[{"t":0},{"t":0.6,"bob":0.03},{"t":1.2}]},
               {"name":")" + path + R"(_move","length":0.6,"loop":true,"keys":[{"t":0,"legFront":30,"legBack":-30},{"t":0.3,"legFront":-30,"legBack":30},{"t":0.6,"legFront":30,"legBack":-30}]},
               {"name":")" + path + R"(_attack","length":0.8,"keys":[{"t":0},{"t":0.3,"armFront":120,"lean":10},{"t":0.8}]},
               {"name":")" + path + R"(_skill","length":1.0,"keys":[{"t":0},{"t":0.5,"armFront":160,"bob":0.2},{"t":1.0}]},
               {"name":")" + path + R"(_dead","length":0.8,"keys":[{"t":0},{"t":0.8,"fall":90,"alpha":0.4}]}]})";
    auto model = Figure::ParseFigureModel(json);
    return model ? std::make_shared<const Figure::FigureModel>(*model) : nullptr;
}

struct DrawnBattle {
    RtMapContent content = FixtureContent();
    RtRecordedEnds ends;
    std::unique_ptr<FreeBattleHud> adapter;
    std::unique_ptr<FreeBattleManager> battle;
    engine::GameObject* field = nullptr;
    FreeBattleFieldView* view = nullptr;

    explicit DrawnBattle(uint64_t seed) {
        UI_FreeBattle* hud = UI_FreeBattle::Create();
        adapter = std::make_unique<FreeBattleHud>(hud);
        RtDescriptor d = TenAgainstTen(seed);
        battle = std::make_unique<FreeBattleManager>(std::move(d), FixtureConfig(), content, ends, adapter.get());
        field = engine::GameObject::Create("FreeBattleManager");
        battle->makeUnitModel = [this](CBody& body) { return MakeUnitObject(body, content, field->transform()); };
        engine::GameObject* camObject = engine::GameObject::Create(std::string(FreeBattleZoomCamera::kObjectName), field->transform());
        auto* cam = camObject->AddComponent<engine::Camera>();
        cam->orthographic = true;
        cam->depth = -1.0f;
        cam->cullingMask = 1;
        camObject->AddComponent<FreeBattleZoomCamera>()->Bind(battle.get());
        view = engine::GameObject::Create(FreeBattleFieldView::kObjectName, field->transform())->AddComponent<FreeBattleFieldView>();
        view->models = &BenchFigure;
        view->Bind(battle.get(), cam);
    }
    ~DrawnBattle() {
        if (UI_FreeBattle* hud = CFunc::GetFreeBattleUI()) engine::Object::DestroyImmediate(hud->gameObject());
        engine::Object::DestroyImmediate(field);
    }
    // One frame as the scene plays it: the battle's step, its objects placed, the engine's frame.
    void Frame() {
        battle->Update(kStep);
        for (const auto& body : battle->FCharMgr.bodies)
            if (body->model) {
                body->model->Place(body->pos, body->look);
                body->model->SetActive(body->active);
            }
        engine::Runtime::RunFrames(1, kStep);
    }
};

void BM_DrawnFrame20Bodies1280x720(benchmark::State& state) {
    engine::EngineLog::SetEchoToStdout(false);
    engine::Runtime::ResetForTests();
    engine::ui::UITools::ResetToolkitForTests();
    engine::ui::Build::Root("UI Root");
    engine::render::Renderer renderer;
    uint64_t seed = 1;
    auto run = std::make_unique<DrawnBattle>(seed);
    // Into the fight: the sides have met.
    for (int i = 0; i < 90; ++i) run->Frame();
    renderer.Draw(1280, 720);
    int64_t figures = 0, frames = 0;
    for (auto _ : state) {
        if (!run->ends.sent.empty()) {
            state.PauseTiming();
            run.reset();
            run = std::make_unique<DrawnBattle>(++seed);
            for (int i = 0; i < 90; ++i) run->Frame();
            state.ResumeTiming();
        }
        run->Frame();
        renderer.Draw(1280, 720);
        benchmark::DoNotOptimize(renderer.data());
        figures += run->view->figuresDrawn;
        ++frames;
    }
    state.counters["figures/frame"] = frames ? static_cast<double>(figures) / static_cast<double>(frames) : 0;
    state.counters["widgets"] = renderer.drawnWidgets();
    run.reset();
    engine::Runtime::ResetForTests();
}
BENCHMARK(BM_DrawnFrame20Bodies1280x720)->Unit(benchmark::kMillisecond);

// Drawing off: the battle alone, headless, from its first frame to its end request.
void BM_HeadlessTenAgainstTenDrawingOff(benchmark::State& state) {
    double simulated = 0, wall = 0;
    uint64_t seed = 1;
    for (auto _ : state) {
        RtHeadlessRunner run(TenAgainstTen(seed), FixtureConfig(), FixtureContent(), false);
        const auto began = std::chrono::steady_clock::now();
        int32_t n = 0;
        while (run.ends.sent.empty() && n < 30 * 600) {
            run.Step(kStep);
            ++n;
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        simulated += n * kStep;
        seed = seed % 50 + 1;
    }
    state.counters["sim_s_per_wall_s"] = wall > 0 ? simulated / wall : 0;
}
BENCHMARK(BM_HeadlessTenAgainstTenDrawingOff)->Unit(benchmark::kMillisecond);

}  // namespace
