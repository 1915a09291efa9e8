/*
 * Finds the manager components on its own object, starts them in a fixed order and publishes them
 * to their classes as the current ones. The stored references are the shared state: TakeReferences
 * fills them, the accessors read them, and a restart or exit resets them, so an accessor can
 * return null. Published pointers are copies of those references, which is why PublishCurrents
 * runs again after the references change. A restart deletes one group of managers, takes
 * references anew and runs Initialize again, while Exit deletes further managers and then empties
 * the tables. Frame counting, pause handling and the debug overlay work on top of the same
 * references.
 */
#include "flow/Managers.h"

#include <cmath>

#include "battle/client/ActionController.h"
#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/hud/UIBattleOption.h"
#include "battle/hud/UIBattlePause.h"
#include "battle/rules/GameLogic_Common.h"
#include "core/CFunc.h"
#include "core/CFunc_LoginState.h"
#include "core/CFunc_SettingMirrors.h"
#include "core/DeviceFacts.h"
#include "core/HookRegistry.h"
#include "core/LocalSettingKeys.h"
#include "flow/SceneFade.h"
#include "sound/SoundManager.h"
#include "flow/StageManager.h"
#include "state/TimeManager.h"
#include "data/AltarDataBase.h"
#include "data/ArenaDataBase.h"
#include "data/AutoBattleDataBase.h"
#include "data/BundleDownload.h"
#include "data/BoardEventTables.h"
#include "data/BoxDispatchTables.h"
#include "data/CollectExchangeDataBase.h"
#include "data/CollectionDataBase.h"
#include "data/CostumeDataBase.h"
#include "data/DungeonDataBase.h"
#include "data/EmoticonDataBase.h"
#include "data/EquipmentDataBase.h"
#include "data/EventDataBase.h"
#include "data/GuildDataBase.h"
#include "data/ItemTables.h"
#include "data/MiniGameTables.h"
#include "data/MissionDataBase.h"
#include "data/MonsterDataBase.h"
#include "data/SkillDataBase.h"
#include "data/StageDataBase.h"
#include "data/StoryDataBase.h"
#include "data/UnitDataBase.h"
#include "data/ConfigDataBase.h"
#include "data/InfoDataBase.h"
#include "data/LoadingDataBase.h"
#include "data/ReadDataManager.h"
#include "data/ResourceDataBase.h"
#include "data/RoadMapDataBase.h"
#include "data/SeasonPassDataBase.h"
#include "data/ShopDataBase.h"
#include "data/UserDataBase.h"
#include "data/WorldRaidDataBase.h"
#include "data/SerializeManager.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "core/TovGameOption.h"
#include "engine/Application.h"
#include "engine/Device.h"
#include "engine/ImmediateGui.h"
#include "engine/Log.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/RenderSettings.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "net/ChatManager.h"
#include "core/NetUtil.h"
#include "net/SocketIOComponent.h"
#include "net/SocketManager.h"
#include "net/WebApiManager.h"
#include "platform/AuthManager.h"
#include "platform/SDKManager.h"
#include "state/EventManager.h"
#include "state/NotifyManager.h"
#include "net/ContentRequests.h"
#include "ui/framework/PopupManager.h"
#include "ui/widgets/UIVideoPopup.h"

// The static inside the function is built at the first call, so an owner can set its hook during
// static initialisation, whatever order the source files are initialised in.
Managers::Hooks& Managers::hooks() {
    static Hooks h;
    return h;
}

// ---- accessors ----------------------------------------------------------------------------------

ReadDataManager* Managers::ReadDataMgr() const {
    // Null until TakeReferences has found the component, and again after a reset. The same holds
    // for the other accessors that read a stored reference, so callers test the result.
    return _readdataManager.get();
}
StageManager* Managers::StageMgr() const {
    return stageManager.get();
}
WebApiManager* Managers::WebMgr() const {
    return webManager.get();
}
SocketManager* Managers::SocketMgr() const {
    return _SocketManager.get();
}
TimeManager* Managers::TimeMgr() const {
    return _TimeManager.get();
}
PopupManager* Managers::PMgr() const {
    return _PManager.get();
}
EventManager* Managers::EventMgr() const {
    return _EventManager.get();
}
// Reads the current object at each call instead of a stored reference. Fetch it anew after a login
// rather than keeping the pointer, because the login replaces the object.
NotifyManager* Managers::NotifyMgr() const {
    return &NotifyManager::Current();
}
SoundManager* Managers::Sound() const {
    return _SoundManager.get();
}
// IsInstance is tested before I(), so code that runs before the root exists or after it has gone
// gets null. CurrentSocket and CurrentSound follow the same pattern.
StageManager* Managers::CurrentStage() {
    return IsInstance() ? I()->StageMgr() : nullptr;
}
// The rooms below the scene flow reach the same stage manager as StageFlow.
[[maybe_unused]] static const bool kStageFlowSource =
    (StageFlow::SetCurrentSource([]() -> StageFlow* { return Managers::CurrentStage(); }), true);
SocketManager* Managers::CurrentSocket() {
    return IsInstance() ? I()->SocketMgr() : nullptr;
}
SoundManager* Managers::CurrentSound() {
    return IsInstance() ? I()->Sound() : nullptr;
}
SerializeManager* Managers::Encrypt() const {
    return _SerializeManager.get();
}
ChatManager* Managers::ChatMgr() const {
    return _ChatManager.get();
}
SocketIO::SocketIOComponent* Managers::Socket() const {
    return _socket.get();
}
// Replaces only the stored reference: no component is added or removed, and nothing is published.
void Managers::Socket(SocketIO::SocketIOComponent* value) {
    _socket = value;
}
::AuthManager* Managers::AuthManager() const {
    return _AuthManager.get();
}
SceneFade* Managers::SFade() const {
    return _SFade.get();
}
SDKManager* Managers::SDKMgr() const {
    return sdkMgr.get();
}

// ---- creation and start-up ----------------------------------------------------------------------

void Managers::TakeReferences(bool atCreation) {
    // The five managers taken only at creation (this one and the four in the second block) are
    // those DeleteRenewedManagers leaves alone, so a restart keeps their references. A manager
    // added to that delete list must also be taken outside these blocks, or it stays null after a
    // restart.
    if (atCreation) _AuthManager = GetComponent<::AuthManager>();
    _readdataManager = GetComponent<::ReadDataManager>();
    stageManager = GetComponent<::StageManager>();
    webManager = GetComponent<::WebApiManager>();
    _SocketManager = GetComponent<::SocketManager>();
    _TimeManager = GetComponent<::TimeManager>();
    _socket = GetComponent<SocketIO::SocketIOComponent>();
    _PManager = GetComponent<::PopupManager>();
    _SoundManager = GetComponent<::SoundManager>();
    _SFade = GetComponent<::SceneFade>();
    if (atCreation) {
        _SerializeManager = GetComponent<::SerializeManager>();
        _EventManager = GetComponent<::EventManager>();
        _ChatManager = GetComponent<::ChatManager>();
        sdkMgr = GetComponent<::SDKManager>();
    }
    // The classes still hold the pointers from the last publish, so they have to be given the new
    // ones. The isAwake test keeps an object that is not in service from publishing.
    if (isAwake()) PublishCurrents(true);
}

// Only the managers object in service publishes: a second one never takes its place.
void Managers::Install() {
    PublishCurrents(true);
}

// Clears the published pointers, so the code below sees null and not the managers of a root that
// has left service.
void Managers::Release() {
    PublishCurrents(false);
}

// Hands out copies of the present references and of fSysMemory, so it must run again whenever one
// of them changes. Repeating it with the same values only sets them again. A null reference is
// published as null even while running is true.
void Managers::PublishCurrents(bool running) {
    SocketManager::SetCurrent(running ? SocketMgr() : nullptr);
    SoundManager::SetCurrent(running ? Sound() : nullptr);
    TimeManager::SetCurrent(running ? TimeMgr() : nullptr);
    ChatManager::SetCurrent(running ? ChatMgr() : nullptr);
    ReadDataManager::SetCurrent(running ? ReadDataMgr() : nullptr);
    SDKManager::SetCurrent(running ? SDKMgr() : nullptr);
    ::AuthManager::SetCurrent(running ? AuthManager() : nullptr);
    EventManager::SetRunning(running ? EventMgr() : nullptr);
    NotifyManager::SetRenewAtLogin(running);
    DeviceFacts::systemMemory = running ? fSysMemory : 0.0f;
}

// References come first because Initialize reaches every component through the accessors and
// silently skips those that are null.
void Managers::Awake() {
    TakeReferences(true);
    Initialize();
    // A pause time stored by an earlier run must not carry over into this one.
    if (engine::PlayerPrefs::HasKey(LocalSettingKeys::PauseTime))
        engine::PlayerPrefs::DeleteKey(LocalSettingKeys::PauseTime);
    engine::ImmediateGui::AddDrawer(this, [this] { DrawOverlay(); });
}

// Runs at creation and again at each restart, so the steps have to bear repeating. The table data
// goes first and the bundle step is cleared before the stage manager initialises. A missing
// component skips its own step and the rest still run.
void Managers::Initialize() {
    if (ReadDataManager* data = ReadDataMgr()) {
        data->Initialize();
        // The table manager's reset of the bundle step.
        if (StageManager* stage = StageMgr()) stage->bBundleLoadedStep = false;
    }
    if (StageManager* stage = StageMgr()) stage->Initialize();
    // The hook is tested as well as the scene, because calling an empty std::function throws.
    if (engine::SceneManager::GetActiveScene().name() != "EffectTool" && hooks().openStartLoading)
        hooks().openStartLoading();
    if (::AuthManager* auth = AuthManager()) auth->Initialize();
    if (WebApiManager* web = WebMgr()) web->Initialize();
    if (TimeManager* time = TimeMgr()) time->Initialize();
    if (SoundManager* sound = Sound()) sound->Initialize();
    if (SceneFade* fade = SFade()) fade->Initialize();
    if (PopupManager* popups = PMgr()) popups->Initialize();
    // Called on the class, so unlike its neighbours it does not depend on the component being
    // there.
    SerializeManager::Initialize();
    if (ChatManager* chat = ChatMgr()) chat->Initialize();
}

// No reference needs renewing here, since NotifyMgr asks the class for its current object each
// time.
void Managers::InitailizeNotify() {
    NotifyManager::InitailizeNotify();
}

void Managers::Start() {
    AdjustRenderSettting();
    // Dividing by 1024 turns megabytes into gigabytes, and rounding up lets a device that reports
    // a little under its nominal size count as the full one: 5600 / 1024 = 5.47 becomes 6.
    fSysMemory = std::ceil(static_cast<float>(engine::Device::systemMemorySize()) / 1024.0f);
    fSysDevice = engine::Device::deviceModel();
    // An earlier publish handed out fSysMemory while it was still 0, so the measured value has to
    // be published now.
    if (isAwake()) PublishCurrents(true);
    engine::RenderSettings::set_orientation(engine::ScreenOrientation::AutoRotation);
    // With both portrait directions off, auto-rotation can only turn the screen between the two
    // landscape ones.
    engine::RenderSettings::set_autorotateToPortrait(false);
    engine::RenderSettings::set_autorotateToPortraitUpsideDown(false);
    engine::RenderSettings::set_autorotateToLandscapeLeft(true);
    engine::RenderSettings::set_autorotateToLandscapeRight(true);
}

// Without an option object the engine keeps the settings it has.
void Managers::AdjustRenderSettting() {
    TovGameOption* opt = TovGameOption::Inst();
    if (!opt) return;
    engine::Application::set_runInBackground(opt->isRunInBackground);
    engine::RenderSettings::set_vSyncCount(0);
    engine::RenderSettings::set_sleepTimeout(engine::SleepTimeout::NeverSleep);
    engine::Application::set_targetFrameRate(TovGameOption::GetLowQuality() ? 60 : 30);
}

void Managers::onStart() {
    Debug::Log(ColorString::OrangeString("GameManger onStart~!!!!!"), DLogType::Log);
}

// The first entry with the key decides, so a later duplicate is never reached. Within it the order
// is the user's language, then English, then the first text listed. For example, an entry with
// Korean and English texts gives a French user the English one. An entry without texts returns the
// key, and unlike an unknown key it is not logged.
std::string Managers::GetFirstDirectLocalizeList(std::string_view key) const {
    for (const DirectLocalize& entry : firstDirectLocalizeList) {
        if (entry.key != key) continue;
        // The stored number is passed through CheckUserLanguage, and the language that returns is
        // the one matched below, not the raw setting.
        const auto language = CFunc::CheckUserLanguage(static_cast<engine::SystemLanguage>(
            CFunc::GetLocalMemoryInt(LocalSettingKeys::UserLanguage, LocalSettingDefaults::UserLanguage)));
        for (const auto& [lang, text] : entry.texts)
            if (lang == language) return text;
        for (const auto& [lang, text] : entry.texts)
            if (lang == engine::SystemLanguage::English) return text;
        return entry.texts.empty() ? std::string(key) : entry.texts.front().second;
    }
    Debug::Log("Not Key : " + std::string(key), DLogType::Log);
    return std::string(key);
}

void Managers::SocketStart() {
    Debug::Log("Manager SockeOn ~!!!!!", DLogType::Log);
    // Tested first so that a second call, such as after another login, reuses the client and does
    // not add another.
    if (!GetComponent<SocketIO::SocketIOComponent>())
        gameObject()->AddComponent<SocketIO::SocketIOComponent>();
    // Read back whether the client was just added or already there, and before SockWebOn, so that
    // code reaching Socket() from that call finds it.
    _socket = GetComponent<SocketIO::SocketIOComponent>();
    if (SocketManager* socketMgr = SocketMgr()) socketMgr->SockWebOn();
}

// ---- restart and exit ---------------------------------------------------------------------------

// The managers a restart renews, in their fixed order; Exit deletes the rest after them.
void Managers::DeleteRenewedManagers() {
    // Each Delete runs before its own reset, so a manager and those after it in the list can still
    // be reached during its cleanup, while the earlier ones already read as null. Changing the
    // order changes what a Delete can reach.
    if (StageManager* stage = StageMgr()) stage->Delete();
    stageManager.reset();
    if (WebApiManager* web = WebMgr()) web->Delete();
    webManager.reset();
    if (ReadDataManager* data = ReadDataMgr()) data->Delete();
    _readdataManager.reset();
    if (SocketManager* socketMgr = SocketMgr()) socketMgr->Delete();
    _SocketManager.reset();
    // Only the reference is dropped here; no Delete is called on the client itself.
    _socket.reset();
    if (TimeManager* time = TimeMgr()) time->Delete();
    _TimeManager.reset();
    if (PopupManager* popups = PMgr()) popups->Delete();
    _PManager.reset();
    if (SoundManager* sound = Sound()) sound->Delete();
    _SoundManager.reset();
    // Clears the published pointer at once, so a sound request made before the next publish finds
    // null.
    SoundManager::SetCurrent(nullptr);
}

// Deletes the renewed set, looks the components up again and repeats the start-up steps. The order
// matters: Initialize works through the references that TakeReferences has just filled.
void Managers::onReStart() {
    engine::EngineLog::Write(engine::LogType::Log, ColorString::OrangeString("GameManger onReStart~!!!!!"));
    DeleteRenewedManagers();
    _SFade.reset();
    TakeReferences(false);
    Initialize();
    // Initialize has normally opened the screen already, and opening it twice does nothing. This
    // call counts where Initialize left it out, in the EffectTool scene.
    if (hooks().openStartLoading) hooks().openStartLoading();
}

// Managers go before tables, so that a Delete can still read table rows. Every step tests for
// null, which lets Exit run when some managers were never found or are already gone.
void Managers::Exit() {
    DeleteRenewedManagers();
    SerializeManager::Delete();
    _SerializeManager.reset();
    if (ChatManager* chat = ChatMgr()) chat->Delete();
    _ChatManager.reset();
    if (::AuthManager* auth = AuthManager()) auth->Delete();
    _AuthManager.reset();
    sdkMgr.reset();
    _SFade.reset();
    // Running is true, yet this mostly withdraws: the references reset above are published as
    // null. The event manager's reference is not reset, so it stays published.
    if (isAwake()) PublishCurrents(true);
    DataDelete();
}

namespace {
// The instance test keeps an exit from reaching for a table that was never made. Each use of the
// template yields a plain function pointer, which is what a delete step holds.
template <class DB>
void DeleteTable() {
    if (DB::HasInstance()) DB::I().Delete();
}
}  // namespace

// Built at the first call and kept for the rest of the run, so the returned reference may be held.
// The two entries with a lambda call a static Delete and need no instance test; a lambda without
// captures converts to the same function pointer type.
const std::vector<Managers::DataDeleteStep>& Managers::DataDeleteOrder() {
    // One list, in the game's order. A table subsystem that arrives fills in its step.
    static const std::vector<DataDeleteStep> order = {
        {"UnitDataBase", &DeleteTable<::UnitDataBase>},
        {"ArenaDataBase", &DeleteTable<::ArenaDataBase>},
        {"StageDataBase", &DeleteTable<::StageDataBase>},
        {"SkillDataBase", &DeleteTable<::SkillDataBase>},
        {"LocalDataBase", [] { LocalDataBase::Delete(); }},
        {"UserDataBase", &DeleteTable<::UserDataBase>},
        {"EquipmentDataBase", &DeleteTable<::EquipmentDataBase>},
        {"StoryDataBase", &DeleteTable<::StoryDataBase>},
        {"ResourceDataBase", [] { ResourceDataBase::Delete(); }},
        {"SymbolDataBase", &DeleteTable<::SymbolDataBase>},
        {"BattleDataBase", &DeleteTable<::BattleDataBase>},
        {"ItemDataBase", &DeleteTable<::ItemDataBase>},
        {"CostumeDataBase", &DeleteTable<::CostumeDataBase>},
        {"CollectionDataBase", &DeleteTable<::CollectionDataBase>},
        {"ManufactureDataBase", &DeleteTable<::ManufactureDataBase>},
        {"MissionDataBase", &DeleteTable<::MissionDataBase>},
        {"EventDataBase", &DeleteTable<::EventDataBase>},
        {"ConfigDataBase", &DeleteTable<ConfigDataBase>},
        {"AutoBattleDataBase", &DeleteTable<::AutoBattleDataBase>},
        {"MonsterDataBase", &DeleteTable<::MonsterDataBase>},
        {"BoxDataBase", &DeleteTable<::BoxDataBase>},
        {"MileageDataBase", &DeleteTable<::MileageDataBase>},
        {"SeasonPassDataBase", &DeleteTable<::SeasonPassDataBase>},
        {"LoadingDataBase", &DeleteTable<LoadingDataBase>},
        {"GuildDataBase", &DeleteTable<::GuildDataBase>},
        {"DisPatchDatabase", &DeleteTable<::DisPatchDatabase>},
        {"AltarDataBase", &DeleteTable<::AltarDataBase>},
        {"InfoDataBase", &DeleteTable<InfoDataBase>},
        {"ShopDataBase", &DeleteTable<::ShopDataBase>},
        {"CollectExchangeDataBase", &DeleteTable<::CollectExchangeDataBase>},
        {"AutoFormationDataBase", &DeleteTable<::AutoFormationDataBase>},
        {"ExtraItemDataBase", &DeleteTable<::ExtraItemDataBase>},
        {"KnightsBondDataBase", &DeleteTable<::KnightsBondDataBase>},
        {"RouletteDataBase", &DeleteTable<::RouletteDataBase>},
        {"TreasureHuntDataBase", &DeleteTable<::TreasureHuntDataBase>},
        {"BlueMarbleDataBase", &DeleteTable<::BlueMarbleDataBase>},
        {"AcquisitionRouteDataBase", &DeleteTable<::AcquisitionRouteDataBase>},
        {"WorldRaidDataBase", &DeleteTable<::WorldRaidDataBase>},
        {"RelicDataBase", &DeleteTable<::RelicDataBase>},
        {"AchieveDatabase", &DeleteTable<::AchieveDatabase>},
        {"EmoticonDataBase", &DeleteTable<::EmoticonDataBase>},
        {"ItemListDatabase", &DeleteTable<::ItemListDatabase>},
        {"SlimeDataBase", &DeleteTable<::SlimeDataBase>},
        {"BingoDatabase", &DeleteTable<::BingoDatabase>},
        {"RoadMapDataBase", &DeleteTable<::RoadMapDataBase>},
    };
    return order;
}

// Walks the list front to back; a step without a function is passed over and only marks its place
// in the order.
void Managers::DataDelete() {
    for (const DataDeleteStep& step : DataDeleteOrder())
        if (step.erase) step.erase();
}

// ---- frames, pause and quit ---------------------------------------------------------------------

void Managers::Update() {
    // Counts frames over a window of at least one second of real time, so game time that is slowed
    // or stopped does not distort it. With a window begun at 10.0, the frame at 11.02 closes it:
    // if it is the 31st, the text becomes "fps : 31" and the next window begins at 11.02. The
    // count is not divided by the elapsed time, so after a long stall it covers the whole stall.
    ++_fpsCheckCount;
    const float now = engine::Time::realtimeSinceStartup();
    if (now - _fpsCheckTime >= 1.0f) {
        _fpsString = "fps : " + std::to_string(_fpsCheckCount);
        _fpsCheckCount = 0;
        _fpsCheckTime = now;
    }
}

// Static, taking the scene as a parameter, so it needs no managers object. Resuming and pausing
// are separate paths: a resume does its one battle step and returns, and everything after that is
// for going to the background.
void Managers::ScenePauseSteps(bool isPause, EUtil::SceneType scene) {
    using BattleClient::GameLogic_Total;
    GameLogic_Total* total = GameLogic_Total::Current();
    if (!isPause) {
        // Back from the background a real-time PvP battle asks for the state it missed.
        if (scene == EUtil::SceneType::BattleZone && total) total->SendUpdateGame();
        return;
    }
    // Once the result screen is open the battle is over, so no pause panel is put on top of it.
    if (scene == EUtil::SceneType::FreeBattleZone && !BattleContentHooks::IsOpen("UIBattleResult"))
        BattleClient::UIBattlePause::SetActive(true);
    if (scene == EUtil::SceneType::BattleZone && total) {
        BattleClient::GameLogic_Client* client = total->Client();
        BattleClient::UIBattleOption* option = BattleClient::UIBattleOption::GetInst();
        // A battle that has not started, is held by CustomStop or already shows its result is left
        // alone, and without the option panel there is nothing to open the question on.
        if (client && client->IsGameStart && !client->ActionController().CustomStop() &&
            !BattleContentHooks::IsOpen("UIBattleResult") && option) {
            // The real-time test comes first and so decides even during the first tutorial. Among
            // the other modes, the first tutorial and TutorialPvE open nothing.
            const GameMode mode = total->Mode();
            // A battle the other side plays on cannot wait: leaving it is asked instead.
            if (BattleCommon::GameLogic_Common::IsRealTimeReadyMode(mode))
                option->OnClick_DirectExit();
            else if (!ReadDataManager::isFirstTutorial && mode != GameMode::TutorialPvE)
                option->Pause_OnClick();
        }
    }
    // Not tied to a scene: an open web page is closed whenever the application goes to the
    // background.
    if (UIWebPopup::GetActive())
        if (UIWebPopup* web = UIWebPopup::GetInst()) web->CloseWebView();
}

void Managers::OnApplicationPause(bool isPause) {
    Debug::Log(isPause ? "True" : "False", DLogType::System);
    const StageManager* stage = CurrentStage();
    // Without a stage manager the scene counts as None, which matches no battle step, so only the
    // web page can still be closed.
    ScenePauseSteps(isPause, stage ? stage->CurrentSceneType() : EUtil::SceneType::None);
    // The first bundle download stops with the application and offers its restart on return.
    BundleDownload* bundles = GetComponent<BundleDownload>();
    // The root's own component is preferred; the wider search runs only when it has none.
    if (!bundles) bundles = FindObjectOfType<BundleDownload>();
    if (bundles) bundles->HandleApplicationPause(isPause);
}

void Managers::OnApplicationQuit() {
    Debug::Log("OnApplicationQuit", DLogType::Log);
    // Set before anything is torn down, so code that runs during the steps below can tell that the
    // application is quitting.
    IsQuit = true;
    // The connection is closed while the socket manager still exists, because Exit deletes it and
    // drops its reference.
    if (SocketManager* socketMgr = SocketMgr()) socketMgr->SocketIODestroy();
    _socket.reset();
    CFunc::OnAppQuit();
    // Comes after OnAppQuit, which may still need the managers, and before the settings are saved,
    // so a setting changed during the teardown is written too.
    Exit();
    // The settings store is flushed and the engine's own quit, already under way, ends the
    // process: nothing the player changed is lost to a kill.
    engine::PlayerPrefs::Save();
}

// ---- development overlay ------------------------------------------------------------------------

void Managers::DrawOverlay() {
    // The option is read on each draw, so switching debugLog shows or hides the overlay at once.
    // Every line has a fixed rectangle, so a skipped line leaves a gap and the others do not move
    // up.
    TovGameOption* opt = TovGameOption::Inst();
    if (!opt || !opt->debugLog) return;
    engine::GuiStyle style;
    style.font = font;
    style.fontSize = fontSize;
    style.bold = true;
    using engine::ImmediateGui;
    ImmediateGui::Label(kLabelRects[0], _fpsString, style);
    // The second line needs the player state: its identity source is set at login.
    if (CFunc::PlayerObjectIDSource) {
        ImmediateGui::Label(kLabelRects[1],
                            "ObjectID : " + std::to_string(CFunc::PlayerObjectID()) +
                                " | mem :" + base::CsFormat::ToString(fSysMemory),
                            style);
    }
    // The position in this array is the numeric value of the server type, so the order must follow
    // the enum: value 4 draws "Server : Live".
    static constexpr std::string_view kServers[] = {
        "Server : Develop | _ver : ", "Server : Alpha | _ver : ", "Server : DQ | _ver : ",
        "Server : Review | _ver : ",  "Server : Live | _ver : ",  "Server : Local | _ver : "};
    // Values 0 to 5 index the names and 6 to 10 are numbered local machines, so 8 gives "Local
    // machine 3". The range tests keep other values away from the array, and for those no server
    // line is drawn.
    const auto type = static_cast<int32_t>(opt->sType);
    if (type >= 0 && type <= 5)
        ImmediateGui::Label(kLabelRects[2], std::string(kServers[type]) + NetUtil::ServerVersion, style);
    else if (type >= 6 && type <= 10)
        ImmediateGui::Label(
            kLabelRects[2],
            "Server : Local machine " + std::to_string(type - 5) + " | _ver : " + NetUtil::ServerVersion,
            style);
    // With no client the ping line says NoSocket, and the two connection lines are left out
    // because they would read from it.
    SocketIO::SocketIOComponent* socket = Socket();
    ImmediateGui::Label(
        kLabelRects[4],
        socket ? "PingTime : " + base::CsFormat::ToString(socket->PingTime()) : "PingTime : NoSocket", style);
    if (socket) {
        ImmediateGui::Label(kLabelRects[5],
                            std::string("IsConnected : ") + (socket->IsConnected() ? "True" : "False"),
                            style);
        ImmediateGui::Label(kLabelRects[6],
                            std::string("IsWsConnected : ") + (socket->IsWsConnected() ? "True" : "False"),
                            style);
    }
    ImmediateGui::Label(kLabelRects[7], CFunc::Login.Msg, style);
    ImmediateGui::Label(kLabelRects[8],
                        "SelectVoice : " + CFunc::Mirror.SelectVoice + " | " +
                            std::to_string(engine::Application::targetFrameRate()),
                        style);
}

TOV_HOOK_STRUCT("Managers::Hooks", Managers::hooks(),
                openStartLoading);
