// The UI framework at the load users feel:
// - opening and closing 1,000 message boxes through the popup base (each build, the open
//   list and back-key registration, the close and the end-of-frame destruction);
// - one frame of a recycling list of 10,000 rows with its pool of 15 (a 600-high panel, rows
//   200 high, three per line) while the content scrolls by a line and a half each frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "enums/UiEnums.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITools.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/UI.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/framework/UIScrollView3.h"

namespace {

// Two Google Benchmark cases share a world that SetUpWorld builds and TearDownWorld drops, since
// the engine runtime and the framework hooks are global state. Both prepare everything before the
// timed loop and step frames by hand with a fixed length. The popup case times a batch of calls
// plus one frame, the list case one scroll step plus one frame.
constexpr double kFrame = 1.0 / 60.0;

// The resets come first, because the hook and the objects set up below must outlast them. The
// closing frame lets the new components start before anything is timed.
void SetUpWorld() {
    engine::EngineLog::SetEchoToStdout(false);
    engine::Runtime::ResetForTests();
    engine::ui::UITools::ResetToolkitForTests();
    UIFrameworkHooks::ResetForTests();
    UIFrameworkHooks::Get().stageManagerExists = [] { return true; };
    engine::Object::Instantiate(UI::kTemplatePath);
    engine::GameObject* managers = engine::GameObject::Create("Managers");
    managers->AddComponent<PopupManager>()->Initialize();
    engine::Runtime::RunFrames(1, kFrame);
}

void TearDownWorld() {
    engine::Runtime::ResetForTests();
    UIFrameworkHooks::ResetForTests();
}

void BM_OpenClose1000Popups(benchmark::State& state) {
    SetUpWorld();
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            UICommonPopup::SetActive(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::YESNO, "Are you sure?",
                                     EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
            // No frame runs between opening and closing, so the closed boxes of a whole batch pile
            // up for the single frame below.
            UICommonPopup::SetActive(false, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::NONE, "",
                                     EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
        }
        engine::Runtime::RunFrames(1, kFrame);  // the closed boxes are destroyed
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    TearDownWorld();
}
BENCHMARK(BM_OpenClose1000Popups)->Unit(benchmark::kMillisecond);

void BM_RecyclingListFrame(benchmark::State& state) {
    SetUpWorld();
    engine::Templates::Register("bench/ListRow", [](engine::GameObject& root) {
        root.AddComponent<UIScrollView3Item>();
        engine::ui::Build::Label(root, "Label", "", 20);
    });
    engine::ui::UIScrollView* scroll = engine::ui::Build::ScrollView(
        UI::UIChild.get(), "List", 600, 600, engine::ui::UIScrollView::Movement::Vertical);
    scroll->contentPivot = engine::ui::Pivot::Top;
    scroll->restrictWithinPanel = false;
    scroll->dragEffect = engine::ui::UIScrollView::DragEffect::None;
    auto* list = scroll->gameObject()->AddComponent<UIScrollView3>();
    list->grid = engine::ui::Build::Grid(scroll, "Grid", 200.0f, 200.0f);
    list->ItemSize = engine::Vector2(200.0f, 200.0f);
    list->groupSize = 3;
    list->RowTemplate = "bench/ListRow";
    int64_t binds = 0;
    // The callback holds binds by reference, so the list must be gone before this function
    // returns; TearDownWorld sees to that. GetChild(0) relies on Label being the first child the
    // row template makes.
    list->Initialize(10000, [&binds](UIScrollView3Item* item) {
        ++binds;
        item->gameObject()->transform()->GetChild(0)->GetComponent<engine::ui::UILabel>()->set_text(
            std::to_string(item->Index));
    });
    engine::Runtime::RunFrames(1, kFrame);
    // Integer division gives 3333 full lines; less 5, the limit is 200 * 3328 = 665600.
    const float limit = 200.0f * (10000 / 3 - 5);
    float travelled = 0.0f;
    float step = 300.0f;
    // Drops the binds of the first fill, so the counter holds only those made while scrolling.
    binds = 0;
    for (auto _ : state) {
        // The turn comes before the move, which keeps travelled between 0 and limit: at 665400
        // another 300 would give 665700, so the step becomes -300 and the content goes back to
        // 665100.
        if (travelled + step > limit || travelled + step < 0.0f) step = -step;
        travelled += step;
        scroll->MoveRelative(engine::Vector3(0.0f, step, 0.0f));
        engine::Runtime::RunFrames(1, kFrame);
    }
    state.counters["pool"] = static_cast<double>(list->Items().size());
    state.counters["rebinds_per_frame"] =
        benchmark::Counter(static_cast<double>(binds) / static_cast<double>(state.iterations()));
    TearDownWorld();
}
BENCHMARK(BM_RecyclingListFrame);

}  // namespace
