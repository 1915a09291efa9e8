// The scene flow of StageManager: Next, the loading scene's count-down, the load routine,
// building and setting up each scene kind, and the ways back to the title.
#include <algorithm>
#include <array>
#include <cctype>

#include "base/CsDateTime.h"
#include "battle/rules/BattleEnums.h"
#include "battle/realtime/frame/FreeBattleScene.h"
#include "battle/realtime/hud/UI_FreeBattle.h"
#include "battle/scene/BattleScene.h"
#include "core/CFunc.h"
#include "core/CFunc_LinkFlags.h"
#include "core/CFunc_SceneAnchors.h"
#include "core/HookRegistry.h"
#include "flow/Managers.h"
#include "sound/SoundManager.h"
#include "flow/StageManager.h"
#include "flow/UlmLightsManager.h"
#include "enums/BattleClientEnums.h"
#include "enums/SystemEnums.h"
#include "ui/widgets/sFade.h"
#include "data/BundleDownload.h"
#include "data/MonsterDataBase.h"
#include "data/ReadDataManager.h"
#include "data/StoryDataBase.h"
#include "diagnostics/Debug.h"
#include "diagnostics/MapData.h"
#include "core/TovGameOption.h"
#include "engine/Application.h"
#include "engine/AssetBundle.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/ui/UIPanel.h"
#include "flow/BundleUtil.h"
#include "net/SocketIOComponent.h"
#include "state/StoryProgress.h"
#include "state/BattleBeginInfo.h"
#include "state/BattleStartRecords.h"
#include "state/EventManager.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "story/StreamVideo.h"
#include "story/UICutScene.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/UI.h"
#include "ui/framework/UILoadingPopup.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialGroup.h"

// Start hands InvokeRepeating this method's name as a string, so the name here, the string there
// and the method itself have to change together.
TOV_REGISTER_CALL(NextSceneLoad, CountDown);

// Entries are found by position. Slots 0 and 4 hold the zero index, 1 to 3 and 5 to 6 the stage
// set, and 7 to 11 the dungeon set, so USI[6] and USI[7] differ only in their first two fields.
// Inserting a row shifts the ones after it.
const std::array<StageManager::StageIndex, 12> StageManager::USI = [] {
    using SI = EUtil::SI;
    const StageIndex zero{SI{}, SI{}, SI{}, SI{}};
    const StageIndex stage{SI::UnitStage, SI::SkillStage, SI::UnitStage, SI::SkillStage};
    const StageIndex dungeon{SI::UnitDunGeon_1, SI::SkillDunGeon_1, SI::UnitStage, SI::SkillStage};
    return std::array<StageIndex, 12>{zero,  stage,   stage,   stage,   zero,    stage,
                                      stage, dungeon, dungeon, dungeon, dungeon, dungeon};
}();

// The static inside the function is built on the first call, so hooks can be set before this
// file's own globals are ready. Callers share one object, and a change shows at the next read.
StageManager::Hooks& StageManager::hooks() {
    static Hooks h;
    return h;
}

StageManager::ScreenSteps& StageManager::screenSteps() {
    static ScreenSteps steps;
    return steps;
}

namespace {

using ST = EUtil::SceneType;

// An unset hook counts as no tutorial. The answer is asked for afresh on each call, which lets the
// wait loop in LoadSceneRoutine notice that the tutorial has ended.
bool SceneTutorialOn() {
    const auto& h = StageManager::hooks();
    return h.isTutorial && h.isTutorial();
}

// The running battle asks to wait before its opening scene.
bool HoldsBeforeCutScene() {
    // A missing table, descriptor or extra block means there is no hold, so a battle with
    // incomplete data does not wait here.
    const qoTables* t = RPro::LT();
    const auto& begin = t ? t->BattleBeginInfo : nullptr;
    return begin && begin->ExtraBattleInfo &&
           begin->ExtraBattleInfo->CustomBattleWait == EUtil::CustomBattleWait::BeforeCutScene;
}

bool IsBattleScene(ST t) {
    return t == ST::BattleZone || t == ST::FreeBattleZone;
}

void OpenSpinner(float limit) {
    UILoadingPopup::SetActive(true, limit, false, 0);
}

void CloseSpinner() {
    if (UILoadingPopup::GetActive()) UILoadingPopup::SetActive(false, 0.0f, false, 0);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string LocalTimeText() {
    return CFunc::Now().ToString("yyyy-MM-dd HH:mm:ss.fff");
}

}  // namespace

// ---- set-up -------------------------------------------------------------------------------------

void StageManager::Initialize() {
    // An existing root is kept, so calling this again does not build a second UI tree.
    if (!CFunc::Scene.tUI) {
        if (engine::GameObject* root = engine::Templates::Instantiate(kUIRootTemplate)) {
            root->set_name("UI");
            CFunc::Scene.tUI = root;
        } else {
            Debug::LogError("StageManager Initialize : no UI root template " + std::string(kUIRootTemplate));
        }
    }
    // The loading screen lives under the UI root for the whole run.
    if (engine::GameObject* root = CFunc::Scene.tUI.get()) {
        // The search includes inactive children because the screen is switched off right after it
        // is made. Without that, a repeated call would add another one.
        if (!root->GetComponentInChildren<sFade>(true)) {
            if (engine::GameObject* screen =
                    engine::Templates::Instantiate(sFade::kTemplatePath, root->transform())) {
                screen->set_name("sFade");
                screen->SetActive(false);
            }
        }
    }
    BeforeGameMode = GameMode::None;
}

void StageManager::Start() {
    // A dictionary that already exists keeps its entries; after Delete the next Start makes an
    // empty one.
    if (!ContectOpenDic) ContectOpenDic.emplace();
}

void StageManager::Delete() {
    ContectOpenDic.reset();
}

void StageManager::SetLoggerServer() {
    Debug::Log("SetLoggerServer !!", DLogType::Log);
    TovGameOption* opt = TovGameOption::Inst();
    // This stops when there are no options, when the debug option is off, or when a logger object
    // already exists, so repeated calls make one object at most.
    if (!opt || !opt->isDebug || CFunc::Scene.LoggerServer) return;
    Debug::Log("SetLoggerServer Start", DLogType::Log);
    if (engine::GameObject* server = engine::Templates::Instantiate(kLoggerServerTemplate)) {
        server->set_name("LoggerServer");
        CFunc::Scene.LoggerServer = server;
    }
}

void StageManager::OnAppQuit() {
    engine::Application::Quit();
}

// ---- starting a change --------------------------------------------------------------------------

void StageManager::Next(EUtil::SceneType eType, std::string_view szName, int32_t SceneId) {
    // The flag stays up from here until EndLoad, so a second request during a load is dropped, not
    // queued. The caller gets no result to tell it so.
    if (isSceneLoading) return;
    // A change to a scene that does not exist would leave the player in the loading scene for
    // good: it is refused before anything changes.
    if (!engine::SceneManager::HasScene(szName) || !engine::SceneManager::HasScene(CFunc::LoadingSceneName)) {
        Debug::LogError("StageManager Next : no scene named \"" + std::string(szName) + "\"");
        return;
    }
    // Normal speed comes back first, so that a pause or speed-up in the scene being left does not
    // carry over into the loading scene.
    engine::Time::set_timeScale(1.0f);
    isSceneLoading = true;
    // This must run while currentSceneType still names the scene being left, because it compares
    // that with the destination. LoadSceneRoutine overwrites the field once the new scene is in.
    BeforeDataMem(eType);
    BeforeSceneLoad(eType);
    ChangeSceneProc(eType, szName, SceneId);
}

void StageManager::BeforeDataMem(EUtil::SceneType destination) {
    const auto& h = hooks();
    if (!IsBattleScene(currentSceneType)) {
        if (currentSceneType == ST::Lobby && destination == ST::BattleZone &&
            h.rememberLobbyBeforeStoryBattle)
            h.rememberLobbyBeforeStoryBattle(*this);
    } else if (destination == ST::Lobby) {
        // The battle left for the lobby: its mode picks the loading picture, and its descriptor goes.
        if (h.takeBattleDescriptorMode) {
            // When the hook is set it replaces the default branch entirely. An empty answer leaves
            // BeforeGameMode as it was.
            if (std::optional<GameMode> mode = h.takeBattleDescriptorMode()) BeforeGameMode = *mode;
        } else if (qoTables* t = RPro::LT(); t && t->BattleBeginInfo) {
            // The mode is copied out before the descriptor is dropped on the next line; the other
            // order would read through a null pointer.
            BeforeGameMode = t->BattleBeginInfo->GameMode;
            t->BattleBeginInfo = nullptr;
        }
    }
}

void StageManager::BeforeSceneLoad(EUtil::SceneType destination) {
    if (destination == ST::BattleZone && hooks().clearPreloadPackets) hooks().clearPreloadPackets();
}

// Only the loading scene is started here. The real destination is kept in members until the
// count-down calls BeforeLoadSceneNext, which takes the type and name from them.
void StageManager::ChangeSceneProc(EUtil::SceneType eType, std::string_view szName, int32_t SceneId) {
    destinationSceneType = eType;
    destinationSceneName = std::string(szName);
    destinationSceneId = SceneId;
    StartCoroutine(LoadSceneRoutine(ST::Loading, std::string(CFunc::LoadingSceneName)));
}

// This is the second half of a change. It relies on the loading scene's own EndLoad having lowered
// isSceneLoading; until then the call does nothing, and a later tick of the count-down tries
// again.
void StageManager::BeforeLoadSceneNext() {
    if (isSceneLoading) return;
    isSceneLoading = true;
    // Next has already made this call for the same destination, so on the way to a battle zone
    // clearPreloadPackets runs twice and has to tolerate that.
    BeforeSceneLoad(destinationSceneType);
    StartCoroutine(LoadSceneRoutine(destinationSceneType, destinationSceneName));
}

// ---- the load routine ---------------------------------------------------------------------------

bool StageManager::KeepsBundle(std::string_view bundleName) {
    // "ui" must match the whole name, while the other words may stand anywhere in it: "chapter03"
    // is kept, "ui_icons" is not. The test is case-sensitive.
    return bundleName == "ui" || Contains(bundleName, "material") || Contains(bundleName, "chapter") ||
           Contains(bundleName, "gameprefab");
}

void StageManager::UnloadSceneBundles() {
    // Unload(true) also destroys the assets already loaded from a bundle, so this belongs after
    // the HUD and the old map have been told to go.
    for (engine::AssetBundle* bundle : engine::AssetBundle::GetAllLoadedAssetBundles())
        if (!KeepsBundle(bundle->name())) bundle->Unload(true);
}

// The screen is looked up on each use, inactive objects included, because it is switched off
// between loads. The result can be null, and the callers test for it.
sFade* StageManager::LoadingScreen() {
    return engine::Object::FindObjectOfType<sFade>(true);
}

// Lowering the flag is what lets Next and BeforeLoadSceneNext work again, so an exit from the load
// routine that skips this call keeps the gate shut.
void StageManager::EndLoad() {
    CloseSpinner();
    isSceneLoading = false;
}

// One change runs this routine twice, first for the loading scene and then for the destination.
// The name is taken by value because the coroutine outlives its caller's string across the waits.
engine::Routine StageManager::LoadSceneRoutine(EUtil::SceneType eType, std::string sceneName) {
    const Hooks& h = hooks();
    // The flag goes up before the battle is built. After StageSetting the routine polls it every
    // BattleSceneWait seconds and cannot go on to the opening scene until it has been lowered.
    if (eType == ST::BattleZone) BattleSceneLoading = true;
    if (Managers::IsInstance())
        if (SocketIO::SocketIOComponent* socket = Managers::I()->Socket()) socket->IsNetworkReconnect = false;
    OpenSpinner(30.0f);
    Debug::Log("NStart Map Name =>" + sceneName, DLogType::Log);
    Debug::Log("NStart StartTime =>" + LocalTimeText(), DLogType::Log);

    if (sFade* fade = LoadingScreen()) {
        // The picture is chosen before the screen is switched on. destinationSceneId was stored by
        // ChangeSceneProc, so both passes of one change use the same id.
        fade->Setting(SceneTutorialOn() ? 1 : 0, destinationSceneId);
        fade->gameObject()->SetActive(true);
    }
    if (UI* ui = UI::Inst()) {
        ui->DeleteUIHud();
        ui->DeleteUIChild();
        ui->DeleteUIBoxDirectionChild();
    }
    // From here to the load, currentSceneType still means the old scene. MapDelete and the free
    // battle check below use it to decide what to tear down, so it must not be updated earlier.
    MapDelete();
    if (currentSceneType == ST::FreeBattleZone) FreeBattle::UI_FreeBattle::DestroyCurrent();
    if (SceneTutorialOn() && h.destroyTutorialDialogue) h.destroyTutorialDialogue();
    if (UI* ui = UI::Inst()) ui->AllDeleteUnitUITag();
    if (BundleDownload* bundles = engine::Object::FindObjectOfType<BundleDownload>()) bundles->ClearIconTexture();
    UnloadSceneBundles();
    // The first tutorial runs on built-in assets.
    if (!ReadDataManager::isFirstTutorial) {
        if (SceneTutorialOn())
            BundleUtil::PreLoadAssetBundle();
        else
            BundleUtil::VoicesPreLoadAssetBundle();
    }

    Debug::Log("MapLoading Start ! name : " + sceneName, DLogType::Log);
    std::shared_ptr<engine::AsyncOperation> op = engine::SceneManager::LoadSceneAsync(sceneName);
    if (!op) {
        // The engine has logged the unknown name; the change ends here instead of hanging.
        Debug::LogError("StageManager : the scene \"" + sceneName + "\" could not be loaded");
        // A failed load undoes what the routine raised: the battle flag, the spinner, the gate and
        // the loading screen. currentSceneName and currentSceneType are untouched, since they are
        // assigned only after a successful load.
        BattleSceneLoading = false;
        EndLoad();
        if (sFade* fade = LoadingScreen()) fade->gameObject()->SetActive(false);
        co_return;
    }
    {
        // A named awaiter: the predicate must not live in a temporary of the co_await.
        engine::AsyncOperation* load = op.get();
        engine::WaitUntil loaded{[load] { return load->isDone(); }};
        co_await loaded;
    }

    Debug::Log("Loading Scene Complete!", DLogType::Log);
    // The scene fields change only once the load is done. The next change reads them to learn
    // which map and UI to remove.
    currentSceneName = sceneName;
    currentSceneType = eType;
    if (engine::GameObject* root = CFunc::Scene.tUI.get()) {
        // The root is carried over between scenes, so it is shown again at full opacity in case
        // the previous scene hid or faded it.
        root->SetActive(true);
        if (auto* panel = root->GetComponent<engine::ui::UIPanel>()) panel->set_alpha(1.0f);
    }
    // The background is built before the scene is set up, so the set-up steps find the attach
    // point and the map already in place.
    MapLoading(sceneName, eType);
    StageSetting(sceneName, eType);
    Debug::Log("StageManager Stage Setting~!", DLogType::Log);
    CFunc::Link.IsFadeInFinished = false;

    while (BattleSceneLoading) co_await engine::WaitForSeconds{BattleSceneWait};

    if (eType != ST::BattleZone) {
        // The loading scene counts as a non-battle scene too, so the first pass of a change
        // already resets this, whatever the destination is.
        beforeClearNormalStoryPvEId = -1;
    } else {
        // A tutorial battle can hold its start before the opening scene: the tutorial moves on
        // to its own steps and lets the battle go by setting the wait back (or by ending).
        if (SceneTutorialOn() && HoldsBeforeCutScene()) {
            if (Tutorial::TutorialGroup* g = Tutorial::TutorialController::RunningGroup())
                g->NextSequence(Tutorial::TutorialAction::BattleSceneStart);
            // The loading screen goes early here, as it would otherwise cover the tutorial steps
            // that have to end the hold.
            if (sFade* fade = LoadingScreen())
                if (fade->gameObject()->activeSelf()) fade->gameObject()->SetActive(false);
            while (SceneTutorialOn() && HoldsBeforeCutScene()) co_await engine::NextFrame{};
        }
        // The battle's opening scene plays first; the battle's queue waits for its end.
        if (PlayBattleCutScene(true)) {
            if (sFade* fade = LoadingScreen())
                if (fade->gameObject()->activeSelf()) fade->gameObject()->SetActive(false);
            while (CFunc::IsPlayingCutScene()) co_await CFunc::CutSceneLoad;
        } else if (IsStartCutSceneSkipped()) {
            // The skipped scene would have handed over to the battle's music: it starts again.
            if (SoundManager* sound = Managers::CurrentSound()) sound->BgmSoundPlay(sound->CurrentPlaySound());
        }
        // The battle scene's own steps; the hook is the ready handshake's seam (and the tests').
        leaveToHandshake_ = false;
        if (h.battleSceneReady)
            co_await h.battleSceneReady(*this);
        else
            co_await BattleScene::BattleSceneReady(*this);
        // A raised flag means the load is finished elsewhere. The routine leaves without EndLoad,
        // so the spinner, the loading screen and isSceneLoading stay as they are, and Next keeps
        // refusing until the flag is lowered.
        if (leaveToHandshake_) {
            leaveToHandshake_ = false;
            co_return;
        }
    }

    EndLoad();
    // On the loading scene the screen stays up, but the gate is already open, which the count-down
    // needs to start the second pass.
    if (currentSceneType == ST::Loading) co_return;
    co_await engine::WaitForSeconds{0.3};
    if (sFade* fade = LoadingScreen()) {
        if (fade->gameObject()->activeSelf()) fade->gameObject()->SetActive(false);
    }
}

// ---- maps ---------------------------------------------------------------------------------------

void StageManager::MapDelete() {
    if (IsBattleScene(currentSceneType)) {
        // The anchor is found by name once and then kept. MapLoading and LobbyMapLoading repeat
        // the look-up when the reference is empty.
        if (!CFunc::Scene.BGAttachPoint) CFunc::Scene.BGAttachPoint = engine::GameObject::Find("BgStage_Posision");
        if (engine::GameObject* attach = CFunc::Scene.BGAttachPoint.get()) {
            Debug::Log("Delete Battle Map !", DLogType::Log);
            for (const auto& child : attach->children()) engine::Object::Destroy(child.get());
        }
    } else if (currentSceneType == ST::Lobby) {
        // The life block serves only the log line. The removal below runs either way, with a hook
        // taking precedence over the screen's own step.
        const auto& lobbyLife = CFunc::Scene.LobbyMgr.lifeBlock();
        if (lobbyLife && lobbyLife->object) Debug::Log("Delete Lobby Map !", DLogType::Log);
        if (hooks().deleteLobbyMap)
            hooks().deleteLobbyMap();
        else if (screenSteps().deleteLobbyMap)
            screenSteps().deleteLobbyMap();
        else
            Debug::LogError("StageManager.MapDelete: no lobby map step is set");
    }
}

void StageManager::MapLoading(std::string_view sceneName, EUtil::SceneType eType) {
    // These scenes have no background map, so the anchor is not looked for either.
    if (eType == ST::Loading || eType == ST::StartLoading || eType == ST::Title) return;
    if (!CFunc::Scene.BGAttachPoint) CFunc::Scene.BGAttachPoint = engine::GameObject::Find("BgStage_Posision");
    if (eType == ST::Lobby) {
        if (hooks().buildLobbyMap) {
            hooks().buildLobbyMap();
            return;
        }
        // The map of the next story stage, or of the one before it while a new chapter's
        // presentation waits.
        const qoTables* t = RPro::LT();
        // Without user data the id is 0, and the look-ups below then run with that id.
        const int32_t pveId = t && t->Userinfo ? t->Userinfo->nextNormalStoryPvEId : 0;
        const auto& begin = t ? t->BattleBeginInfo : nullptr;
        // True only when a descriptor with its extra block exists and says it is not the normal
        // story mode. A missing descriptor therefore counts as normal mode.
        const bool otherMode = begin && begin->ExtraBattleInfo && !begin->ExtraBattleInfo->IsStoryPvENormalMode;
        // If the next stage is 21 and its row names 20 as clearStoryPvEId, a waiting chapter
        // presentation shows map 20. With no presentation, in another mode or with no row for 21,
        // map 21 is shown.
        int32_t shown = pveId;
        if (!otherMode && StoryProgress::IsNextChapterDirection())
            if (const auto row = StoryDataBase::GetNormalStoryPvE(pveId)) shown = row->clearStoryPvEId;
        LobbyMapLoading(shown);
        return;
    }
    // The hook serves both battle kinds, while the default builds a map for BattleZone only. A
    // free battle without the hook gets none from here.
    if (hooks().buildBattleMap)
        hooks().buildBattleMap(sceneName, eType);
    else if (eType == ST::BattleZone)
        BattleScene::BuildBattleMap(sceneName, eType);
    // The arena background carries its baked lighting states; the loaded map picks one.
    if (eType == ST::BattleZone)
        if (engine::GameObject* bg = CFunc::Scene.BattleBG.get()) {
            // The manager has to be on the background before SwitchForScene looks for it. One
            // state is made for each entry of kArenaLightmaps.
            UlmLightsManager::ForArena(*bg, static_cast<int32_t>(std::size(kArenaLightmaps)));
            const std::string map = sceneInfo ? sceneInfo->mapName : std::string();
            const int32_t state = UlmLightsManager::SwitchForScene(bg, sceneName, map);
            Debug::Log("arena lights: state " + std::to_string(state) + " for map " + (map.empty() ? "-" : map),
                       DLogType::Log);
        }
}

void StageManager::LobbyMapLoading(int32_t pveId) {
    if (hooks().lobbyMapLoading) {
        hooks().lobbyMapLoading(pveId);
        return;
    }
    if (!CFunc::Scene.BGAttachPoint) CFunc::Scene.BGAttachPoint = engine::GameObject::Find("BgStage_Posision");
    engine::GameObject* anchor = CFunc::Scene.BGAttachPoint.get();
    // A missing database and an unknown id both give an empty row. The method still goes on to
    // remove the old map and reset the skirmish, and returns only after that.
    const std::optional<AutoBattleMonsterData> row =
        MonsterDataBase::HasInstance() ? MonsterDataBase::I().GetAutoBattleMonster(pveId) : std::nullopt;
    if (row) {
        SoundManager* sound = Managers::IsInstance() ? Managers::I()->Sound() : nullptr;
        // SOUND_MAX stands for no track here, so with no sound manager or no matching resource the
        // current music plays on.
        const CM_SOUND music = sound ? sound->GetBGMIndex(row->soundResource) : CM_SOUND::SOUND_MAX;
        Debug::Log("<color=blue>BGM Sound :" + row->soundResource + " | " + std::string(SoundManager::TrackName(music)) +
                       "</color>",
                   DLogType::Log);
        if (sound && music != CM_SOUND::SOUND_MAX) sound->FadeBgm(sound->fadeTime, music);
    }
    // The previous lobby map goes.
    if (anchor)
        for (int32_t i = anchor->transform()->childCount(); i-- > 0;)
            if (engine::GameObject* child = anchor->transform()->GetChild(i)->gameObject(); child->GetComponent<MapSetting>())
                engine::Object::Destroy(child);
    if (screenSteps().resetLobbyBattle)
        screenSteps().resetLobbyBattle();
    else
        Debug::LogError("StageManager.LobbyMapLoading: no lobby skirmish step is set");
    if (!row) return;
    std::string name = row->mapName;
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    // "Stage07" becomes "stage07", and the object is then named "bgstage_stage07", or
    // "img_stage07" in a low-memory lobby.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The map is a named stand-in of the stage's background; a low-memory lobby shows its picture.
    engine::GameObject* map = engine::GameObject::Create(
        (CFunc::IsLowMemoryLobby() ? "img_" : "bgstage_") + name, anchor ? anchor->transform() : nullptr);
    map->transform()->set_localPosition({0, 0, 0});
    map->transform()->set_localScale({1, 1, 1});
    map->transform()->set_localRotation(engine::Quaternion::identity());
    // Besides its settings, this component is the mark by which the next call recognises the old
    // map among the anchor's children. A map without it would stay behind.
    auto* setting = map->AddComponent<MapSetting>();
    for (const auto& o : setting->LobbyObjList)
        if (engine::GameObject* g = o.get()) g->SetActive(false);
}

// ---- setting up ---------------------------------------------------------------------------------

void StageManager::StageSetting(std::string_view sceneName, EUtil::SceneType eType) {
    (void)sceneName;
    const Hooks& h = hooks();
    switch (eType) {
        case ST::BattleZone:
            if (h.setUpBattle)
                h.setUpBattle();
            else
                BattleScene::SetUpBattle(*this);
            break;
        case ST::FreeBattleZone:
            FreeBattle::SetUpFreeBattle(*this);
            break;
        case ST::Lobby: {
            // The lobby HUD step supplies this value and StartEvent receives it, so the HUD has to
            // be set up first. With no step set it stays false.
            bool checkNext = false;
            if (h.setUpLobby)
                checkNext = h.setUpLobby();
            else if (screenSteps().setUpLobbyHud)
                checkNext = screenSteps().setUpLobbyHud();
            else
                Debug::LogError("StageManager.MapLoading: no lobby HUD step is set");
            if (EventManager* events = Managers::IsInstance() ? Managers::I()->EventMgr() : nullptr)
                events->StartEvent(checkNext, CustomEventActiveSceneType::Lobby);
            LobbySetting();
            break;
        }
        case ST::StartLoading:
            // The ways back raise this flag and it is used up here, so one request gives one
            // restart. An ordinary arrival in this scene does not trigger it.
            if (CFunc::Link.isStartLoadingReset) {
                GotoStartLoading();
                CFunc::Link.isStartLoadingReset = false;
            }
            break;
        default:
            break;
    }
    // The UI is set after the switch, so it runs for scene types without a case as well and finds
    // their set-up done.
    if (UI* ui = UI::Inst()) ui->UISetting(eType);
}

void StageManager::LobbySetting() {
    if (hooks().lobbySetting)
        hooks().lobbySetting();
    else if (screenSteps().setUpLobbyMap)
        screenSteps().setUpLobbyMap();
    else
        Debug::LogError("StageManager.LobbySetting: no lobby map step is set");
}

// ---- ways back ----------------------------------------------------------------------------------

void StageManager::GotoTitle() {
    // A turn battle still running (an error reply during play) stops before the title loads.
    ResetBattleZone();
    // The data goes before the change starts, so the load routine already works with the cleared
    // state.
    ResetData();
    Next(ST::Title, CFunc::StartSceneName, 0);
    // The title scene does not lower this flag. It stays up until the StartLoading case of
    // StageSetting reads it.
    CFunc::Link.isStartLoadingReset = true;
}

void StageManager::OptionToTitle() {
    CFunc::Link.isStartLoadingReset = true;
    // The four start-up step flags go down and the main music stops here; GotoTitle itself does
    // neither.
    bServerInfoStep = false;
    bInitDataLoadedStep = false;
    bBundleLoadedStep = false;
    bClauseStep = false;
    if (SoundManager* sound = Managers::CurrentSound()) {
        if (engine::AudioSource* main = sound->audio_music_main.get()) main->Stop();
    }
    ResetData();
    Next(ST::Title, CFunc::StartSceneName, 0);
}

void StageManager::OptionToStartLoading() {
    // Here the raised flag is used up at the end of this same change, when the start-loading scene
    // is set up and calls GotoStartLoading.
    CFunc::Link.isStartLoadingReset = true;
    bServerInfoStep = false;
    bInitDataLoadedStep = false;
    bBundleLoadedStep = false;
    bClauseStep = false;
    if (SoundManager* sound = Managers::CurrentSound()) {
        if (engine::AudioSource* main = sound->audio_music_main.get()) main->Stop();
    }
    ResetData();
    if (StreamVideo* video = StreamVideo::Get()) video->SkipBtn(false);
    Next(ST::StartLoading, CFunc::StartLoadingSceneName, 0);
}

// No scene is loaded here. StageSetting calls this once the start-loading scene is in, to close
// its screen and restart the managers.
void StageManager::GotoStartLoading() {
    if (hooks().closeStartLoading) hooks().closeStartLoading();
    if (Managers::IsInstance()) Managers::I()->onReStart();
}

void StageManager::HideCutScene() {
    if (UICutScene::GetActive()) UICutScene::SetActive(false);
}

// Each part is cleared only if it exists, so this also works before the managers are built. It
// does not change the scene; its callers do that afterwards.
void StageManager::ResetData() {
    HideCutScene();
    if (Tutorial::TutorialController* tutorial = Tutorial::TutorialController::Existing()) tutorial->ResetForTitle();
    CFunc::ResetDataFields();
    if (Managers::IsInstance()) {
        if (SocketIO::SocketIOComponent* socket = Managers::I()->Socket()) socket->IsNetworkReconnect = false;
        if (EventManager* events = Managers::I()->EventMgr()) events->GoTitleRemoveEventAll();
        if (PopupManager* popups = Managers::I()->PMgr()) {
            // The lists are optional themselves, so each is tested first. They are emptied rather
            // than dropped, and remain usable.
            if (popups->PopupInfos) popups->PopupInfos->clear();
            if (popups->MissionPopupInfos) popups->MissionPopupInfos->clear();
        }
    }
}

// ---- the loading scene's count-down -------------------------------------------------------------

void NextSceneLoad::Start() {
    Debug::Log("NextSceneLoad Start~!!", DLogType::Log);
    // The first tick comes after one second, so the starting number has to be put on the label
    // here.
    ShowCount();
    InvokeRepeating("CountDown", 1.0f, 1.0f);
}

void NextSceneLoad::ShowCount() {
    if (engine::ui::UILabel* label = sLabel.get())
        label->set_text(CFunc::SetString("Loading... ", nWaitTime, " sec"));
}

void NextSceneLoad::CountDown() {
    const int32_t before = nWaitTime;
    --nWaitTime;
    // From 3 the label shows 3, 2 and 1, and the third tick starts the load. The repeat is not
    // cancelled, so later ticks see 0, -1 and so on and call again; BeforeLoadSceneNext ignores
    // them while a load is running.
    if (before <= 1) {
        Debug::Log("BeforeLoadSceneNext~!!", DLogType::Log);
        if (Managers::IsInstance()) {
            if (StageManager* stage = Managers::I()->StageMgr()) stage->BeforeLoadSceneNext();
        }
        return;
    }
    ShowCount();
}

TOV_HOOK_STRUCT("StageManager::Hooks", StageManager::hooks(),
                rememberLobbyBeforeStoryBattle, takeBattleDescriptorMode, clearPreloadPackets,
                isTutorial, destroyTutorialDialogue,
                deleteLobbyMap, buildBattleMap, buildLobbyMap, lobbyMapLoading, setUpBattle,
                setUpLobby, lobbySetting, battleSceneReady, closeStartLoading);
