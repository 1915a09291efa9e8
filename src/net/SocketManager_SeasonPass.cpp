// The season and level passes: the season and point pushes, track point purchases and the
// collections of one level, all levels and all boxes of a track, and of one or all level pass
// steps. The state is written whether or not a pass screen is open; an open one is refreshed by
// name. The pushes answer like replies: a waiting request's spinner goes with them.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "enums/ItemEnums.h"
#include "enums/UiEnums.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "net/ContentRequests.h"
#include "net/EconomyRequests.h"
#include "net/PassRequests.h"
#include "net/PendingReplies.h"
#include "net/SocketEvents.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "state/ItemInfo.h"
#include "state/PassAttendanceRecords.h"
#include "state/RPro.h"
#include "data/RecordFields.h"
#include "state/User.h"
#include "state/qoTables.h"

TOV_SOCKET_EVENTS_FILE(SeasonPass);

using namespace ContentRequests;

namespace {

const Request kSeasonNfy{"seasonPass:refreshNfy", "", {}};
const Request kBattlePointNfy{"seasonPass:battlePointNfy", "", {}};
const Request kRoyalPointNfy{"seasonPass:roaylPointNfy", "", {}};
const Request kBuyBattlePoint{"seasonPass:buyBattlePoint", "SendBuyBattlePoint !!!!!", {}};
const Request kBuyRoyalPoint{"seasonPass:buyRoyalPoint", "SendBuyRoyalPoint !!!!!", {}};
const Request kBattleReward{"seasonPass:battleReward", "SendBattleReward !!!!!", {{"level", Kind::Int}, {"paidType", Kind::Int}}};
const Request kRoyalReward{"seasonPass:royalReward", "SendRoyalReward !!!!!", {{"level", Kind::Int}, {"paidType", Kind::Int}}};
const Request kBattleRewardAll{"seasonPass:battleRewardAll", "SendBattleRewardAll !!!!!", {}};
const Request kRoyalRewardAll{"seasonPass:royalRewardAll", "SendRoyalRewardAll !!!!!", {}};
const Request kBattleBoxAll{"seasonPass:battleBoxAll", "SendBattleBoxAll !!!!!", {}};
const Request kRoyalBoxAll{"seasonPass:royalBoxAll", "SendRoyalBoxAll !!!!!", {}};
const Request kLevelPassReward{"levelPass:reward", "SendLevelPassReward !!!!!",
                               {{"passType", Kind::Int}, {"id", Kind::Int}, {"paidType", Kind::Int}}};
const Request kLevelPassRewardAll{"levelPass:rewardAll", "SendLevelPassRewardAll !!!!!", {{"passType", Kind::Int}}};

// What a level pass reply needs of its request: one queue per event, oldest first, taken by every
// reply (accepted or refused), so two collections in flight each get their own step back.
struct LevelPassStep {
    int32_t id = 0;
    int32_t paidType = 0;
};
struct PassContexts {
    std::deque<LevelPassStep> reward;
    std::deque<int32_t> rewardAll;  // the pass type
};
PassContexts& Contexts() {
    static PassContexts c;
    return c;
}

qoDB::SeasonPass* Season() {
    qoTables* t = RPro::LT();
    if (!t) return nullptr;
    if (!t->seasonPass) t->seasonPass = std::make_shared<qoDB::SeasonPass>();
    return t->seasonPass.get();
}

// A new season starts with nothing bought, no points and nothing collected (the old season's
// entries would show its levels as collected in the new one).
void RecvSeasonNfy(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kSeasonNfy, [&](const JsonPtr& data) {
        const int32_t season = Int(data, "newSeason");
        if (qoDB::SeasonPass* s = Season(); s && s->season != season) {
            s->season = season;
            s->battlePaid = s->royalPaid = 0;
            s->battlePoint = s->royalPoint = 0;
            if (s->receiveRewards) s->receiveRewards->clear();
        }
        BattleContentHooks::Screen("UIHud_Lobby.HUDSeasonUpdateNoti");
        if (BattleContentHooks::IsOpen("UISeasonPassPopup")) BattleContentHooks::Screen("UISeasonPassPopup.Close");
        SocketRequestsDetail::Toast(qoLocalization::Get("Txt_Msg_SeasonPass_End"));
    });
}

void PointNfy(SocketManager& m, const SocketIOEvent& e, const Request& r, bool battle) {
    Reply(m, e, r, [&](const JsonPtr& data) {
        const int32_t season = Int(data, "season");
        const int32_t point = Int(data, battle ? "battlePoint" : "royalPoint");
        if (qoDB::SeasonPass* s = Season()) {
            s->season = season;
            (battle ? s->battlePoint : s->royalPoint) = point;
        }
    });
}
void RecvBattlePointNfy(SocketManager& m, const SocketIOEvent& e) {
    PointNfy(m, e, kBattlePointNfy, true);
}
void RecvRoaylPointNfy(SocketManager& m, const SocketIOEvent& e) {
    PointNfy(m, e, kRoyalPointNfy, false);
}

void BuyPoint(SocketManager& m, const SocketIOEvent& e, const Request& r, bool battle) {
    Reply(m, e, r, [&](const JsonPtr& data) {
        const int32_t freeGem = Int(data, "freeGem");
        const int32_t paidGem = Int(data, "paidGem");
        const int32_t season = Int(data, "season");
        const int32_t point = Int(data, battle ? "battlePoint" : "royalPoint");
        qoTables* t = RPro::LT();
        if (t && t->Userinfo) t->Userinfo->SetCurrency(EUtil::CurrencyType::Gem, freeGem, paidGem);
        if (qoDB::SeasonPass* s = Season()) {
            s->season = season;
            (battle ? s->battlePoint : s->royalPoint) = point;
        }
        HudCurrency();
        if (BattleContentHooks::IsOpen("UISeasonPassPopup")) BattleContentHooks::Screen("UISeasonPassPopup.ReFreshItem");
    });
}
void RecvBuyBattlePoint(SocketManager& m, const SocketIOEvent& e) {
    BuyPoint(m, e, kBuyBattlePoint, true);
}
void RecvBuyRoyalPoint(SocketManager& m, const SocketIOEvent& e) {
    BuyPoint(m, e, kBuyRoyalPoint, false);
}

// One level's flag of a track: 0 the free reward, 1 the paid one; another paid type marks nothing
// (the level's entry is still made).
void MarkLevel(qoDB::SeasonPass& s, bool battle, int32_t level, int32_t paidType) {
    auto entry = s.isRewardAddCheck(level);
    if (!entry) {
        entry = std::make_shared<qoDB::UserSeasonPassRewards>();
        entry->level = level;
        if (!s.receiveRewards) s.receiveRewards.emplace();
        s.receiveRewards->push_back(entry);
    }
    if (paidType == 0) (battle ? entry->battleFree : entry->royalFree) = 1;
    if (paidType == 1) (battle ? entry->battlePaid : entry->royalPaid) = 1;
}

Items SeasonRewards(const JsonPtr& data) {
    const JsonPtr rewards = Req(data, "rewards");
    if (!rewards->IsObject()) throw qoDB::RecordParseError("\"rewards\" is no reward object");
    return qoDB::ItemInfo::GetItemInfosReward(rewards);
}

void SeasonReward(SocketManager& m, const SocketIOEvent& e, const Request& r, bool battle) {
    Reply(m, e, r, [&](const JsonPtr& data) {
        const int32_t season = Int(data, "season");
        const int32_t paidType = Int(data, "paidType");
        const int32_t level = Int(data, "level");
        const Items items = SeasonRewards(data);
        if (qoDB::SeasonPass* s = Season()) {
            s->season = season;
            MarkLevel(*s, battle, level, paidType);
        }
        GrantDirect(items, true);
        if (BattleContentHooks::IsOpen("UISeasonPassPopup")) BattleContentHooks::Screen("UISeasonPassPopup.selectItemChange");
    });
}
void RecvBattleReward(SocketManager& m, const SocketIOEvent& e) {
    SeasonReward(m, e, kBattleReward, true);
}
void RecvRoyalReward(SocketManager& m, const SocketIOEvent& e) {
    SeasonReward(m, e, kRoyalReward, false);
}

// Reward-all and box-all of a track mark the same flags; only the event differs.
void SeasonRewardAll(SocketManager& m, const SocketIOEvent& e, const Request& r, bool battle) {
    Reply(m, e, r, [&](const JsonPtr& data) {
        const int32_t season = Int(data, "season");
        std::vector<std::pair<int32_t, int32_t>> levels;
        for (const auto& el : List(data, "levels")) levels.emplace_back(Int(el, "level"), Int(el, "paidType"));
        const Items items = SeasonRewards(data);
        if (qoDB::SeasonPass* s = Season()) {
            s->season = season;
            for (const auto& [level, paidType] : levels) MarkLevel(*s, battle, level, paidType);
        }
        GrantDirect(items, true);
        if (BattleContentHooks::IsOpen("UISeasonPassPopup")) BattleContentHooks::Screen("UISeasonPassPopup.InitData");
    });
}
void RecvBattleRewardAll(SocketManager& m, const SocketIOEvent& e) {
    SeasonRewardAll(m, e, kBattleRewardAll, true);
}
void RecvRoyalRewardAll(SocketManager& m, const SocketIOEvent& e) {
    SeasonRewardAll(m, e, kRoyalRewardAll, false);
}
void RecvBattleBoxAll(SocketManager& m, const SocketIOEvent& e) {
    SeasonRewardAll(m, e, kBattleBoxAll, true);
}
void RecvRoyalBoxAll(SocketManager& m, const SocketIOEvent& e) {
    SeasonRewardAll(m, e, kRoyalBoxAll, false);
}

// The level pass rewards: applied without a presentation of their own, the obtained units and
// spells checked, the in-game reward popup.
void LevelPassRewards(const JsonPtr& data) {
    const auto rewards = qoDB::InGameReward::GetInGameRewards(Opt(data, "rewards"));
    const Items items = qoDB::InGameReward::GetItemInfos(rewards);
    if (qoTables* t = RPro::LT()) {
        t->LocalGetRewardsNone(0, 0, items, EUtil::UIRewardStartType::None);
        t->CheckGetUnitsAndSkillsCustom(items, 0, true, false, EUtil::SendGetUnitSkill_Source::None);
    }
    if (const auto& open = SocketRequestHooks::Get().openStoreResultRewards)
        open(rewards.value_or(SocketRequestHooks::Rewards{}));
}

// The step marked is the one stored at send time, not one the reply names.
void RecvLevelPassReward(SocketManager& m, const SocketIOEvent& e) {
    const LevelPassStep step = EconomyRequests::TakeOldestOrEmpty(Contexts().reward, "RecvLevelPassReward");
    Reply(m, e, kLevelPassReward, [&](const JsonPtr& data) {
        const int32_t passType = Int(data, "passType");
        qoTables* t = RPro::LT();
        if (t) {
            auto entry = t->IsLevelPassRewardAddCheck(passType, step.id);
            if (!entry) {
                if (auto pass = t->GetLevelPass(passType)) {
                    entry = std::make_shared<qoDB::UserLevelPassRewardData>();
                    entry->id = step.id;
                    if (!pass->receiveRewards) pass->receiveRewards.emplace();
                    pass->receiveRewards->push_back(entry);
                }
            }
            if (entry) (step.paidType == 1 ? entry->paid : entry->free) = 1;
        }
        LevelPassRewards(data);
        if (BattleContentHooks::IsOpen("UILevelPassPopup")) BattleContentHooks::Screen("UILevelPassPopup.selectItemChange");
        HudCurrency();
    });
}

// The server's copy of the pass replaces the player's only when it is of the pass type asked
// for; a missing or other copy keeps the pass the player holds (logged).
void RecvLevelPassRewardAll(SocketManager& m, const SocketIOEvent& e) {
    const int32_t asked = EconomyRequests::TakeOldestOrEmpty(Contexts().rewardAll, "RecvLevelPassRewardAll");
    Reply(m, e, kLevelPassRewardAll, [&](const JsonPtr& data) {
        std::shared_ptr<qoDB::LevelPass> copy;
        if (const JsonPtr pass = Opt(data, "levelPass")) {
            copy = std::make_shared<qoDB::LevelPass>();
            copy->DataAddSeasonPass(pass);
        }
        qoTables* t = RPro::LT();
        if (t && copy && copy->passType == asked) {
            t->DeleteLevelPass(asked);
            if (!t->levelPass) t->levelPass.emplace();
            t->levelPass->push_back(copy);
        } else {
            Debug::LogWarning("RecvLevelPassRewardAll: " +
                              (copy ? "a pass of type " + std::to_string(copy->passType) : std::string("no pass")) +
                              " for type " + std::to_string(asked) + "; the pass held is kept");
        }
        LevelPassRewards(data);
        if (BattleContentHooks::IsOpen("UILevelPassPopup")) BattleContentHooks::Screen("UILevelPassPopup.InitData");
        HudCurrency();
    });
}

// The contexts this file's replies take, dropped with a request that is lost (net/PendingReplies.h).
[[maybe_unused]] const bool kPassRepliesKept = [] {
    PendingReplies::RegisterQueue(
        kLevelPassReward.event, []() -> auto& { return Contexts().reward; });
    PendingReplies::RegisterQueue(
        kLevelPassRewardAll.event, []() -> auto& { return Contexts().rewardAll; });
    return true;
}();

}  // namespace

TOV_SOCKET_EVENT_FN("seasonPass:battlePointNfy", RecvBattlePointNfy);
TOV_SOCKET_EVENT_FN("seasonPass:roaylPointNfy", RecvRoaylPointNfy);
TOV_SOCKET_EVENT_FN("seasonPass:refreshNfy", RecvSeasonNfy);
TOV_SOCKET_EVENT_FN("seasonPass:buyBattlePoint", RecvBuyBattlePoint);
TOV_SOCKET_EVENT_FN("seasonPass:buyRoyalPoint", RecvBuyRoyalPoint);
TOV_SOCKET_EVENT_FN("seasonPass:battleReward", RecvBattleReward);
TOV_SOCKET_EVENT_FN("seasonPass:royalReward", RecvRoyalReward);
TOV_SOCKET_EVENT_FN("seasonPass:battleRewardAll", RecvBattleRewardAll);
TOV_SOCKET_EVENT_FN("seasonPass:royalRewardAll", RecvRoyalRewardAll);
TOV_SOCKET_EVENT_FN("seasonPass:battleBoxAll", RecvBattleBoxAll);
TOV_SOCKET_EVENT_FN("seasonPass:royalBoxAll", RecvRoyalBoxAll);
TOV_SOCKET_EVENT_FN("levelPass:reward", RecvLevelPassReward);
TOV_SOCKET_EVENT_FN("levelPass:rewardAll", RecvLevelPassRewardAll);

namespace PassRequests {

void SendBuyBattlePoint(SocketManager& m) {
    Send(m, kBuyBattlePoint);
}
void SendBuyRoyalPoint(SocketManager& m) {
    Send(m, kBuyRoyalPoint);
}
void SendBattleReward(SocketManager& m, int32_t level, int32_t paidType) {
    Send(m, kBattleReward, {int64_t{level}, int64_t{paidType}});
}
void SendRoyalReward(SocketManager& m, int32_t level, int32_t paidType) {
    Send(m, kRoyalReward, {int64_t{level}, int64_t{paidType}});
}
void SendBattleRewardAll(SocketManager& m) {
    Send(m, kBattleRewardAll);
}
void SendRoyalRewardAll(SocketManager& m) {
    Send(m, kRoyalRewardAll);
}
void SendBattleBoxAll(SocketManager& m) {
    Send(m, kBattleBoxAll);
}
void SendRoyalBoxAll(SocketManager& m) {
    Send(m, kRoyalBoxAll);
}
void SendLevelPassReward(SocketManager& m, int32_t bType, int32_t id, int32_t paidType) {
    // Pushed before the send: a request that does not leave takes its own context back out.
    Contexts().reward.push_back({id, paidType});
    Send(m, kLevelPassReward, {int64_t{bType}, int64_t{id}, int64_t{paidType}});
}
void SendLevelPassRewardAll(SocketManager& m, int32_t bType) {
    Contexts().rewardAll.push_back(bType);
    Send(m, kLevelPassRewardAll, {int64_t{bType}});
}
void ResetForTests() {
    Contexts() = {};
}

}  // namespace PassRequests
