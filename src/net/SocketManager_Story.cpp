// Story and hard-story requests: the battle ends of the normal and hard modes (single and
// repeat), the sweeps, the hard mode's kingdom info and its star rewards.
#include <memory>
#include <string>
#include <vector>

#include "diagnostics/Debug.h"
#include "net/BattleContentRequests.h"
#include "net/ContentRequestContext.h"
#include "net/ContentRequests.h"
#include "net/SocketEvents.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "state/BattleBeginInfo.h"
#include "state/BattleStartRecords.h"
#include "state/ItemInfo.h"
#include "state/RPro.h"
#include "state/qoTables.h"

// Reports story battle results to the server and applies what comes back. Each request is a
// constant that names its event and its fields in order; a sender in BattleContent fills those
// fields by position, and the handler registered for the event passes the same constant to Reply.
// Senders first store in Context(m) what later steps need, such as the win flag, the score or the
// chosen stage, because the request itself does not keep it. The four battle ends meet in
// EndReply, the two sweeps in Sweep, and both kingdom-info replies in RouteHardInfo.
TOV_SOCKET_EVENTS_FILE(Story);

using namespace ContentRequests;

namespace {

using K = Kind;

// Six fields but five values from SendBattleEnd: userId gets none from the sender, so the values
// fill the fields after it in order. Reordering the fields here means reordering them in the
// sender too.
const Request kBattleEnd{"game:battleEnd",
                         "SendBattleEndData !!!!!",
                         {{"userId", K::UserId},
                          {"iswin", K::Int},
                          {"battletype", K::Int},
                          {"medelcnt", K::Int},
                          {"autoPlay", K::Bool},
                          {"pvebattleIndex", K::Int}},
                         false,
                         true,
                         true};
// The test form of the end report: a won asynchronous battle of no stage.
const Request kTestBattleEnd{"game:battleEnd",
                             "SendTestBattleEnd !!!!!",
                             {{"userId", K::UserId}, {"iswin", K::Int}, {"battletype", K::Int}, {"pvebattleIndex", K::Int}},
                             false,
                             true,
                             true};
// The tail is swapped against kBattleEnd: pvebattleIndex comes before autoPlay, and there is no
// medelcnt.
const Request kBattleEndRepeat{"game:battleEndRepeat",
                               "SendBattleEndRepeat !!!!!",
                               {{"userId", K::UserId},
                                {"iswin", K::Int},
                                {"battletype", K::Int},
                                {"pvebattleIndex", K::Int},
                                {"autoPlay", K::Bool}},
                               false,
                               true,
                               true};
const Request kBattleEndSweep{"game:battleEndSweep",
                              "SendBattleEndSweep !!!!!",
                              {{"pvebattleIndex", K::Int}, {"ticket", K::Int}, {"chargeTicket", K::Int}}};
const Request kHardBattleInfo{"hard:battleInfo", "SendHardBattleInfo !!!!!", {{"kingdom", K::Int}}};
// The hard mode puts the stage before the result and sends a score in place of battletype and
// medelcnt.
const Request kHardBattleEnd{"hard:battleEnd",
                             "SendHardBattleEnd !!!!!",
                             {{"userId", K::UserId},
                              {"pvebattleIndex", K::Int},
                              {"iswin", K::Int},
                              {"score", K::Int},
                              {"autoPlay", K::Bool}},
                             true,
                             false,
                             true};
// Same leading fields as kHardBattleEnd, without autoPlay.
const Request kHardBattleEndRepeat{
    "hard:battleEndRepeat",
    "SendHardBattleEndRepeat !!!!!",
    {{"userId", K::UserId}, {"pvebattleIndex", K::Int}, {"iswin", K::Int}, {"score", K::Int}},
    true,
    false,
    true};
const Request kHardBattleEndSweep{"hard:battleEndSweep",
                                  "SendHardBattleSweep !!!!!",
                                  {{"pvebattleIndex", K::Int}, {"ticket", K::Int}, {"chargeTicket", K::Int}}};
const Request kHardBattleGetReward{
    "hard:progressStarReward", "SendHardBattleGetReward !!!!!", {{"kingdom", K::Int}, {"seq", K::Int}}};

// What the end reports need to know of the battle just played. A zero means that the record
// holding the value was absent.
struct Battle {
    int32_t mode = 0;
    int32_t aiId = 0;
    int32_t storyId = 0;
};

// Reads the begin record piece by piece, so a missing part costs its own field and no other: with
// BattleBeginInfo present but no ExtraBattleInfo, mode and possibly aiId are filled and storyId
// stays 0.
Battle CurrentBattle() {
    Battle b;
    const qoTables* t = RPro::LT();
    if (!t || !t->BattleBeginInfo) return b;
    const auto& bb = *t->BattleBeginInfo;
    b.mode = static_cast<int32_t>(bb.GameMode);
    if (bb.GameStartInfo) b.aiId = bb.GameStartInfo->AiID;
    if (bb.ExtraBattleInfo) b.storyId = bb.ExtraBattleInfo->StroyPvEId;
    return b;
}

// A refused or unreadable end reply applies nothing; the battle scene leaves for the lobby once
// the notice is answered (it would otherwise wait for a result that never comes).
void EndReply(SocketManager& m, const SocketIOEvent& e, const Request& r) {
    if (!Reply(m, e, r, [&](const JsonPtr& data) { BattleContent::BattleEndCommon(m, data); }))
        BattleContentHooks::Screen("BattleScene.EndRefused");
}

void RecvBattleEnd(SocketManager& m, const SocketIOEvent& e) {
    EndReply(m, e, kBattleEnd);
}
void RecvBattleEndRepeat(SocketManager& m, const SocketIOEvent& e) {
    EndReply(m, e, kBattleEndRepeat);
}
void RecvHardBattleEnd(SocketManager& m, const SocketIOEvent& e) {
    EndReply(m, e, kHardBattleEnd);
}
void RecvHardBattleEndRepeat(SocketManager& m, const SocketIOEvent& e) {
    EndReply(m, e, kHardBattleEndRepeat);
}

// Gathers the rewards into one list before handing them over, so SweepRewards is called once. With
// 3 items, 1 level-up item and 2 special items, a hard sweep passes 6 entries and a normal one 4.
void Sweep(SocketManager& m, const JsonPtr& data, bool hard) {
    const int32_t exp = Int(data, "exp");
    Items items = RewardItems(data, "items");
    const Items levelUp = RewardItems(data, "levelupitem");
    items.insert(items.end(), levelUp.begin(), levelUp.end());
    if (hard) {
        // The mark is set before the item joins the shared list, since afterwards nothing else
        // tells it from an ordinary reward.
        for (auto& special : RewardItems(data, "specialItems")) {
            special->IsSpecial = true;
            items.push_back(special);
        }
    }
    BattleContent::UpdateTicketList(Opt(data, "tickets"));
    BattleContent::SweepRewards(m, exp, items);
    // The map receives the whole reply, not just its stage; the stage field merely decides whether
    // the call is made.
    if (hard && Opt(data, "stage")) BattleContentHooks::Screen("UIWorldMap.SetStoryHardInfoStageData", data);
}

void RecvBattleEndSweep(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kBattleEndSweep, [&](const JsonPtr& data) { Sweep(m, data, false); });
}
void RecvHardBattleSweep(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kHardBattleEndSweep, [&](const JsonPtr& data) { Sweep(m, data, true); });
}

// The kingdom info goes to the world map when open (drawn on the record's own selection), else
// to the result screen's next stage, else the world map opens on the kept stage.
void RouteHardInfo(SocketManager& m, const JsonPtr& info) {
    // Done first because it applies to all three routes below: the formation screen must not stay
    // over the one that follows.
    if (BattleContentHooks::IsOpen("UIFormation")) BattleContentHooks::Screen("UIFormation.Close");
    auto arg = SocketJSONObject::obj();
    arg->AddField("info", info);
    if (BattleContentHooks::IsOpen("UIWorldMap")) {
        // Zero here, not the kept stage, because an open map draws on its own selection.
        arg->AddField("storyHardPveId", 0);
        BattleContentHooks::Screen("UIWorldMap.Initialize", arg);
    } else if (BattleContentHooks::IsOpen("UIBattleResult")) {
        BattleContentHooks::Screen("UIBattleResult.OnAfter_NextStage", arg);
    } else {
        // SendHardBattleInfo keeps this id before its request leaves. A star reward's request
        // names no stage, so its reply reuses whatever id is kept.
        arg->AddField("storyHardPveId", Context(m).StoryHardPveID);
        BattleContentHooks::Screen("UIWorldMap.Open", arg);
    }
}

void RecvHardBattleInfo(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kHardBattleInfo, [&](const JsonPtr& data) { RouteHardInfo(m, Req(data, "info")); });
}

void RecvHardBattleGetReward(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kHardBattleGetReward, [&](const JsonPtr& data) {
        // Both fields are read before the tables are touched, so the reward is applied after the
        // reply has been parsed.
        JsonPtr info = Req(data, "info");
        const Items items = RewardItems(data, "rewards");
        if (qoTables* t = RPro::LT()) {
            t->LocalGetRewardsNone(0, 0, items, EUtil::UIRewardStartType::None);
            t->CheckGetUnitsAndSkillsCustom(items, 0, true, false, EUtil::SendGetUnitSkill_Source::None);
        }
        // The hook is optional and skipped when unset. The null second argument means no step
        // follows the result popup.
        if (const auto& h = SocketRequestHooks::Get().openStoreResultItems) h(items, nullptr);
        // Comes after the rewards are in the tables, so the currency display is refreshed from the
        // new amounts.
        HudCurrency();
        RouteHardInfo(m, info);
    });
}

}  // namespace

// The event names here must equal those in the request constants above, or a reply would not reach
// the handler that knows its request.
TOV_SOCKET_EVENT_FN("game:battleEnd", RecvBattleEnd);
TOV_SOCKET_EVENT_FN("game:battleEndRepeat", RecvBattleEndRepeat);
TOV_SOCKET_EVENT_FN("game:battleEndSweep", RecvBattleEndSweep);
TOV_SOCKET_EVENT_FN("hard:battleInfo", RecvHardBattleInfo);
TOV_SOCKET_EVENT_FN("hard:battleEnd", RecvHardBattleEnd);
TOV_SOCKET_EVENT_FN("hard:battleEndRepeat", RecvHardBattleEndRepeat);
TOV_SOCKET_EVENT_FN("hard:battleEndSweep", RecvHardBattleSweep);
TOV_SOCKET_EVENT_FN("hard:progressStarReward", RecvHardBattleGetReward);

namespace BattleContent {

// Sends the AiID as the stage in the StoryPvE and ClientPvE modes and 0 in any other. A ClientPvE
// win with 3 medals, auto play on and AiID 12 goes out as 1, the mode, 3, true, 12.
void SendBattleEnd(SocketManager& m, bool isWin, int32_t medalCount, bool autoPlay) {
    Context(m).battleEndIsWin = isWin;
    const Battle b = CurrentBattle();
    const bool staged = b.mode == static_cast<int32_t>(::GameMode::StoryPvE) ||
                        b.mode == static_cast<int32_t>(::GameMode::ClientPvE);
    Send(m, kBattleEnd,
         {int64_t{isWin ? 1 : 0}, int64_t{b.mode}, int64_t{medalCount}, autoPlay,
          int64_t{staged ? b.aiId : 0}});
}

void SendTestBattleEnd(SocketManager& m) {
    // Changes the mode in BattleGameInfo, while CurrentBattle reads BattleBeginInfo; the mode sent
    // below is therefore written out and not looked up.
    if (qoTables* t = RPro::LT(); t && t->BattleGameInfo) t->BattleGameInfo->GameMode = ::GameMode::RealTimeAsyncPvP;
    Context(m).battleEndIsWin = true;
    Send(m, kTestBattleEnd, {int64_t{1}, int64_t{static_cast<int32_t>(::GameMode::RealTimeAsyncPvP)}, int64_t{0}});
}

void SendBattleEndRepeat(SocketManager& m, bool isWin, bool autoPlay) {
    // The repeat's end always registers its own handler.
    ClearLastBattleEnd(m);
    // Kept before sending, so the flag is in place by the time a reply is handled.
    Context(m).battleEndIsWin = isWin;
    const Battle b = CurrentBattle();
    // The stage is the ExtraBattleInfo id, whatever the mode, where SendBattleEnd uses the AiID.
    Send(m, kBattleEndRepeat, {int64_t{isWin ? 1 : 0}, int64_t{b.mode}, int64_t{b.storyId}, autoPlay});
}

void SendBattleEndSweep(SocketManager& m, int32_t pvebattleIndex, int32_t ticket, int32_t chargeTicket) {
    ClearLastBattleEnd(m);
    Send(m, kBattleEndSweep, {int64_t{pvebattleIndex}, int64_t{ticket}, int64_t{chargeTicket}});
}

// The stage id is not sent; it waits in the context until RouteHardInfo opens the map on it.
void SendHardBattleInfo(SocketManager& m, int32_t kingdom, int32_t storyHardPveId) {
    Context(m).StoryHardPveID = storyHardPveId;
    Send(m, kHardBattleInfo, {int64_t{kingdom}});
}

// The score goes two ways: to the server as a field, and into the context as
// SendHardBattleEnd_Star for use after the reply.
void SendHardBattleEnd(SocketManager& m, bool isWin, int32_t score, bool autoPlay) {
    Context(m).SendHardBattleEnd_Star = score;
    Context(m).battleEndIsWin = isWin;
    Send(m, kHardBattleEnd,
         {int64_t{CurrentBattle().storyId}, int64_t{isWin ? 1 : 0}, int64_t{score}, autoPlay});
}

void SendHardBattleEndRepeat(SocketManager& m, bool isWin, int32_t score) {
    Context(m).SendHardBattleEnd_Star = score;
    Context(m).battleEndIsWin = isWin;
    Send(m, kHardBattleEndRepeat, {int64_t{CurrentBattle().storyId}, int64_t{isWin ? 1 : 0}, int64_t{score}});
}

void SendHardBattleEndSweep(SocketManager& m, int32_t pvebattleIndex, int32_t ticket, int32_t chargeTicket) {
    Send(m, kHardBattleEndSweep, {int64_t{pvebattleIndex}, int64_t{ticket}, int64_t{chargeTicket}});
}

// The reply carries fresh kingdom info beside the rewards, so no separate SendHardBattleInfo is
// needed to redraw the map.
void SendHardBattleGetReward(SocketManager& m, int32_t kingdom, int32_t seq) {
    Send(m, kHardBattleGetReward, {int64_t{kingdom}, int64_t{seq}});
}

}  // namespace BattleContent
