// Ranking and hall-of-fame requests: the world ranking's list pages (one table, one reply
// routine), the achievement lists and their rewards, and the hall of fame's season lists and
// rewards. The lists go whole to their screens (the ranking list popup, the achievement reward
// popup, the hall of fame), reached through BattleContentHooks.
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "enums/UiEnums.h"
#include "diagnostics/Debug.h"
#include "net/BattleContentRequests.h"
#include "net/ContentRequestContext.h"
#include "net/ContentRequests.h"
#include "net/SocketEvents.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "state/MailNoticeRecords.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"

// Each request here pairs a Request description and a send function with a routine that runs when
// the reply event arrives. The send functions put the fields on the wire and leave in the shared
// request context whatever the reply won't bring back, such as the chosen day, rank or popup kind.
// The reply routines go through Reply, read that context and hand JSON to a screen by name. The
// list pages share one table and one templated routine, while the other events are registered one
// by one. Because the context holds single values, a reply is shown with those of the latest send.
TOV_SOCKET_EVENTS_FILE(Ranking);

using namespace ContentRequests;

namespace {

using K = Kind;

// RankingType
enum RankingType : int32_t {
    // These numbers leave the code as the popup's "listType" field, so they must stay in step with
    // what the screens expect. They are not indexes into kLists: the world raid has two types but
    // one row, so kSymbolDungeon is 10 while its row is 9.
    kGuild = 0,
    kTurnBattle = 1,
    kRealBattle = 2,
    kTower = 3,
    kMainStage = 4,
    kColosseum = 5,
    kArena = 6,
    kMayhemArena = 7,
    kWorldRaidDay = 8,
    kWorldRaidNight = 9,
    kSymbolDungeon = 10,
    kGuildBattle = 11,
};

// One ranking-list page request and the list type its reply opens the list popup with.
struct ListRow {
    Request request;
    std::string_view handler;
    int32_t listType = 0;
};

// Row order must match ListIndex below, since both sending and receiving pick a row by position.
// The field order within a row is also the order in which the send functions list their values.
const ListRow kLists[] = {
    {{"worldRanking:guildPoint", "SendGuildRanking !!!!!", {{"page", K::Int}}}, "RecvGuildRanking", kGuild},
    {{"worldRanking:normalBattlePower", "SendRankingInfo !!!!!", {{"page", K::Int}}},
     "RecvNormalBattlePower",
     kTurnBattle},
    {{"worldRanking:towerBattlePower", "SendTowerBattlePower !!!!!", {{"page", K::Int}}},
     "RecvTowerBattlePower",
     kRealBattle},
    {{"worldRanking:towerStage", "SendTowerStage !!!!!", {{"stageId", K::Int}, {"page", K::Int}}},
     "RecvTowerStage",
     kTower},
    {{"worldRanking:normalStage", "SendNormalStage !!!!!", {{"page", K::Int}}},
     "RecvNormalStage",
     kMainStage},
    {{"worldRanking:colosseum", "SendColosseumRankList !!!!!", {{"page", K::Int}}},
     "RecvColosseumRankList",
     kColosseum},
    {{"worldRanking:premiumArena", "SendPremiumArenaRankList !!!!!", {{"page", K::Int}}},
     "RecvPremiumArenaRankList",
     kArena},
    {{"worldRanking:mayhemArena", "SendMayhemArenaRankList !!!!!", {{"page", K::Int}}},
     "RecvMayhemArenaRankList",
     kMayhemArena},
    {{"worldRanking:worldRaid", "SendWorldRaidRankList !!!!!", {{"stageId", K::Int}, {"page", K::Int}}},
     "RecvWorldRaidRankList",
     kWorldRaidDay},
    {{"worldRanking:symbolDungeon", "SendSymbolDungeonRanking !!!!!", {{"page", K::Int}}},
     "RecvSymbolDungeonRanking",
     kSymbolDungeon},
    {{"worldRanking:guildBattle", "SendGuildBattleWorldRanking !!!!!", {{"page", K::Int}}},
     "RecvGuildBattleWorldRanking",
     kGuildBattle},
};
// Positions in kLists, kept by hand: a row added or moved there needs the same change here.
// Otherwise a send would use another row's request, and the special cases in RecvList would attach
// to the wrong list.
enum ListIndex : size_t {
    iGuild,
    iNormalBattlePower,
    iTowerBattlePower,
    iTowerStage,
    iNormalStage,
    iColosseum,
    iPremiumArena,
    iMayhemArena,
    iWorldRaid,
    iSymbolDungeon,
    iGuildBattle,
};

const Request kRankingInfo{"worldRanking:info", "SendRankingInfo !!!!!", {}};
const Request kNormalStageAchieve{"worldRanking:normalStageAchieve", "SendNormalStageAchieve !!!!!", {}};
const Request kTowerStageAchieve{"worldRanking:towerStageAchieve", "SendTowerStageAchieve !!!!!", {}};
const Request kNormalReward{"worldRanking:normalReward", "SendNormalReward !!!!!", {{"stageId", K::Int}}};
const Request kTowerReward{"worldRanking:towerReward", "SendTowerReward !!!!!", {{"stageId", K::Int}}};
const Request kSymbolAchieve{"worldRanking:symbolDungeonAchieve", "SendSymbolDungeonAchieve !!!!!", {}};
const Request kSymbolReward{
    "worldRanking:symbolDungeonReward", "SendSymbolDungeonReward !!!!!", {{"point", K::Int}}};
const Request kAchieveList{"honorRanking:achieveList", "SendAchieveList !!!!!", {{"mode", K::Int}}};
// The wire order is mode, day, season, whereas SendArenaList takes mode, season, day. The two
// integers swap silently if the value list is written in parameter order.
const Request kArenaList{
    "honorRanking:arenaList", "SendArenaList !!!!!", {{"mode", K::Int}, {"day", K::Int}, {"season", K::Int}}};
const Request kWorldRaidList{"honorRanking:worldRaidList", "SendWorldRaidList !!!!!", {{"day", K::Int}}};
const Request kGuildBattleList{"honorRanking:guildBattle", "SendGuildBattleList !!!!!", {}};
const Request kRankReward{
    "honorRanking:reward", "SendRankReward !!!!!", {{"mode", K::Int}, {"targetId", K::Int}}};

// Without data the field is left out altogether, so the receiving screen finds no "data" key
// instead of a null one.
JsonPtr Args(int32_t listType, const JsonPtr& data) {
    auto arg = SocketJSONObject::obj();
    arg->AddField("listType", listType);
    if (data) arg->AddField("data", data);
    return arg;
}

// The ranking list popup: refreshed when open (it keeps its list type), else opened.
void ToListPopup(int32_t listType, const JsonPtr& data) {
    const bool open = BattleContentHooks::IsOpen("UIRankingListPopup");
    BattleContentHooks::Screen(open ? "UIRankingListPopup.ReInitData" : "UIRankingListPopup.SetActive",
                               Args(listType, data));
}

// The row index is a template parameter because a registered handler receives just the manager and
// the event. Each instantiation is therefore a separate plain function that already knows its row.
template <size_t I>
void RecvList(SocketManager& m, const SocketIOEvent& e) {
    const ListRow& row = kLists[I];
    // The lambda captures locals by reference, here and in the routines below, so it relies on
    // Reply running it before returning. It must not be stored for later.
    Reply(m, e, row.request, [&](const JsonPtr& data) {
        const auto& ctx = Context(m);
        if constexpr (I == iWorldRaid) {
            // One request serves both raid lists, so the type comes from the value
            // SendWorldRaidRankList remembered and not from the row. A value of 1 opens list type
            // 8, and any other value opens type 9.
            ToListPopup(ctx.nDayOrNight == 1 ? kWorldRaidDay : kWorldRaidNight, data);
        } else if constexpr (I == iPremiumArena) {
            // The arena list can be shown by two popups. Type 1 goes to the arena's own popup,
            // which gets the bare data with no "listType" wrapper; other values use the common
            // list popup.
            if (ctx.SendPremiumArenaRankType == 1) {
                BattleContentHooks::Screen(BattleContentHooks::IsOpen("UIArenaRankingListPopup")
                                               ? "UIArenaRankingListPopup.ReInitData"
                                               : "UIArenaRankingListPopup.Initialize",
                                           data);
            } else {
                ToListPopup(row.listType, data);
            }
        } else {
            ToListPopup(row.listType, data);
        }
    });
}

template <size_t... I>
bool RegisterLists(std::index_sequence<I...>) {
    // The fold registers the rows in table order and stops at the first Register that returns
    // false. The event name comes from the same row the request is sent with, so the two can't
    // drift apart.
    return (SocketEvents::Register(kLists[I].request.event, kLists[I].handler, &RecvList<I>) && ...);
}
// Registration happens as a side effect of initialising this constant. It has to stay below
// kLists, because namespace-scope objects in one source file are initialised in order of
// definition and RegisterLists reads the table.
[[maybe_unused]] const bool kListsRegistered = RegisterLists(std::make_index_sequence<std::size(kLists)>{});

void RecvRankingInfo(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kRankingInfo,
          [](const JsonPtr& data) { BattleContentHooks::Screen("UIRanking.SetActive", data); });
}

// The rank, ranking type and stage shown beside the list are the caller's own figures, saved by
// the send function. They are not read from the reply.
void Achieve(SocketManager& m, const SocketIOEvent& e, const Request& r) {
    Reply(m, e, r, [&](const JsonPtr& data) {
        const auto& ctx = Context(m);
        auto arg = Args(ctx.rType, data);
        arg->AddField("rank", ctx.nRank);
        arg->AddField("stageId", ctx.StageId);
        BattleContentHooks::Screen("UIRankingRewardPopup.SetActive", arg);
    });
}

void RecvNormalStageAchieve(SocketManager& m, const SocketIOEvent& e) {
    Achieve(m, e, kNormalStageAchieve);
}
void RecvTowerStageAchieve(SocketManager& m, const SocketIOEvent& e) {
    Achieve(m, e, kTowerStageAchieve);
}

Items RewardOf(const JsonPtr& data) {
    JsonPtr reward = Req(data, "reward");
    // The result is dropped on purpose: the call is there for its check on "items" before
    // RewardItems reads the same key.
    Req(reward, "items");
    return RewardItems(reward, "items");
}

// The key names the reply field that tells the popup which entry was claimed: "stageId" for the
// two stage rewards, "point" for the symbol dungeon.
void AchieveReward(SocketManager& m, const SocketIOEvent& e, const Request& r, std::string_view key) {
    Reply(m, e, r, [&](const JsonPtr& data) {
        const Items items = RewardOf(data);
        const int32_t value = Int(data, key);
        // The grant comes after every read of the reply, so a read that throws leaves nothing half
        // applied.
        GrantDirect(items, true);
        // The player may have closed the popup while the request was under way. The items are
        // granted either way; just the popup's refresh depends on it.
        if (BattleContentHooks::IsOpen("UIRankingRewardPopup"))
            BattleContentHooks::Screen("UIRankingRewardPopup.RewardAfter", SocketJSONObject::Create(value));
    });
}

void RecvNormalReward(SocketManager& m, const SocketIOEvent& e) {
    AchieveReward(m, e, kNormalReward, "stageId");
}
void RecvTowerReward(SocketManager& m, const SocketIOEvent& e) {
    AchieveReward(m, e, kTowerReward, "stageId");
}
void RecvSymbolDungeonReward(SocketManager& m, const SocketIOEvent& e) {
    AchieveReward(m, e, kSymbolReward, "point");
}

JsonPtr FameArgs(const JsonPtr& data, int32_t season, int32_t day, bool first) {
    auto arg = SocketJSONObject::obj();
    if (data) arg->AddField("data", data);
    arg->AddField("season", season);
    arg->AddField("day", day);
    arg->AddField("first", first);
    return arg;
}

// These lists have no season or day, so the popup is opened with zeros and "first" false.
// SetActive comes before UpdateData_Pve so that the update reaches a popup that has already been
// given its data.
void FamePve(SocketManager& m, const SocketIOEvent& e, const Request& r) {
    Reply(m, e, r, [](const JsonPtr& data) {
        BattleContentHooks::Screen("UIFameHallPopup.SetActive", FameArgs(data, 0, 0, false));
        BattleContentHooks::Screen("UIFameHallPopup.UpdateData_Pve");
    });
}

void RecvAchieveList(SocketManager& m, const SocketIOEvent& e) {
    FamePve(m, e, kAchieveList);
}
// Despite its worldRanking event, this list opens the hall of fame, unlike the normal and tower
// stage lists, which open the reward popup.
void RecvSymbolDungeonAchieve(SocketManager& m, const SocketIOEvent& e) {
    FamePve(m, e, kSymbolAchieve);
}

void FamePvp(SocketManager& m, const SocketIOEvent& e, const Request& r, bool world, bool guild) {
    Reply(m, e, r, [&](const JsonPtr& data) {
        auto& ctx = Context(m);
        const int32_t season = Int(data, "season");
        // A reference, not a copy: clearing it at the end changes the context. The world raid has
        // its own flag, while the arena and guild battle lists share the other one.
        bool& first = world ? ctx.isWFirstSe : ctx.isFirstSe;
        // The guild battle has no day and always passes 0. Otherwise the day is the one saved at
        // sending, while the season comes from the reply: a request for season 0, day 2 answered
        // with season 5 shows season 5, day 2.
        const int32_t day = guild ? 0 : world ? ctx.nWDay : ctx.nDay;
        BattleContentHooks::Screen("UIFameHallPopup.SetActive", FameArgs(data, season, day, first));
        BattleContentHooks::Screen("UIFameHallPopup.UpdateData_Pvp", SocketJSONObject::Create(first));
        // Cleared only after both screen calls have used it, so the flag holds for one reply until
        // a send sets it again.
        first = false;
    });
}

void RecvArenaList(SocketManager& m, const SocketIOEvent& e) {
    FamePvp(m, e, kArenaList, false, false);
}
void RecvWorldRaidList(SocketManager& m, const SocketIOEvent& e) {
    FamePvp(m, e, kWorldRaidList, true, false);
}
void RecvGuildBattleList(SocketManager& m, const SocketIOEvent& e) {
    FamePvp(m, e, kGuildBattleList, false, true);
}

void RecvRankReward(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kRankReward, [&](const JsonPtr& data) {
        const Items items = RewardOf(data);
        std::vector<std::pair<int32_t, int32_t>> alerts;
        // The alerts are copied out before anything is granted, for the same reason as in
        // AchieveReward: a malformed entry that throws stops the routine before it has changed any
        // state.
        for (const auto& a : List(data, "updateAlerts")) alerts.emplace_back(Int(a, "id"), Int(a, "value"));
        GrantDirect(items, true);
        if (qoTables* t = RPro::LT(); t && t->Alerts)
            for (const auto& [id, value] : alerts)
                t->Alerts->UpdateAlertInfo(static_cast<EUtil::ALERT_TYPE>(id), value);
        // Only the popup's refresh depends on it being open; the items, alerts and currency
        // display are updated regardless.
        if (BattleContentHooks::IsOpen("UIFameHallPopup"))
            BattleContentHooks::Screen("UIFameHallPopup.RewardAfter");
        HudCurrency();
    });
}

// The values must follow the row's field order, and the index is not range-checked, so pass a
// ListIndex constant.
void SendList(SocketManager& m, size_t index, std::initializer_list<Value> values) {
    Send(m, kLists[index].request, values);
}

}  // namespace

// These names are typed out again and must equal the event in the matching Request constant. List
// pages don't belong here, as kListsRegistered already covers them.
TOV_SOCKET_EVENT_FN("worldRanking:info", RecvRankingInfo);
TOV_SOCKET_EVENT_FN("worldRanking:normalStageAchieve", RecvNormalStageAchieve);
TOV_SOCKET_EVENT_FN("worldRanking:towerStageAchieve", RecvTowerStageAchieve);
TOV_SOCKET_EVENT_FN("worldRanking:normalReward", RecvNormalReward);
TOV_SOCKET_EVENT_FN("worldRanking:towerReward", RecvTowerReward);
TOV_SOCKET_EVENT_FN("worldRanking:symbolDungeonAchieve", RecvSymbolDungeonAchieve);
TOV_SOCKET_EVENT_FN("worldRanking:symbolDungeonReward", RecvSymbolDungeonReward);
TOV_SOCKET_EVENT_FN("honorRanking:achieveList", RecvAchieveList);
TOV_SOCKET_EVENT_FN("honorRanking:arenaList", RecvArenaList);
TOV_SOCKET_EVENT_FN("honorRanking:worldRaidList", RecvWorldRaidList);
TOV_SOCKET_EVENT_FN("honorRanking:guildBattle", RecvGuildBattleList);
TOV_SOCKET_EVENT_FN("honorRanking:reward", RecvRankReward);

namespace BattleContent {

void SendRankingInfo(SocketManager& m) {
    Send(m, kRankingInfo);
}
void SendGuildRanking(SocketManager& m, int32_t page) {
    SendList(m, iGuild, {int64_t{page}});
}
void SendNormalBattlePower(SocketManager& m, int32_t page) {
    SendList(m, iNormalBattlePower, {int64_t{page}});
}
void SendTowerBattlePower(SocketManager& m, int32_t page) {
    SendList(m, iTowerBattlePower, {int64_t{page}});
}
void SendTowerStage(SocketManager& m, int32_t page) {
    const qoTables* t = RPro::LT();
    // The stage sent is the player's own StoryPvEID, or 0 while the tables or user info are not
    // there.
    const int32_t stage = t && t->Userinfo ? t->Userinfo->StoryPvEID : 0;
    SendList(m, iTowerStage, {int64_t{stage}, int64_t{page}});
}
void SendNormalStage(SocketManager& m, int32_t page) {
    SendList(m, iNormalStage, {int64_t{page}});
}
void SendColosseumRankList(SocketManager& m, int32_t page) {
    SendList(m, iColosseum, {int64_t{page}});
}
void SendPremiumArenaRankList(SocketManager& m, int32_t page, int32_t uiType) {
    // Never sent to the server; it is kept so that RecvList can choose between the two popups.
    Context(m).SendPremiumArenaRankType = uiType;
    SendList(m, iPremiumArena, {int64_t{page}});
}
void SendMayhemArenaRankList(SocketManager& m, int32_t page) {
    SendList(m, iMayhemArena, {int64_t{page}});
}
void SendWorldRaidRankList(SocketManager& m, int32_t dayOrNight, int32_t page) {
    // Saved for the reply as well as sent, where the same value travels as "stageId".
    Context(m).nDayOrNight = dayOrNight;
    SendList(m, iWorldRaid, {int64_t{dayOrNight}, int64_t{page}});
}
void SendSymbolDungeonRanking(SocketManager& m, int32_t page) {
    SendList(m, iSymbolDungeon, {int64_t{page}});
}
void SendGuildBattleWorldRanking(SocketManager& m, int32_t page) {
    SendList(m, iGuildBattle, {int64_t{page}});
}

// None of the three arguments is sent. They are stored before the request goes out so that Achieve
// can add them to the popup's arguments.
void SendNormalStageAchieve(SocketManager& m, int32_t myRank, int32_t rankingType, int32_t myStageId) {
    auto& ctx = Context(m);
    ctx.nRank = myRank;
    ctx.rType = rankingType;
    ctx.StageId = myStageId;
    Send(m, kNormalStageAchieve);
}
void SendTowerStageAchieve(SocketManager& m, int32_t myRank, int32_t rankingType, int32_t myStageId) {
    auto& ctx = Context(m);
    ctx.nRank = myRank;
    ctx.rType = rankingType;
    ctx.StageId = myStageId;
    Send(m, kTowerStageAchieve);
}
void SendNormalReward(SocketManager& m, int32_t stageId) {
    Send(m, kNormalReward, {int64_t{stageId}});
}
void SendTowerReward(SocketManager& m, int32_t stageId) {
    Send(m, kTowerReward, {int64_t{stageId}});
}
void SendSymbolDungeonAchieve(SocketManager& m) {
    Send(m, kSymbolAchieve);
}
void SendSymbolDungeonReward(SocketManager& m, int32_t point) {
    Send(m, kSymbolReward, {int64_t{point}});
}

void SendAchieveList(SocketManager& m, int32_t mode) {
    Send(m, kAchieveList, {int64_t{mode}});
}
void SendArenaList(SocketManager& m, int32_t mode, int32_t season, int32_t day) {
    auto& ctx = Context(m);
    // Season 0 marks the opening request, so the reply is shown with "first" true; a request for
    // season 3 shows it false.
    ctx.isFirstSe = season == 0;
    ctx.nDay = day;
    Send(m, kArenaList, {int64_t{mode}, int64_t{day}, int64_t{season}});
}
void SendWorldRaidList(SocketManager& m, int32_t season, int32_t day) {
    auto& ctx = Context(m);
    ctx.isWFirstSe = season == 0;
    ctx.nWDay = day;
    // Just the day is sent. The season serves solely to set the first-request flag.
    Send(m, kWorldRaidList, {int64_t{day}});
}
void SendGuildBattleList(SocketManager& m, int32_t season) {
    auto& ctx = Context(m);
    // Overwrites the flag and day that SendArenaList uses, so the latest of the two sends decides
    // what either reply sees.
    ctx.isFirstSe = season == 0;
    ctx.nDay = 0;
    Send(m, kGuildBattleList);
}
void SendRankReward(SocketManager& m, int32_t mode, int32_t targetId) {
    Send(m, kRankReward, {int64_t{mode}, int64_t{targetId}});
}

}  // namespace BattleContent
