// The turn battle's road to the game server: the battle relay ("dual:battlemessage" out, its
// reply push in), the turn-time push ("dual:battlesync"), and the two in-battle reports
// ("battle:turnEnd", "battle:unitdie") that the commands send without waiting for a reply.
#include "net/SocketManager_BattleTurn.h"

#include <exception>
#include <string>

#include "battle/client/GameLogic_Total.h"
#include "diagnostics/Debug.h"
#include "net/NetLog.h"
#include "net/SocketEvents.h"
#include "net/SocketManager.h"
#include "state/RecordFields.h"

TOV_SOCKET_EVENTS_FILE(BattleTurn);

namespace RF = qoDB::RecordFields;

namespace BattleClient {

SocketJSONObject::Ptr UnitDieReportJson(const UnitDieReport& r) {
    auto o = SocketJSONObject::obj();
    o->AddField("aId", r.AttackerUnitID);
    o->AddField("ad", r.AttackerAp);
    o->AddField("dId", r.DeadUnitID);
    o->AddField("mt", r.DeadIsMine);
    o->AddField("dph", r.HpBefore);
    o->AddField("dam", r.Damage);
    auto buffs = SocketJSONObject::arr();
    for (int32_t b : r.AttackBuffs) buffs->Add(b);
    if (r.DailyAp > 0) buffs->Add(r.DailyAp);
    o->AddField("ab", buffs);
    return o;
}

void SocketBattleRelay::SendDualMessage(const SocketJSONObject::Ptr& battleData) {
    auto o = SocketJSONObject::obj();
    o->AddField("battleData", battleData);
    manager_.Emit("dual:battlemessage", o, nullptr, true);
}

void SocketBattleRelay::SendDualSurrender() {
    manager_.SendDualSurrender();
}

void SocketBattleReports::SendBattleTurnEnd(const InGameClientAction& summary) {
    // Dropped while the link is down: the summary of a lost turn is not sent later.
    manager_.Emit("battle:turnEnd", summary.ToJson(), nullptr, false);
}

void SocketBattleReports::SendBattleUnitDie(const UnitDieReport& report) {
    manager_.Emit("battle:unitdie", UnitDieReportJson(report), nullptr, false);
}

void SocketBattleReports::SendGameEnd(const GameEndRequest& request) {
    if (!EndRequests) {
        Debug::LogError("[SendGameEnd] no end request is wired for " + request.Request);
        return;
    }
    EndRequests(request);
}

void SocketBattleReports::BattleEndCommon(const BattleCommon::Action_GameEnd& end) {
    if (!PvpResult) {
        Debug::LogError("[PVPGameEnd] no result road is wired");
        return;
    }
    PvpResult(end);
}

}  // namespace BattleClient

namespace {

// The relay's reply: the rules' answer under "data" -> "battleResult". A refusal (a non-zero
// result) ends the request too, so the player's input is never left locked.
void RecvDualMessage(SocketManager& m, const SocketIOEvent& e) {
    Debug::Log("RecvDualMessage  : " + e.ToString(), DLogType::NETWORK);
    BattleClient::GameLogic_Total* total = BattleClient::GameLogic_Total::Current();
    const auto res = SocketManager::ResultCode(e);
    if (!res || *res != 0) {
        if (total) total->OnRelayError(res.value_or(-1));
        if (res) m.ReConnectErrorCheck(e.data);
        return;
    }
    if (!total || !total->IsServerPvP()) return;
    const SocketJSONObject::Ptr data = e.data ? e.data->GetField("data") : nullptr;
    const SocketJSONObject::Ptr result = data && data->IsObject() ? data->GetField("battleResult") : nullptr;
    if (!result || !result->IsObject()) {
        Debug::LogError("RecvDualMessage: the reply has no battle result, nothing applied");
        total->OnRelayError(0);
        return;
    }
    total->OnBattleMessage(*result);
}
TOV_SOCKET_EVENT_FN("dual:battlemessage", RecvDualMessage);

void RecvDualBattleSync(SocketManager&, const SocketIOEvent& e) {
    BattleClient::GameLogic_Total* total = BattleClient::GameLogic_Total::Current();
    if (!total || SocketManager::ResultCode(e).value_or(-1) != 0) return;
    try {
        const SocketJSONObject::Ptr data = e.data ? e.data->GetField("data") : nullptr;
        if (!data || !data->IsObject()) throw qoDB::RecordParseError("the push has no data object");
        total->BattleTimeSync(RF::Long(*data, "userId"), RF::Int(*data, "turnRemainTime"));
    } catch (const std::exception& ex) {
        Debug::LogError(std::string("RecvDualBattleSync: the push does not read, nothing changed: ") +
                        ex.what());
    }
}
TOV_SOCKET_EVENT_FN("dual:battlesync", RecvDualBattleSync);

}  // namespace
