// Drawing one frame of the lobby at 1280 x 720 (the target is 8 ms on one core): the real lobby
// screen as the lobby scene builds it (its HUD, bars and menus from their own builders, filled
// from a player), and a lobby-sized fixture of a known mix (a top bar of resources, a side menu,
// a banner, a clipped list of 12 rows, a bottom bar, Korean and Thai texts).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/CFunc.h"
#include "core/HookRegistry.h"
#include "flow/StageManager.h"
#include "enums/SystemEnums.h"
#include "data/qoLocalization.h"
#include "core/TovGameOption.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UI.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "state/EventManager.h"
#include "state/RPro.h"
#include "state/StateLinks.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIFrameworkHooks.h"

namespace {

using engine::GameObject;
using namespace engine::ui;

void BuildLobbyLike() {
    UIRoot* root = Build::Root("UI Root");
    UIPanel* main = Build::Panel(root, "Lobby", 1);
    Build::Sprite(main, "BG", "lobby_bg", 1280, 720, 0);
    // Top bar: level, name and four currencies.
    GameObject* top = Build::At(Build::Child(main, "Top"), {0.0f, 330.0f, 0.0f});
    Build::Sprite(top, "Bar", "top_bar", 1280, 60, 1)->type = UISprite::Type::Sliced;
    Build::At(Build::Label(top, "Name", "[b]Commander[/b] Lv.[ffcc00]42[-]", 24), {-500.0f, 0.0f, 0.0f})
        ->set_depth(2);
    for (int i = 0; i < 4; ++i) {
        Build::At(Build::Sprite(top, "Cur" + std::to_string(i), "icon_gold", 36, 36, 2),
                  {100.0f + 150.0f * i, 0.0f, 0.0f});
        Build::At(Build::Label(top, "CurText" + std::to_string(i), std::to_string(123456 * (i + 1)), 20),
                  {160.0f + 150.0f * i, 0.0f, 0.0f})
            ->set_depth(3);
    }
    // Side menu of eight buttons.
    for (int i = 0; i < 8; ++i)
        Build::At(Build::Button(main, "Menu" + std::to_string(i), "Menu " + std::to_string(i), 180, 56, 4),
                  {-530.0f, 240.0f - 64.0f * i, 0.0f});
    // A banner and its caption in Korean and Thai.
    Build::At(Build::Texture(main, "Banner", 560, 220, 2), {-80.0f, 150.0f, 0.0f});
    Build::At(Build::Label(main, "BannerKo", "\uc774\ubca4\ud2b8 \uc9c4\ud589 \uc911", 28),
              {-80.0f, 60.0f, 0.0f})
        ->set_depth(3);
    Build::At(Build::Label(main, "BannerTh", "\u0e01\u0e34\u0e08\u0e01\u0e23\u0e23\u0e21", 28),
              {-80.0f, 20.0f, 0.0f})
        ->set_depth(3);
    // A clipped list of twelve rows (half of them out of view).
    UIScrollView* list = Build::At(Build::ScrollView(main, "List", 420, 480), {400.0f, -20.0f, 0.0f});
    for (int r = 0; r < 12; ++r) {
        GameObject* row =
            Build::At(Build::Child(list, "Row" + std::to_string(r)), {0.0f, 200.0f - 84.0f * r, 0.0f});
        Build::Sprite(row, "Frame", "row_frame", 400, 76, 1)->type = UISprite::Type::Sliced;
        Build::At(Build::Sprite(row, "Icon", "unit_icon_" + std::to_string(r), 64, 64, 2),
                  {-160.0f, 0.0f, 0.0f});
        Build::At(Build::Label(row, "Name", "Unit " + std::to_string(r), 22), {-40.0f, 14.0f, 0.0f})
            ->set_depth(3);
        Build::At(Build::Label(row, "Level", "[00ff00]Lv." + std::to_string(10 + r) + "[-]", 18),
                  {-40.0f, -14.0f, 0.0f})
            ->set_depth(3);
        UIProgressBar* bar = Build::At(Build::ProgressBar(row, "Exp", 160, 14, 3), {100.0f, -14.0f, 0.0f});
        bar->set_value(0.08f * static_cast<float>(r));
    }
    // Bottom bar of six buttons.
    for (int i = 0; i < 6; ++i)
        Build::At(Build::Button(main, "Bottom" + std::to_string(i), "Tab " + std::to_string(i), 150, 70, 4),
                  {-400.0f + 160.0f * i, -320.0f, 0.0f});
}

void BM_DrawLobbyLikeScreen1280x720(benchmark::State& state) {
    engine::EngineLog::SetEchoToStdout(false);
    engine::Runtime::ResetForTests();
    UITools::ResetToolkitForTests();
    BuildLobbyLike();
    engine::Runtime::RunFrames(2, 1.0 / 60.0);
    engine::render::Renderer renderer;
    renderer.Draw(1280, 720);  // the text layouts are made once, as on a screen that stays
    for (auto _ : state) {
        renderer.Draw(1280, 720);
        benchmark::DoNotOptimize(renderer.data());
    }
    state.counters["widgets"] = renderer.drawnWidgets();
    engine::Runtime::ResetForTests();
}
BENCHMARK(BM_DrawLobbyLikeScreen1280x720)->Unit(benchmark::kMillisecond);

// The lobby scene's screen: the interface root, the managers with the popup, stage and event
// managers, a player, and the lobby HUD made as the lobby scene makes it.
bool BuildLobby() {
    engine::Runtime::ResetForTests();
    HookRegistry::ResetAll();
    CFunc::ResetAllForTests();
    UITools::ResetToolkitForTests();
    TextStore::ResetForTests();
    for (const char* scene : {"Lobby", "Other"}) engine::SceneManager::RegisterScene(scene, [] {});
    auto& hooks = UIFrameworkHooks::Get();
    hooks.managersExists = [] { return true; };
    hooks.stageManagerExists = [] { return true; };
    hooks.currentSceneType = [] { return EUtil::SceneType::Lobby; };
    engine::SceneManager::LoadScene("Lobby");
    engine::Runtime::RunFrames(1, 1.0 / 60.0);
    engine::Object::Instantiate(UI::kTemplatePath);
    GameObject* managers = GameObject::Create("Managers");
    engine::Object::DontDestroyOnLoad(managers);
    managers->AddComponent<PopupManager>()->Initialize();
    managers->AddComponent<TovGameOption>(TovGameOption::BuildValues{});
    StageManager* stage = managers->AddComponent<StageManager>();
    EventManager* events = managers->AddComponent<EventManager>();
    qoDB::StateLinks::hooks().eventManager = [events] { return events; };
    stage->CurrentSceneType(EUtil::SceneType::Lobby);
    RPro::ins().InitMyData();
    qoTables* t = RPro::LT();
    t->Userinfo = std::make_shared<qoDB::User>();
    t->Userinfo->NickName = "Commander";
    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gold, 12345678, 0);
    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gem, 999, 0);
    t->Userinfo->nextNormalStoryPvEId = 1010105;
    engine::Runtime::RunFrames(1, 1.0 / 60.0);
    UIHud_Lobby::SetUpLobbyScene();
    engine::Runtime::RunFrames(3, 1.0 / 60.0);
    return UIHud_Lobby::Get() != nullptr;
}

void BM_DrawLobbyScreen1280x720(benchmark::State& state) {
    engine::EngineLog::SetEchoToStdout(false);
    if (!BuildLobby()) {
        state.SkipWithError("the lobby HUD was not made");
        return;
    }
    engine::render::Renderer renderer;
    renderer.Draw(1280, 720);
    for (auto _ : state) {
        renderer.Draw(1280, 720);
        benchmark::DoNotOptimize(renderer.data());
    }
    state.counters["widgets"] = renderer.drawnWidgets();
    engine::Runtime::ResetForTests();
    HookRegistry::ResetAll();
    CFunc::ResetAllForTests();
}
BENCHMARK(BM_DrawLobbyScreen1280x720)->Unit(benchmark::kMillisecond);

}  // namespace
