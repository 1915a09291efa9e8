// World raid requests and the boss-kill push: the raid info (kept as the player's world raid
// state), the day and night rankings, last week's rank rewards, the battle start and end.
#include <memory>
#include <string>
#include <vector>

#include "enums/SystemEnums.h"
#include "diagnostics/Debug.h"
#include "net/BattleContentRequests.h"
#include "net/ContentRequestContext.h"
#include "net/ContentRequests.h"
#include "net/SocketEvents.h"
#include "net/SocketHooks.h"
#include "net/SocketManager.h"
#include "net/SocketManager_Deck.h"
#include "net/SocketRequests.h"
#include "state/ItemInfo.h"
#include "state/RPro.h"
#include "state/RaidRankingRecords.h"
#include "state/StageClearRecords.h"
#include "state/qoTables.h"

// Runs the world raid exchange: each send function uses a Request constant, and the matching
// handler reads the reply, updates the player's state and then tells a screen by name to redraw.
// Some screen calls carry no data, so state has to be stored before they are made. The request
// context links sends to replies: the ranking send leaves its day and page there, and the
// battle-end send leaves the result object that its reply completes. Failed info, start and end
// replies each notify a screen or the formation, so that it does not keep waiting. The kill push
// bypasses the common reply path and checks its result itself.
TOV_SOCKET_EVENTS_FILE(Raid);

using namespace ContentRequests;

namespace {

using K = Kind;

const Request kRaidInfo{"worldRaid:info", "SendWorldRaidInfo !!!!!", {}};
// Values are matched to these fields by position, so SendWorldRaidRanking has to pass the day
// before the page.
const Request kRaidRanking{"worldRaid:ranking", "SendRanking !!!!!", {{"day", K::Int}, {"page", K::Int}}};
const Request kRaidReward{"worldRaid:reward", "SendWorldRaidReward !!!!!", {}};
const Request kRaidStart{"worldRaid:start", "SendWorldRaidStart !!!!!", {}};
// No battle-end handler: a world raid result lost by a disconnect is not fetched again.
const Request kEnd{"worldRaid:end",
                   "SendWorldRaidEnd !!!!!",
                   {{"battleKey", K::Int}, {"damage", K::Long}},
                   true,
                   false,
                   true};

void RecvWorldRaidInfo(SocketManager& m, const SocketIOEvent& e) {
    const bool ok = Reply(m, e, kRaidInfo, [&](const JsonPtr& data) {
        // The record is built from data, so a reply without it is turned into a failed one, which
        // also reaches the InfoRefused step below.
        if (!data) throw qoDB::RecordParseError("the reply has no data");
        auto info = std::make_shared<qoDB::WorldRaidInfo>(data);
        qoTables* t = SocketRequestsDetail::State(m);
        if (!t) return;
        // Neither screen call below passes any data, so the raid state and the tickets are both
        // updated before the screens are told.
        t->WorldRaid = info;
        BattleContent::UpdateTicketList(Opt(data, "tickets"));
        BattleContentHooks::Screen(BattleContentHooks::IsOpen("UIWorldRaid") ? "UIWorldRaid.ReFresh"
                                                                             : "UIWorldRaid.SetActive");
        BattleContentHooks::Screen("UIHud_Lobby.SetHUDWorldRaid");
    });
    // The open lobby's phase timer waits before it asks again.
    if (!ok && BattleContentHooks::IsOpen("UIWorldRaid")) BattleContentHooks::Screen("UIWorldRaid.InfoRefused");
}

void RecvWorldRaidRanking(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kRaidRanking, [&](const JsonPtr& data) {
        // Day and page come from the context, not from the reply: they are the ones given to the
        // latest SendWorldRaidRanking.
        const auto& ctx = Context(m);
        auto arg = SocketJSONObject::obj();
        arg->AddField("day", ctx.nRankDay);
        arg->AddField("page", ctx.nWorldRaidRankPage);
        // A reply without data still opens or resets the popup, with just the day and page.
        if (data) arg->AddField("data", data);
        BattleContentHooks::Screen(BattleContentHooks::IsOpen("UIWorldRaidRankingPopup")
                                       ? "UIWorldRaidRankingPopup.ResetData"
                                       : "UIWorldRaidRankingPopup.SetActive",
                                   arg);
    });
}

void RecvWorldRaidReward(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kRaidReward, [&](const JsonPtr& data) {
        const int32_t participated = Int(data, "participated");
        const int32_t kill = Int(data, "kill");
        // The value is not used here; the call demands the field before anything is granted.
        Req(data, "rewards");
        const Items participation = RewardItems(data, "rewards");
        Items all = participation;
        for (const auto& r : List(data, "rankings")) {
            // Rank rewards join the grant but not the participation list. With 2 participation
            // rewards and one ranking of 3, all holds 5 items while "participationRewards" is sent
            // as 2.
            qoDB::WorldRaidWeekUserReward rank(*r);
            all.insert(all.end(), rank.rewards.begin(), rank.rewards.end());
        }
        // Every reward in one step; the settlement shows the participation rewards as its list.
        GrantDirect(all, false);
        auto arg = SocketJSONObject::obj();
        arg->AddField("participated", participated);
        arg->AddField("kill", kill);
        arg->AddField("participationRewards", static_cast<int32_t>(participation.size()));
        arg->AddField("rewards", Req(data, "rewards"));
        if (JsonPtr rankings = Opt(data, "rankings")) arg->AddField("rankings", rankings);
        BattleContentHooks::Screen("UISubjugateResultPopup.SetData", arg);
        HudCurrency();
        if (BattleContentHooks::IsOpen("UIWorldRaid")) BattleContentHooks::Screen("UIWorldRaid.UpdateGoods");
    });
}

void RecvWorldRaidStart(SocketManager& m, const SocketIOEvent& e) {
    const bool ok = Reply(m, e, kRaidStart, [](const JsonPtr& data) {
        // With the formation screen closed the reply is dropped unread, and this does not count as
        // a refusal.
        if (!BattleContentHooks::IsOpen("UIFormation")) return;
        // The season record and the battle key are read only to check them; the screen gets the
        // whole data object and reads it again. A failure here leads to StartRefused() below
        // instead of a battle start.
        qoDB::WorldRaidSeason raid(*Req(data, "raid"));
        Int(data, "battleKey");
        BattleContentHooks::Screen("UIFormation.RecvWorldRaidStart", data);
    });
    if (!ok) FormationReplyHooks::StartRefused();
}

void RecvWorldRaidEnd(SocketManager& m, const SocketIOEvent& e) {
    const bool ok = Reply(m, e, kEnd, [&](const JsonPtr& data) {
        // Every field is read before the tickets, the rewards or the stored result change, so an
        // unreadable reply does not apply half of a battle result.
        JsonPtr tickets = Req(data, "tickets");
        const int64_t damage = Long(data, "damage");
        const int64_t best = Long(data, "bestDamage");
        const int32_t hpStep = Int(data, "hpStep");
        const int32_t bestHpStep = Int(data, "bestHpStep");
        Req(data, "rewards");
        const Items items = RewardItems(data, "rewards");
        BattleContent::UpdateTicketList(tickets);
        if (qoTables* t = RPro::LT()) {
            t->LocalGetRewardsNone(0, 0, items, EUtil::UIRewardStartType::None);
            t->CheckGetUnitsAndSkillsCustom(items, 0, true, true, EUtil::SendGetUnitSkill_Source::None);
        }
        auto& ctx = Context(m);
        // SendWorldRaidEnd normally left the result object here; an empty one is created when it
        // was given null, because the lines below write through the pointer.
        if (!ctx.sTowerCom) ctx.sTowerCom = std::make_shared<qoDB::StageCompleteInfo>();
        ctx.sTowerCom->AddItemInfos = items;
        ctx.sTowerCom->WorldRaidBestDamage = best;
        // Both context fields now point to the same object, so a later change through one shows in
        // the other. This is set before EndWorldRaid and the result screen are called.
        ctx.lastResult = ctx.sTowerCom;
        BattleContentHooks::Screen("UIWorldRaid_RT.EndWorldRaid");
        auto arg = SocketJSONObject::obj();
        arg->AddField("damage", damage);
        arg->AddField("bestDamage", best);
        arg->AddField("hpStep", hpStep);
        arg->AddField("bestHpStep", bestHpStep);
        BattleContentHooks::Screen("UIBattleResult.SetBattleEnd_WorldRaid", arg);
    });
    // A refused or unreadable reply: the battle scene goes back to the lobby after the notice.
    if (!ok) BattleContentHooks::Screen("FreeBattle.EndRefused");
}

void RecvWorldRaidKillNotify(SocketManager& m, const SocketIOEvent& e) {
    SocketRequestsDetail::LogReply(m, e);
    // A missing result code counts as a failure just like a non-zero one; the log then says "none"
    // in place of the number.
    const auto res = SocketManager::ResultCode(e);
    if (!res || *res != 0) {
        Debug::Log("ErrDuplicateList  : " + (res ? std::to_string(*res) : std::string("none")),
                   DLogType::NETWORK);
        return;
    }
    const JsonPtr data = SocketRequestsDetail::Data(e);
    // The notice has one version for the lobby and one for both battle scenes. In other scenes the
    // push is dropped, not kept for later.
    switch (SocketHooks::CurrentSceneType()) {
        case EUtil::SceneType::Lobby:
            BattleContentHooks::Screen("UIWorldRaidNoticePopup_Lobby.SetActive", data);
            break;
        case EUtil::SceneType::BattleZone:
        case EUtil::SceneType::FreeBattleZone:
            BattleContentHooks::Screen("UIWorldRaidNoticePopup_Ingame.SetActive", data);
            break;
        default:
            break;
    }
}

}  // namespace

// Handlers are bound by event name, so these strings have to equal the names in the Request
// constants. The last one has no request, since the server sends it unasked.
TOV_SOCKET_EVENT_FN("worldRaid:info", RecvWorldRaidInfo);
TOV_SOCKET_EVENT_FN("worldRaid:ranking", RecvWorldRaidRanking);
TOV_SOCKET_EVENT_FN("worldRaid:reward", RecvWorldRaidReward);
TOV_SOCKET_EVENT_FN("worldRaid:start", RecvWorldRaidStart);
TOV_SOCKET_EVENT_FN("worldRaid:end", RecvWorldRaidEnd);
TOV_SOCKET_EVENT_FN("worldRaid:killNfy", RecvWorldRaidKillNotify);

namespace BattleContent {

void SendWorldRaidInfo(SocketManager& m) {
    Send(m, kRaidInfo);
}

void SendWorldRaidRanking(SocketManager& m, int32_t day, int32_t page) {
    auto& ctx = Context(m);
    // Stored before sending, because RecvWorldRaidRanking labels its page with these values.
    ctx.nRankDay = day;
    ctx.nWorldRaidRankPage = page;
    Send(m, kRaidRanking, {int64_t{day}, int64_t{page}});
}

void SendWorldRaidReward(SocketManager& m) {
    Send(m, kRaidReward);
}

void SendWorldRaidStart(SocketManager& m) {
    Send(m, kRaidStart);
}

void SendWorldRaidEnd(SocketManager& m, int32_t battleKey, int64_t damage, ResultPtr sCom) {
    // The result is parked before the request goes out; RecvWorldRaidEnd adds the reward items and
    // the best damage to it and makes it the last result.
    Context(m).sTowerCom = std::move(sCom);
    Send(m, kEnd, {int64_t{battleKey}, damage});
}

}  // namespace BattleContent
