// The collections: the cleared stages for the collection screen, a stage's reward (a result step,
// then the level routine of the character stories) and a collection battle's end (the common
// PvE end).
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "state/StageFlow.h"
#include "enums/ItemEnums.h"
#include "net/BattleContentRequests.h"
#include "net/CharStoryRequests.h"
#include "net/CollectionRequests.h"
#include "net/ContentRequests.h"
#include "net/EconomyRequests.h"
#include "net/PendingReplies.h"
#include "net/SocketEvents.h"
#include "net/SocketManager.h"
#include "state/CustomEvents.h"
#include "state/EventManager.h"
#include "state/ItemInfo.h"
#include "state/PassAttendanceRecords.h"
#include "state/RPro.h"
#include "data/RecordFields.h"
#include "state/StateLinks.h"
#include "state/User.h"
#include "state/qoTables.h"

TOV_SOCKET_EVENTS_FILE(Collection);

using namespace ContentRequests;

namespace {

const Request kInfo{"collection:info", "SendCollectionClearInfo !!!!!", {}};
const Request kCollectionReward{"collection:reward", "SendCollectionReward !!!!!", {{"groupId", Kind::Int}, {"seq", Kind::Int}}};
// Its reply is the battle-end handler, and empties the lost-result slot even when refused.
const Request kBattleEnd{"collection:battleEnd",
                         "SendCollectionBattleEnd !!!!!",
                         {{"isWin", Kind::Int}, {"groupId", Kind::Int}, {"seq", Kind::Int}},
                         true,
                         true,
                         true};
// The scene's end action: back to the custom lobby steps.
constexpr int32_t kCollectionSceneEnd = 50;

// The stage of each waiting request, oldest first per event: every reply, accepted or refused,
// takes its own, so two requests before their replies do not share the later stage.
struct CollectionKept {
    std::deque<CollectionRequests::Stage> info, reward;
};
CollectionKept& KeptStages() {
    static CollectionKept k;
    return k;
}

// The reply's "reward" as the collection reward record; an unreadable one fails the reply.
std::shared_ptr<qoDB::CollectionRewardRes> RewardOf(const JsonPtr& reward) {
    if (!reward->IsObject()) throw qoDB::RecordParseError("\"reward\" is no reward object");
    return qoDB::CollectionRewardRes::GetCollectionRewardRes(reward);
}

void RecvCollectionClearInfo(SocketManager& m, const SocketIOEvent& e) {
    const CollectionRequests::Stage stage = EconomyRequests::TakeOldestOrEmpty(KeptStages().info, "RecvCollectionClearInfo");
    Reply(m, e, kInfo, [&](const JsonPtr& data) {
        auto list = SocketJSONObject::arr();
        for (const auto& el : List(data, "collections")) {
            auto c = SocketJSONObject::obj();
            c->AddField("groupId", Int(el, "groupId"));
            c->AddField("seq", Int(el, "seq"));
            list->Add(c);
        }
        auto arg = SocketJSONObject::obj();
        arg->AddField("collections", list);
        arg->AddField("groupId", stage.groupId);
        arg->AddField("seq", stage.seq);
        BattleContentHooks::Screen("UICollectionPopup.InitUI", arg);
    });
}

// The result step comes also for an empty stage reward.
void RecvCollectionReward(SocketManager& m, const SocketIOEvent& e) {
    const CollectionRequests::Stage stage = EconomyRequests::TakeOldestOrEmpty(KeptStages().reward, "RecvCollectionReward");
    Reply(m, e, kCollectionReward, [&](const JsonPtr& data) {
        const auto reward = RewardOf(Req(data, "reward"));
        const int32_t afterExp = reward->AfterExp;
        const Items& items = reward->RewardGoodsData;
        const Items& levelUp = reward->LevelUpItems;
        EventManager* events = qoDB::StateLinks::Events();
        if (events) events->AddEvent(std::make_shared<StoreResultEvent>(items));
        CharStoryRequests::GetLevelRewards(afterExp, items, levelUp, CustomEventActiveSceneType::Custom,
                                           CustomEventActiveSceneType::Custom);
        HudCurrency();
        const auto type = static_cast<EUtil::RewardCondition>(stage.type);
        if (type == EUtil::RewardCondition::Reward) {
            if (events) events->StartEvent(false, CustomEventActiveSceneType::Custom);
        } else if (type == EUtil::RewardCondition::Story) {
            if (StageFlow* flow = StageFlow::Current())
                flow->PlayStoryScene(stage.startCutScene, "", "", kCollectionSceneEnd, "");
        }
        auto arg = SocketJSONObject::obj();
        arg->AddField("groupId", stage.groupId);
        arg->AddField("seq", stage.seq);
        if (BattleContentHooks::IsOpen("UICollectionPopup")) BattleContentHooks::Screen("UICollectionPopup.ReInitialize", arg);
    });
}

// Without "reward" the common end runs with nothing gained (the experience unchanged).
void RecvCollectionBattleEnd(SocketManager& m, const SocketIOEvent& e) {
    const bool applied = Reply(m, e, kBattleEnd, [&](const JsonPtr& data) {
        const qoTables* t = RPro::LT();
        int32_t afterExp = t && t->Userinfo ? t->Userinfo->exp : 0;
        Items items, levelUp;
        if (const JsonPtr sent = Opt(data, "reward")) {
            const auto reward = RewardOf(sent);
            afterExp = reward->AfterExp;
            items = reward->RewardGoodsData;
            levelUp = reward->LevelUpItems;
        }
        BattleContent::BattleEndCommon(m, afterExp, items, levelUp);
    });
    if (!applied) BattleContentHooks::Screen("BattleScene.EndRefused");
}

// The contexts this file's replies take, dropped with a request that is lost (net/PendingReplies.h).
[[maybe_unused]] const bool kCollectionRepliesKept = [] {
    PendingReplies::RegisterQueue(
        kInfo.event, []() -> auto& { return KeptStages().info; });
    PendingReplies::RegisterQueue(
        kCollectionReward.event, []() -> auto& { return KeptStages().reward; });
    return true;
}();

}  // namespace

TOV_SOCKET_EVENT_FN("collection:info", RecvCollectionClearInfo);
TOV_SOCKET_EVENT_FN("collection:reward", RecvCollectionReward);
TOV_SOCKET_EVENT_FN("collection:battleEnd", RecvCollectionBattleEnd);

namespace CollectionRequests {

void SendCollectionClearInfo(SocketManager& m, const Stage& stage) {
    KeptStages().info.push_back(stage);
    Send(m, kInfo);
}
void SendCollectionReward(SocketManager& m, const Stage& stage) {
    KeptStages().reward.push_back(stage);
    Send(m, kCollectionReward, {int64_t{stage.groupId}, int64_t{stage.seq}});
}
void SendCollectionBattleEnd(SocketManager& m, bool isWin, int32_t groupId, int32_t seq) {
    Send(m, kBattleEnd, {int64_t{isWin ? 1 : 0}, int64_t{groupId}, int64_t{seq}});
}

void ResetForTests() {
    KeptStages() = {};
}

}  // namespace CollectionRequests
