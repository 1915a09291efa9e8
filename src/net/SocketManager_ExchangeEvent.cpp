// The coin events' requests: road map, collect-exchange, roulette, treasure hunt
// (net/ExchangeEventRequests.h).
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "enums/UiEnums.h"
#include "data/MiniGameTables.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "net/BattleContentRequests.h"
#include "net/ContentRequests.h"
#include "net/EconomyRequests.h"
#include "net/ExchangeEventRequests.h"
#include "net/PendingReplies.h"
#include "net/SocketEvents.h"
#include "net/SocketHooks.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "state/CustomEvents.h"
#include "state/EventManager.h"
#include "state/EventRecords.h"
#include "state/ItemInfo.h"
#include "state/RPro.h"
#include "state/RaidRankingRecords.h"
#include "state/User.h"
#include "state/qoTables.h"

// Sends the requests of the coin events and turns their replies into changes to the player's
// tables, followed by redraws. A Send function fills a Request's fields and, where the reply needs
// context, first stores it in State(); the macros near the end bind event names to the Recv
// handlers, which do their work inside Reply or Push. Handlers write into the tables reached
// through RPro::LT() and call screens by name. Treasure context is queued, one entry per request,
// so it must be pushed before sending and taken once per reply; the other State() fields hold just
// the latest request's values.
TOV_SOCKET_EVENTS_FILE(ExchangeEvent);

using namespace ContentRequests;

namespace {

using K = Kind;
using CoinList = std::vector<std::shared_ptr<qoDB::EventCoinInfo>>;

// The field list is positional: Send receives bare values and pairs them with these names in
// order, so seasonId must come first and mapId second here and in SendRoadMapOpen. Reordering one
// side alone would put a value under the wrong name.
const Request kRoadMapOpen{"roadMap:open", "SendRoadMapOpen !!!!!", {{"seasonId", K::Int}, {"mapId", K::Int}}};
const Request kRoadMapInfo{"roadMap:info", "SendRoadMapInfo !!!!!", {{"seasonId", K::Int}}};
// No Send function uses this entry: the event arrives unasked, through Push, so there are no
// fields to fill.
const Request kExchangeUpdate{"collectExchange:updateNfy", "RecvExchangeUpdateNfy", {}, false};
const Request kExchangeReward{"collectExchange:reward", "SendExchangeReward !!!!!", {{"collect", K::Json}}};
const Request kExchangeRewardAll{"collectExchange:rewardAll", "SendExchangeRewardAll !!!!!", {{"collects", K::Json}}};
const Request kExchangeStack{"collectExchange:stackReward", "SendExchangeStackReward !!!!!", {{"seasonId", K::Int}}};
// The field list is empty because SendExchangeShopBuy builds its payload by hand; its count is
// left out in some cases, which a fixed list of values would not express.
const Request kShopBuy{"collectExchange:shopBuy", "SendExchangeShopBuy !!!!!", {}};
const Request kShopSell{"collectExchange:shopSell", "SendExchangeShopSell !!!!!",
                        {{"seasonId", K::Int}, {"ids", K::Json}}};
// The value travels as "id" although the Send function calls its parameter seasonId. The reply's
// own "id" is what RecvRouletteReward hands to the wheel.
const Request kRoulette{"roulette:reward", "SendRouletteReward !!!!!", {{"id", K::Int}}};
const Request kRouletteProgress{"roulette:progressReward", "SendRouletteProgressReward !!!!!", {{"id", K::Int}}};
const Request kSetReward{"treasureHunt:setReward", "SendSetReward !!!!!", {{"seasonId", K::Int}, {"rewardSeq", K::Int}}};
const Request kOpenSlot{"treasureHunt:openSlot", "SendOpenSlot !!!!!", {{"seasonId", K::Int}, {"slot", K::Int}}};
const Request kOpenSlots{"treasureHunt:openSlots", "SendOpenSlotsAuto !!!!!",
                         {{"seasonId", K::Int}, {"slots", K::Json}}};
const Request kTreasureReset{"treasureHunt:reset", "SendTreasureReset !!!!!", {{"seasonId", K::Int}}};
const Request kCurrencyList{"eventCurrency:list", "SendEventCurrencyList !!!!!", {}};
const Request kCurrencyBuy{"eventCurrency:buy", "SendEventCurrencyBuy !!!!!",
                           {{"seasonId", K::Int}, {"currencyId", K::Int}, {"count", K::Int}}};
const Request kBingoInfo{"bingo:info", "SendBingoInfo !!!!!", {{"seasonId", K::Int}}};
const Request kBingoOpen{"bingo:openAuto", "SendBingoOpenAuto !!!!!", {{"seasonId", K::Int}, {"seq", K::Int}}};
const Request kBingoNext{"bingo:nextStage", "SendBingoNextStage !!!!!", {{"seasonId", K::Int}}};
const Request kBingoGauge{"bingo:gaugeReward", "SendBingoGaugeReward !!!!!", {{"seasonId", K::Int}}};
const Request kSlimeInfo{"slimeTower:info", "SendSlimeTowerInfo !!!!!", {{"seasonId", K::Int}, {"page", K::Int}}};
// Empty for the same reason as kShopBuy: SendSlimeTowerEnd chooses between two payload shapes and
// passes the finished object to SendPayload.
const Request kSlimeEnd{"slimeTower:end", "SendSlimeTowerEnd !!!!!", {}};
const Request kSlimeReward{"slimeTower:reward", "SendSlimeTowerReward !!!!!", {{"seasonId", K::Int}}};
const Request kSlimeRanking{"slimeTower:ranking", "SendSlimeTowerRanking !!!!!", {{"seasonId", K::Int}, {"page", K::Int}}};
const Request kBoardInfo{"monopoly:info", "SendBlueMarbleInfo !!!!!", {{"seasonId", K::Int}}};
// This entry and the development one below share an event name, so the replies to both walks
// arrive at RecvBlueMarbleMove.
const Request kBoardMove{"monopoly:move", "SendBlueMarbleMove !!!!!", {{"seasonId", K::Int}}};
// The development walk to a chosen square logs as the ordinary walk.
const Request kBoardMoveEditor{"monopoly:move", "SendBlueMarbleMove !!!!!", {{"seasonId", K::Int}, {"moveSeq", K::Int}}};
const Request kBoardBonus{"monopoly:bonus", "SendBlueMarbleBonus !!!!!", {{"seasonId", K::Int}}};
const Request kBoardRefresh{"monopoly:refresh", "SendBlueMarbleRefresh !!!!!", {{"seasonId", K::Int}, {"confirm", K::Bool}}};
const Request kNextStage{"treasureHunt:nextStage", "SendNextStage !!!!!", {{"seasonId", K::Int}}};

constexpr const char* kEventScreen = "UIEvent";

// A reply can come in after the player has left the events screen, so handlers test this before
// drawing on it. Coins and rewards are stored outside the test, or a closed screen would cost the
// player what was won.
bool ExEventOpen() {
    return BattleContentHooks::IsOpen(kEventScreen);
}

// The flag is passed on to the screen as it is. Mission claims, shop trades, roulette progress and
// the slime tower send true; the stack claim and the treasure hunt steps send false.
void ExChangeRefresh(bool stack) {
    auto arg = SocketJSONObject::obj();
    arg->AddField("stack", stack);
    BattleContentHooks::Screen("UIEvent.ExChangeRefresh", arg);
}

// A single coin object or an array of them, in order.
CoinList ParseCoins(const JsonPtr& v) {
    CoinList out;
    // An absent field gives an empty list, which callers take as no change of coins.
    if (!v) return out;
    if (v->IsArray()) {
        for (const JsonPtr& el : v->list())
            if (!qoDB::IsAbsent(el)) out.push_back(std::make_shared<qoDB::EventCoinInfo>(el));
    } else if (v->IsObject()) {
        // A lone object becomes a list of one, so callers need not care which form the server
        // used. In an array, absent elements are skipped and the rest keep their order.
        out.push_back(std::make_shared<qoDB::EventCoinInfo>(v));
    } else {
        // A bare number or string is a malformed reply, not an empty one, and must not pass for
        // "no coins".
        throw qoDB::RecordParseError("a coin is neither an object nor an array");
    }
    return out;
}

// Merging means overwriting: the reply carries balances, not differences. If 30 free coins are
// held and the reply says 25, the record ends at 25, so applying the same reply twice changes
// nothing more.
void MergeCoins(const JsonPtr& v) {
    if (!v) return;
    ExchangeEventRequests::UpdateEventCurrency(ParseCoins(v));
}

using InGameRewards = std::vector<std::shared_ptr<qoDB::InGameReward>>;

InGameRewards ParseInGameRewards(const JsonPtr& data, std::string_view key) {
    // A missing key leaves the list null, which passes the type check below; value_or then makes
    // an empty list of a missing result, so callers can loop over what they get without a test.
    JsonPtr list = Opt(data, key);
    if (list && !list->IsArray()) throw qoDB::RecordParseError("\"" + std::string(key) + "\" is not an array");
    return qoDB::InGameReward::GetInGameRewards(list).value_or(InGameRewards{});
}

// The rewards go into the player's state; the result popup only when asked.
void ApplyInGameRewards(const InGameRewards& rewards) {
    // Both table calls work from this one converted list. They run before the HUD hook so that the
    // lobby reads the balances after the rewards are in; with no tables loaded nothing is
    // credited, yet the hook still runs.
    const Items items = qoDB::InGameReward::GetItemInfos(rewards);
    if (qoTables* t = RPro::LT()) {
        t->LocalGetRewardsDirect(0, 0, items, EUtil::UIRewardStartType::None);
        t->CheckGetUnitsAndSkillsDirectShow(items, 0, true);
    }
    // The lobby's gold and gems show what the event gave.
    if (const auto& hud = SocketRequestHooks::Get().hudUpdateCurrency) hud();
}

void ShowInGameRewardPopup(const InGameRewards& rewards) {
    // One of three ways is used, in order of preference: the hook that takes the rewards, the hook
    // that takes plain items, and last the bare screen call, which is given no rewards at all.
    if (const auto& h = SocketRequestHooks::Get().openStoreResultRewards) {
        h(rewards);
    } else if (const auto& hi = SocketRequestHooks::Get().openStoreResultItems) {
        hi(qoDB::InGameReward::GetItemInfos(rewards), nullptr);
    } else {
        BattleContentHooks::Screen("UIStoreResultPopup.SetActive");
    }
}

void ApplyAndShow(const JsonPtr& data, std::string_view key) {
    // Parsing comes first, so a reward list of the wrong type throws before anything is credited
    // or shown.
    const auto rewards = ParseInGameRewards(data, key);
    ApplyInGameRewards(rewards);
    ShowInGameRewardPopup(rewards);
}

// ---- road map -------------------------------------------------------------------------------------

// The map's opened stages and coin; the map itself is redrawn by the open screen.
void ApplyRoadMap(const JsonPtr& data) {
    const CoinList coins = ParseCoins(Opt(data, "coin"));
    // The balances go to each event's records that hold these coin types, not just to the road
    // map, because events can share a currency.
    ExchangeEventRequests::UpdateEventCurrency(coins);
    const qoDB::UserRoadMapInfo info(Req(data, "info"));
    qoTables* t = RPro::LT();
    if (!t || !t->UserRoadMapEventClientInfos) return;
    for (const auto& r : *t->UserRoadMapEventClientInfos) {
        // Null records and records without info are skipped. The first one of the season takes the
        // update and ends the search, so the warning after the loop is reached just when no record
        // matched.
        if (!r || !r->info || r->info->seasonId != info.seasonId) continue;
        r->info->opens = info.opens;
        // The coin list itself is replaced here, whereas UpdateEventCurrency only changes coins a
        // record already holds. This is how a coin type new to the record gets in.
        r->ecInfoList = coins;
        return;
    }
    Debug::LogWarning("road map: no record of season " + std::to_string(info.seasonId));
}

// Serves both road map replies. After an opening, mapId names the opened map; a plain read passes
// -1 and null rewards. The null becomes an empty array, so the screen finds an array under
// "rewards" in both cases.
void RoadMapRedraw(int32_t mapId, const JsonPtr& rewards) {
    if (ExEventOpen()) {
        auto arg = SocketJSONObject::obj();
        arg->AddField("mapId", mapId);
        arg->AddField("rewards", rewards ? rewards : SocketJSONObject::arr());
        BattleContentHooks::Screen("UIEvent.UpdateRoadMapEvent", arg);
        BattleContentHooks::Screen("UIEvent.SetNoticeCheckCollect");
        BattleContentHooks::Screen("UIEvent.SetCurrentGemGoldLabel");
    }
    HudCurrency();
}

bool RoadMapStale(int64_t res) {
    // Both ends are included: 8003 and 8006 lead to a fresh read, while 8002 and 8007 take the
    // ordinary path through Reply.
    return res >= 8003 && res <= 8006;
}

void RecvRoadMapOpen(SocketManager& m, const SocketIOEvent& e) {
    // These refusals say the map moved on under the player: read it again, no error shown.
    if (const auto res = SocketManager::ResultCode(e); res && RoadMapStale(*res)) {
        // This path leaves without calling Reply, so the logging and the closing of the loading
        // popup have to be done here. Without the second, the popup would stay over the map while
        // it is read again.
        SocketRequestsDetail::LogReply(m, e);
        SocketHooks::LoadingPopup(false);
        // The season comes from what SendRoadMapOpen stored, since a refusal is handled here
        // without reading any data from it.
        ExchangeEventRequests::SendRoadMapInfo(m, ExchangeEventRequests::State().RoadmapOpen_SeasonId);
        return;
    }
    Reply(m, e, kRoadMapOpen, [&](const JsonPtr& data) {
        const int32_t openMap = Int(data, "openMap");
        // Parsed ahead of ApplyRoadMap, so a "rewards" that is not an array throws while the map
        // and coins are still untouched.
        const auto rewards = ParseInGameRewards(data, "rewards");
        // The opening is the player's whether the screen stayed open or not.
        ApplyRoadMap(data);
        ApplyInGameRewards(rewards);
        RoadMapRedraw(openMap, Opt(data, "rewards"));
    });
}

void RecvRoadMapInfo(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kRoadMapInfo, [&](const JsonPtr& data) {
        ApplyRoadMap(data);
        RoadMapRedraw(-1, nullptr);
    });
}

// ---- collect-exchange ----------------------------------------------------------------------------

void HudCollect(bool reddot) {
    // The red dot is asked for after mission progress and claims, which can change whether
    // something waits to be collected; shop trades pass false and refresh just the collect panel.
    if (reddot) BattleContentHooks::Screen("UIHud_Lobby.SetEventReddot");
    BattleContentHooks::Screen("UIHud_Lobby.UpdateCollectEvent");
}

void RecvExchangeUpdateNfy(SocketManager& m, const SocketIOEvent& e) {
    (void)kExchangeUpdate;
    // The notification's data is the mission record itself, while the claim replies carry theirs
    // under "collect" or "collects".
    Push(m, e, [&](const JsonPtr& data) {
        ExchangeEventRequests::SetExChangeDataRefresh(data);
        HudCollect(true);
    });
}

// Shared by the single and the claim-all reply. Coins, mission progress and rewards are stored
// first and the redraws come last, because the screens are told to refresh without being given the
// new values.
void CollectClaimed(const JsonPtr& data, const std::vector<JsonPtr>& collects) {
    MergeCoins(Opt(data, "points"));
    for (const JsonPtr& c : collects) ExchangeEventRequests::SetExChangeDataRefresh(c);
    ApplyAndShow(data, "reward");
    if (ExEventOpen()) {
        ExChangeRefresh(true);
        BattleContentHooks::Screen("UIEvent.SetNoticeCheckCollect");
    }
    HudCollect(true);
}

void RecvExchangeReward(SocketManager& m, const SocketIOEvent& e) {
    // The single mission is wrapped in a list of one, so both claims follow the same path through
    // CollectClaimed.
    Reply(m, e, kExchangeReward, [&](const JsonPtr& data) { CollectClaimed(data, {Req(data, "collect")}); });
}

void RecvExchangeRewardAll(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kExchangeRewardAll, [&](const JsonPtr& data) { CollectClaimed(data, List(data, "collects")); });
}

void RecvExchangeStackReward(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kExchangeStack, [&](const JsonPtr& data) {
        // The field holds the points that remain after the claim, so they overwrite the held
        // balance and nothing is subtracted here.
        MergeCoins(Opt(data, "remainStackPoint"));
        ApplyAndShow(data, "reward");
        if (ExEventOpen()) ExChangeRefresh(false);
    });
}

// Buying and selling are answered alike. The coins need no separate merge here, because
// SetExChangeShopDataRefresh also takes the reply's "points".
void ShopReply(const JsonPtr& data) {
    ExchangeEventRequests::SetExChangeShopDataRefresh(data);
    ApplyAndShow(data, "reward");
    if (ExEventOpen()) ExChangeRefresh(true);
    HudCollect(false);
}

void RecvExchangeShopBuy(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kShopBuy, ShopReply);
}

void RecvExchangeShopSell(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kShopSell, ShopReply);
}

// ---- roulette ------------------------------------------------------------------------------------

// The roulette's points and received steps go to its record; the lobby's red dot reads them.
void StoreRouletteProgress(const std::shared_ptr<qoDB::RoulleteProgressInfo>& info) {
    // The caller must pass a non-null info, which is dereferenced for its id. Each matching record
    // receives the same shared object, so a later change through one record would show in the
    // others.
    if (qoTables* t = RPro::LT(); t && t->EventRouletteInfos)
        for (const auto& r : *t->EventRouletteInfos)
            if (r && r->rouletteId == info->roulletteId) r->roulleteProgresInfo = info;
}

void RecvRouletteReward(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kRoulette, [&](const JsonPtr& data) {
        const int32_t id = Int(data, "id");
        const int32_t seq = Int(data, "seq");
        const auto rewards = ParseInGameRewards(data, "reward");
        // The spin's coins, rewards and points are the player's at once; a wheel closed mid-turn
        // loses nothing. The wheel only turns to the slot and, stopped, shows the kept rewards.
        MergeCoins(Opt(data, "coin"));
        ApplyInGameRewards(rewards);
        // A spin may come back without "info", and the record then keeps its old progress. The
        // progress claim below treats the same field as required.
        if (JsonPtr info = Opt(data, "info"); info && info->IsObject())
            StoreRouletteProgress(std::make_shared<qoDB::RoulleteProgressInfo>(info));
        if (ExEventOpen()) {
            auto arg = SocketJSONObject::obj();
            arg->AddField("id", id);
            arg->AddField("seq", seq);
            // The whole reply travels with the slot, since the wheel needs the rewards again once
            // it stops; by then they have already been credited, so the screen has only to show
            // them.
            arg->AddField("data", data);
            BattleContentHooks::Screen("UIEvent.StartRoulette", arg);
        }
    });
}

void RecvRouletteProgressReward(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kRouletteProgress, [&](const JsonPtr& data) {
        ApplyAndShow(data, "reward");
        // The record gets the parsed object while the screen call below gets the raw JSON, so a
        // change in the field's shape concerns both readers.
        StoreRouletteProgress(std::make_shared<qoDB::RoulleteProgressInfo>(Req(data, "info")));
        if (ExEventOpen()) {
            BattleContentHooks::Screen("UIEvent.RouletteProgressInfo", Req(data, "info"));
            ExChangeRefresh(true);
        }
    });
}

// ---- treasure hunt -------------------------------------------------------------------------------

using TreasureStep = ExchangeEventRequests::Context::TreasureStep;

void ReplaceTreasureSeason(const JsonPtr& data, int32_t season) {
    // The new record is built before the old one is removed: if the reply cannot be read, this
    // throws and the held season survives.
    auto info = std::make_shared<qoDB::TreasureHuntInfo>(Req(data, "treasureHunt"));
    qoTables* t = RPro::LT();
    if (!t) return;
    // The old record is found by the season of the request, not by one read from the reply.
    // Without the removal the list would hold the season twice, and a search could still find the
    // stale record.
    if (t->IsGetTreasureHuntInfo(season)) t->RemoveTreasureHuntInfo(season);
    if (!t->TreasureHuntInfos) t->TreasureHuntInfos.emplace();
    t->TreasureHuntInfos->push_back(std::move(info));
}

void RecvSetReward(SocketManager& m, const SocketIOEvent& e) {
    // Taken before Reply, so a refused request uses up its entry too. With seasons 5 and 7 queued
    // and 5 refused, leaving 5 in place would make the reply for 7 replace season 5. The pairing
    // relies on replies coming in the order of the requests.
    const TreasureStep step = EconomyRequests::TakeOldestOrEmpty(ExchangeEventRequests::State().treasureSetReward, "RecvSetReward");
    Reply(m, e, kSetReward, [&](const JsonPtr& data) {
        ReplaceTreasureSeason(data, step.TreasureHuntSeasonID);
        if (BattleContentHooks::IsOpen("UISelectTreasurePopup"))
            BattleContentHooks::Screen("UISelectTreasurePopup.SelectBestItemAfter");
        if (ExEventOpen()) ExChangeRefresh(false);
    });
}

void RecvTreasureReset(SocketManager& m, const SocketIOEvent& e) {
    // As in RecvSetReward, the entry is consumed whether or not the reset was accepted, which
    // keeps the queue in step with the replies.
    const TreasureStep step = EconomyRequests::TakeOldestOrEmpty(ExchangeEventRequests::State().treasureReset, "RecvTreasureReset");
    Reply(m, e, kTreasureReset, [&](const JsonPtr& data) {
        ReplaceTreasureSeason(data, step.TreasureHuntSeasonID);
        if (ExEventOpen()) ExChangeRefresh(false);
    });
}

void RecvNextStage(SocketManager& m, const SocketIOEvent& e) {
    const TreasureStep step = EconomyRequests::TakeOldestOrEmpty(ExchangeEventRequests::State().treasureNextStage, "RecvNextStage");
    Reply(m, e, kNextStage, [&](const JsonPtr& data) {
        ReplaceTreasureSeason(data, step.TreasureHuntSeasonID);
        // This is the stage given to SendNextStage, the one being left, and not a stage from the
        // reply. The completion notice appears when that stage's table row has stageType 1; a
        // missing row shows nothing.
        if (step.nCurStage > 0) {
            const auto row = TreasureHuntDataBase::I().GetTreasureHuntStageData(step.nCurStage);
            if (row && row->stageType == 1)
                SocketHooks::CommonPopup(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::NOTICE,
                                         qoLocalization::Get("Txt_Popup_Completed_All_Stage"),
                                         EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
        }
        if (ExEventOpen()) ExChangeRefresh(false);
    });
}

void SetSlot(qoTables* t, const JsonPtr& s, int32_t season, bool* found) {
    const int32_t slot = Int(s, "slot");
    const int32_t rewardId = Int(s, "rewardId");
    const int32_t open = Int(s, "open");
    *found = false;
    if (!t) return;
    // Writes straight into the held slot record. The found flag stays false when there are no
    // tables or no such slot in the season, which leaves it to the caller to decide whether that
    // matters.
    if (auto info = t->GetTreasureSlotInfo(season, slot)) {
        info->rewardId = rewardId;
        info->open = open;
        *found = true;
    }
}

void RecvOpenSlot(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kOpenSlot, [&](const JsonPtr& data) {
        // Here "slot" is an object that in turn has a number called "slot"; the season is read
        // from the same object, so no request context is needed.
        const JsonPtr s = Req(data, "slot");
        const int32_t season = Int(s, "seasonId");
        const int32_t slot = Int(s, "slot");
        bool found = false;
        SetSlot(RPro::LT(), s, season, &found);
        if (found) MergeCoins(Opt(data, "point"));
        else Debug::LogWarning("RecvOpenSlot: no slot " + std::to_string(slot) + " in season " + std::to_string(season));
        // The slot's reward is the player's whether or not the screen shows it.
        ApplyInGameRewards(ParseInGameRewards(data, "rewards"));
        if (ExEventOpen()) {
            auto arg = SocketJSONObject::obj();
            arg->AddField("slot", slot);
            // The screen gets the rewards as raw JSON, with an empty array when the reply has
            // none, so it can always loop over the field.
            arg->AddField("rewards", Opt(data, "rewards") ? Opt(data, "rewards") : SocketJSONObject::arr());
            BattleContentHooks::Screen("UIEvent.SetTreasureOpenSlot", arg);
        }
    });
}

void RecvOpenSlotsAuto(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kOpenSlots, [&](const JsonPtr& data) {
        auto slots = SocketJSONObject::arr();
        qoTables* t = RPro::LT();
        for (const JsonPtr& s : List(data, "slots")) {
            bool found = false;
            SetSlot(t, s, Int(s, "seasonId"), &found);
            // The screen is given slot numbers alone: opened slots 3 and 7 become [3, 7]. A slot
            // is listed even when SetSlot found no record for it, because the found flag is not
            // consulted here.
            slots->Add(Int(s, "slot"));
        }
        MergeCoins(Opt(data, "point"));
        ApplyInGameRewards(ParseInGameRewards(data, "rewards"));
        if (ExEventOpen()) {
            auto arg = SocketJSONObject::obj();
            arg->AddField("slots", slots);
            arg->AddField("rewards", Opt(data, "rewards") ? Opt(data, "rewards") : SocketJSONObject::arr());
            BattleContentHooks::Screen("UIEvent.SetTreasureOpenSlotsAuto", arg);
        }
    });
}

// ---- event currency purchase -------------------------------------------------------------------

// The purchasable currencies are the screen's to show; nothing of them is kept.
void RecvEventCurrencyList(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kCurrencyList, [&](const JsonPtr& data) {
        JsonPtr list = Opt(data, "eventCurrencys");
        // Checked before asking whether the screen is open, so a malformed list is reported either
        // way, while a missing one just shows as empty.
        if (list && !list->IsArray()) throw qoDB::RecordParseError("\"eventCurrencys\" is not an array");
        if (ExEventOpen()) {
            auto arg = SocketJSONObject::obj();
            arg->AddField("eventCurrencys", list ? list : SocketJSONObject::arr());
            BattleContentHooks::Screen("UIEvent.SetEventCurrency", arg);
        }
    });
}

void RecvEventCurrencyBuy(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kCurrencyBuy, [&](const JsonPtr& data) {
        const int32_t gemFree = Int(data, "gem_freeAmount");
        const int32_t gemPaid = Int(data, "gem_paidAmount");
        MergeCoins(Opt(data, "points"));
        // Free and paid gems are set to the balances in the reply. No price is worked out on this
        // side, so a changed price needs no change here.
        if (qoTables* t = RPro::LT(); t && t->Userinfo) t->Userinfo->SetCurrency(EUtil::CurrencyType::Gem, gemFree, gemPaid);
        if (ExEventOpen()) {
            BattleContentHooks::Screen("UIEvent.SetCurrentGemGoldLabel");
            BattleContentHooks::Screen("UIEvent.AfterEventCurrencyBuy");
        }
        HudCurrency();
    });
}

// ---- bingo -------------------------------------------------------------------------------------

// The season's lobby record: the card's progress the events list and badges read.
std::shared_ptr<qoDB::UserBingoGameClientRightInfo> BingoRecord(int32_t seasonId) {
    // Returns the live record, so callers write through the pointer straight into the table. It is
    // null when the tables are not loaded or the season has no record, and both callers test for
    // that.
    qoTables* t = RPro::LT();
    if (!t || !t->UserBingoGameClientRightInfos) return nullptr;
    for (const auto& r : *t->UserBingoGameClientRightInfos)
        if (r && r->seasonId == seasonId) return r;
    return nullptr;
}

void BingoCard(SocketManager& m, const SocketIOEvent& e, const Request& r, bool notice) {
    Reply(m, e, r, [&](const JsonPtr& data) {
        // The whole card is parsed first and carries its own season, so State() is not needed. Its
        // lines replace the held ones outright, unlike a draw, which reports just the new lines.
        const qoDB::UserBingoEventInfo card(data);
        if (auto rec = BingoRecord(card.seasonId)) {
            rec->stageId = card.stageId;
            rec->lines = card.lines;
            rec->gauge = card.gauge;
            rec->reward = card.reward;
        }
        if (ExEventOpen()) {
            BattleContentHooks::Screen("UIEvent.SetBingoEvent", data);
            if (notice) BattleContentHooks::Screen("UIEvent.SetNoticeCheckCollect");
            BattleContentHooks::Screen("UIEvent.SetCurrentGemGoldLabel");
        }
        HudCurrency();
    });
}

void RecvBingoInfo(SocketManager& m, const SocketIOEvent& e) {
    BingoCard(m, e, kBingoInfo, false);
}

void RecvBingoNextStage(SocketManager& m, const SocketIOEvent& e) {
    BingoCard(m, e, kBingoNext, true);
}

// A draw or gauge claim: rewards, coin and the card's gauge are the player's on the reply, with
// the screen open or not; the open panel then plays the draw from the same data.
void BingoPlayed(const JsonPtr& data, const JsonPtr& progress, const InGameRewards& rewards,
                 const JsonPtr& cells, const JsonPtr& lines) {
    // Progress is the reply's "play" object for a draw and its "info" object for a gauge claim;
    // both carry the same two fields. The coins are read from the top of the reply instead.
    const int32_t gauge = Int(progress, "gauge");
    const int32_t step = Int(progress, "reward");
    ApplyInGameRewards(rewards);
    const CoinList coins = ParseCoins(Opt(data, "coin"));
    ExchangeEventRequests::UpdateEventCurrency(coins);
    // The season is the one the latest bingo request stored, not a field of the reply. No record
    // means just that the lobby's copy is not updated; the rewards and coins are already in.
    if (auto rec = BingoRecord(ExchangeEventRequests::State().bingoSeason)) {
        rec->gauge = gauge;
        rec->reward = step;
        if (lines && lines->IsArray()) {
            if (!rec->lines) rec->lines.emplace();
            // New lines are added to those held, and known ones are skipped. With 1 and 4 held and
            // [4, 6] in the reply, the record ends with 1, 4 and 6, so a repeated line is not
            // counted twice.
            for (const JsonPtr& l : lines->list()) {
                // Int reads a number by its key, and an array element has none, so the element is
                // wrapped in an object with one field to go through the same reading.
                auto holder = SocketJSONObject::obj();
                holder->AddField("line", l);
                const int32_t n = Int(holder, "line");
                if (std::find(rec->lines->begin(), rec->lines->end(), n) == rec->lines->end()) rec->lines->push_back(n);
            }
        }
    }
    if (ExEventOpen()) {
        auto arg = SocketJSONObject::obj();
        // A gauge claim opens no cells and completes no lines; it passes null for both, and the
        // panel gets two empty arrays through the same call as a draw.
        arg->AddField("cells", cells ? cells : SocketJSONObject::arr());
        arg->AddField("lines", lines ? lines : SocketJSONObject::arr());
        arg->AddField("data", data);
        arg->AddField("gauge", gauge);
        arg->AddField("reward", step);
        BattleContentHooks::Screen("UIEvent.UpdateBingoEvent", arg);
        BattleContentHooks::Screen("UIEvent.SetNoticeCheckCollect");
        BattleContentHooks::Screen("UIEvent.SetCurrentGemGoldLabel");
    }
    HudCurrency();
}

void RecvBingoOpenAuto(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kBingoOpen, [&](const JsonPtr& data) {
        const JsonPtr play = Req(data, "play");
        auto rewards = ParseInGameRewards(play, "slotRewards");
        // Line rewards follow the slot rewards in one list, so a single call credits both. Two
        // slot rewards and one line reward make a list of three.
        for (auto& r : ParseInGameRewards(play, "lineRewards")) rewards.push_back(std::move(r));
        BingoPlayed(data, play, rewards, Opt(play, "newSlots"), Opt(play, "newLines"));
    });
}

void RecvBingoGaugeReward(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kBingoGauge, [&](const JsonPtr& data) {
        BingoPlayed(data, Req(data, "info"), ParseInGameRewards(data, "rewards"), nullptr, nullptr);
    });
}

// ---- slime tower -------------------------------------------------------------------------------

JsonPtr SlimeScores(const JsonPtr& data) {
    // Reduces a reply to the four numbers the score display takes. The end and ranking replies
    // share it; their tickets and rankers are left out and handled by the callers.
    auto arg = SocketJSONObject::obj();
    arg->AddField("seasonId", Int(data, "seasonId"));
    arg->AddField("myRanking", Int(data, "myRanking"));
    arg->AddField("bestScore", Int(data, "bestScore"));
    arg->AddField("totalScore", Int(data, "totalScore"));
    return arg;
}

void RecvSlimeTowerInfo(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kSlimeInfo, [&](const JsonPtr& data) {
        // Nothing of this reply is kept outside the screen, so with the screen closed there is no
        // work to do.
        if (!ExEventOpen()) return;
        const qoDB::EventSlimeTowerInfo check(data);  // an unreadable record stops here, loudly
        (void)check;
        auto arg = SocketJSONObject::obj();
        arg->AddField("data", data);
        // The page is the one last asked for, by SendSlimeTowerInfo or SendSlimeTowerRanking; both
        // write the same field, and the later request wins.
        arg->AddField("page", ExchangeEventRequests::State().slimeRankPage);
        BattleContentHooks::Screen("UIEvent.SetSlimeTowerEvent", arg);
    });
}

void RecvSlimeTowerEnd(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kSlimeEnd, [&](const JsonPtr& data) {
        // Read before the tickets are stored, so the scores are ready whichever screens turn out
        // to be open.
        const JsonPtr scores = SlimeScores(data);
        // The tickets left are the player's whether the events screen stayed open or not.
        BattleContent::UpdateTicketList(Opt(data, "tickets"));
        if (ExEventOpen()) BattleContentHooks::Screen("UIEvent.SetSlimeTowerEventUpdate", scores);
        if (BattleContentHooks::IsOpen("UISlimeTowerPopup")) BattleContentHooks::Screen("UISlimeTowerPopup.GameOverAfter");
        if (ExEventOpen()) ExChangeRefresh(true);
    });
}

void RecvSlimeTowerReward(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kSlimeReward, [&](const JsonPtr& data) {
        auto step = SocketJSONObject::obj();
        step->AddField("seasonId", Int(data, "seasonId"));
        step->AddField("rewardStep", Int(data, "rewardStep"));
        const auto rewards = ParseInGameRewards(data, "rewards");
        if (ExEventOpen()) BattleContentHooks::Screen("UIEvent.SetSlimeTowerEventRewardUpdate", step);
        const Items items = qoDB::InGameReward::GetItemInfos(rewards);
        if (qoTables* t = RPro::LT()) {
            // This claim does not go through ApplyInGameRewards: it uses its own variants of the
            // two table calls, and the result popup is opened separately afterwards.
            t->LocalGetRewardsNone(0, 0, items, EUtil::UIRewardStartType::None);
            t->CheckGetUnitsAndSkillsCustom(items, 0, true, false, EUtil::SendGetUnitSkill_Source::None);
        }
        ShowInGameRewardPopup(rewards);
        if (ExEventOpen()) ExChangeRefresh(true);
    });
}

void RecvSlimeTowerRanking(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kSlimeRanking, [&](const JsonPtr& data) {
        if (!ExEventOpen()) return;
        const JsonPtr scores = SlimeScores(data);
        qoTables* t = RPro::LT();
        if (auto rec = t ? t->GetEventSlimeTowerInfo(Int(data, "seasonId")) : nullptr) {
            // The list is emptied before it is refilled, so the reply replaces the ranking and
            // repeated requests do not pile up entries. This must precede the screen call, whose
            // argument holds the scores without the rankers.
            rec->rankers.clear();
            for (const JsonPtr& r : List(data, "rankers")) rec->rankers.push_back(std::make_shared<qoDB::SlimeTowerRankingClient>(r));
        }
        BattleContentHooks::Screen("UIEvent.SetSlimeTowerRankUpdate", scores);
    });
}

// ---- board game -------------------------------------------------------------------------------

void RecvBlueMarbleInfo(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kBoardInfo, [&](const JsonPtr& data) {
        if (ExEventOpen()) {
            const qoDB::BlueMarbleEventInfo check(Req(data, "info"));  // unreadable: stops here, loudly
            (void)check;
            BattleContentHooks::Screen("UIEvent.SetBlueMarbleEvent", Req(data, "info"));
            BattleContentHooks::Screen("UIEvent.SetCurrentGemGoldLabel");
        }
        HudCurrency();
    });
}

// The walk's block and finish rewards wait in the custom step queue, which the board panel plays
// during its walk; they are the player's at once either way.
void RecvBlueMarbleMove(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kBoardMove, [&](const JsonPtr& data) {
        const JsonPtr move = Req(data, "move");
        const qoDB::BlueMarbleMoveResult result(move);
        // One list, block rewards first and finish rewards after them: two of the former and one
        // of the latter queue three items in that order.
        Items items = result.blockRewards;
        items.insert(items.end(), result.finishRewards.begin(), result.finishRewards.end());
        if (qoTables* t = RPro::LT()) {
            t->LocalGetRewardsAddLobbyEvent(CustomEventActiveSceneType::Custom, CustomEventType::Custom, 0, 0, items,
                                            EUtil::UIRewardStartType::None);
            auto check = std::make_shared<CheckGetUnitAndSkillEvent>(false, false);
            // The check for new units and skills gets the same Custom scene type as the rewards
            // queued above it, so that the two stay together in the walk.
            check->ActiveSceneType = CustomEventActiveSceneType::Custom;
            t->CheckGetUnitsAndSkills(0, items, check, false, true);
        }
        // The points sit inside "move" and not at the top of the reply, where the roulette and
        // treasure hunt replies have their coins.
        MergeCoins(Opt(move, "points"));
        if (ExEventOpen()) {
            BattleContentHooks::Screen("UIEvent.SetBlueMarbleMove", move);
            BattleContentHooks::Screen("UIEvent.SetNoticeCheckCollect");
        }
        HudCurrency();
        BattleContentHooks::Screen("UIHud_Lobby.SetEventReddot");
        BattleContentHooks::Screen("UIHud_Lobby.UpdateCollectEvent");
    });
}

// The bonus roll's rewards are the player's on the reply, with the screen open or not.
void RecvBlueMarbleBonus(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kBoardBonus, [&](const JsonPtr& data) {
        const JsonPtr bonus = Req(data, "bonus");
        // Parsed whether or not the screen is open, because the credited rewards come from this
        // result; the screen is handed the raw object.
        const qoDB::BlueMarbleBonusResult result(bonus);
        if (qoTables* t = RPro::LT()) {
            t->LocalGetRewardsInsertCurrentLobbyEvent(0, 0, result.bonusRewards, EUtil::UIRewardStartType::None);
            t->CheckGetUnitsAndSkillsDirectShow(result.bonusRewards, 0, true);
        }
        if (ExEventOpen()) BattleContentHooks::Screen("UIEvent.SetBlueMarbleBonus", bonus);
        HudCurrency();
    });
}

void RecvBlueMarbleRefresh(SocketManager& m, const SocketIOEvent& e) {
    // The popup closed with the answer: when it is refused the board still waits for one, and
    // reading it again puts the question back.
    const bool answered = Reply(m, e, kBoardRefresh, [&](const JsonPtr& data) {
        if (!ExEventOpen()) return;
        const JsonPtr refresh = Req(data, "refresh");
        const qoDB::BlueMarbleEventInfo check(refresh);
        (void)check;
        auto arg = SocketJSONObject::obj();
        arg->AddField("refresh", refresh);
        // The player's yes or no is remembered from the request, since the screen needs it to know
        // which answer this board belongs to.
        arg->AddField("confirm", ExchangeEventRequests::State().BlueMarbleRefresh);
        BattleContentHooks::Screen("UIEvent.SetBlueMarbleRefresh", arg);
    });
    // With the screen closed there is no question to put back, so nothing is sent. The season
    // stored by SendBlueMarbleRefresh is used because a refusal does not run the handler that
    // reads the data.
    if (!answered && ExEventOpen()) ExchangeEventRequests::SendBlueMarbleInfo(m, ExchangeEventRequests::State().BlueMarbleRefreshSeason);
}

JsonPtr IntArray(const std::vector<int32_t>& v) {
    auto a = SocketJSONObject::arr();
    for (int32_t x : v) a->Add(x);
    return a;
}

// These three numbers together name one mission, and SetExChangeDataRefresh matches on the same
// three when the reply comes back.
JsonPtr CollectObject(int32_t seasonId, int32_t groupId, int32_t seq) {
    auto o = SocketJSONObject::obj();
    o->AddField("seasonId", seasonId);
    o->AddField("groupId", groupId);
    o->AddField("seq", seq);
    return o;
}

// The contexts this file's replies take, dropped with a request that is lost (net/PendingReplies.h).
[[maybe_unused]] const bool kTreasureRepliesKept = [] {
    // Runs during static initialisation, after the Request constants, which stand earlier in this
    // file. The lambdas must return auto& and not auto, or an entry would be dropped from a copy.
    // A new request with a queue in State() needs its own registration, or a lost request would
    // leave its entry behind and shift the later replies.
    PendingReplies::RegisterQueue(
        kSetReward.event, []() -> auto& { return ExchangeEventRequests::State().treasureSetReward; });
    PendingReplies::RegisterQueue(
        kTreasureReset.event, []() -> auto& { return ExchangeEventRequests::State().treasureReset; });
    PendingReplies::RegisterQueue(
        kNextStage.event, []() -> auto& { return ExchangeEventRequests::State().treasureNextStage; });
    return true;
}();

}  // namespace

// The names are repeated as literals, so each must stay equal to the event of the Request its
// handler passes to Reply; renaming one means changing both.
TOV_SOCKET_EVENT_FN("roadMap:open", RecvRoadMapOpen);
TOV_SOCKET_EVENT_FN("roadMap:info", RecvRoadMapInfo);
TOV_SOCKET_EVENT_FN("collectExchange:updateNfy", RecvExchangeUpdateNfy);
TOV_SOCKET_EVENT_FN("collectExchange:reward", RecvExchangeReward);
TOV_SOCKET_EVENT_FN("collectExchange:rewardAll", RecvExchangeRewardAll);
TOV_SOCKET_EVENT_FN("collectExchange:stackReward", RecvExchangeStackReward);
TOV_SOCKET_EVENT_FN("collectExchange:shopBuy", RecvExchangeShopBuy);
TOV_SOCKET_EVENT_FN("collectExchange:shopSell", RecvExchangeShopSell);
TOV_SOCKET_EVENT_FN("roulette:reward", RecvRouletteReward);
TOV_SOCKET_EVENT_FN("roulette:progressReward", RecvRouletteProgressReward);
TOV_SOCKET_EVENT_FN("treasureHunt:setReward", RecvSetReward);
TOV_SOCKET_EVENT_FN("treasureHunt:openSlot", RecvOpenSlot);
TOV_SOCKET_EVENT_FN("treasureHunt:openSlots", RecvOpenSlotsAuto);
TOV_SOCKET_EVENT_FN("treasureHunt:reset", RecvTreasureReset);
TOV_SOCKET_EVENT_FN("treasureHunt:nextStage", RecvNextStage);
TOV_SOCKET_EVENT_FN("eventCurrency:list", RecvEventCurrencyList);
TOV_SOCKET_EVENT_FN("bingo:info", RecvBingoInfo);
TOV_SOCKET_EVENT_FN("monopoly:info", RecvBlueMarbleInfo);
TOV_SOCKET_EVENT_FN("monopoly:move", RecvBlueMarbleMove);
TOV_SOCKET_EVENT_FN("monopoly:bonus", RecvBlueMarbleBonus);
TOV_SOCKET_EVENT_FN("monopoly:refresh", RecvBlueMarbleRefresh);
TOV_SOCKET_EVENT_FN("slimeTower:info", RecvSlimeTowerInfo);
TOV_SOCKET_EVENT_FN("slimeTower:end", RecvSlimeTowerEnd);
TOV_SOCKET_EVENT_FN("slimeTower:reward", RecvSlimeTowerReward);
TOV_SOCKET_EVENT_FN("slimeTower:ranking", RecvSlimeTowerRanking);
TOV_SOCKET_EVENT_FN("bingo:openAuto", RecvBingoOpenAuto);
TOV_SOCKET_EVENT_FN("bingo:nextStage", RecvBingoNextStage);
TOV_SOCKET_EVENT_FN("bingo:gaugeReward", RecvBingoGaugeReward);
TOV_SOCKET_EVENT_FN("eventCurrency:buy", RecvEventCurrencyBuy);

namespace ExchangeEventRequests {

// A local static is built at the first call, so it is ready however early it is used. Senders and
// handlers get a reference to the same object, which is how context passes from a request to its
// reply.
Context& State() {
    static Context c;
    return c;
}

void ResetForTests() {
    // Assigning a fresh Context empties the queues along with the remembered seasons and pages,
    // while references already taken from State() stay valid.
    State() = {};
}

void SendRoadMapOpen(SocketManager& m, int32_t seasonId, int32_t mapId) {
    // Stored before sending and read back just when the opening is refused as out of date; a
    // second opening overwrites it.
    State().RoadmapOpen_SeasonId = seasonId;
    Send(m, kRoadMapOpen, {int64_t{seasonId}, int64_t{mapId}});
}

void SendRoadMapInfo(SocketManager& m, int32_t seasonId) {
    Send(m, kRoadMapInfo, {int64_t{seasonId}});
}

void SendExchangeReward(SocketManager& m, int32_t seasonId, int32_t groupId, int32_t seq) {
    Send(m, kExchangeReward, {CollectObject(seasonId, groupId, seq)});
}

void SendExchangeRewardAll(SocketManager& m, const std::vector<qoDB::CollectExchangeTempInfo>& tInfos) {
    // The missions go out as an array of the same objects a single claim sends. An empty input
    // still sends the request, with an empty array.
    auto list = SocketJSONObject::arr();
    for (const auto& t : tInfos) list->Add(CollectObject(t.seasonId, t.groupId, t.seq));
    Send(m, kExchangeRewardAll, {list});
}

void SendExchangeStackReward(SocketManager& m, int32_t seasonId) {
    Send(m, kExchangeStack, {int64_t{seasonId}});
}

void SendExchangeShopBuy(SocketManager& m, int32_t seasonId, int32_t shopId, int32_t cnt) {
    auto p = SocketJSONObject::obj();
    p->AddField("seasonId", seasonId);
    // A cnt of 3 adds "count": 3, while 0 or a negative value sends season and shop alone and so
    // buys one.
    p->AddField("shopId", shopId);
    // No count means one to the server.
    if (cnt > 0) p->AddField("count", cnt);
    SendPayload(m, kShopBuy, p);
}

void SendExchangeShopSell(SocketManager& m, int32_t seasonId, const std::vector<int32_t>& idArray) {
    Send(m, kShopSell, {int64_t{seasonId}, IntArray(idArray)});
}

void SendRouletteReward(SocketManager& m, int32_t seasonId) {
    Send(m, kRoulette, {int64_t{seasonId}});
}

void SendRouletteProgressReward(SocketManager& m, int32_t seasonId) {
    Send(m, kRouletteProgress, {int64_t{seasonId}});
}

void SendSetReward(SocketManager& m, int32_t seasonId, int32_t rewardSeq) {
    // One entry per request, pushed before sending so that it is there when the reply is handled.
    // The -1 fills the stage, which neither this reply nor the reset's looks at.
    State().treasureSetReward.push_back({seasonId, -1});
    Send(m, kSetReward, {int64_t{seasonId}, int64_t{rewardSeq}});
}

void SendOpenSlot(SocketManager& m, int32_t seasonId, int32_t slot) {
    Send(m, kOpenSlot, {int64_t{seasonId}, int64_t{slot}});
}

void SendOpenSlotsAuto(SocketManager& m, int32_t seasonId, const std::vector<int32_t>& openSlots) {
    Send(m, kOpenSlots, {int64_t{seasonId}, IntArray(openSlots)});
}

void SendTreasureReset(SocketManager& m, int32_t seasonId) {
    State().treasureReset.push_back({seasonId, -1});
    Send(m, kTreasureReset, {int64_t{seasonId}});
}

void SendNextStage(SocketManager& m, int32_t seasonId, int32_t curStage) {
    // The stage is not part of the payload; it stays here for RecvNextStage, which uses it to
    // decide on the completion notice.
    State().treasureNextStage.push_back({seasonId, curStage});
    Send(m, kNextStage, {int64_t{seasonId}});
}

void SendEventCurrencyList(SocketManager& m) {
    Send(m, kCurrencyList);
}

void SendEventCurrencyBuy(SocketManager& m, int32_t seasonId, int32_t currencyId, int32_t count) {
    Send(m, kCurrencyBuy, {int64_t{seasonId}, int64_t{currencyId}, int64_t{count}});
}

void SendBingoInfo(SocketManager& m, int32_t seasonId) {
    // Each of the four bingo senders stores the season. The draw and gauge replies depend on it,
    // while the info and next stage replies take the season from the card itself.
    State().bingoSeason = seasonId;
    Send(m, kBingoInfo, {int64_t{seasonId}});
}

void SendBingoOpenAuto(SocketManager& m, int32_t seasonId, int32_t seq) {
    State().bingoSeason = seasonId;
    Send(m, kBingoOpen, {int64_t{seasonId}, int64_t{seq}});
}

void SendBingoNextStage(SocketManager& m, int32_t seasonId) {
    State().bingoSeason = seasonId;
    Send(m, kBingoNext, {int64_t{seasonId}});
}

void SendBingoGaugeReward(SocketManager& m, int32_t seasonId) {
    State().bingoSeason = seasonId;
    Send(m, kBingoGauge, {int64_t{seasonId}});
}

void SendSlimeTowerInfo(SocketManager& m, int32_t seasonId, int32_t nPage) {
    State().slimeRankPage = nPage;
    Send(m, kSlimeInfo, {int64_t{seasonId}, int64_t{nPage}});
}

void SendSlimeTowerEnd(SocketManager& m, int32_t seasonId, int32_t score, const std::vector<int32_t>* scoreList) {
    auto p = SocketJSONObject::obj();
    p->AddField("seasonId", seasonId);
    // A null list and an empty one differ: null sends the given score with no "nums", while an
    // empty list sends a score of 0 and an empty array.
    if (scoreList) {
        // The server checks the gains against the total: both come from the one list.
        int64_t sum = 0;
        auto nums = SocketJSONObject::arr();
        for (int32_t n : *scoreList)
            if (n > 0) {
                // Zero and negative entries are dropped from both the sum and the list. For 5, -2,
                // 0 and 7 with a score of 10, the list sent is [5, 7] and the score 12, with a
                // warning because 10 is not 12.
                sum += n;
                nums->Add(n);
            }
        if (sum != score)
            Debug::LogWarning("SendSlimeTowerEnd: score " + std::to_string(score) + " is not the sum " +
                              std::to_string(sum) + " of its gains; the sum is sent");
        p->AddField("score", static_cast<int32_t>(sum));
        p->AddField("nums", nums);
    } else {
        p->AddField("score", score);
    }
    SendPayload(m, kSlimeEnd, p);
}

void SendSlimeTowerReward(SocketManager& m, int32_t seasonId) {
    Send(m, kSlimeReward, {int64_t{seasonId}});
}

void SendSlimeTowerRanking(SocketManager& m, int32_t seasonId) {
    // The ranking is asked for by its first page, and the stored page must agree with the 1 in the
    // payload below.
    State().slimeRankPage = 1;
    Send(m, kSlimeRanking, {int64_t{seasonId}, int64_t{1}});
}

void SendBlueMarbleInfo(SocketManager& m, int32_t seasonId) {
    Send(m, kBoardInfo, {int64_t{seasonId}});
}

void SendBlueMarbleMove(SocketManager& m, int32_t seasonId) {
    Send(m, kBoardMove, {int64_t{seasonId}});
}

void SendBlueMarbleMoveEditor(SocketManager& m, int32_t seasonId, int32_t moveSeq) {
    Send(m, kBoardMoveEditor, {int64_t{seasonId}, int64_t{moveSeq}});
}

void SendBlueMarbleBonus(SocketManager& m, int32_t seasonId) {
    Send(m, kBoardBonus, {int64_t{seasonId}});
}

void SendBlueMarbleRefresh(SocketManager& m, int32_t seasonId, bool isConfirm) {
    // The reply needs both values: the answer when the request is accepted, the season when it is
    // refused and the board has to be read again.
    State().BlueMarbleRefresh = isConfirm;
    State().BlueMarbleRefreshSeason = seasonId;
    Send(m, kBoardRefresh, {int64_t{seasonId}, isConfirm});
}

void UpdateEventCurrency(const std::vector<std::shared_ptr<qoDB::EventCoinInfo>>& mList) {
    qoTables* t = RPro::LT();
    if (!t) return;
    // A generic lambda, because the six tables hold different record types that share just an
    // ecInfoList. A table that is not loaded is passed over.
    auto set = [](const auto& records, const qoDB::EventCoinInfo& coin) {
        if (!records) return;
        for (const auto& r : *records) {
            if (!r) continue;
            for (const auto& held : r->ecInfoList) {
                // Coins are matched by type and overwritten in place; a type the record does not
                // hold is not added. The loop runs on after a match, so a type held twice is
                // updated in both places.
                if (!held || held->cType != coin.cType) continue;
                held->freeAmount = coin.freeAmount;
                held->paidAmount = coin.paidAmount;
            }
        }
    };
    // Coins are applied in list order, so if a type occurs twice the later entry decides the
    // balance.
    for (const auto& c : mList) {
        if (!c) continue;
        set(t->CollectEventInfos, *c);
        set(t->CollectEventShopInfos, *c);
        set(t->EventRouletteInfos, *c);
        set(t->TreasureHuntInfos, *c);
        set(t->UserBingoGameClientRightInfos, *c);
        set(t->UserRoadMapEventClientInfos, *c);
    }
}

void SetExChangeDataRefresh(const SocketJSONObject::Ptr& d) {
    qoTables* t = RPro::LT();
    if (!t || !t->CollectEventInfos) return;
    // Parsed after the table check, so without collect records the data is not even read.
    const qoDB::UserCollectExchangeInfo p(d);
    for (const auto& r : *t->CollectEventInfos) {
        if (!r) continue;
        for (const auto& mi : r->mInfoList) {
            // Season, group and sequence must agree, since a sequence number alone can recur in
            // another group. A mission that is not held is ignored, not added.
            if (!mi || mi->seasonId != p.seasonId || mi->groupId != p.groupId || mi->seq != p.seq) continue;
            mi->missionCount = p.missionCount;
            mi->receiveReward = p.receiveReward;
        }
    }
}

void SetExChangeShopDataRefresh(const SocketJSONObject::Ptr& d) {
    qoTables* t = RPro::LT();
    if (t && t->CollectEventShopInfos) {
        // A reply without "shop" leaves the purchase counts as they are. When present, the count
        // is a total: with 2 held and 3 in the reply, the record becomes 3, not 5.
        if (JsonPtr shop = Opt(d, "shop")) {
            const qoDB::UserCollectExchangeShopInfo p(shop);
            for (const auto& r : *t->CollectEventShopInfos) {
                if (!r) continue;
                for (const auto& g : r->mInfoList)
                    if (g && g->seasonId == p.seasonId && g->shopId == p.shopId) g->buyCount = p.buyCount;
            }
        }
    }
    // Outside the checks above, so the coins are updated even when the reply has no "shop" or the
    // shop records are not loaded.
    MergeCoins(Opt(d, "points"));
}

}  // namespace ExchangeEventRequests
