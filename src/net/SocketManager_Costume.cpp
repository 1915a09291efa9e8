// The costume change: the pending unit and costume are kept until their reply, which writes the
// costume into every record of the unit and refreshes the unit screens that are open.
#include <cstdint>
#include <deque>

#include "net/ContentRequests.h"
#include "net/CostumeRequests.h"
#include "net/EconomyRequests.h"
#include "net/PendingReplies.h"
#include "net/SocketEvents.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "state/RPro.h"
#include "state/Unitinfo.h"
#include "state/qoTables.h"

TOV_SOCKET_EVENTS_FILE(Costume);

using namespace ContentRequests;

namespace {

const Request kSetCostume{"unit:setcostume", "SendSetCostume !!!!!",
                          {{"userId", Kind::UserId}, {"unitId", Kind::Int}, {"costumeId", Kind::Int}}};

// One waiting change per request, oldest first: every reply takes its own, so a second change
// sent before the first reply is not answered with the first's unit.
struct PendingCostume {
    int32_t unitId = 0;
    int32_t costumeId = 0;
};
std::deque<PendingCostume>& PendingCostumeChanges() {
    static std::deque<PendingCostume> q;
    return q;
}

void RecvSetCostume(SocketManager& m, const SocketIOEvent& e) {
    const PendingCostume p = EconomyRequests::TakeOldestOrEmpty(PendingCostumeChanges(), "RecvSetCostume");
    Reply(m, e, kSetCostume, [&](const JsonPtr&) {
        if (p.unitId == 0) return;
        if (qoTables* t = RPro::LT())
            for (const auto& u : t->Units)
                if (u && u->UnitID == p.unitId) u->costumeID = p.costumeId;
        auto costume = SocketJSONObject::obj();
        costume->AddField("costumeId", p.costumeId);
        auto unit = SocketJSONObject::obj();
        unit->AddField("unitId", p.unitId);
        if (BattleContentHooks::IsOpen("UIChInfoShowPopup"))
            BattleContentHooks::Screen("UIChInfoShowPopup.OnCostumeChange", costume);
        if (BattleContentHooks::IsOpen("UIUnitListPopup"))
            BattleContentHooks::Screen("UIUnitListPopup.OnCostumeChange", costume);
        if (BattleContentHooks::IsOpen("UIWaitingRoom_Popup"))
            BattleContentHooks::Screen("UIWaitingRoom_Unit.ReInitializeOnUnit", unit);
        BattleContentHooks::Screen("UILobbyChSelect.RecvChangeCostume", unit);
        if (BattleContentHooks::IsOpen("UIFormation")) {
            BattleContentHooks::Screen("UIFormation.SetCurrentDeck");
            BattleContentHooks::Screen("UIFormation.SetCurrentDeckSkill");
        }
    });
}

// The contexts this file's replies take, dropped with a request that is lost (net/PendingReplies.h).
[[maybe_unused]] const bool kCostumeRepliesKept = [] {
    PendingReplies::RegisterQueue(
        kSetCostume.event, []() -> auto& { return PendingCostumeChanges(); });
    return true;
}();

}  // namespace

TOV_SOCKET_EVENT_FN("unit:setcostume", RecvSetCostume);

namespace CostumeRequests {

void SendSetCostume(SocketManager& m, int32_t unitId, int32_t costumeId) {
    PendingCostumeChanges().push_back({unitId, costumeId});
    Send(m, kSetCostume, {int64_t{unitId}, int64_t{costumeId}});
}

void ResetForTests() {
    PendingCostumeChanges().clear();
}

}  // namespace CostumeRequests
