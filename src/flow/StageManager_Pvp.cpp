// The real-time PvP side of the stage manager: the entry of a battle whose start info comes
// complete from the game server, and the ready handshake that holds the loaded battle scene
// until the server's first battle message, with its watchdog and the way back to the lobby when
// the match is cancelled.
#include <memory>
#include <string>

#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/rules/BattleContext.h"
#include "battle/rules/BattleDataBase.h"
#include "battle/rules/BattleMessage.h"
#include "battle/rules/BattleMessageParser.h"
#include "battle/rules/GameStartInfo.h"
#include "core/CFunc.h"
#include "core/CFunc_LinkFlags.h"
#include "flow/Managers.h"
#include "flow/StageManager.h"
#include "ui/widgets/sFade.h"
#include "enums/UiEnums.h"
#include "sound/SoundManager.h"
#include "data/ConfigDataBase.h"
#include "data/PveBattleTables.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "net/BattleContentRequests.h"
#include "net/ContentRequests.h"
#include "net/SocketHooks.h"
#include "net/SocketIOComponent.h"
#include "net/SocketManager.h"
#include "state/BattleBeginInfo.h"
#include "state/BattleStartRecords.h"
#include "state/EventManager.h"
#include "state/LobbyEvents.h"
#include "ui/framework/UICommonPopup.h"
#include "state/RPro.h"
#include "state/StateLinks.h"
#include "state/User.h"
#include "state/qoTables.h"

namespace {

SocketManager* Socket() {
    if (Managers::IsInstance())
        if (SocketManager* m = Managers::I()->SocketMgr()) return m;
    return engine::Object::FindObjectOfType<SocketManager>();
}

// Whether requests can reach the server now. Without a socket client (headless) the link counts
// as up.
bool LinkUp() {
    SocketIO::SocketIOComponent* s = Managers::IsInstance() ? Managers::I()->Socket() : nullptr;
    if (!s) s = engine::Object::FindObjectOfType<SocketIO::SocketIOComponent>();
    // Connected again only once the connect step (and with it the reconnection's login) has run.
    return !s || (s->IsWsConnected() && CFunc::Link.isConnecting);
}

bool NeedsReadyStep() {
    const qoTables* t = RPro::LT();
    return t && t->BattleBeginInfo && t->BattleBeginInfo->IsRealTimeReady();
}

}  // namespace

// ---- entry --------------------------------------------------------------------------------------

void StageManager::GameStartPvPInfo(GameMode mode, std::shared_ptr<BattleCommon::GameStartInfo> startInfo,
                                    std::shared_ptr<qoDB::ExtraBattleInfo> extraBattleInfo) {
    qoTables* t = RPro::LT();
    if (!t || !startInfo) {
        Debug::LogError("StageManager.GameStartPvPInfo: no player state or start info; no battle entered");
        return;
    }
    if (!startInfo->IsReplay() && startInfo->GameMode != GameMode::ClientPvE)
        if (const auto* my = startInfo->My()) SendBattlePreview(mode, my->UnitDeck, my->SkillDeck);
    t->BattleBeginInfo.reset();
    auto begin = std::make_shared<qoDB::BattleBeginInfo>();
    begin->GameMode = mode;
    begin->GameStartInfo = startInfo;
    begin->ExtraBattleInfo = std::move(extraBattleInfo);
    if (mode == GameMode::RealTimeAsyncPvP || mode == GameMode::FairArenaAsync || mode == GameMode::NoSpellArnea_AI)
        if (const auto* my = startInfo->My()) begin->MyTeamIndex = my->TeamIndex;
    t->BattleBeginInfo = begin;
    auto scene = std::make_shared<qoDB::SceneLoadingInfo>();
    scene->sceneName = "a";
    scene->mapName = ConfigDataBase::I().GetConfigStringData("ARENA_MAP");
    scene->cameraOption = 0;
    scene->Bgm = CM_SOUND::BGM_Ingame_Castle;
    sceneInfo = scene;
    const auto content = mode == GameMode::RealTimeAsyncPvP ? EUtil::UserContents::AdvancedArena
                                                            : EUtil::UserContents::FairArena;
    Next(EUtil::SceneType::BattleZone, GetBattleMap(scene->sceneName), static_cast<int32_t>(content));
}

void StageManager::GameStartBattleToolInfo(GameMode mode, std::shared_ptr<BattleCommon::GameStartInfo> startInfo,
                                           std::shared_ptr<qoDB::ExtraBattleInfo> extraBattleInfo) {
    qoTables* t = RPro::LT();
    if (!t || !startInfo) {
        Debug::LogError("StageManager.GameStartBattleToolInfo: no player state or start info; no battle entered");
        return;
    }
    t->BattleBeginInfo.reset();
    auto begin = std::make_shared<qoDB::BattleBeginInfo>();
    begin->GameMode = mode;
    begin->GameStartInfo = std::move(startInfo);
    begin->ExtraBattleInfo = std::move(extraBattleInfo);
    begin->MyTeamIndex = BattleCommon::TeamIndex::First;
    t->BattleBeginInfo = begin;
    auto scene = std::make_shared<qoDB::SceneLoadingInfo>();
    scene->sceneName = "a";
    scene->mapName = "castle";
    scene->cameraOption = 0;
    scene->Bgm = CM_SOUND::BGM_Ingame_Forest;
    sceneInfo = scene;
    Next(EUtil::SceneType::BattleZone, GetBattleMap(scene->sceneName), 0);
}

// ---- ready handshake ------------------------------------------------------------------------------

bool StageManager::BeginDualReady() {
    if (!NeedsReadyStep()) return false;
    if (dualCancelGotoLobbyPopup) {
        // A cancellation arrived while the scene loaded: its box is shown in the new scene.
        dualCancelGotoLobbyPopup = false;
        DualCancel_GoToLobby();
    } else {
        dualCancelGotoLobbyPopup = false;
        isDualReady = true;
        if (SocketManager* m = Socket()) BattleContent::SendDualReady(*m);
        if (auto* total = BattleClient::GameLogic_Total::Current()) total->BattleTimer(false);
        isDualMathCheck = true;
        DualMatchCheck(true);
    }
    LeaveToHandshake();
    return true;
}

void StageManager::DualMatchCheck(bool check) {
    if (dualReadyWait) StopCoroutine(dualReadyWait);
    dualReadyWait = {};
    if (check) dualReadyWait = StartCoroutine(DualWatchdog());
}

// Counts the seconds of waiting for the first battle message. The socket client sends again
// after a reconnection only what could not leave while the link was down; a ready report that
// was on its way when the link dropped is lost with it, and the server would never start the
// battle. So while the link is down nothing is counted (a cancel could not reach the server
// either), and when it is back with the report still unanswered the report goes out again and
// the count starts over.
engine::Routine StageManager::DualWatchdog() {
    dualWatchdogSeconds_ = 0;
    double elapsed = 0.0;
    bool wasDown = false;
    while (dualWatchdogSeconds_ < dualCancelCheckTime) {
        co_await engine::NextFrame{};
        if (!LinkUp()) {
            wasDown = true;
            continue;
        }
        if (wasDown) {
            wasDown = false;
            if (isDualReady) {
                Debug::Log("StageManager: the link is back; the ready report is sent again", DLogType::Log);
                if (SocketManager* m = Socket()) BattleContent::SendDualReady(*m);
                dualWatchdogSeconds_ = 0;
                elapsed = 0.0;
                continue;
            }
        }
        elapsed += engine::Time::deltaTime();
        while (elapsed >= 1.0 && dualWatchdogSeconds_ < dualCancelCheckTime) {
            elapsed -= 1.0;
            ++dualWatchdogSeconds_;
        }
    }
    if (isDualMathCheck) {
        Debug::Log("StageManager: no battle message since the ready report; the match is cancelled", DLogType::Log);
        if (SocketManager* m = Socket()) BattleContent::SendDualCancel(*m, false, false);
    }
}

void StageManager::DualMatchCheckEnd() {
    if (isDualMathCheck) {
        isDualMathCheck = false;
        DualMatchCheck(false);
    }
}

void StageManager::DualReady_Next() {
    if (!isDualReady) return;
    isDualReady = false;
    if (auto* total = BattleClient::GameLogic_Total::Current()) total->BattleTimer(true);
    StartCoroutine(DualReadyClose());
}

engine::Routine StageManager::DualReadyClose() {
    if (auto* total = BattleClient::GameLogic_Total::Current())
        if (auto* client = total->Client()) client->AfterStageSetting();
    SocketHooks::LoadingPopup(false);
    isSceneLoading = false;
    co_await engine::WaitForSeconds{0.3};
    if (sFade* fade = LoadingScreen())
        if (fade->gameObject()->activeSelf()) fade->gameObject()->SetActive(false);
}

namespace {

// The battle will not start, so nothing else hides the loading screen; over the notice that
// follows it would hide the player's only way on (and take its touches).
void HideLoadingScreenForNotice() {
    if (sFade* fade = engine::Object::FindObjectOfType<sFade>(true))
        if (fade->gameObject()->activeSelf()) fade->gameObject()->SetActive(false);
}

}  // namespace

void StageManager::DualCancel_GoToLobby() {
    if (dualCancelGotoLobbyPopup) return;
    dualCancelGotoLobbyPopup = true;
    isSceneLoading = false;
    isDualReady = false;
    isDualMathCheck = false;
    DualMatchCheck(false);
    HideLoadingScreenForNotice();
    engine::Ref<StageManager> self(this);
    auto back = [self] {
        if (StageManager* s = self.get()) s->DualCancelLeave();
    };
    SocketHooks::CommonPopup(true, back, back, EUtil::COMMONPOPUP_TYPE::YES, qoLocalization::Get("Txt_PVP_Matching_Error"),
                             EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

void StageManager::DualCancelRefused() {
    // Held like the cancellation box, so a late cancellation opens no second box over the notice.
    dualCancelGotoLobbyPopup = true;
    isSceneLoading = false;
    isDualReady = false;
    isDualMathCheck = false;
    DualMatchCheck(false);
    HideLoadingScreenForNotice();
}

void StageManager::DualCancelLeave() {
    dualCancelGotoLobbyPopup = false;
    isSceneLoading = false;
    isDualReady = false;
    isDualMathCheck = false;
    DualMatchCheck(false);
    ClearGameLogic();
    EventManager* events = qoDB::StateLinks::Events();
    if (!events) {
        Debug::LogError("StageManager.DualCancel_GoToLobby: no lobby step queue");
        return;
    }
    events->RemoveEvent(CustomEventType::GoToLobbyVBattle);
    events->AddEvent(std::make_shared<GoToLobbyBattleEvent>());
    events->StartEvent(false, CustomEventActiveSceneType::EndBattle);
}

// ---- the replies that lead here --------------------------------------------------------------------

namespace {


void OnStage(void (StageManager::*op)()) {
    if (StageManager* s = Managers::CurrentStage()) (s->*op)();
}

}  // namespace

TOV_CONTENT_CALL("StageManager.DualMatchCheckEnd", [](const SocketJSONObject::Ptr&) {
    OnStage(&StageManager::DualMatchCheckEnd);
});
TOV_CONTENT_CALL("StageManager.DualReady_Next", [](const SocketJSONObject::Ptr&) {
    OnStage(&StageManager::DualReady_Next);
});
TOV_CONTENT_CALL("StageManager.DualCancel_GoToLobby", [](const SocketJSONObject::Ptr&) {
    OnStage(&StageManager::DualCancel_GoToLobby);
});
TOV_CONTENT_CALL("StageManager.DualCancelRefused", [](const SocketJSONObject::Ptr&) {
    OnStage(&StageManager::DualCancelRefused);
});
TOV_CONTENT_CALL("StageManager.DualCancelLeave", [](const SocketJSONObject::Ptr&) {
    OnStage(&StageManager::DualCancelLeave);
});

// A result that arrives with no battle on screen: the resume question is the open box asking
// whether to rejoin, and the result closes whatever box is open.
TOV_CONTENT_SCREEN("UICommonPopup.RECONNECT_PVP", [] {
    const UICommonPopup* box = UICommonPopup::GetActive() ? UICommonPopup::GetInst() : nullptr;
    return box && box->NotiType() == EUtil::COMMONPOPUP_NOTI_TYPE::RECONNECT_PVP;
});
TOV_CONTENT_CALL("UICommonPopup.Close", [](const SocketJSONObject::Ptr&) {
    UICommonPopup::SetActive(false, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::NOTICE, "",
                             EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
});

// A match: the start info from the reply's players ({mode, players, dummy}).
TOV_CONTENT_CALL("StageManager.GameStartPvPInfo", [](const SocketJSONObject::Ptr& arg) {
    StageManager* s = Managers::CurrentStage();
    if (!s || !arg) return;
    const auto mode = static_cast<GameMode>(ContentRequests::Int(arg, "mode", 0));
    const SocketJSONObject::Ptr players = ContentRequests::Opt(arg, "players");
    if (!players) {
        Debug::LogError("StageManager.GameStartPvPInfo: the match has no players; no battle entered");
        return;
    }
    PveBattleTables tables;
    auto read = BattleCommon::GameLogic_Common::GetGameStartInfo(*players, CFunc::PlayerObjectID(), mode, tables);
    if (!read.Ok() || !read.Value) {
        Debug::LogError("StageManager.GameStartPvPInfo: unreadable players: " + read.Error);
        return;
    }
    // A resumed battle: the server's start and update messages restore it in the battle client.
    if (const SocketJSONObject::Ptr result = ContentRequests::Opt(arg, "battleResult")) {
        auto tableSource = std::make_shared<PveBattleTables>();
        BattleCommon::BattleMessageParser parser(std::make_shared<BattleCommon::BattleDataBase>(
            std::make_shared<BattleCommon::BattleContext>(tableSource, 1)));
        auto decode = [&](std::string_view key) -> std::shared_ptr<BattleCommon::ToClientBattleMessage> {
            const SocketJSONObject::Ptr message = result->GetField(key);
            if (!message || !message->IsObject()) return nullptr;
            auto decoded = parser.GetToClientBattleMessage(message.get());
            if (!decoded.Ok()) Debug::LogError("StageManager.GameStartPvPInfo: unreadable \"" + std::string(key) + "\": " + decoded.Error);
            return decoded.Ok() ? decoded.Message : nullptr;
        };
        auto re = std::make_shared<BattleCommon::ReConnectData>();
        re->Start = std::dynamic_pointer_cast<BattleCommon::TC_GameStart>(decode("Start"));
        re->GameData = std::dynamic_pointer_cast<BattleCommon::TC_UpdateGame>(decode("Update"));
        read.Value->ReConnectData = re;
    }
    s->GameStartPvPInfo(mode, read.Value, std::make_shared<qoDB::ExtraBattleInfo>());
});
