// Dungeon, tower and ticket requests: the daily dungeon's run (info, battle end with the unit
// states, revival, box and progress rewards, sweep), the symbol dungeon's battle, the ticket list
// and charge, the infinity tower, the weekly dungeon, and the development reward request.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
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
#include "state/BattleBeginInfo.h"
#include "state/BattlePowerExtraInfo.h"
#include "state/BattleStartRecords.h"
#include "state/DungeonRecords.h"
#include "state/ItemInfo.h"
#include "state/NotifyManager.h"
#include "state/RPro.h"
#include "state/StageClearRecords.h"
#include "state/User.h"
#include "state/qoTables.h"

// Holds the requests and replies of the daily, symbol and weekly dungeons, the tower and the
// tickets. Each request is a constant that pairs an event name with its argument names; a Send
// function stores in the connection's context what the reply will need and passes the values by
// position. The reply handlers run inside Reply, read and check the data, write the player tables
// and then call the screens by name. The context keeps one value per field, so a newer send
// replaces what an earlier, unanswered one left there. Battle ends and sweeps hand over to shared
// functions of BattleContent.
TOV_SOCKET_EVENTS_FILE(Dungeon);

using namespace ContentRequests;

namespace {

using K = Kind;

// ---- daily dungeon ----
const Request kDailyInfo{"dailyBattle:infoRe", "SendDailyInfo !!!!!", {{"userId", K::UserId}}};
// The caller gives no value for userId, so the four values of SendDailyBattleEnd fill iswin, seq,
// units and enemy in that order.
const Request kDailyBattleEnd{
    "dailyBattle:battleEndRe",
    "SendDailyBattleEnd !!!!!",
    {{"userId", K::UserId}, {"iswin", K::Int}, {"seq", K::Int}, {"units", K::Json}, {"enemy", K::Json}},
    true,
    true,
    true};
const Request kDailyResurrection{
    "dailyBattle:resurrectionRe", "SendDailyBattleResurrection !! ", {{"userId", K::UserId}}};
const Request kDailyBoxReward{
    "dailyBattle:boxRewardRe", "SendDailyBattleBoxReward !! ", {{"seq", K::Int}, {"slot", K::Int}}};
const Request kDailyProgressReward{"dailyBattle:progressRewardRe",
                                   "SendDailyBattleAdditionalReward !! ",
                                   {{"userId", K::UserId}, {"seq", K::Int}}};
const Request kDailySweep{"dailyBattle:battleSweep", "SendDailyBattleSweep !! ", {}};

// ---- symbol dungeon, tickets, tower ----
const Request kSymbolStart{
    "symbolDungeon:start", "SendSymbolDungeonStart !!!!!", {{"type", K::Int}, {"floor", K::Int}}};
// Here iswin is a real boolean, while the daily, tower and weekly ends send 1 or 0 as a number.
const Request kSymbolEnd{"symbolDungeon:end",
                         "SendSymbolDungeonEnd !!!!!",
                         {{"battleKey", K::Int}, {"iswin", K::Bool}},
                         true,
                         false,
                         true};
const Request kTicketList{"lobby:ticketlist", "SendTicketList !!!!!", {}, false};
const Request kTicketCharge{"lobby:ticketcharge",
                            "SendTicketCharge !!!!!",
                            {{"ticketId", K::Int}, {"type", K::Int}, {"count", K::Int}}};
const Request kTowerInfo{"towerBattle:info", "SendTowerBattleInfo !!!!!", {{"userId", K::UserId}}};
// The floor comes before iswin. Both are plain numbers, so swapped values in the send would go out
// without any type error.
const Request kTowerEnd{"towerBattle:end",
                        "SendTowerBattleEnd !!!!!",
                        {{"userId", K::UserId}, {"floor", K::Int}, {"iswin", K::Int}},
                        true,
                        true,
                        true};
const Request kTestReward{
    "test:reward", "SendTestReward !!!!!", {{"userId", K::UserId}, {"groupId", K::Int}}};

// ---- weekly dungeon ----
const Request kWeeklyInfo{"weeklyBattle:info", "SendWeeklyBattleInfo !!!!!", {{"userId", K::UserId}}};
const Request kWeeklyStart{
    "weeklyBattle:start",
    "SendWeeklyBattleStart !!!!!",
    {{"userId", K::UserId}, {"dayweek", K::Int}, {"difficulty", K::Int}, {"stage", K::Int}}};
// The four values after userId are all numbers, and only their order tells them apart; keep it the
// same in SendWeeklyBattleEnd.
const Request kWeeklyEnd{
    "weeklyBattle:end",
    "SendWeeklyBattleEnd !!!!!",
    {{"userId", K::UserId}, {"iswin", K::Int}, {"dayweek", K::Int}, {"weeklyId", K::Int}, {"star", K::Int}},
    true,
    true,
    true};
const Request kWeeklyStarReward{
    "weeklyBattle:starReward",
    "SendWeeklyBattleStarReward !!!!!",
    {{"userId", K::UserId}, {"dayweek", K::Int}, {"difficulty", K::Int}, {"step", K::Int}}};
// weeklyId stands before stage, the same order as the parameters of SendWeeklyBattleSweep.
const Request kWeeklySweep{"weeklyBattle:sweep",
                           "SendWeeklyBattleSweep !!!!!",
                           {{"userId", K::UserId},
                            {"dayweek", K::Int},
                            {"difficulty", K::Int},
                            {"weeklyId", K::Int},
                            {"stage", K::Int}}};

// The reward was taken already.
constexpr int32_t kRewardReceived = 1207;

void SocketHooks_LoadingOff() {
    SocketHooks::LoadingPopup(false);
}

void ShowReceivedMessage() {
    SocketHooks::CommonPopup(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::YES,
                             qoLocalization::Get("Text_Reward_Received"), EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

std::shared_ptr<qoDB::DailyDungeonInfo> CurrentDailyRun() {
    // The run hangs at the end of a chain in which each link may be missing, so callers have to
    // expect null. The returned pointer keeps the run alive even if the tables replace it
    // meanwhile.
    const qoTables* t = RPro::LT();
    if (!t || !t->BattleBeginInfo || !t->BattleBeginInfo->ExtraBattleInfo) return nullptr;
    return t->BattleBeginInfo->ExtraBattleInfo->DailyDungeonInfo;
}

// "buff": the unit's buffs as repeated "type"/"val" keys of one object, "[]" without buffs.
JsonPtr BuffOf(const qoDB::DailyUnitInfo& unit) {
    if (unit.Buffs.empty()) return SocketJSONObject::arr();
    auto buff = SocketJSONObject::obj();
    // Two buffs of type 3 value 10 and type 5 value 20 give type 3, val 10, type 5, val 20 in one
    // object. This needs AddField to append, since replacing equal keys would leave only the last
    // buff.
    for (const auto& b : unit.Buffs) {
        buff->AddField("type", static_cast<int32_t>(b.Type));
        buff->AddField("val", b.Value);
    }
    return buff;
}

std::shared_ptr<qoDB::DailyUnitInfo> RunUnit(const qoDB::DailyDungeonInfo* run, bool enemy, int32_t unitId) {
    if (!run) return nullptr;
    // Because one branch is an empty temporary, the whole expression yields a copy of the list,
    // which the reference keeps alive for the loop. The entries are shared pointers, so the unit
    // found is still the run's own.
    const auto& list =
        enemy ? (run->EnemyDeck ? run->EnemyDeck->Units : std::vector<std::shared_ptr<qoDB::DailyUnitInfo>>{})
              : run->UserUnits;
    for (const auto& u : list)
        if (u && u->UnitID == unitId) return u;
    return nullptr;
}

// ---- replies ----

void RecvDailyInfo(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kDailyInfo, [&](const JsonPtr& data) {
        if (!data) return;
        if (JsonPtr info = Opt(data, "info")) {
            // The result is dropped: the call is there so that a record that does not read stops
            // the handler before the screen is touched.
            qoDB::DailyDungeonInfo::Read(info);  // read before the screen gets it
            auto arg = SocketJSONObject::obj();
            arg->AddField("info", info);
            // The reply does not say how the battle ended; this is the flag from the latest
            // SendDailyInfo.
            arg->AddField("isWin", Context(m).SendDailyInfo_isWin);
            BattleContentHooks::Screen("UIDailyDungeon.Initialize", arg);
        }
        // Reached without "info" as well, so the wait is not tied to the screen being filled.
        SocketRequestsDetail::WaitAction(230);
    });
}

void RecvDailyBattleEnd(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kDailyBattleEnd, [&](const JsonPtr& data) { BattleContent::BattleEndCommon(m, data); });
}

void RecvDailyBattleResurrection(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kDailyResurrection, [&](const JsonPtr& data) {
        // Both gem amounts are read before either is written, so a missing one cannot leave the
        // balance half updated.
        const int32_t free = Int(data, "gemFree");
        const int32_t paid = Int(data, "gemPaid");
        if (qoTables* t = SocketRequestsDetail::State(m))
            t->Userinfo->SetCurrency(EUtil::CurrencyType::Gem, free, paid);
        HudCurrency();
        BattleContentHooks::Screen("UIFormation.SetDailyDungeonUnitInfo", Opt(data, "units"));
        // Closed last, once the gems and the revived units have been passed on.
        BattleContentHooks::Screen("UIDailyDungeonRevivalPopup.Close");
    });
}

void RecvDailyBattleBoxReward(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kDailyBoxReward, [&](const JsonPtr& data) {
        // The popup closes whether or not the reply brings a reward.
        BattleContentHooks::Screen("UIDailyDungeonBoxRewardPopup.Close");
        const Items items = ItemInfos(data, "reward");
        if (!items.empty()) GrantDirect(items, true);
        if (JsonPtr info = Opt(data, "info")) {
            qoDB::DailyDungeonInfo::Read(info);
            // The argument is the bare record here, while RecvDailyInfo wraps it in an object
            // together with isWin; whoever handles this call meets both forms.
            BattleContentHooks::Screen("UIDailyDungeon.Initialize", info);
            // Follows Initialize so the box is set on the refilled screen. The group data was kept
            // by SendDailyBattleBoxReward.
            BattleContentHooks::Screen("UIDailyDungeon.SetBoxReward", Context(m).RewardGroupData);
        }
    });
}

void RecvDailyBattleProgressReward(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kDailyProgressReward, [&](const JsonPtr& data) {
        GrantDirect(ItemInfos(data, "reward"), true);
        if (JsonPtr info = Opt(data, "info")) {
            qoDB::DailyDungeonInfo::Read(info);
            BattleContentHooks::Screen("UIDailyDungeon.Initialize", info);
        }
    });
}

void RecvDailyBattleSweep(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kDailySweep, [&](const JsonPtr& data) {
        Items items = ItemInfos(data, "items");
        const Items levelUp = ItemInfos(data, "levelupitem");
        // Level-up items are joined to the sweep's own, so one call grants and shows them all.
        items.insert(items.end(), levelUp.begin(), levelUp.end());
        const int32_t total = Int(data, "exp", 0);
        const qoTables* t = SocketRequestsDetail::State(m);
        if (!t) return;
        // "exp" is the account's total after the sweep.
        const int32_t gained = total < 1 ? 0 : std::max(0, total - t->Userinfo->Exp());
        JsonPtr info = Opt(data, "info");
        // Checked ahead of SweepRewards, so a run record that does not read grants nothing.
        if (info) qoDB::DailyDungeonInfo::Read(info);
        // Runs even without "info"; only the screen update depends on that field.
        BattleContent::SweepRewards(m, gained, items);
        if (info) BattleContentHooks::Screen("UIDailyDungeon.RecvSweep", info);
    });
}

void RecvSymbolDungeonStart(SocketManager& m, const SocketIOEvent& e) {
    const bool ok = Reply(m, e, kSymbolStart, [&](const JsonPtr& data) {
        // The battle key is required, but it is only looked up while the formation is open to
        // receive it.
        if (BattleContentHooks::IsOpen("UIFormation"))
            BattleContentHooks::Screen("UIFormation.RecvSymbolDungeonStart", Req(data, "battleKey"));
    });
    // A failed start has to release the formation, or its start button would stay blocked.
    if (!ok) FormationReplyHooks::StartRefused();
}

void RecvSymbolDungeonEnd(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kSymbolEnd, [&](const JsonPtr& data) { BattleContent::BattleEndCommon(m, data); });
}

void RefreshTicketScreens() {
    for (const char* call :
         {"UIFormation.SetGoods", "UIWeeklydungeon.UpdateCharge", "UIArena_Tower.UpdateCharge",
          "UIDispatch.UpdateCurrency", "UIWorldMap.UpdateGoods", "UIArena_Mayhem.SetGoods",
          "UIFormationMayhem.SetGoods"}) {
        // The part before the dot is the screen's name: "UIWorldMap.UpdateGoods" is called only if
        // "UIWorldMap" is open. An entry added to the list has to keep this form.
        const std::string_view c(call);
        if (BattleContentHooks::IsOpen(c.substr(0, c.find('.')))) BattleContentHooks::Screen(c);
    }
}

void RecvTicketList(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kTicketList, [&](const JsonPtr& data) {
        BattleContent::UpdateTicketList(Opt(data, "tickets"));
        RefreshTicketScreens();
        HudCurrency();
    });
}

void RecvTicketCharge(SocketManager& m, const SocketIOEvent& e) {
    // The spinner is hidden last, after the screens went on.
    Request r = kTicketCharge;
    // Changed on a local copy, because the constant is shared with SendTicketCharge. The handler
    // then has to hide the spinner itself, which its last line does.
    r.spinner = false;
    Reply(m, e, r, [&](const JsonPtr& data) {
        const int32_t free = Int(data, "gem_freeAmount");
        const int32_t paid = Int(data, "gem_paidAmount");
        if (qoTables* t = SocketRequestsDetail::State(m))
            t->Userinfo->SetCurrency(EUtil::CurrencyType::Gem, free, paid);
        // The tickets go in before any screen is refreshed, as the screens below show or spend
        // them.
        BattleContent::UpdateTicketList(Opt(data, "tickets"));
        auto& ctx = Context(m);
        RefreshTicketScreens();
        // The world raid screen shows the bought tickets and the gems left at once.
        if (BattleContentHooks::IsOpen("UIWorldRaid")) BattleContentHooks::Screen("UIWorldRaid.UpdateGoods");
        // The start goes to the first open screen in this order. With the world raid closed and
        // both formations open, only UIFormation gets it.
        for (const char* screen : {"UIWorldRaid", "UIFormation", "UIFormationMayhem"}) {
            if (!BattleContentHooks::IsOpen(screen)) continue;
            if (ctx.AfterTicketChargeStart) {
                // Cleared before the call, so the screens later in the loop do not start as well.
                // If none of the three is open, the flag stays until the next SendTicketCharge
                // sets it anew.
                ctx.AfterTicketChargeStart = false;
                BattleContentHooks::Screen(std::string(screen) + ".AfterChargeTicketStart");
            }
        }
        if (BattleContentHooks::IsOpen("UIEvent"))
            BattleContentHooks::Screen("UIEvent.SetSlimeTowerEventRefresh");
        if (BattleContentHooks::IsOpen("UISlimeTowerPopup"))
            BattleContentHooks::Screen("UISlimeTowerPopup.ResetTickData");
        HudCurrency();
        SocketHooks_LoadingOff();
    });
}

void RecvTowerBattleInfo(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kTowerInfo, [&](const JsonPtr& data) {
        const int32_t floor = Int(data, "floor");
        const int32_t slot = Int(data, "lastskillindex");
        // The list itself is not used here; reading it this early lets a bad one stop the handler
        // before the slot is written.
        List(data, "friendRanks");
        if (qoTables* t = SocketRequestsDetail::State(m))
            t->SetAnotherSlot(EUtil::SlotChangeMode::InfinityTower, slot);
        // A tower screen that is already open is not given the new floor and ranks here.
        if (!BattleContentHooks::IsOpen("UITower")) {
            auto arg = SocketJSONObject::obj();
            arg->AddField("floor", floor);
            arg->AddField("lastskillindex", slot);
            if (JsonPtr ranks = Opt(data, "friendRanks")) arg->AddField("friendRanks", ranks);
            BattleContentHooks::Screen("UITower.SetActive", arg);
        }
        // Comes after SetActive, so the battle click finds the screen open.
        if (Context(m).SendTowerBattleInfo_onBattle) BattleContentHooks::Screen("UITower.OnBattle_Click");
    });
}

void RecvTowerBattleEnd(SocketManager& m, const SocketIOEvent& e) {
    // The tower is the one battle end here that reports a failed reply to the battle and uses the
    // _RT variant of the shared ending.
    if (!Reply(m, e, kTowerEnd, [&](const JsonPtr& data) { BattleContent::BattleEndCommon_RT(m, data); }))
        BattleContentHooks::Screen("FreeBattle.EndRefused");
}

void RecvTestReward(SocketManager& m, const SocketIOEvent& e) {
    // Nothing is applied; Reply alone deals with the answer.
    Reply(m, e, kTestReward, [](const JsonPtr&) {});
}

void RecvWeeklyBattleInfo(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kWeeklyInfo, [&](const JsonPtr& data) {
        auto info = qoDB::WeeklyDungeonTotalInfo::Read(data);
        // Thrown inside the handler, so Reply treats missing data like any other reply that does
        // not read, and the screen is not called.
        if (!info) throw qoDB::RecordParseError("the reply has no data");
        auto& ctx = Context(m);
        auto arg = SocketJSONObject::obj();
        // The screen gets the raw data; the parsed record above only proves that it reads.
        arg->AddField("info", data);
        arg->AddField("isUIInit", ctx.sendWeeklyBattleInfos_isUIInit);
        BattleContentHooks::Screen("UIWeeklydungeon.Initialize", arg);
        // The row is selected only when the request asked for it and passed one, and only after
        // Initialize has filled the screen.
        if (ctx.weeklyBattleInfoData && ctx.sendWeeklyBattleInfos_isFormation)
            BattleContentHooks::Screen("UIWeeklydungeon.SelectData", ctx.weeklyBattleInfoData);
        SocketRequestsDetail::WaitAction(240);
    });
}

void RecvWeeklyBattleStart(SocketManager& m, const SocketIOEvent& e) {
    const bool ok = Reply(m, e, kWeeklyStart, [](const JsonPtr&) {
        if (BattleContentHooks::IsOpen("UIFormation"))
            BattleContentHooks::Screen("UIFormation.OnRecvBattleStart");
    });
    // Covers a refusal as well as a reply that does not read; either way the player must be able
    // to press start again.
    if (!ok) FormationReplyHooks::StartRefused();
}

void RecvWeeklyBattleEnd(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kWeeklyEnd, [&](const JsonPtr& data) { BattleContent::BattleEndCommon(m, data); });
}

// Code 1207: the reward was taken already; a message and nothing applied.
bool AlreadyReceived(SocketManager& m, const SocketIOEvent& e) {
    // A missing code is not taken for 1207; false sends the reply on to the normal handling.
    const auto res = SocketManager::ResultCode(e);
    if (!res || *res != kRewardReceived) return false;
    // Reply is skipped for this code, so the logging and the spinner, which it would otherwise see
    // to, are done here.
    SocketRequestsDetail::LogReply(m, e);
    SocketHooks_LoadingOff();
    ShowReceivedMessage();
    return true;
}

void RecvWeeklyBattleStarReward(SocketManager& m, const SocketIOEvent& e) {
    // Has to come before Reply, which would handle 1207 as an ordinary refusal.
    if (AlreadyReceived(m, e)) return;
    Reply(m, e, kWeeklyStarReward, [&](const JsonPtr& data) {
        const Items items = RewardItems(data, "items");
        // Granted whether or not the dungeon screen is open; only the redraw depends on that.
        GrantDirect(items, false);
        if (BattleContentHooks::IsOpen("UIWeeklydungeon")) {
            BattleContentHooks::Screen("UIWeeklydungeon.UpdateWeeklyDungeonInfo", data);
            BattleContentHooks::Screen("UIWeeklydungeon.ReFreshStarData");
        }
        // Shown last, over a screen that already has its new star data.
        if (const auto& h = SocketRequestHooks::Get().openStoreResultItems) h(items, nullptr);
    });
}

// The account's exp after the sweep, its hot-time exp and three reward lists.
void BattleEndSweep(SocketManager& m, const JsonPtr& data) {
    qoTables* t = SocketRequestsDetail::State(m);
    if (!t) return;
    const int32_t expKey = Int(data, "exp", 0);
    // A missing or zero "exp" falls back to the present exp, so that only the hot-time part counts
    // as gained.
    const int32_t total = expKey != 0 ? expKey : t->Userinfo->Exp();
    const int32_t hot = Int(data, "addHotTimeExp", 0);
    const Items items = ItemInfos(data, "items");
    const Items levelUp = ItemInfos(data, "levelupitem");
    const Items hotItems = ItemInfos(data, "hottimeItems", true);
    Items all = items;
    all.insert(all.end(), levelUp.begin(), levelUp.end());
    all.insert(all.end(), hotItems.begin(), hotItems.end());
    // With 5000 exp before, a total of 5300 and 50 hot-time exp, the gain is 350. Without "exp" it
    // is 50.
    const int32_t gained = total + hot - t->Userinfo->Exp();
    BattleContent::SweepRewards(m, gained, all);
}

void RecvWeeklyBattleSweep(SocketManager& m, const SocketIOEvent& e) {
    // The sweep button works again whatever the reply says.
    if (BattleContentHooks::IsOpen("UIWeeklydungeon"))
        BattleContentHooks::Screen("UIWeeklydungeon.SweepDone");
    if (AlreadyReceived(m, e)) return;
    Reply(m, e, kWeeklySweep, [&](const JsonPtr& data) {
        // The value is dropped; the call makes a reply without "items" fail before the tickets are
        // changed.
        Req(data, "items");
        BattleContent::UpdateTicketList(Req(data, "tickets"));
        BattleEndSweep(m, data);
        // The rewards are in by now, so the screen is redrawn from the final tickets and stars.
        if (BattleContentHooks::IsOpen("UIWeeklydungeon")) {
            BattleContentHooks::Screen("UIWeeklydungeon.UpdateWeeklyDungeonInfo", data);
            BattleContentHooks::Screen("UIWeeklydungeon.UpdateCharge");
            BattleContentHooks::Screen("UIWeeklydungeon.ReFreshStarData");
        }
    });
}

}  // namespace

// These names repeat the event names in the request constants above; change both together, or the
// answers no longer find their handler.
TOV_SOCKET_EVENT_FN("dailyBattle:infoRe", RecvDailyInfo);
TOV_SOCKET_EVENT_FN("dailyBattle:battleEndRe", RecvDailyBattleEnd);
TOV_SOCKET_EVENT_FN("dailyBattle:resurrectionRe", RecvDailyBattleResurrection);
TOV_SOCKET_EVENT_FN("dailyBattle:boxRewardRe", RecvDailyBattleBoxReward);
TOV_SOCKET_EVENT_FN("dailyBattle:progressRewardRe", RecvDailyBattleProgressReward);
TOV_SOCKET_EVENT_FN("dailyBattle:battleSweep", RecvDailyBattleSweep);
TOV_SOCKET_EVENT_FN("symbolDungeon:start", RecvSymbolDungeonStart);
TOV_SOCKET_EVENT_FN("symbolDungeon:end", RecvSymbolDungeonEnd);
TOV_SOCKET_EVENT_FN("lobby:ticketlist", RecvTicketList);
TOV_SOCKET_EVENT_FN("lobby:ticketcharge", RecvTicketCharge);
TOV_SOCKET_EVENT_FN("towerBattle:info", RecvTowerBattleInfo);
TOV_SOCKET_EVENT_FN("towerBattle:end", RecvTowerBattleEnd);
TOV_SOCKET_EVENT_FN("test:reward", RecvTestReward);
TOV_SOCKET_EVENT_FN("weeklyBattle:info", RecvWeeklyBattleInfo);
TOV_SOCKET_EVENT_FN("weeklyBattle:start", RecvWeeklyBattleStart);
TOV_SOCKET_EVENT_FN("weeklyBattle:end", RecvWeeklyBattleEnd);
TOV_SOCKET_EVENT_FN("weeklyBattle:starReward", RecvWeeklyBattleStarReward);
TOV_SOCKET_EVENT_FN("weeklyBattle:sweep", RecvWeeklyBattleSweep);

namespace BattleContent {

void SendDailyInfo(SocketManager& m, bool afterGame, bool isWin) {
    auto& ctx = Context(m);
    // Set anew on each call, so the reply never sees the outcome of an older battle.
    ctx.SendDailyInfo_isWin = isWin;
    ctx.SendDailyInfo_afterGame = afterGame;
    Send(m, kDailyInfo);
}

void SendDailyBattleEnd(SocketManager& m, bool isWin, const std::vector<DailyUnitState>& units) {
    Context(m).battleEndIsWin = isWin;
    // May be null. The message still goes out then, with seq 0 and no buffs.
    const auto run = CurrentDailyRun();
    auto own = SocketJSONObject::arr();
    auto enemy = SocketJSONObject::arr();
    for (const auto& u : units) {
        auto o = SocketJSONObject::obj();
        o->AddField("unitId", u.unitId);
        o->AddField("hp", u.hpRatio);
        o->AddField("sp", u.skillCountRatio);
        // Three cases reach the server: a unit unknown to the run has no "buff" field, a known one
        // without buffs has "[]", and any other has the object from BuffOf.
        if (const auto ru = RunUnit(run.get(), u.isEnemy, u.unitId)) o->AddField("buff", BuffOf(*ru));
        (u.isEnemy ? enemy : own)->Add(o);
    }
    // The notice is dropped when the win is sent, without waiting for the server's answer.
    if (isWin) NotifyManager::Current().OnDeleteNotiEvent(Notify::NotiDeleteCondition::Daily_1StageClear, -1);
    Send(m, kDailyBattleEnd, {int64_t{isWin ? 1 : 0}, int64_t{run ? run->GetCurrentSeq() : 0}, own, enemy});
}

void SendDailyBattleResurrection(SocketManager& m) {
    Send(m, kDailyResurrection);
}

void SendDailyBattleBoxReward(SocketManager& m, const JsonPtr& rewardGroupData, int32_t seq,
                              int32_t slotNumber) {
    // Kept because the reply does not return it, and the screen needs it to mark the box just
    // opened.
    Context(m).RewardGroupData = rewardGroupData;
    Send(m, kDailyBoxReward, {int64_t{seq}, int64_t{slotNumber}});
}

void SendDailyBattleProgressReward(SocketManager& m, int32_t seq) {
    Send(m, kDailyProgressReward, {int64_t{seq}});
}

void SendDailyBattleSweep(SocketManager& m) {
    Send(m, kDailySweep);
}

void SendSymbolDungeonStart(SocketManager& m, int32_t type, int32_t floor) {
    Send(m, kSymbolStart, {int64_t{type}, int64_t{floor}});
}

void SendSymbolDungeonEnd(SocketManager& m, int32_t battleKey, bool isWin) {
    Send(m, kSymbolEnd, {int64_t{battleKey}, isWin});
}

void SendTicketList(SocketManager& m) {
    Send(m, kTicketList);
}

void SendTicketCharge(SocketManager& m, int32_t ticketId, int32_t type, int32_t count, bool isStart) {
    // Written on every charge, so a flag left over from an earlier one cannot start a battle after
    // a plain purchase.
    Context(m).AfterTicketChargeStart = isStart;
    Send(m, kTicketCharge, {int64_t{ticketId}, int64_t{type}, int64_t{count}});
}

void SendTowerBattleInfo(SocketManager& m, bool onBattle) {
    // Tells the reply to go straight on to the battle once the tower screen is up.
    Context(m).SendTowerBattleInfo_onBattle = onBattle;
    Send(m, kTowerInfo);
}

void SendTowerBattleEnd(SocketManager& m, bool isWin, ResultPtr sCom, int32_t floor) {
    // The result is moved into the context and has to be there before the send, as the message
    // carries only the floor and the win.
    Context(m).sTowerCom = std::move(sCom);
    Context(m).battleEndIsWin = isWin;
    Send(m, kTowerEnd, {int64_t{floor}, int64_t{isWin ? 1 : 0}});
}

void SendTestReward(SocketManager& m, int32_t groupId) {
    Send(m, kTestReward, {int64_t{groupId}});
}

void SendWeeklyBattleInfo(SocketManager& m, JsonPtr row, bool isUIInit, bool isFormation) {
    auto& ctx = Context(m);
    // A null row replaces the old one too, so a plain refresh does not select the row of an
    // earlier visit.
    ctx.weeklyBattleInfoData = std::move(row);
    ctx.sendWeeklyBattleInfos_isUIInit = isUIInit;
    ctx.sendWeeklyBattleInfos_isFormation = isFormation;
    Send(m, kWeeklyInfo);
}

void SendWeeklyBattleStart(SocketManager& m, int32_t dayweek, int32_t difficulty, int32_t stage) {
    Send(m, kWeeklyStart, {int64_t{dayweek}, int64_t{difficulty}, int64_t{stage}});
}

void SendWeeklyBattleEnd(SocketManager& m, bool isWin, int32_t dayweek, int32_t weeklyId, int32_t star) {
    // The stars are kept here as well as sent, so they are at hand when the ending is handled.
    Context(m).SendWeeklyBattleEnd_Star = star;
    Context(m).battleEndIsWin = isWin;
    Send(m, kWeeklyEnd, {int64_t{isWin ? 1 : 0}, int64_t{dayweek}, int64_t{weeklyId}, int64_t{star}});
}

void SendWeeklyBattleStarReward(SocketManager& m, int32_t dayweek, int32_t difficulty, int32_t step) {
    Send(m, kWeeklyStarReward, {int64_t{dayweek}, int64_t{difficulty}, int64_t{step}});
}

void SendWeeklyBattleSweep(SocketManager& m, int32_t dayweek, int32_t difficulty, int32_t weeklyId,
                           int32_t stage) {
    Send(m, kWeeklySweep, {int64_t{dayweek}, int64_t{difficulty}, int64_t{weeklyId}, int64_t{stage}});
}

}  // namespace BattleContent
