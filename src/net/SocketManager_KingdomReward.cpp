// The main story's chapter rewards: "kingdomReward:get" claims one chapter's finish reward, by
// the chapter's reward button or automatically in the world map's chapter-clear presentation;
// "kingdomReward:list" fetches the list again after a refused claim.
#include <cstdint>

#include "net/ContentRequests.h"
#include "net/KingdomRewardRequests.h"
#include "net/SocketEvents.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "state/ItemInfo.h"
#include "state/RPro.h"
#include "state/Skill.h"
#include "state/Unitinfo.h"
#include "state/qoTables.h"

TOV_SOCKET_EVENTS_FILE(KingdomReward);

using namespace ContentRequests;

namespace {

const Request kGet{"kingdomReward:get", "SendGetKingdomReward !!!!!", {{"kingdom", Kind::Int}}};
const Request kList{"kingdomReward:list", "SendGetKingdomRewardList !!!!!", {}};

// The first reward that brings a unit or spell not had before: a unit's pieces that complete an
// unowned unit, or an unowned spell's, neither yet shown.
bool BringsNewcomer(const qoTables& t, const Items& items) {
    for (const auto& item : items) {
        if (!item) continue;
        if (item->ItemType == EUtil::ItemType::UnitPiece) {
            const auto unit = t.GetUnit(item->ItemID);
            if (unit && unit->Level == 0 && !unit->IsGetCheck && unit->IsCompleteGet) return true;
        } else if (item->ItemType == EUtil::ItemType::SkillPiece) {
            const auto skill = t.GetMySkill(item->ItemID);
            if (skill && skill->Level == 0 && !skill->IsGetCheck) return true;
        }
    }
    return false;
}

bool& IsAutoReward() {
    static bool isAuto = false;
    return isAuto;
}

void RecvGetKingdomRewardList(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kList, [&](const JsonPtr& data) {
        if (JsonPtr list = data ? Opt(data, "userKingdomRewards") : nullptr)
            if (qoTables* t = RPro::LT()) t->SetKingdomRewards(list);
        BattleContentHooks::Screen("UIHud_Lobby.SetStage");
    });
    // The world map closes after the list whatever its answer.
    if (BattleContentHooks::IsOpen("UIWorldMap")) BattleContentHooks::Screen("UIWorldMap.Close");
}

void RecvGetKingdomReward(SocketManager& m, const SocketIOEvent& e) {
    int32_t kingdom = 0;
    bool granted = false;
    const bool ran = Reply(m, e, kGet, [&](const JsonPtr& data) {
        kingdom = Int(data, "kingdom", 0);
        const Items items = ItemInfos(data, "reward");
        qoTables* t = RPro::LT();
        if (!t) return;
        t->SetReceieveKingdomReward(kingdom);
        if (!IsAutoReward()) {
            GrantDirect(items, true);
            auto arg = SocketJSONObject::obj();
            arg->AddField("kingdom", kingdom);
            BattleContentHooks::Screen("UIWorldMap.SetReceievedReward", arg);
        } else {
            t->LocalGetRewardsDirect(0, 0, items, EUtil::UIRewardStartType::None);
            HudCurrency();
            // A newcomer's presentation first, whose end moves the world map on; pieces of a unit
            // already had show nothing, so the map moves on at once.
            if (BringsNewcomer(*t, items))
                t->CheckGetUnitsAndSkillsDirectShow(items, 0, true);
            else if (BattleContentHooks::IsOpen("UIWorldMap"))
                BattleContentHooks::Screen("UIWorldMap.CheckWorldMapChange");
        }
        granted = true;
    });
    if (!ran && !granted) KingdomRewardRequests::SendGetKingdomRewardList(m);
}

}  // namespace

TOV_SOCKET_EVENT_FN("kingdomReward:list", RecvGetKingdomRewardList);
TOV_SOCKET_EVENT_FN("kingdomReward:get", RecvGetKingdomReward);

namespace KingdomRewardRequests {

void SendGetKingdomReward(SocketManager& m, int32_t kingdom, bool isAuto) {
    IsAutoReward() = isAuto;
    Send(m, kGet, {int64_t{kingdom}});
}

void SendGetKingdomRewardList(SocketManager& m) {
    Send(m, kList);
}

}  // namespace KingdomRewardRequests
