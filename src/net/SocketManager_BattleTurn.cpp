// The turn battle's road to the game server: the battle relay ("dual:battlemessage" out; its
// reply push and the turn-time push are handled with the real-time PvP events), and the two
// in-battle reports ("battle:turnEnd", "battle:unitdie") that the commands send without waiting
// for a reply.
#include "net/SocketManager_BattleTurn.h"

#include <exception>
#include <string>

#include "diagnostics/Debug.h"
#include "net/BattleContentRequests.h"
#include "core/NetLog.h"
#include "net/SocketEvents.h"
#include "net/SocketManager.h"
#include "data/RecordFields.h"

TOV_SOCKET_EVENTS_FILE(BattleTurn);

namespace RF = qoDB::RecordFields;

namespace BattleClient {

SocketBattleReceivers& SocketBattleReceivers::Get() {
    static SocketBattleReceivers receivers;
    return receivers;
}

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

void SocketBattleReports::DualBattleEnd(const BattleCommon::Action_GameEnd& end,
                                        const qoDB::DualUserResult& result) {
    (void)end;  // the client holds it as its GameEnd, which the result screen's road reads
    BattleContent::BattleEndCommon(manager_, result, true);
}

}  // namespace BattleClient

