// The request core: Emit, the requests kept while the link is down, the connection events,
// the reconnection reply and the teardown of the socket client.
#include <utility>

#include "base/CsFormat.h"
#include "base/EnumNames.h"
#include "core/CFunc.h"
#include "core/CFunc_LinkFlags.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "core/NetLog.h"
#include "net/PendingReplies.h"
#include "net/SocketHooks.h"
#include "net/SocketManager.h"

using SocketIO::SocketIOComponent;

namespace {

// The core's lines go to the engine log whatever the debug-log option.
void Line(std::string_view text) {
    engine::EngineLog::Write(engine::LogType::Log, text);
}

bool LoggedIn() {
    return CFunc::PlayerObjectID() != 0;
}

}  // namespace

SocketManager::SocketManager()
    : reconnect_(std::make_shared<SocketIO::SocketReconnectCount>()), lobbyReturn_([] {
          SocketHooks::ResetBattleZone();
          SocketHooks::QueueGoToLobbyBattle();
      }) {
    RegisterDeckSaveContexts();
}

SocketManager::~SocketManager() {
    PendingReplies::Unregister(deckSaveContexts_);
}

namespace {
engine::Ref<SocketManager>& RunningSocketManager() {
    static engine::Ref<SocketManager> current;
    return current;
}
}  // namespace

SocketManager* SocketManager::Current() {
    return RunningSocketManager().get();
}

void SocketManager::SetCurrent(SocketManager* manager) {
    RunningSocketManager() = manager;
}

std::optional<int32_t> SocketManager::ResultCode(const SocketJSONObject::Ptr& envelope) {
    if (!envelope) return std::nullopt;
    auto res = envelope->GetField("res");
    if (!res) return std::nullopt;
    return base::CsFormat::ParseInt32(res->Print());
}

std::optional<int32_t> SocketManager::ResultCode(const SocketIOEvent& e) {
    return ResultCode(e.data);
}

void SocketManager::Emit(std::string_view ev, SocketJSONObject::Ptr data, BattleEndCallback battleEnd,
                         bool isSaveEmit) {
    SocketIOComponent* s = socket.get();
    if (s && s->IsWsConnected()) {
        // A second battle-end request while one is outstanding leaves the first remembered.
        if (battleEnd && !lastBattleEnd) {
            lastBattleEnd = battleEnd;
            BTstrLastEmit = std::string(ev);
            BTLastEmitObj = data;
        }
        if (IsResentRoadRead(ev)) {
            std::erase_if(unansweredRoadReads, [ev](const SavedEmit& u) { return u.ev == ev; });
            unansweredRoadReads.push_back({std::string(ev), data, nullptr});
        }
        if (data) {
            s->Emit(ev, *data);
        } else {
            s->Emit(ev);
        }
        return;
    }
    if (!isSaveEmit) {
        Line("Return Emit Name:" + std::string(ev));
        PendingReplies::Dropped(ev);
        return;
    }
    Line("Socket Connect Loss Emit Name:" + std::string(ev));
    if (savedEmits.size() >= kMaxSavedEmits) {
        engine::EngineLog::Write(engine::LogType::Warning,
                                 "Socket Connect Loss Emit dropped, " + std::to_string(kMaxSavedEmits) +
                                     " requests are kept already: " + std::string(ev));
        PendingReplies::Dropped(ev);
        return;
    }
    savedEmits.push_back({std::string(ev), data, battleEnd});
    // Only a battle-end request takes the lost-result slot: a ticket timer or a chat line sent
    // after the battle must not wipe the recovery of its result.
    if (battleEnd) {
        lastBattleEnd = battleEnd;
        BTstrLastEmit = std::string(ev);
        BTLastEmitObj = data;
    }
}

void SocketManager::Connect(const SocketIOEvent& e) {
    if (CFunc::Link.isConnecting) return;
    CFunc::Link.isConnecting = true;
    isReConnectCount(1);
    Line("Connect received: " + e.name);
    SocketHooks::NetworkAlarmPopup(false);
    SocketHooks::ConnectingPopup(false, 30.0f, 0);
    if (CFunc::Link.isReConnecting) {
        CFunc::Link.isReConnecting = false;
        if (LoggedIn()) {
            const int64_t userId = CFunc::PlayerObjectID();
            auto obj = SocketJSONObject::obj();
            obj->AddField("userId", userId);
            obj->AddField("sessionId", SocketHooks::PlayerSessionID());
            Line("account:reConnect UserID : " + std::to_string(userId));
            Emit("account:reConnect", obj, nullptr, true);
        } else {
            SocketHooks::LoadingPopup(false);
        }
    } else if (SocketHooks::TitleActive()) {
        SocketHooks::TitleServerStart();
    }
}

bool SocketManager::IsResentRoadRead(std::string_view ev) {
    return ev == "chat:join" || ev == "dual:check" || ev == "lobby:setlobby";
}

void SocketManager::Disconnect(const SocketIOEvent&) {
    Line("Disconnect !!!");
    // Their replies are lost with the link: sent again, first, after the reconnection.
    while (!unansweredRoadReads.empty()) {
        savedEmits.push_front(std::move(unansweredRoadReads.back()));
        unansweredRoadReads.pop_back();
    }
    RepliesLostWithTheLink();
    CFunc::Link.isConnecting = false;
    SocketIOComponent* s = socket.get();
    if (s && s->IsConnected()) {
        Line("Reconnect START!!!");
        SocketReConnect();
    }
}

void SocketManager::RepliesLostWithTheLink() {
    // The requests kept to be sent again keep their contexts, and so does a battle end sent
    // before the loss: its result is asked for again and handled by its own reply handler.
    PendingReplies::LinkLost([this](std::string_view ev) {
        size_t kept = 0;
        bool endKept = false;
        for (const auto& s : savedEmits)
            if (s.ev == ev) {
                ++kept;
                endKept = endKept || s.battleEnd;
            }
        if (lastBattleEnd && BTstrLastEmit == ev && !endKept) ++kept;
        return kept;
    });
}

void SocketManager::SocketError(const SocketIOEvent&) {}

void SocketManager::SocketReConnect() {
    if (CFunc::Link.isConnecting || CFunc::Link.IsReconnectLogin) return;
    if (SocketHooks::CurrentSceneType() == EUtil::SceneType::BattleZone) {
        SocketHooks::NetworkAlarmPopup(false);
        SocketHooks::ConnectingPopup(true, 120.0f, 0);
    } else {
        SocketHooks::LoadingPopup(true, 120.0f);
    }
    CFunc::Link.isReConnecting = true;
    isReConnectCount(1);
    Line("SocketReConnect !!!!!");
}

void SocketManager::ReConnect(const SocketIOEvent& e) {
    Line("ReConnect  : " + e.ToString());
    SocketHooks::NetworkAlarmPopup(false);
    SocketHooks::ConnectingPopup(false, 30.0f, 0);
    const auto res = ResultCode(e);
    if (!res) {
        // Not a reply envelope: nothing to route, and the kept requests stay for a good reply.
        engine::EngineLog::Write(engine::LogType::Error, "ReConnect Failed: the reply has no result code");
        SocketHooks::LoadingPopup(false);
        return;
    }
    if (*res != 0) {
        Line("ReConnect Failed");
        SocketHooks::LoadingPopup(false);
        ReConnectErrorCheck(e.data);
        return;
    }
    Line("ReConnect Success : END");
    const EUtil::SceneType scene = SocketHooks::CurrentSceneType();
    // The ended battle still waits for its result and its end request is not among those sent
    // again: its answer was lost with the link, so it is asked for.
    auto recoverLostResult = [&] {
        if (scene == EUtil::SceneType::BattleZone && SocketHooks::BattleClientExists() &&
            !SocketHooks::IsServerPvP() && SocketHooks::ClientGameEnded() && lastBattleEnd)
            SendGetLastBattleEnd();
        if (scene == EUtil::SceneType::FreeBattleZone) {
            const auto sendEnd = SocketHooks::FreeBattleSendEnd();
            if (sendEnd && *sendEnd && lastBattleEnd) SendGetLastBattleEnd();
        }
    };
    if (savedEmits.empty()) {
        SocketHooks::LoadingPopup(false);
        if (scene == EUtil::SceneType::BattleZone && SocketHooks::BattleClientExists())
            SocketHooks::SendUpdateGame();
        recoverLostResult();
    } else {
        // Taken out first: a request that cannot leave now is kept again, behind none of these.
        std::deque<SavedEmit> pending;
        pending.swap(savedEmits);
        bool endResent = false;
        for (auto& s : pending) {
            Line("Re Emit Name  : " + s.ev);
            endResent = endResent || (s.battleEnd && s.ev == BTstrLastEmit);
            Emit(s.ev, s.data, s.battleEnd, true);
        }
        if (scene == EUtil::SceneType::BattleZone && SocketHooks::BattleClientExists())
            SocketHooks::SendUpdateGame();
        if (!endResent) recoverLostResult();
        // The spinner stays until the re-sent requests' own replies hide it.
    }
    PendingReplies::Relinked();
    if (SocketHooks::RelationArenaMemberType() != 0) SendRelationCancelRoom(false, true);
}

void SocketManager::SocketIODestroy() {
    CFunc::Link.isConnecting = false;
    CFunc::Link.isReConnecting = false;
    CFunc::Link.IsReconnectLogin = true;
    isReConnectCount(1);
    SocketIOComponent* s = gameObject() ? gameObject()->GetComponent<SocketIOComponent>() : socket.get();
    RepliesLostWithTheLink();
    if (!s) return;
    SocketHooks::ClearPlayerObjectID();
    Line("SocketIOComponent Destroy~!!!!! : " + base::EnumToString(SocketHooks::CurrentSceneType()));
    s->Delete();
    engine::Object::DestroyImmediate(s);
    socket.reset();
}

void SocketManager::Delete() {
    SocketIODestroy();
}

// ---- Lost battle results and the friendly-arena room ------------------------------------------

void SocketManager::SendGetLastBattleEnd() {
    auto obj = SocketJSONObject::obj();
    Debug::Log("SendGetLastBattleEnd !!!!!" + NetLog::Redacted(obj), DLogType::NETWORK);
    Emit("lobby:getLastBattleEnd", obj, lastBattleEnd, true);
}

void SocketManager::RecvLastBattleEnd(const SocketIOEvent& e) {
    Debug::Log("RecvLastBattleEnd  : " + e.ToString(), DLogType::NETWORK);
    const auto res = ResultCode(e);
    if (res && *res != 0 && !BTstrLastEmit.empty() && BTLastEmitObj) {
        Emit(BTstrLastEmit, BTLastEmitObj, nullptr, false);
        return;
    }
    if (res && *res == 0) {
        auto data = e.data->GetField("data");
        const bool emptyList = data && data->IsArray() && data->Count() == 0;
        if (data && !data->IsNull() && !emptyList && data->HasField("items")) {
            // With no handler kept (its own reply came first and handled the result) the fetched
            // result is only dropped: the player keeps the result screen, not the title.
            const BattleEndCallback handler = lastBattleEnd;
            if (handler) handler(e);
            lastBattleEnd = nullptr;
            BTstrLastEmit.clear();
            BTLastEmitObj = nullptr;
            return;
        }
    }
    LastBattleEndError();
}

void SocketManager::LastBattleEndError() {
    lastBattleEnd = nullptr;
    BTstrLastEmit.clear();
    BTLastEmitObj = nullptr;
    SocketHooks::CommonPopup(
        true, [] { SocketHooks::GotoTitle(); }, [] { SocketHooks::GotoTitle(); },
        EUtil::COMMONPOPUP_TYPE::YES, qoLocalization::Get("Txt_Battle_End_Error"),
        EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

void SocketManager::SendRelationCancelRoom(bool isAuto, bool errorNotWaitRoom) {
    SendRelationCancelRoom_IsAuto = isAuto;
    SendRelationCancelRoom_ErrorNotWaitRoom = errorNotWaitRoom;
    auto obj = SocketJSONObject::obj();
    Debug::Log("SendRelationCancelRoom !!!!!" + NetLog::Redacted(obj), DLogType::NETWORK);
    SocketHooks::LoadingPopup(true, 30.0f);
    Emit("customArena:exit", obj, nullptr, true);
}
