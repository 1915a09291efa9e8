// Arena requests: the colosseum (asynchronous PvP), the event arenas (fair and no-spell), the
// mayhem arena and the premium arena, with the season notices every arena's info reply queues.
// The arena screens are reached through BattleContentHooks with the lists already read, cut and
// ordered as they are to be shown.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/CFunc_LoginState.h"
#include "core/Prompts.h"
#include "enums/ContentEnums.h"
#include "enums/UiEnums.h"
#include "data/ArenaDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "net/BattleContentRequests.h"
#include "net/ContentRequestContext.h"
#include "net/ContentRequests.h"
#include "net/SocketEvents.h"
#include "net/SocketHooks.h"
#include "net/SocketManager.h"
#include "net/SocketManager_Deck.h"
#include "net/SocketRequests.h"
#include "state/ArenaOpponents.h"
#include "state/ArenaRecords.h"
#include "state/EventRecords.h"
#include "state/ItemInfo.h"
#include "state/MailNoticeRecords.h"
#include "state/RPro.h"
#include "state/StageClearRecords.h"
#include "data/StateServices.h"
#include "state/qoTables.h"

// Sends the arena requests and turns their replies into state changes and screen calls. A Request
// constant holds the event name, log text and typed keys; Send fills the keys by position, and the
// handler registered under the same event name passes that constant to Reply with a lambda that
// does the work. Values a handler needs besides the reply, such as the battle result, mayhem buffs
// or a held replay, are put in the Context before sending. The premium screen is built by a chain:
// info, then ranking, then sometimes records. SetArenaSeasonData must fill the login state's
// notice queue before OpenQueuedNotices runs.
TOV_SOCKET_EVENTS_FILE(Arena);

using namespace ContentRequests;

namespace {

using K = Kind;

// ---- colosseum ----
const Request kColosseumInfo{"colosseum:infoRe", "SendColosseumInfoRe !!!!!", {{"userId", K::UserId}}};
const Request kColosseumRecord{"colosseum:record", "SendColloseumRecord !!!!!", {}};
const Request kColosseumRank{"colosseum:rank", "SendAsyncPvPRankSlot !!!!!", {{"page", K::Int}}};
const Request kColosseumRefresh{"colosseum:refreshRe", "SendRefreshBattleUserRe !!!!!", {}};
// id is Long because it carries the opponent's 64-bit user id; type stays an Int.
const Request kColosseumStart{
    "colosseum:start", "SendAsyncpvpBattleStart !!!!!", {{"type", K::Int}, {"id", K::Long}}};
// Values are matched to these keys by position, so this order (iswin, id, type) must agree with
// the list built in SendAsyncpvpBattleEndRe, whose own parameters come in a different order.
const Request kColosseumEnd{"colosseum:endRe",
                            "SendAsyncpvpBattleEndRe !!!!!",
                            {{"iswin", K::Int}, {"id", K::Long}, {"type", K::Int}},
                            true,
                            true,
                            true};

// ---- event arenas ----
const Request kFairInfo{"fairArena:info", "SendFairArenaInfo !!!!!", {}, false};
const Request kFairReward{"fairArena:reward", "SendFairArenaReward !!!!!", {}};
const Request kFairStart{"fairArena:start", "SendFairArenaStart !!!!!", {}};
const Request kFairRecord{"fairArena:record", "SendFairArenaRecord !!!!!", {}};
const Request kNoSpellInfo{"nospellArena:info", "SendNoSpellArenaInfo !!!!!", {}};
const Request kNoSpellReward{"nospellArena:reward", "SendNoSpellArenaReward !!!!!", {}};
const Request kNoSpellStart{"nospellArena:start", "SendNoSpellArenaStart !!!!!", {}};

// ---- mayhem arena ----
const Request kMayhemInfo{"mayhemArena:info", "SendMayhemArenaInfo !!!!!", {}};
const Request kMayhemRank{"mayhemArena:ranking", "SendMayhemRankSlotInfo !!!!!", {{"page", K::Int}}};
const Request kMayhemRecord{"mayhemArena:battleRecord", "SendMayhemBattleRecord !!!!!", {{"page", K::Int}}};
const Request kMayhemTimeReward{"mayhemArena:timeRewardGet", "RecvMayhemTimeReward !!!!!", {}};
// id is the season group and seq the season within it, the same two numbers that
// SendMayhemBattleStart uses to look up the season row.
const Request kMayhemStart{
    "mayhemArena:battleStart", "SendMayhemBattleStart !!!!!", {{"id", K::Int}, {"seq", K::Int}}};
// No battle-end handler: a mayhem result lost by a disconnect is not fetched again.
const Request kMayhemEnd{
    "mayhemArena:battleEnd", "SendMayhemBattleEnd !!!!!", {{"iswin", K::Int}}, true, false, true};

// ---- premium arena ----
const Request kPremiumInfo{"premiumArena:info", "SendRecvPremiumArenaInfo !!!!!", {}};
const Request kPremiumRanking{
    "premiumArena:ranking", "SendRecvPremiumArenaRanking !!!!!", {{"page", K::Int}}};
const Request kPremiumReward{"premiumArena:reward", "SendPremiumArenaReward !!!!!", {}};
const Request kPremiumBest{"premiumArena:bestRecord", "SendPremiumArenaRecordBest !!!!!", {}};
const Request kPremiumRecord{"premiumArena:record", "SendPremiumArenaRecord !!!!!", {}};
// The 64-bit user id: a 32-bit key would cut the ids of most players.
const Request kPremiumCustom{"premiumArena:customRecord",
                             "SendPremiumArenaRecord_Custom !!!!!",
                             {{"userId", K::Long}, {"page", K::Int}}};

// Wraps a list that was cut or reordered back into a JSON array, since the screens take JSON. The
// elements are the same nodes in list order, and an empty list gives an empty array.
JsonPtr ArrayOf(const std::vector<JsonPtr>& list) {
    auto arr = SocketJSONObject::arr();
    for (const auto& v : list) arr->Add(v);
    return arr;
}

// A null value leaves its key out altogether, so optional reply fields can be passed straight in.
// Callers with one field pass an empty key and nullptr for the second, then add plain values such
// as page to the returned object.
JsonPtr Pair(std::string_view a, JsonPtr av, std::string_view b, JsonPtr bv) {
    auto o = SocketJSONObject::obj();
    if (av) o->AddField(a, av);
    if (bv) o->AddField(b, bv);
    return o;
}

// Call this after SetArenaSeasonData has stored the queue of the current reply; earlier, the popup
// would open on whatever the previous reply left there.
void OpenQueuedNotices() {
    BattleContentHooks::Screen("CFunc.UserArenaConfirmPopupOpen");
}


// Sets the alert count to 0 before the HUD call, so the red dot is redrawn from the new count.
// With no tables or no alert store it returns early and the HUD is not called either.
void ClearAlert(EUtil::ALERT_TYPE type, std::string_view hudCall) {
    const qoTables* t = RPro::LT();
    if (!t || !t->Alerts) return;
    t->Alerts->UpdateAlertInfo(type, 0);
    BattleContentHooks::Screen(hudCall);
}

// ---- colosseum replies ----

void RecvColosseumInfoRe(SocketManager& m, const SocketIOEvent& e) {
    // The shared constant is const, so a copy is changed. With spinner off in the copy, this
    // handler has to hide the loading popup itself at the end.
    Request r = kColosseumInfo;
    r.spinner = false;  // hidden last
    // The lambda captures locals by reference, here and in the other handlers, so it must run
    // before Reply returns; storing it for later would leave dangling references.
    Reply(m, e, r, [&](const JsonPtr& data) {
        // Checked before any ticket, screen or notice is touched, so a reply without usable
        // colosseum data changes none of them.
        if (!qoDB::AsyncBattleData::GetAsyncBattleData(data))
            throw qoDB::RecordParseError("no colosseum data");
        auto opponents = List(data, "battledata");
        // Keeps the first five in the order received: 8 opponents become 5, while 3 stay 3. The
        // size test matters because resize alone would pad a short list with null entries.
        if (opponents.size() > 5) opponents.resize(5);
        BattleContent::UpdateTicketList(Opt(data, "tickets"));
        auto arg = Pair("colosseumRe", Opt(data, "colosseumRe"), "refresh", Opt(data, "refresh"));
        arg->AddField("battledata", ArrayOf(opponents));
        // An open screen is refreshed in place and a closed one is opened; both calls take the
        // same argument object.
        if (BattleContentHooks::IsOpen("UIArena_Tower")) {
            BattleContentHooks::Screen("UIArena_Tower.ReInitialize", arg);
        } else {
            BattleContentHooks::Screen("UIArena_Tower.InitUI", arg);
        }
        // Runs once the tower screen has its data and before the notices open, because the popup
        // works from the queue stored here.
        BattleContent::SetArenaSeasonData(data, static_cast<int32_t>(EUtil::ArenaSesaonUIType::Colosseum));
        OpenQueuedNotices();
        SocketRequestsDetail::WaitAction(530);
        SocketHooks::LoadingPopup(false);
    });
}

void RecvColloseumRecord(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kColosseumRecord, [&](const JsonPtr& data) {
        struct Row {
            JsonPtr json;
            base::DateTime time;
        };
        std::vector<Row> rows;
        for (const auto& el : List(data, "records")) {
            auto rec = qoDB::ColosseumRecorData::GetColosseumRecordData(el);
            // A record that gives no object gets the minimum time, which puts it at the end of the
            // newest-first list instead of dropping it.
            rows.push_back({el, rec ? rec->updateTime : base::DateTime::MinValue()});
        }
        // Newest first. The sort is stable, so records with equal times keep the order of the
        // reply; times 10, 30, 30 come out as 30, 30, 10 with the two 30s unswapped.
        std::stable_sort(rows.begin(), rows.end(),
                         [](const Row& a, const Row& b) { return a.time > b.time; });
        std::vector<JsonPtr> ordered;
        for (const auto& r : rows) ordered.push_back(r.json);
        BattleContentHooks::Screen("UIArena_Tower.SetRecord", ArrayOf(ordered));
    });
}

void RecvAsyncPvPRankSlotInfo(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kColosseumRank, [&](const JsonPtr& data) {
        for (const auto& el : List(data, "rank"))
            qoDB::AsyncEnemyUserSimpleData::GetAsyncEnemyUserSimpleData(el, 0);
        Int(data, "page");
        qoDB::AsyncEnemyUserSimpleData::GetAsyncEnemyUserSimpleData(Req(data, "my"), 0);
        // The screen gets the whole reply as it came. The records read above are not passed on,
        // but reading them first means a rank entry that fails to read stops the handler before
        // the screen changes.
        BattleContentHooks::Screen("UIArena_Tower.SetArenaRanks", data);
    });
}

void RecvRefreshBattleUserRe(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kColosseumRefresh, [&](const JsonPtr& data) {
        JsonPtr refresh = Req(data, "refresh");
        Int(refresh, "cost");
        Int(refresh, "coolTime");
        // Cost, cool time, item counts and opponents are all read before the first count is
        // written, so a failure while reading leaves the local items as they were.
        const Items amounts = qoDB::ItemInfo::GetItemInfosReward(Req(data, "updateInfos"));
        const auto opponents = List(data, "battledata");
        for (const auto& o : opponents) qoDB::AsyncEnemyUserSimpleData::GetAsyncEnemyUserSimpleData(o, 1);
        // These items go through LocalSetItemCount, not through GrantDirect as rewards do. Null
        // entries are skipped, and without tables the counts are left alone while the screen is
        // still updated.
        if (qoTables* t = RPro::LT())
            for (const auto& item : amounts)
                if (item) t->LocalSetItemCount(*item);
        // Must follow the count updates, or the HUD would redraw with the old amounts.
        HudCurrency();
        BattleContentHooks::Screen("UIArena_Tower.SetRefreshInfo", refresh);
        BattleContentHooks::Screen("UIArena_Tower.SetArenaBattle", ArrayOf(opponents));
    });
}

void RecvAsyncpvpBattleStart(SocketManager& m, const SocketIOEvent& e) {
    const bool ok = Reply(m, e, kColosseumStart, [](const JsonPtr&) {
        // The start reply is passed on only while the formation screen is still open; if the
        // player has left it, the reply has no effect here.
        if (BattleContentHooks::IsOpen("UIFormation"))
            BattleContentHooks::Screen("UIFormation.RecvColosseumStart");
    });
    // Reply's return value is the only sign of failure at this point, so the refusal is reported
    // outside the lambda, which handles the accepted case.
    if (!ok) FormationReplyHooks::StartRefused();
}

void RecvAsyncpvpBattleEndRe(SocketManager& m, const SocketIOEvent& e) {
    // The battle result stored by SendAsyncpvpBattleEndRe stays in the Context; the shared end
    // handling receives the manager and the reply. A false return tells the battle screen that the
    // end was refused.
    if (!Reply(m, e, kColosseumEnd, [&](const JsonPtr& data) { BattleContent::BattleEndCommon_RT(m, data); }))
        BattleContentHooks::Screen("FreeBattle.EndRefused");
}

// ---- event arena replies ----

void RecvFairArenaInfo(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kFairInfo, [&](const JsonPtr& data) {
        // Reads the state before the popup is opened, so data that fails to read never reaches it.
        // The popup is given the JSON, not this object.
        qoDB::FairArenaEventData state(*Req(data, "fairArena"));
        auto arg = Pair("fairArena", Req(data, "fairArena"), "", nullptr);
        // Adds a plain true or false for whether the fair arena event is running now, taken from
        // the local event data and not from the reply.
        arg->AddField("event", qoDB::EventInfo::Running(EUtil::EventDataType::FairArena) != nullptr);
        BattleContentHooks::Screen("UIFairArenaPopup.Initialize", arg);
    });
}

void EventArenaReward(SocketManager& m, const SocketIOEvent& e, const Request& r, std::string_view key,
                      std::string_view screen, EUtil::ALERT_TYPE alert, std::string_view hudCall) {
    Request row = r;
    row.spinner = false;  // hidden before the popup
    Reply(m, e, row, [&](const JsonPtr& data) {
        JsonPtr state = Req(data, key);
        // The key selects the record type: fairArena reads fair data, and any other key is read as
        // no-spell data. A third event arena would need its own branch here.
        if (key == "fairArena") {
            qoDB::FairArenaEventData read(*state);
        } else {
            qoDB::NoSpellArenaData read(*state);
        }
        // State and rewards are both read before anything is granted, so a reply that fails to
        // read grants nothing.
        const Items items = RewardItems(data, "rewards");
        Req(data, "rewards");
        SocketHooks::LoadingPopup(false);
        GrantDirect(items, true);
        // The screen name is also the prefix of the call, so UIFairArenaPopup becomes
        // UIFairArenaPopup.ReInitialize. A closed popup is not opened; the reward is granted all
        // the same.
        if (BattleContentHooks::IsOpen(screen))
            BattleContentHooks::Screen(std::string(screen) + ".ReInitialize", state);
        // Done last, so the red dot goes out only after the reward has been granted.
        ClearAlert(alert, hudCall);
    });
}

void RecvFairArenaReward(SocketManager& m, const SocketIOEvent& e) {
    EventArenaReward(m, e, kFairReward, "fairArena", "UIFairArenaPopup",
                     EUtil::ALERT_TYPE::ARENA_FAIREVENT_SEASON_REWARD, "UIHud_Lobby.SetFairArenaEventReddot");
}

void RecvNoSpellArenaReward(SocketManager& m, const SocketIOEvent& e) {
    EventArenaReward(m, e, kNoSpellReward, "nospellArena", "UINospellArena_Popup",
                     EUtil::ALERT_TYPE::ARENA_NOSPELL_SEASON_REWARD,
                     "UIHud_Lobby.SetNoSpellArenaEventReddot");
}

void EventArenaStart(SocketManager& m, const SocketIOEvent& e, const Request& r) {
    // Shared by the fair and no-spell arenas, which differ only in the Request passed in. As with
    // the colosseum, an accepted start needs the formation screen to be open and a false return is
    // reported as a refusal.
    const bool ok = Reply(m, e, r, [](const JsonPtr&) {
        if (BattleContentHooks::IsOpen("UIFormation"))
            BattleContentHooks::Screen("UIFormation.RecvEventArenaStart");
    });
    if (!ok) FormationReplyHooks::StartRefused();
}

void RecvFairArenaStart(SocketManager& m, const SocketIOEvent& e) {
    EventArenaStart(m, e, kFairStart);
}

void RecvNoSpellArenaStart(SocketManager& m, const SocketIOEvent& e) {
    EventArenaStart(m, e, kNoSpellStart);
}

void RecvFairArenaRecord(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kFairRecord, [&](const JsonPtr& data) {
        const auto records = List(data, "records");
        Req(data, "records");
        // Every record is read as the player's own (true) before the popup opens. The popup then
        // receives the rows in reply order, without the sorting that the premium records get.
        for (const auto& r : records) qoDB::UserArenaRecordData::GetUserArenaRecordData(r, true);
        BattleContentHooks::Screen("UIFairArenaHistoryPopup.Initialize", ArrayOf(records));
    });
}

void RecvNoSpellArenaInfo(SocketManager& m, const SocketIOEvent& e) {
    Request r = kNoSpellInfo;
    r.spinner = false;  // hidden last
    Reply(m, e, r, [&](const JsonPtr& data) {
        JsonPtr state = Req(data, "nospellArena");
        qoDB::NoSpellArenaData read(*state);
        const Items season = RewardItems(data, "seasonReward");
        // Season rewards can arrive with the info reply itself. An empty list is skipped so that
        // the grant is not run for nothing.
        if (!season.empty()) GrantDirect(season, true);
        BattleContent::SetArenaSeasonData(data, static_cast<int32_t>(EUtil::ArenaSesaonUIType::NoSpellArena));
        // The rewards and notices above are handled whether or not the event still runs. Only the
        // popup depends on it; when the event is over, a toast is shown in its place.
        if (qoDB::EventInfo::Running(EUtil::EventDataType::NoSpellArena)) {
            BattleContentHooks::Screen("UINospellArena_Popup.Initialize", state);
        } else {
            SocketRequestsDetail::Toast(qoLocalization::Get("3120"));
        }
        // Clears the new-season alert in both cases, running or over, because the player has now
        // looked at the arena.
        ClearAlert(EUtil::ALERT_TYPE::ARENA_NOSPELL_SEASON_NEW, "UIHud_Lobby.SetNoSpellArenaEventReddot");
        SocketHooks::LoadingPopup(false);
    });
}

// ---- mayhem replies ----

void RecvMayhemArenaInfo(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kMayhemInfo, [&](const JsonPtr& data) {
        JsonPtr state = Req(data, "mayhem");
        qoDB::MayhemArenaData read(*state);
        // Tickets are updated before the screen call below, so the screen opens or refreshes with
        // the new counts.
        BattleContent::UpdateTicketList(Opt(data, "tickets"));
        if (BattleContentHooks::IsOpen("UIArena_Mayhem")) {
            BattleContentHooks::Screen("UIArena_Mayhem.ReInitialize", state);
        } else {
            // On first opening, the PvP menu is recorded as the place to go back to, then closed
            // if it is open. A refresh skips this and keeps the return target already set.
            BattleContentHooks::Screen("UIArena_Mayhem.InitUI", state);
            BattleContentHooks::Screen("UIArena_Mayhem.SetBeforeContents.OutDoor_PVP");
            if (BattleContentHooks::IsOpen("UIOutDoor_PVP"))
                BattleContentHooks::Screen("UIOutDoor_PVP.Close");
        }
        BattleContent::SetArenaSeasonData(data, static_cast<int32_t>(EUtil::ArenaSesaonUIType::MayHemArena));
        OpenQueuedNotices();
    });
}

void RecvMayhemRankInfo(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kMayhemRank, [&](const JsonPtr& data) {
        const int32_t page = Int(data, "page");
        JsonPtr mine = Req(data, "myRanking");
        qoDB::FairArenaUserChacheData::GetFairArenaUserChacheData(mine);
        const auto ranking = List(data, "ranking");
        for (const auto& r : ranking) qoDB::FairArenaUserChacheData::GetFairArenaUserChacheData(r);
        // Builds a new object from checked parts instead of passing the reply: the player's own
        // row, the page's rows in reply order and the page number.
        auto arg = Pair("myRanking", mine, "ranking", ArrayOf(ranking));
        arg->AddField("page", page);
        BattleContentHooks::Screen("UIArena_Mayhem.SetArenaRanks", arg);
    });
}

void RecvMayhemBattleRecord(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kMayhemRecord, [&](const JsonPtr& data) {
        const int32_t page = Int(data, "page");
        const auto records = List(data, "records");
        for (const auto& r : records) qoDB::MayhemRecordData read(*r);
        auto arg = Pair("records", ArrayOf(records), "", nullptr);
        arg->AddField("page", page);
        BattleContentHooks::Screen("UIArena_Mayhem.SetArenaRecord", arg);
    });
}

void RecvMayhemTimeReward(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kMayhemTimeReward, [&](const JsonPtr& data) {
        const Items items = RewardItems(data, "rewards");
        JsonPtr time = Opt(data, "timeReward");
        // timeReward is optional: without it the items are still granted, but the screen's timer
        // is left as it is. It is read before the grant, so a bad block stops the grant too.
        if (time) qoDB::MayhemArenaTimeRewardData read(*time);
        if (!items.empty()) GrantDirect(items, true);
        // SetGoods comes after GrantDirect so that the amounts on the open screen include the
        // items just received.
        if (time && BattleContentHooks::IsOpen("UIArena_Mayhem")) {
            BattleContentHooks::Screen("UIArena_Mayhem.SetTimeReward", time);
            BattleContentHooks::Screen("UIArena_Mayhem.SetGoods");
        }
    });
}

void RecvMayhemBattleStart(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kMayhemStart, [&](const JsonPtr& data) {
        JsonPtr battle = Req(data, "battleData");
        // Reads the opponent before popups are closed, so a reply that fails to read leaves the
        // current screens in place.
        qoDB::MayhemEnemyUserSimpleData opponent(*battle);
        const auto& ctx = Context(m);
        auto arg = Pair("battleData", battle, "", nullptr);
        // The point and buff group come from the Context, where SendMayhemBattleStart put them
        // before sending. A second start sent before this reply would replace both values.
        arg->AddField("point", ctx.MayhemArenaPvpPoint);
        arg->AddField("buffGroupId", ctx.BuffGroupID);
        Prompts::ClosePopupsBeforeContents();
        BattleContentHooks::Screen("StageManager.GameStartMayhemArenaInfo", arg);
    });
}

void RecvMayhemBattleEnd(SocketManager& m, const SocketIOEvent& e) {
    // Follows the colosseum's path: the result waits in the Context, the common handler finishes
    // the battle, and a false return is shown as a refused end.
    if (!Reply(m, e, kMayhemEnd, [&](const JsonPtr& data) { BattleContent::BattleEndCommon_RT(m, data); }))
        BattleContentHooks::Screen("FreeBattle.EndRefused");
}

// ---- premium replies ----

void RecvPremiumArenaInfo(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kPremiumInfo, [&](const JsonPtr& data) {
        auto state = qoDB::MyPremiumArenaData::GetMyPremiumArenaData(Req(data, "premiumArena"));
        const Items season = RewardItems(data, "seasonReward");
        if (!season.empty()) GrantDirect(season, true);
        BattleContent::SetArenaSeasonData(data, static_cast<int32_t>(EUtil::ArenaSesaonUIType::HighArena));
        // Opens no screen itself. It asks for page 1 of the ranking with the popup flag off, and
        // that reply opens UIArena_High and shows the notices queued on the line above.
        BattleContent::SendPremiumArenaRanking(m, 1, state, false);
    });
}

// The records ordered by id, highest first.
JsonPtr OrderedRecords(const JsonPtr& data, bool my, bool custom) {
    struct Row {
        JsonPtr json;
        int64_t id;
    };
    std::vector<Row> rows;
    const auto records = List(data, "records");
    Req(data, "records");
    for (const auto& el : records) {
        // The my flag tells the reader whose records these are. The object is used here for its id
        // and custom mark, while the row keeps the JSON that the screen reads again.
        auto rec = qoDB::UserArenaRecordData::GetUserArenaRecordData(el, my);
        if (rec && custom) rec->Custom = true;
        // A record that gives no object gets id 0, so it is kept and sorts below every positive
        // id.
        rows.push_back({el, rec ? rec->ID : 0});
    }
    // Highest id first, and stable for equal ids: 7, 0, 12 becomes 12, 7, 0.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.id > b.id; });
    std::vector<JsonPtr> ordered;
    for (const auto& r : rows) ordered.push_back(r.json);
    return ArrayOf(ordered);
}

void RecvPremiumArenaRanking(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kPremiumRanking, [&](const JsonPtr& data) {
        auto& ctx = Context(m);
        // Two uses share this reply, and the flag set by SendPremiumArenaRanking tells them apart.
        // The popup takes the full reply and returns early, so the main screen, the held replay
        // and the queued notices are left untouched.
        if (ctx.SendPremiumArenaRanking_isRankingPopup) {
            BattleContentHooks::Screen(BattleContentHooks::IsOpen("UIArenaRankingListPopup")
                                           ? "UIArenaRankingListPopup.ReInitData"
                                           : "UIArenaRankingListPopup.Initialize",
                                       data);
            return;
        }
        JsonPtr mine = Req(data, "myRanking");
        Int(data, "page");
        auto top = List(data, "ranking");
        // The main screen shows the first three ranks: 20 rows are cut to 3, and 2 rows stay 2.
        // The popup branch above gets the uncut list.
        if (top.size() > 3) top.resize(3);
        auto arg = Pair("myRanking", mine, "ranking", ArrayOf(top));
        BattleContentHooks::Screen(
            BattleContentHooks::IsOpen("UIArena_High") ? "UIArena_High.ReInitialize" : "UIArena_High.InitUI",
            arg);
        // A replay held since SendPremiumArenaInfo means the player is to be brought back to it.
        // An own replay (My) asks for the player's records, another one for the best records;
        // Records then moves to it and clears it.
        if (const auto& replay = ctx.SendArenaInfo_ReplayUIData) {
            if (replay->My) {
                BattleContent::SendPremiumArenaRecord(m);
            } else {
                BattleContent::SendPremiumArenaRecordBest(m);
            }
        }
        // Shows the notices queued by the info reply that led here, now that the screen beneath
        // them exists.
        OpenQueuedNotices();
        SocketRequestsDetail::WaitAction(450);
    });
}

void RecvPremiumArenaReward(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kPremiumReward, [&](const JsonPtr& data) {
        JsonPtr state = Req(data, "premiumArena");
        qoDB::MyPremiumArenaData::GetMyPremiumArenaData(state);
        Req(data, "rewards");
        // The state is read before the grant and the screen is refreshed after it, so the screen
        // comes back with the items already added.
        GrantDirect(RewardItems(data, "rewards"), true);
        BattleContentHooks::Screen("UIArena_High.ReInitialize", state);
    });
}

// Common to the three record replies. my and custom say whose records they are, and tab is the
// toggle that UIArena_High switches to once the rows are set.
void Records(SocketManager& m, const SocketIOEvent& e, const Request& r, bool my, bool custom, int32_t tab) {
    Reply(m, e, r, [&](const JsonPtr& data) {
        // The screen reads the rows again: it is told whose records they are (own records replay
        // from the player's folder, the others from the best records').
        auto replay = SocketJSONObject::obj();
        replay->AddField("records", OrderedRecords(data, my, custom));
        replay->AddField("my", SocketJSONObject::Create(my));
        replay->AddField("custom", SocketJSONObject::Create(custom));
        BattleContentHooks::Screen("UIArena_High.SetReplay", replay);
        // The rows are set first, then the tab is switched, and only then is the replay item
        // looked for below, since it has to be in the list by that time.
        BattleContentHooks::Screen("UIArena_High.MainOnToggle", SocketJSONObject::Create(tab));
        // A reference to the Context's pointer, so the null assigned below clears the held replay
        // itself and not a copy.
        auto& held = Context(m).SendArenaInfo_ReplayUIData;
        // Records looked up for a custom user never use up the held replay, which belongs to the
        // player's own or the best list. It is cleared after one move, so later record replies do
        // not jump to it again.
        if (!custom && held) {
            BattleContentHooks::Screen("UIArena_High.OnMoveReplayItem", SocketJSONObject::Create(held->ID));
            held = nullptr;
        }
    });
}

void RecvPremiumArenaRecordBest(SocketManager& m, const SocketIOEvent& e) {
    Records(m, e, kPremiumBest, false, false, 1);
}
void RecvPremiumArenaRecord(SocketManager& m, const SocketIOEvent& e) {
    Records(m, e, kPremiumRecord, true, false, 2);
}
void RecvPremiumArenaRecord_Custom(SocketManager& m, const SocketIOEvent& e) {
    // Custom records use the same tab, 2, as the player's own, but with my false and custom true
    // so the screen can tell them apart.
    Records(m, e, kPremiumCustom, false, true, 2);
}

}  // namespace

// The names here must match the event names in the Request constants above exactly. A new request
// needs both a constant and a line in this list for its reply to reach a handler.
TOV_SOCKET_EVENT_FN("colosseum:infoRe", RecvColosseumInfoRe);
TOV_SOCKET_EVENT_FN("colosseum:refreshRe", RecvRefreshBattleUserRe);
TOV_SOCKET_EVENT_FN("colosseum:rank", RecvAsyncPvPRankSlotInfo);
TOV_SOCKET_EVENT_FN("colosseum:record", RecvColloseumRecord);
TOV_SOCKET_EVENT_FN("colosseum:start", RecvAsyncpvpBattleStart);
TOV_SOCKET_EVENT_FN("colosseum:endRe", RecvAsyncpvpBattleEndRe);
TOV_SOCKET_EVENT_FN("fairArena:info", RecvFairArenaInfo);
TOV_SOCKET_EVENT_FN("fairArena:reward", RecvFairArenaReward);
TOV_SOCKET_EVENT_FN("fairArena:start", RecvFairArenaStart);
TOV_SOCKET_EVENT_FN("fairArena:record", RecvFairArenaRecord);
TOV_SOCKET_EVENT_FN("premiumArena:info", RecvPremiumArenaInfo);
TOV_SOCKET_EVENT_FN("premiumArena:ranking", RecvPremiumArenaRanking);
TOV_SOCKET_EVENT_FN("premiumArena:reward", RecvPremiumArenaReward);
TOV_SOCKET_EVENT_FN("premiumArena:record", RecvPremiumArenaRecord);
TOV_SOCKET_EVENT_FN("premiumArena:bestRecord", RecvPremiumArenaRecordBest);
TOV_SOCKET_EVENT_FN("premiumArena:customRecord", RecvPremiumArenaRecord_Custom);
TOV_SOCKET_EVENT_FN("mayhemArena:info", RecvMayhemArenaInfo);
TOV_SOCKET_EVENT_FN("mayhemArena:ranking", RecvMayhemRankInfo);
TOV_SOCKET_EVENT_FN("mayhemArena:battleRecord", RecvMayhemBattleRecord);
TOV_SOCKET_EVENT_FN("mayhemArena:timeRewardGet", RecvMayhemTimeReward);
TOV_SOCKET_EVENT_FN("mayhemArena:battleStart", RecvMayhemBattleStart);
TOV_SOCKET_EVENT_FN("mayhemArena:battleEnd", RecvMayhemBattleEnd);
TOV_SOCKET_EVENT_FN("nospellArena:info", RecvNoSpellArenaInfo);
TOV_SOCKET_EVENT_FN("nospellArena:reward", RecvNoSpellArenaReward);
TOV_SOCKET_EVENT_FN("nospellArena:start", RecvNoSpellArenaStart);

namespace BattleContent {

// Notices are queued in the order tier, season end, season start. The rewards of all three are
// merged into one list and applied once at the end.
void SetArenaSeasonData(const JsonPtr& data, int32_t uiType) {
    // Read all three lists first: a list that does not read queues nothing.
    std::vector<std::shared_ptr<qoDB::UserArenaConfirm>> queue;
    Items rewards;
    // Adds one notice and its rewards together, so the rewards of an entry that did not give an
    // object are not granted without a notice.
    auto take = [&](const std::shared_ptr<qoDB::UserArenaConfirm>& c,
                    const std::optional<qoDB::RewardList>& r) {
        if (!c) return;
        queue.push_back(c);
        const Items items = qoDB::InGameReward::GetItemInfos(r);
        rewards.insert(rewards.end(), items.begin(), items.end());
    };
    for (const auto& el : List(data, "tierConfirm")) {
        auto c = qoDB::UserArenaTierConfirm::GetuserArenaTierConfirm(el, EUtil::ArenaSesonType::Tier);
        // The null test is needed here as well as inside take, because this argument is evaluated
        // before take can check the pointer.
        take(c, c ? c->rewards : std::nullopt);
    }
    for (const auto& el : List(data, "seasonFinish")) {
        auto c = qoDB::UserArenaSeasonConfirm::GetUserArenaSeasonConfirm(el, EUtil::ArenaSesonType::End);
        take(c, c ? c->rewards : std::nullopt);
    }
    for (const auto& el : List(data, "seasonStart")) {
        auto c = qoDB::UserArenaSeasonConfirm::GetUserArenaSeasonConfirm(el, EUtil::ArenaSesonType::Start);
        take(c, c ? c->rewards : std::nullopt);
    }
    // Replaces the queue and does not append to it, so a reply without notices clears those left
    // from an earlier one. The type below tells the popup which arena they belong to.
    CFunc::Login.ArenaSeasonPopupList = std::move(queue);
    CFunc::Login.ArenaSeasonUIType = static_cast<EUtil::ArenaSesaonUIType>(uiType);
    // Notices without rewards are complete at this point; the queue is already stored, and neither
    // items nor HUD need an update.
    if (rewards.empty()) return;
    if (qoTables* t = RPro::LT()) {
        // The rewards go into the local tables first, and the check for units and skills then runs
        // over the same list.
        t->LocalGetRewardsInsertCurrentLobbyEvent(0, 0, rewards, EUtil::UIRewardStartType::None);
        t->CheckGetUnitsAndSkills(0, rewards, nullptr, true, true);
    }
    HudCurrency();
    // The mayhem screen shows goods of its own, so it is refreshed separately when open, whichever
    // arena the reply was for.
    if (BattleContentHooks::IsOpen("UIArena_Mayhem")) BattleContentHooks::Screen("UIArena_Mayhem.SetGoods");
}

void SendColosseumInfoRe(SocketManager& m) {
    // No value is passed for userId: its kind, UserId, marks it as one that the caller does not
    // supply.
    Send(m, kColosseumInfo);
}
void SendColloseumRecord(SocketManager& m) {
    Send(m, kColosseumRecord);
}
void SendAsyncPvPRankSlotInfo(SocketManager& m, int32_t page) {
    Send(m, kColosseumRank, {int64_t{page}});
}
void SendRefreshBattleUserRe(SocketManager& m) {
    Send(m, kColosseumRefresh);
}
void SendAsyncpvpBattleStart(SocketManager& m, int32_t enemyType, int64_t userId) {
    // Both values are 64-bit in the list, so the 32-bit type is widened and the user id keeps its
    // full range.
    Send(m, kColosseumStart, {int64_t{enemyType}, userId});
}
void SendAsyncpvpBattleEndRe(SocketManager& m, bool isWin, int64_t userId, ResultPtr sCom,
                             int32_t enemyType) {
    // Stored before sending, so that the result is in place when the end reply arrives. Mayhem
    // ends use the same slot, so a second battle end sent before the first reply replaces it.
    Context(m).sTowerCom = std::move(sCom);
    // A win is sent as 1 and a loss as 0. A win against user 77 of type 2 gives the list 1, 77, 2,
    // in the order of the keys and not of the parameters.
    Send(m, kColosseumEnd, {int64_t{isWin ? 1 : 0}, userId, int64_t{enemyType}});
}

void SendFairArenaInfo(SocketManager& m) {
    Send(m, kFairInfo);
}
void SendFairArenaReward(SocketManager& m) {
    Send(m, kFairReward);
}
void SendFairArenaStart(SocketManager& m) {
    Send(m, kFairStart);
}
void SendFairArenaRecord(SocketManager& m) {
    Send(m, kFairRecord);
}
void SendNoSpellArenaInfo(SocketManager& m) {
    Send(m, kNoSpellInfo);
}
void SendNoSpellArenaReward(SocketManager& m) {
    Send(m, kNoSpellReward);
}
void SendNoSpellArenaStart(SocketManager& m) {
    Send(m, kNoSpellStart);
}

void SendMayhemArenaInfo(SocketManager& m) {
    Send(m, kMayhemInfo);
}
void SendMayhemRankInfo(SocketManager& m, int32_t page) {
    Send(m, kMayhemRank, {int64_t{page}});
}
void SendMayhemBattleRecord(SocketManager& m, int32_t page) {
    Send(m, kMayhemRecord, {int64_t{page}});
}
void SendMayhemTimeReward(SocketManager& m) {
    Send(m, kMayhemTimeReward);
}

// Returns false without sending when the season row cannot be found, and otherwise whatever Send
// returns. The caller must check it before going on to a battle.
bool SendMayhemBattleStart(SocketManager& m, int32_t seasonGroupId, int32_t seasonSeq, int32_t point) {
    std::optional<MayhemSeasonData> row;
    // If the arena database does not exist yet, the row stays empty and the case is handled like a
    // missing season.
    if (ArenaDataBase::HasInstance()) row = ArenaDataBase::I().GetMayhemSeasonData(seasonGroupId, seasonSeq);
    if (!row) {
        // Without the season's row the battle has no buffs to start with: nothing is sent.
        Debug::LogError("SendMayhemBattleStart: no mayhem season row " + std::to_string(seasonGroupId) + "/" +
                        std::to_string(seasonSeq) + "; the battle is not started");
        SocketRequestsDetail::Toast(qoLocalization::Get("Txt_PVP_Matching_Error"));
        return false;
    }
    auto& ctx = Context(m);
    // The buff group and point are not sent to the server; they wait here for
    // RecvMayhemBattleStart, so they must be set before Send.
    ctx.BuffGroupID = row->myahamArenaBuffGroupId;
    ctx.MayhemArenaPvpPoint = point;
    return Send(m, kMayhemStart, {int64_t{seasonGroupId}, int64_t{seasonSeq}});
}

// Takes over the result and keeps it in the Context slot shared with the colosseum. Unlike there,
// neither opponent nor type is sent, just the 1 or 0 for the outcome.
void SendMayhemBattleEnd(SocketManager& m, bool isWin, ResultPtr sCom) {
    Context(m).sTowerCom = std::move(sCom);
    Send(m, kMayhemEnd, {int64_t{isWin ? 1 : 0}});
}

// Overwrites the held replay on every call, so passing null drops one left from an earlier visit.
// A non-null replay is followed through the ranking reply to the record lists.
void SendPremiumArenaInfo(SocketManager& m, std::shared_ptr<qoDB::UserArenaRecordData> replay) {
    Context(m).SendArenaInfo_ReplayUIData = std::move(replay);
    Send(m, kPremiumInfo);
}
// The popup flag is one Context value and not part of the request, so it applies to whichever
// ranking reply comes next. Calls that overlap with different flags would be handled by the last
// one set.
void SendPremiumArenaRanking(SocketManager& m, int32_t page, std::shared_ptr<qoDB::MyPremiumArenaData> state,
                             bool isRankingPopup) {
    auto& ctx = Context(m);
    ctx.SendPremiumArenaRanking_MyPremiumArenaData = std::move(state);
    ctx.SendPremiumArenaRanking_isRankingPopup = isRankingPopup;
    Send(m, kPremiumRanking, {int64_t{page}});
}
void SendPremiumArenaReward(SocketManager& m) {
    Send(m, kPremiumReward);
}
void SendPremiumArenaRecordBest(SocketManager& m) {
    Send(m, kPremiumBest);
}
void SendPremiumArenaRecord(SocketManager& m) {
    Send(m, kPremiumRecord);
}
void SendPremiumArenaRecord_Custom(SocketManager& m, int64_t userId, int32_t page) {
    Send(m, kPremiumCustom, {userId, int64_t{page}});
}

}  // namespace BattleContent
