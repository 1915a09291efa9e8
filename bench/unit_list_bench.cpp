// The unit collection at the size players reach: a change of the list's filter or order with 300
// owned units (the three groups, the owned units' order, and the cells drawn again), one
// rebuild per iteration.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "base/SocketJSONObject.h"
#include "data/UnitDataBase.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/UITools.h"
#include "screens/units/UIUnitList.h"
#include "state/RPro.h"
#include "state/Unitinfo.h"
#include "state/qoTables.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIFrameworkHooks.h"

namespace {

// Times SetupScrollView of the unit list popup over a generated collection. UnitTable writes the
// static unit rows as JSON, the benchmark loads them and then adds one owned unit for each row;
// the two sides match by id, 1001 to 1300. The popup is opened and given two frames before timing
// starts. The engine, hooks, player data and unit table are shared by the whole process, so they
// are reset at the end.
constexpr double kFrame = 1.0 / 60.0;
constexpr int kUnits = 300;

// Returns one JSON object with a "unit" array; the comma goes before each row but the first.
// jobType runs from 1 to 5 and rarity from 1 to 4, so their pairs repeat every 20 rows and each
// pair gets 15 of the 300 units.
std::string UnitTable() {
    std::string rows;
    for (int i = 0; i < kUnits; ++i) {
        if (!rows.empty()) rows += ",";
        const int id = 1001 + i;
        rows += "{\"id\": " + std::to_string(id) + ", \"nameId\": \"Dat_Unit_" + std::to_string(id) +
                "\", \"type\": 1, \"statId\": 1, \"statRTId\": 5, \"jobType\": " + std::to_string(1 + i % 5) +
                ", \"movePattern\": \"m\", \"movePatternP2\": \"\", \"moveJump\": true, \"attackJump\": 1, "
                "\"normalSkill\": 501, \"skill\": 502, \"allAttack\": 0, \"upgradeId\": 100, \"meshName\": \"Ch\", "
                "\"icon\": \"Icon\", \"storyId\": 7, \"userTalkLink\": \"\", \"mainContents\": \"\", \"desc\": \"\", "
                "\"rarity\": " + std::to_string(1 + i % 4) +
                ", \"elevateId\": 10, \"combineOn\": 1, \"obtainBg\": \"Bg\", \"maxUpgrade\": 60}";
    }
    return "{\"unit\": [" + rows + "]}";
}

void BM_UnitListRebuild300Owned(benchmark::State& state) {
    engine::EngineLog::SetEchoToStdout(false);
    engine::Runtime::ResetForTests();
    engine::ui::UITools::ResetToolkitForTests();
    UIFrameworkHooks::ResetForTests();
    UIFrameworkHooks::Get().stageManagerExists = [] { return true; };
    engine::Object::Instantiate(UI::kTemplatePath);
    engine::GameObject::Create("Managers")->AddComponent<PopupManager>()->Initialize();
    UnitDataBase::I().InitDataTable(SocketJSONObject::Create(UnitTable()));
    qoDB::mgr::ResetForTests();
    qoDB::mgr::ins().InitMyData();
    qoTables* t = RPro::LT();
    for (int i = 0; i < kUnits; ++i) {
        auto u = std::make_shared<qoDB::Unitinfo>();
        u->UnitID = 1001 + i;
        // Gives levels 1 to 50 out of order: 1, 8, 15 and so on. 7 and 50 share no factor, so each
        // level falls to six units.
        u->Level = 1 + (i * 7) % 50;
        u->Grade = i % 3;
        t->Units.push_back(u);
    }
    UIUnitListPopup::SetActive(true);
    engine::Runtime::RunFrames(2, kFrame);
    UIUnitListPopup* list = UIUnitListPopup::GetInst();
    // No frame runs inside the loop, so work the list leaves for a later frame is not in the time.
    for (auto _ : state) {
        list->SetupScrollView();
        benchmark::DoNotOptimize(list->units.data());
    }
    state.SetItemsProcessed(state.iterations() * kUnits);
    UIUnitListPopup::SetActive(false);
    engine::Runtime::ResetForTests();
    qoDB::mgr::ResetForTests();
    UnitDataBase::ResetInstanceForTests();
    UIFrameworkHooks::ResetForTests();
}
BENCHMARK(BM_UnitListRebuild300Owned)->Unit(benchmark::kMillisecond);

}  // namespace
