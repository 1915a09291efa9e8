// 200 effect players in flight, each a projectile with a weapon trail and a hit entry waiting
// for it, advanced by one frame: the per-frame CPU of a busy battle's presentation.
#include <benchmark/benchmark.h>

#include <string>

#include "base/SocketJSONObject.h"
#include "data/ResourceDataBase.h"
#include "data/ResourceLoader.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Templates.h"
#include "presentation/EffectCom.h"
#include "presentation/WeaponTrail.h"

namespace {

constexpr double kFrame = 1.0 / 30.0;
constexpr int kPlayers = 200;

MemoryAssetStore& Store() {
    static MemoryAssetStore store;
    return store;
}

void Catalogue() {
    ResourceDataBase::ResetInstanceForTests();
    ResourceLoader::ResetForTests();
    ResourceDataBase::I().ResourcesDataTable(SocketJSONObject::Create(
        R"({"Bench_Proj.prefab": "action\\Bench_Proj.prefab", "Bench_Hit.prefab": "action\\Bench_Hit.prefab"})"));
    for (const char* name : {"Bench_Proj", "Bench_Hit"}) {
        GameAsset a;
        a.kind = GameAsset::Kind::Template;
        a.name = name;
        a.templateName = std::string("bench_fx/") + name;
        Store().AddBundleAsset("action", std::string(name) + ".prefab", a);
    }
    // The projectile swings a blade: a trail between two points of it.
    engine::Templates::Register("bench_fx/Bench_Proj", [](engine::GameObject& root) {
        auto* base = engine::GameObject::Create("base", root.transform());
        auto* tip = engine::GameObject::Create("tip", root.transform());
        tip->transform()->set_localPosition({0, 0.5f, 0});
        auto* trail = root.AddComponent<WeaponTrail>();
        trail->_start = base->transform();
        trail->_end = tip->transform();
    });
    engine::Templates::Register("bench_fx/Bench_Hit", [](engine::GameObject&) {});
    Store().Install();
}

void BM_EffectPlayersFrame(benchmark::State& state) {
    engine::EngineLog::SetEchoToStdout(false);
    engine::Runtime::ResetForTests();
    Catalogue();
    engine::GameObject::Create("main")->AddComponent<engine::Camera>()->isMainCamera = true;
    for (int i = 0; i < kPlayers; ++i) {
        auto* attacker = engine::GameObject::Create("attacker");
        attacker->transform()->set_position({static_cast<float>(i), 0, 0});
        auto* target = engine::GameObject::Create("target");
        target->transform()->set_position({static_cast<float>(i), 0, 1e6f});
        auto* fx = engine::GameObject::Create("Atk")->AddComponent<EffectCom>();
        EffectComSub proj;
        proj.EffectName = "Bench_Proj";
        proj.effectType = EUtil::EffectType::Projecttile;
        proj.eAttach = EUtil::EffectAttach::Behavior_Unit;
        proj.eProjectTileEndAttach = EUtil::EffectAttach::Target_Unit;
        proj.DurationTime = 1e5f;  // 10 units a second: a trail sample every frame
        EffectComSub hit;
        hit.EffectName = "Bench_Hit";
        hit.DurationTime = 0.5f;
        fx->SubEffectList = {proj, hit};
        EffectComData in;
        in.BehaviorUnitTrans = attacker->transform();
        in.TargetUnits = {{target->transform()}};
        fx->OnFire(in);
    }
    engine::Runtime::RunFrames(2, kFrame);  // the projectiles start, their trails wake
    // An emission time of exactly 0 never runs out: the blades swing for the whole run.
    for (WeaponTrail* t : engine::Object::FindObjectsOfType<WeaponTrail>()) t->etime = 0.0f;
    engine::Runtime::RunFrames(60, kFrame);  // trails full: a second of samples each
    for (auto _ : state) engine::Runtime::RunFrames(1, kFrame);
    state.counters["players"] = kPlayers;
    size_t samples = 0;
    for (WeaponTrail* t : engine::Object::FindObjectsOfType<WeaponTrail>())
        samples += t->_smoothedPoints.size();
    state.counters["trail_points"] = static_cast<double>(samples);
    engine::Runtime::ResetForTests();
    ResourceLoader::ResetForTests();
    ResourceDataBase::ResetInstanceForTests();
}
BENCHMARK(BM_EffectPlayersFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
