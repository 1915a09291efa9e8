// The real-time battle check after login: "dual:check" asks whether a real-time battle of the
// player is still running on the server. None: the lobby snapshot is requested. One: the player
// is asked whether to return to it ("dual:continue") or to give it up ("dual:surrender", then the
// lobby snapshot). Entering the resumed battle is the resume reply's work.
#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "core/Prompts.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "enums/BattleClientEnums.h"
#include "net/ContentRequests.h"
#include "data/BattleMode.h"
#include "core/NetLog.h"
#include "core/NetUtil.h"
#include "net/SocketEvents.h"
#include "net/SocketHooks.h"
#include "net/SocketManager.h"
#include "data/RecordFields.h"

TOV_SOCKET_EVENTS_FILE(Dual);

namespace RF = qoDB::RecordFields;

namespace {

// The lobby request once the refusal's notice is answered: the lobby's scene change would take
// the notice away before the player read it.
engine::Routine LobbyWhenAnswered(engine::Ref<SocketManager> self) {
    while (Prompts::CommonPopupActive()) co_await engine::NextFrame{};
    if (SocketManager* m = self.get()) m->SendLobby();
}

}  // namespace

void SocketManager::SendDualCheck() {
    auto obj = SocketJSONObject::obj();
    Debug::Log("SendDualCheck !!!!!" + NetLog::Redacted(obj), DLogType::NETWORK);
    Emit("dual:check", obj, nullptr, true);
}

void SocketManager::SendDualContinue(const std::optional<std::string>& ticketId, int32_t mode) {
    SendDualContinue_Mode = mode;
    auto obj = SocketJSONObject::obj();
    // An absent ticket travels as JSON null, as the server announced it.
    if (ticketId) {
        obj->AddField("ticketId", *ticketId);
    } else {
        obj->AddField("ticketId", SocketJSONObject::nullJO());
    }
    Debug::Log("SendDualContinue !!!!!" + NetLog::Redacted(obj), DLogType::NETWORK);
    Emit("dual:continue", obj, nullptr, true);
}

void SocketManager::SendDualSurrender() {
    SocketHooks::LoadingPopup(true);
    auto obj = SocketJSONObject::obj();
    Debug::Log("SendDualSurrender !!!!!" + NetLog::Redacted(obj), DLogType::NETWORK);
    Emit("dual:surrender", obj, nullptr, true);
}

void SocketManager::StartDualContinue() {
    SendDualContinue(dualCheck_TicketId, dualCheck_Mode);
}

void SocketManager::CancelDualContinue() {
    SendDualSurrender();
    SendLobby();
}

TOV_SOCKET_EVENT("dual:check", RecvDualCheck);
void SocketManager::RecvDualCheck(const SocketIOEvent& e) {
    Debug::Log("RecvDualCheck  : " + e.ToString(), DLogType::NETWORK);
    const auto res = ResultCode(e);
    if (!res) {
        Debug::LogError("RecvDualCheck: the reply has no result code, nothing changed");
        return;
    }
    if (*res != 0) {
        LoginStepRefused(e.data);
        return;
    }
    int32_t mtype = 0;
    int32_t mode = 0;
    std::optional<std::string> ticketId;
    try {
        const SocketJSONObject::Ptr data = e.data->GetField("data");
        if (!data || !data->IsObject()) throw qoDB::RecordParseError("the reply has no data object");
        mtype = RF::Int(*data, "mtype");
        mode = RF::Int(*data, "mode");
        const SocketJSONObject::Ptr ticket = data->GetField("ticketId");
        if (!qoDB::IsAbsent(ticket)) {
            if (!ticket->IsString()) throw qoDB::RecordParseError("\"ticketId\" is not a text");
            ticketId = RF::TextOf(*ticket);
        }
    } catch (const std::exception& ex) {
        Debug::LogError(std::string("RecvDualCheck: the reply does not read, nothing changed: ") + ex.what());
        return;
    }

    SocketHooks::LoadingPopup(false);
    dualCheck_TicketId = std::move(ticketId);
    dualCheck_Mode = mode;
    if (mtype != 0) {
        SendLobby();  // nothing to resume
        return;
    }
    SocketHooks::LoadingPopup(true);
    // The box may outlive the manager at shutdown: the answers reach it through a weak handle.
    engine::Ref<SocketManager> self(this);
    SocketHooks::CommonPopup(
        true,
        [self] {
            if (SocketManager* m = self.get()) m->StartDualContinue();
        },
        [self] {
            if (SocketManager* m = self.get()) m->CancelDualContinue();
        },
        EUtil::COMMONPOPUP_TYPE::YESNO, qoLocalization::Get("Txt_Arena_Reconnect_Popup"),
        EUtil::COMMONPOPUP_NOTI_TYPE::RECONNECT_PVP);
}

TOV_SOCKET_EVENT("dual:continue", RecvDualContinue);
void SocketManager::RecvDualContinue(const SocketIOEvent& e) {
    Debug::Log("RecvDualContinue  : " + e.ToString(), DLogType::NETWORK);
    const auto res = ResultCode(e);
    if (!res) {
        Debug::LogError("RecvDualContinue: the reply has no result code; going to the lobby");
        SocketHooks::LoadingPopup(false);
        SendLobby();
        return;
    }
    if (*res == 0) {
        SocketHooks::LoadingPopup(false);
        // The battle the server still runs is entered again from its start and update messages.
        const SocketJSONObject::Ptr data = e.data->GetField("data");
        const SocketJSONObject::Ptr players = data ? data->GetField("players") : nullptr;
        if (!players || !players->IsArray()) {
            Debug::LogError("RecvDualContinue: the reply has no players; going to the lobby");
            SendLobby();
            return;
        }
        ::GameMode mode = ::GameMode::RealTimePvP;
        switch (static_cast<EUtil::BattleSlotMode>(dualCheck_Mode)) {
            case EUtil::BattleSlotMode::FairArena:
                mode = ::GameMode::FairArena;
                break;
            case EUtil::BattleSlotMode::NoSpellArena:
                mode = ::GameMode::NoSpellArena;
                break;
            case EUtil::BattleSlotMode::RelationArena:
                mode = ::GameMode::RelationArena;
                break;
            default:
                break;
        }
        auto arg = SocketJSONObject::obj();
        arg->AddField("mode", static_cast<int32_t>(mode));
        arg->AddField("players", players);
        if (const SocketJSONObject::Ptr result = data->GetField("battleResult")) arg->AddField("battleResult", result);
        BattleContentHooks::Screen("StageManager.GameStartPvPInfo", arg);
        return;
    }
    ReConnectErrorCheck(e.data);
    // A code that leads back to the title ends the road there; any other refusal of the resume
    // goes on to the lobby, as declining it would.
    const auto printed = e.data && e.data->GetField("res") ? e.data->GetField("res")->Print() : std::string();
    auto listed = [&](const std::vector<std::string>& list) {
        return std::find(list.begin(), list.end(), printed) != list.end();
    };
    if (listed(NetUtil::ErrEnterPopupList) || listed(NetUtil::ErrGoToTitleList)) return;
    StartCoroutine(LobbyWhenAnswered(engine::Ref<SocketManager>(this)));
}
