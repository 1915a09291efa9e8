// Real-time PvP requests, replies and pushes: the matching queue, the match, the ready handshake,
// the relay of battle messages, surrender and finish, the server's result, turn-time sync, the
// opponent's connection state and the quick chat. The check and resume after a login are in
// SocketManager_Dual.cpp. Building the battle from the players and playing it belong to the
// battle entry and the battle client, reached through BattleContentHooks and the battle
// receivers (SocketManager_BattleTurn.h).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "core/HookRegistry.h"
#include "enums/BattleClientEnums.h"
#include "enums/UiEnums.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/Ref.h"
#include "net/BattleContentRequests.h"
#include "net/ContentRequestContext.h"
#include "net/ContentRequests.h"
#include "net/SocketEvents.h"
#include "net/SocketHooks.h"
#include "net/SocketManager.h"
#include "net/SocketManager_BattleTurn.h"
#include "net/SocketRequests.h"
#include "state/ArenaRecords.h"
#include "state/BattleBeginInfo.h"
#include "state/BattleStartRecords.h"
#include "state/RPro.h"
#include "state/StageFlow.h"
#include "state/qoTables.h"

TOV_SOCKET_EVENTS_FILE(RealTimePvp);

using namespace ContentRequests;

namespace {

// Whether the battle is still on screen (0), or the player left it: 2 while the resume question
// is open, else 1.
EUtil::BattleResultState GetCurrentBattleResultState() {
    using S = EUtil::BattleResultState;
    if (SocketHooks::BattleClientExists()) return S::NormalResult;
    return BattleContentHooks::IsOpen("UICommonPopup.RECONNECT_PVP") ? S::ReConnectSurrenderWait : S::ReConnectSurrender;
}

using K = Kind;

const Request kJoin{"dual:join", "SendDualJoin !!!!!", {{"mode", K::Int}, {"force", K::Bool}}};
const Request kDualCancel{"dual:cancel", "SendDualCancel !!!!!", {}};
const Request kDualStart{"dual:battlestart", "SendDualStart !!!!!", {}};
const Request kReady{"dual:battleready", "SendDualReady !!!!!", {}};
const Request kPause{"dual:battlepause", "SendDualPause !!!!!", {}};
const Request kMessage{"dual:battlemessage", "SendDualMessage !!!!!", {{"battleData", K::Json}}, false};
const Request kSurrender{"dual:surrender", "SendDualSurrender !!!!!", {}};
const Request kFinish{"dual:battlefinish",
                      "SendDualFinish !!!!!",
                      {{"winType", K::Int}, {"battleScore", K::Int}, {"battleRecord", K::Json}},
                      false,
                      false,
                      true};
const Request kChat{"dual:battlechat", "SendDualBattleChat !!!!!", {{"msg", K::Text}}, false};

// The opponent or the player was disconnected too long.
constexpr int32_t kDisconnectLong = 1260;
constexpr int32_t kRelationRoomMode = 160;

int64_t MyUserId() {
    return CFunc::PlayerObjectID();
}

// The user id of the player's side in the battle being played; the object id without one.
int64_t BattleMyUserId() {
    const qoTables* t = RPro::LT();
    if (t && t->BattleBeginInfo && t->BattleBeginInfo->GameStartInfo)
        if (const auto* my = t->BattleBeginInfo->GameStartInfo->My()) return my->UserID;
    return MyUserId();
}

BattleClient::SocketBattleReceivers& BattleReceivers() {
    return BattleClient::SocketBattleReceivers::Get();
}

// The battle being played decides when there is one; otherwise the battle descriptor.
bool CurrentIsRealTimePvP(bool playing) {
    if (playing) {
        const auto& mode = BattleReceivers().serverRunMode;
        const std::optional<::GameMode> run = mode ? mode() : std::nullopt;
        return run && qoDB::GameModeRules::IsRealTimePvP(*run);
    }
    const qoTables* t = RPro::LT();
    return t && t->BattleBeginInfo && t->BattleBeginInfo->IsRealTimePvP();
}

// The ready check waits for the server's first message; any message or result ends it.
void EndReadyCheck() {
    BattleContentHooks::Screen("StageManager.DualMatchCheckEnd");
}

// The locally played variant of a mode against a dummy opponent.
int32_t AiVariant(int32_t mode) {
    switch (static_cast<::GameMode>(mode)) {
        case ::GameMode::NoSpellArena:
            return static_cast<int32_t>(::GameMode::NoSpellArnea_AI);
        case ::GameMode::FairArena:
            return static_cast<int32_t>(::GameMode::FairArenaAsync);
        case ::GameMode::RealTimePvP:
            return static_cast<int32_t>(::GameMode::RealTimeAsyncPvP);
        default:
            return mode;
    }
}

void RecvDualJoin(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kJoin, [&](const JsonPtr& data) {
        const int32_t wait = Int(data, "wait", 0);
        if (BattleContentHooks::IsOpen("UIPVPMathing"))
            BattleContentHooks::Screen("UIPVPMathing.SetMaxWaitTime", SocketJSONObject::Create(wait));
    });
}

void RecvDualMatch(SocketManager& m, const SocketIOEvent& e) {
    SocketRequestsDetail::LogReply(m, e);
    const auto res = SocketManager::ResultCode(e);
    if (!res || *res != 0) {
        if (res) m.ReConnectErrorCheck(e.data);
        if (BattleContentHooks::IsOpen("UIPVPMathing")) BattleContentHooks::Screen("UIPVPMathing.ClosePVP");
        return;
    }
    SocketHooks::LoadingPopup(false);
    try {
        const JsonPtr data = SocketRequestsDetail::Data(e);
        const int32_t mode = Int(data, "mode");
        JsonPtr players = Req(data, "players");
        if (!players->IsArray()) throw qoDB::RecordParseError("\"players\" is not an array");
        auto arg = SocketJSONObject::obj();
        if (mode == kRelationRoomMode) {
            BattleContentHooks::Screen("UIRelationArenaMatching.StopTimers");
            BattleContent::RelationArenaMatched();
            arg->AddField("mode", static_cast<int32_t>(::GameMode::RelationArena));
            arg->AddField("players", players);
            BattleContentHooks::Screen("StageManager.GameStartPvPInfo", arg);
            return;
        }
        int32_t gameMode = Context(m).requestRoom_Mode;
        bool dummy = false;
        for (const auto& p : players->list()) {
            if (!p || Long(p, "userId", 0) == MyUserId()) continue;
            dummy = dummy || Int(p, "userType", 0) == static_cast<int32_t>(EUtil::MultiplayPlayerType::DUMMY);
        }
        // Against a dummy the battle is played here, the own side first.
        if (dummy) gameMode = AiVariant(gameMode);
        arg->AddField("mode", gameMode);
        arg->AddField("players", players);
        arg->AddField("dummy", dummy);
        BattleContentHooks::Screen(BattleContentHooks::IsOpen("UIPVPMathing")
                                       ? "UIPVPMathing.DualMatch_Start"
                                       : "StageManager.GameStartPvPInfo",
                                   arg);
    } catch (const std::exception& ex) {
        SocketRequestsDetail::BadReply(m, ex);
        if (BattleContentHooks::IsOpen("UIPVPMathing")) BattleContentHooks::Screen("UIPVPMathing.ClosePVP");
    }
}

// The watchdog's cancel refused: the server started no battle and will start none, and the
// scene waits for nothing else. The refusal's notice leads back as the cancel would have, and
// a friendly match takes its room with it (the server keeps no room for a match it made).
void ReadyCheckCancelRefused(SocketManager& m, const SocketIOEvent& e) {
    Debug::Log("RecvDualCancel: the cancel after the ready wait was refused; back to the lobby", DLogType::NETWORK);
    const qoTables* t = RPro::LT();
    if (t && t->BattleBeginInfo && t->BattleBeginInfo->GameMode == ::GameMode::RelationArena)
        BattleContent::RelationArenaMatchGone();
    if (!SocketManager::ResultCode(e)) {
        // No code to show: the cancellation's own box.
        SocketHooks::LoadingPopup(false);
        BattleContentHooks::Screen("StageManager.DualCancel_GoToLobby");
        return;
    }
    BattleContentHooks::Screen("StageManager.DualCancelRefused");
    m.ReConnectErrorCheck(e.data, [] { BattleContentHooks::Screen("StageManager.DualCancelLeave"); });
}

void RecvDualCancel(SocketManager& m, const SocketIOEvent& e) {
    const auto res = SocketManager::ResultCode(e);
    if (!Context(m).SendDualCancel_MatchingUI && (!res || *res != 0)) {
        SocketRequestsDetail::LogReply(m, e);
        ReadyCheckCancelRefused(m, e);
        return;
    }
    Reply(m, e, kDualCancel, [&](const JsonPtr&) {
        const auto& ctx = Context(m);
        if (!ctx.SendDualCancel_MatchingUI) {
            BattleContentHooks::Screen("StageManager.DualCancel_GoToLobby");
        } else if (BattleContentHooks::IsOpen("UIPVPMathing")) {
            BattleContentHooks::Screen("UIPVPMathing.ClosePVP",
                                       SocketJSONObject::Create(ctx.SendDualCancel_Auto));
        }
    });
}

// Replies that carry nothing but their code.
void RecvDualStart(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kDualStart, [](const JsonPtr&) {});
}
void RecvDualReady(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kReady, [](const JsonPtr&) {});
}
void RecvDualPause(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kPause, [](const JsonPtr&) {});
}
void RecvDualSurrender(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kSurrender, [](const JsonPtr&) {});
}

void RecvDualMessage(SocketManager& m, const SocketIOEvent& e) {
    SocketRequestsDetail::LogReply(m, e);
    EndReadyCheck();
    const auto& battle = BattleReceivers();
    const bool playing = HookRegistry::Ask(battle.playing);
    auto relayError = [&](int32_t code) {
        if (playing && battle.relayError) battle.relayError(code);
    };
    const auto res = SocketManager::ResultCode(e);
    if (!res) {
        Debug::LogError("RecvDualMessage: the message has no result code; ignored");
        // The request it answers is over all the same: the player's input is never left locked.
        relayError(-1);
        return;
    }
    if (*res != 0) {
        relayError(*res);
        if (*res == kDisconnectLong) {
            engine::Ref<SocketManager> self(&m);
            SocketHooks::CommonPopup(
                true,
                [self] {
                    if (SocketManager* mm = self.get()) BattleContent::TimeOutErrorFunc(*mm);
                },
                nullptr, EUtil::COMMONPOPUP_TYPE::YES, qoLocalization::Get("Txt_Error_Pvp_Disconnect_Long"),
                EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
            return;
        }
        m.ReConnectErrorCheck(e.data);
        return;
    }
    BattleContentHooks::Screen("StageManager.DualReady_Next");
    if (!CurrentIsRealTimePvP(playing)) {
        Debug::Log("Message Out", DLogType::Log);
        return;
    }
    JsonPtr result = Opt(SocketRequestsDetail::Data(e), "battleResult");
    if (!result || !result->IsObject()) {
        Debug::LogError("RecvDualMessage: the message has no \"battleResult\"; ignored");
        relayError(0);
        return;
    }
    if (!playing || !battle.battleMessage) {
        Debug::LogError("RecvDualMessage: no battle is playing the message; ignored");
        return;
    }
    battle.battleMessage(*result);
}

void RecvDualFinish(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kFinish, [](const JsonPtr&) {});
}

// The entry of the user among the parsed results (the last such one).
std::shared_ptr<qoDB::DualUserResult> EntryOf(const std::vector<std::shared_ptr<qoDB::DualUserResult>>& list,
                                              int64_t userId) {
    std::shared_ptr<qoDB::DualUserResult> found;
    for (const auto& r : list)
        if (r && r->UserID == userId) found = r;
    return found;
}

void RecvDualResult(SocketManager& m, const SocketIOEvent& e) {
    SocketRequestsDetail::LogReply(m, e);
    EndReadyCheck();
    if (!SocketRequestsDetail::Succeeded(m, e)) return;
    SocketHooks::LoadingPopup(false);
    std::vector<std::shared_ptr<qoDB::DualUserResult>> results;
    std::vector<JsonPtr> elements;
    try {
        const JsonPtr data = SocketRequestsDetail::Data(e);
        if (Int(data, "reason", 0) == -1) {
            BattleContentHooks::Screen("StageManager.DualCancel_GoToLobby");
            return;
        }
        elements = List(data, "playersResult");
        for (const auto& el : elements) results.push_back(qoDB::DualUserResult::GetDualUserResult(el));
    } catch (const std::exception& ex) {
        SocketRequestsDetail::BadReply(m, ex);
        BattleContentHooks::Screen("StageManager.DualCancel_GoToLobby");
        return;
    }

    const int32_t state = static_cast<int32_t>(GetCurrentBattleResultState());
    if (state != 0) {
        const auto mine = EntryOf(results, MyUserId());
        BattleContentHooks::Screen("UICommonPopup.Close");
        if (mine) {
            BattleContent::BattleEndCommon(m, *mine, false);
        } else {
            Debug::LogError("RecvDualResult: no result for the player; no reward applied");
        }
        if (state == 2) {
            m.SendLobby();
            return;
        }
        // A scene change still marked running would keep the title from opening.
        SocketHooks::CommonPopup(
            true,
            [] {
                if (StageFlow* stage = StageFlow::Current()) stage->CoredSceneLoadingSkip();
                SocketHooks::GotoTitle();
            },
            nullptr, EUtil::COMMONPOPUP_TYPE::YES, qoLocalization::Get("Txt_Ui_Arena_Opponent_Surrender_Title"),
            EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
        return;
    }

    const auto mine = EntryOf(results, BattleMyUserId());
    if (!mine) {
        // Without the player's entry there is nothing to show: back to the lobby with a notice.
        Debug::LogError("RecvDualResult: no result for the player's side; back to the lobby");
        BattleContentHooks::Screen("StageManager.DualCancel_GoToLobby");
        return;
    }
    const auto& hooks = BattleContentHooks::Get();
    if (hooks.clientHoldsGameEnd && hooks.clientHoldsGameEnd()) {
        BattleContent::BattleEndCommon(m, *mine, true);
        return;
    }
    const auto& battle = BattleReceivers();
    if (!HookRegistry::Ask(battle.hasClient) || !battle.serverEnded) {
        Debug::LogError("RecvDualResult: no battle client to end; the rewards are applied without a result");
        BattleContent::BattleEndCommon(m, *mine, false);
        return;
    }
    // A result before the first battle message (the server ended the battle at once): the
    // scene's set-up still waits for that message and holds the command queue, so the end
    // queued below would never play. The result finishes the set-up as the first message would.
    BattleContentHooks::Screen("StageManager.DualReady_Next");
    // Played as the battle's last command, which shows the result with this entry.
    battle.serverEnded(mine->WinType, mine);
}

void RecvDualBattleSync(SocketManager& m, const SocketIOEvent& e) {
    Push(m, e, [](const JsonPtr& data) {
        const int64_t userId = Long(data, "userId");
        const int32_t remain = Int(data, "turnRemainTime");
        if (const auto& sync = BattleReceivers().timeSync) sync(userId, remain);
    });
}

void RecvDualBattleStatus(SocketManager& m, const SocketIOEvent& e) {
    Push(m, e, [](const JsonPtr& data) {
        if (!Opt(data, "players")) return;
        const qoTables* t = RPro::LT();
        const BattleCommon::BattleUserStartInfo* enemy = nullptr;
        if (t && t->BattleBeginInfo && t->BattleBeginInfo->GameStartInfo)
            enemy = t->BattleBeginInfo->GameStartInfo->Enemy();
        for (const auto& p : List(data, "players")) {
            const int64_t userId = Long(p, "userId", 0);
            const int32_t status = Int(p, "status", 0);
            if (!enemy || enemy->UserID != userId) continue;
            if (BattleContentHooks::IsOpen("UIBattleEnemyLeader"))
                BattleContentHooks::Screen("UIBattleEnemyLeader.SetMultiPlayerState",
                                           SocketJSONObject::Create(status));
        }
    });
}

// "a|b": the emoticon type and number; anything else is no emoticon.
bool ParseEmoticon(std::string_view text, int32_t& type, int32_t& number) {
    const size_t bar = text.find('|');
    if (bar == std::string_view::npos || text.find('|', bar + 1) != std::string_view::npos) return false;
    const auto a = base::CsFormat::ParseInt32(text.substr(0, bar));
    const auto b = base::CsFormat::ParseInt32(text.substr(bar + 1));
    if (!a || !b) return false;
    type = *a;
    number = *b;
    return true;
}

void RecvDualBattleChat(SocketManager& m, const SocketIOEvent& e) {
    Push(m, e, [](const JsonPtr& data) {
        JsonPtr msg = Opt(data, "msg");
        if (!msg) return;
        const int64_t userId = Long(msg, "userId", 0);
        JsonPtr text = Opt(msg, "msg");
        int32_t type = 0;
        int32_t number = 0;
        if (!text || !text->IsString() || !ParseEmoticon(text->str(), type, number)) {
            Debug::LogWarning("RecvDualBattleChat: the emoticon text does not read; ignored");
            return;
        }
        if (const auto& h = BattleContentHooks::Get().showEmoticon) {
            h(userId, type, number);
        } else {
            Debug::LogWarning("RecvDualBattleChat: no battle board to show the emoticon on; ignored");
        }
    });
}

}  // namespace

TOV_SOCKET_EVENT_FN("dual:join", RecvDualJoin);
TOV_SOCKET_EVENT_FN("dual:match", RecvDualMatch);
TOV_SOCKET_EVENT_FN("dual:battlestart", RecvDualStart);
TOV_SOCKET_EVENT_FN("dual:cancel", RecvDualCancel);
TOV_SOCKET_EVENT_FN("dual:battleready", RecvDualReady);
TOV_SOCKET_EVENT_FN("dual:battlepause", RecvDualPause);
TOV_SOCKET_EVENT_FN("dual:battlemessage", RecvDualMessage);
TOV_SOCKET_EVENT_FN("dual:surrender", RecvDualSurrender);
TOV_SOCKET_EVENT_FN("dual:battlefinish", RecvDualFinish);
TOV_SOCKET_EVENT_FN("dual:battleresult", RecvDualResult);
TOV_SOCKET_EVENT_FN("dual:battlesync", RecvDualBattleSync);
TOV_SOCKET_EVENT_FN("dual:battlestatus", RecvDualBattleStatus);
TOV_SOCKET_EVENT_FN("dual:battlechat", RecvDualBattleChat);

namespace BattleContent {

int32_t DualJoinMode(int32_t gameMode) {
    switch (gameMode) {
        case 12:
        case 13:
            return 80;
        case 19:
        case 20:
            return 140;
        default:
            return 90;
    }
}

void SendDualJoin(SocketManager& m, int32_t gameMode, bool force) {
    auto& ctx = Context(m);
    ctx.requestRoom_Mode = gameMode;
    ctx.requestRoom_Force = force;
    Send(m, kJoin, {int64_t{DualJoinMode(gameMode)}, force});
}

void SendDualCancel(SocketManager& m, bool isMatchingUI, bool autoCancel) {
    auto& ctx = Context(m);
    ctx.SendDualCancel_MatchingUI = isMatchingUI;
    ctx.SendDualCancel_Auto = autoCancel;
    Send(m, kDualCancel);
}

void SendDualStart(SocketManager& m) {
    Send(m, kDualStart);
}

void SendDualReady(SocketManager& m) {
    Send(m, kReady);
}

void SendDualPause(SocketManager& m) {
    Send(m, kPause);
}

void SetSendSelectStatus(SocketManager& m) {
    Context(m).sendingSelectStatus = true;
}

void ResetSendSelectStatus(SocketManager& m) {
    Context(m).sendingSelectStatus = false;
}

bool SendingSelectStatus(SocketManager& m) {
    return Context(m).sendingSelectStatus;
}

void SendPause(SocketManager&, bool) {}

void SendDualMessage(SocketManager& m, const JsonPtr& battleData) {
    Send(m, kMessage, {battleData ? battleData : SocketJSONObject::obj()});
}

void SendDualFinish(SocketManager& m, int32_t winType, int32_t score, const JsonPtr& battleRecord) {
    Send(m, kFinish,
         {int64_t{winType}, int64_t{score}, battleRecord ? battleRecord : SocketJSONObject::arr()});
}

void SendDualBattleChat(SocketManager& m, int32_t type, int32_t seq) {
    Send(m, kChat, {std::to_string(type) + "|" + std::to_string(seq)});
}

void TimeOutErrorFunc(SocketManager& m) {
    SendDualFinish(m, static_cast<int32_t>(EUtil::MultiPlayWinType::Lose), 0, SocketJSONObject::arr());
}

}  // namespace BattleContent
