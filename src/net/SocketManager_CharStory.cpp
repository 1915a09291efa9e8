// The character stories' information request: "charStory:info" with an empty payload. The
// request's selection (story, sequence, mode, infinity story) is kept for its reply, which hands
// the stories to the character story screen.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "net/CharStoryRequests.h"
#include "state/StageFlow.h"
#include "data/DungeonDataBase.h"
#include "data/UserDataBase.h"
#include "diagnostics/Debug.h"
#include "net/SocketRequests.h"
#include "state/CustomEvents.h"
#include "state/EventManager.h"
#include "state/LobbyEvents.h"
#include "state/User.h"
#include "net/ContentRequests.h"
#include "net/SocketEvents.h"
#include "net/SocketManager.h"
#include "net/BattleContentRequests.h"
#include "state/DungeonRecords.h"
#include "state/ItemInfo.h"
#include "data/RecordFields.h"
#include "state/RPro.h"
#include "state/StateLinks.h"
#include "state/qoTables.h"

// Requests the character stories, their chapter rewards and their battle end, and applies the
// replies to the player tables, the event queue and the story popup. The story selection and the
// rewarded chapter are saved in two function-local statics as a request is sent, and the reply
// handlers read them back. Rewards go through GetLevelRewards, which measures the experience gain
// against the player's current experience, so it must run before that value is updated.
TOV_SOCKET_EVENTS_FILE(CharStory);

namespace {
// The story scene's end action: back to the custom lobby steps.
constexpr int32_t kCustomLobbyEventEnd = 50;
}

using namespace ContentRequests;

namespace {

const Request kCharStoryInfo{"charStory:info", "SendCharStoryInfo !!!!!", {}};
const Request kUnsetNew{"charStory:unsetNew", "SendCharStoryUnsetNew !!!!!", {{"id", Kind::Int}}};
// The chapter's group id and reward condition are not sent; SendCharStoryReward keeps them for the
// reply.
const Request kReward{"charStory:reward",
                      "SendCharStoryReward !!!!!",
                      {{"storyId", Kind::Int}, {"seq", Kind::Int}, {"mode", Kind::Int}}};
// Its reply is the battle-end handler, and empties the lost-result slot even when refused.
const Request kCharStoryBattleEnd{"charStory:battleEnd",
                                  "SendCharStoryBattleEnd !!!!!",
                                  {{"iswin", Kind::Int}, {"storyId", Kind::Int}, {"seq", Kind::Int}, {"mode", Kind::Int}},
                                  true,
                                  true,
                                  true};

// The chapter a reward request settles, kept for its reply.
struct KeptChapter {
    // Together with seq, finds the stage row whose story scene may follow the reward.
    int32_t groupId = 0;
    int32_t seq = 0;
    // Holds an EUtil::RewardCondition as an integer; it decides what follows the rewards.
    int32_t rewardCondition = 0;
};
// There is one slot, not a queue: a reply sees the chapter stored by the most recent reward
// request.
KeptChapter& Kept() {
    static KeptChapter k;
    return k;
}

// The selection of the last request (one manager per client).
struct Selection {
    // These defaults are what an information reply would pass on if no request had stored a
    // selection.
    int32_t afterId = 0;
    int32_t afterSeq = -1;
    bool afterNormal = true;
    bool isInfinityStory = false;
};
Selection& Last() {
    static Selection s;
    return s;
}

// A reward object {"items", "costumes"} of the reward record; none when absent.
Items RewardObject(const JsonPtr& reward, std::string_view key) {
    // An absent member gives an empty list, while a member that is not an object throws and ends
    // the reply.
    const JsonPtr o = Opt(reward, key);
    if (!o) return {};
    if (!o->IsObject()) throw qoDB::RecordParseError("\"" + std::string(key) + "\" is no reward object");
    return qoDB::ItemInfo::GetItemInfosReward(o);
}

void RecvCharStoryInfo(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kCharStoryInfo, [&](const JsonPtr& data) {
        const Selection& s = Last();
        auto arg = SocketJSONObject::obj();
        // "infos" is added only when the reply has it; the selection fields are always passed.
        if (JsonPtr infos = data ? Opt(data, "infos") : nullptr) arg->AddField("infos", infos);
        arg->AddField("afterId", s.afterId);
        arg->AddField("afterSeq", s.afterSeq);
        arg->AddField("afterNormal", s.afterNormal);
        arg->AddField("isInfinityStory", s.isInfinityStory);
        BattleContentHooks::Screen("UIStorymodePopup.InitUI", arg);
    });
}

void RecvCharStoryUnsetNew(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kUnsetNew, [&](const JsonPtr& data) {
        const int32_t id = Int(data, "id");
        // The story leaves the list of new ones only if the player tables hold such a list. The
        // notice and the popup are renewed either way.
        if (qoTables* t = RPro::LT(); t && t->NewCharacterStoryInfos) t->NewCharacterStoryInfos->DeleteStory(id);
        if (const auto& refresh = qoDB::StateLinks::hooks().setChNewNotice) refresh();
        BattleContentHooks::Screen("UIStorymodePopup.ReNewNotice");
    });
}

void RecvCharStoryReward(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kReward, [&](const JsonPtr& data) {
        // All parts of the reward are read before anything is queued or applied, so a parse error
        // leaves the player state untouched.
        const JsonPtr reward = Req(data, "reward");
        const int32_t afterExp = Int(reward, "afterExp");
        const Items items = RewardObject(reward, "reward");
        const Items levelUp = RewardObject(reward, "levelUpItems");
        const JsonPtr tickets = Opt(reward, "tickets");
        // Copied rather than referenced, because another reward request would overwrite the slot
        // while the steps below still use the chapter.
        const KeptChapter chapter = Kept();
        EventManager* events = qoDB::StateLinks::Events();
        // The result step is added before GetLevelRewards adds its level-up and obtain steps. With
        // no rewards there is no result step.
        if (!items.empty() && events) events->AddEvent(std::make_shared<StoreResultEvent>(items));
        CharStoryRequests::GetLevelRewards(afterExp, items, levelUp, CustomEventActiveSceneType::Custom,
                                           CustomEventActiveSceneType::Custom);
        HudCurrency();
        const auto condition = static_cast<EUtil::RewardCondition>(chapter.rewardCondition);
        // Reward starts the queued steps at once. Story plays the chapter's scene instead and
        // passes the end action that leads back to the custom lobby steps. Other conditions start
        // neither here.
        if (condition == EUtil::RewardCondition::Reward) {
            if (events) events->StartEvent(false, CustomEventActiveSceneType::Custom);
        } else if (condition == EUtil::RewardCondition::Story) {
            // Without the battle data this gives no stage, which is then logged in the same way as
            // an unknown chapter.
            const auto stage = BattleDataBase::HasInstance()
                                   ? BattleDataBase::I().GetCharacterStageDatas(chapter.groupId, chapter.seq)
                                   : std::nullopt;
            if (stage) {
                if (StageFlow* flow = StageFlow::Current())
                    flow->PlayStoryScene(stage->StartCutScene, stage->ChapterTitle, stage->Chapter,
                                         kCustomLobbyEventEnd, "");
            } else {
                // Only the scene is lost: the tickets and the popup below are still updated.
                Debug::LogError("charStory:reward: no chapter " + std::to_string(chapter.groupId) + "/" +
                                std::to_string(chapter.seq) + " for its story scene");
            }
        }
        BattleContent::UpdateTicketList(tickets);
        auto arg = SocketJSONObject::obj();
        arg->AddField("groupId", chapter.groupId);
        arg->AddField("seq", chapter.seq);
        arg->AddField("rewardCondition", chapter.rewardCondition);
        BattleContentHooks::Screen("UIStorymodePopup.ReInitialize", arg);
    });
}

// The battle's rewards, the level-up rewards and the experience after it are those of "reward"; a
// refused or unreadable reply applies nothing and the battle scene leaves for the lobby.
void RecvCharStoryBattleEnd(SocketManager& m, const SocketIOEvent& e) {
    const bool applied = Reply(m, e, kCharStoryBattleEnd, [&](const JsonPtr& data) {
        // The rewards are parsed before the ticket update, so an unreadable one changes no
        // tickets.
        const JsonPtr reward = Req(data, "reward");
        const int32_t afterExp = Int(reward, "afterExp");
        const Items items = RewardObject(reward, "reward");
        const Items levelUp = RewardObject(reward, "levelUpItems");
        BattleContent::UpdateTicketList(Opt(reward, "tickets"));
        BattleContent::BattleEndCommon(m, afterExp, items, levelUp);
    });
    // Without this the battle scene would get no end from a refused reply, since BattleEndCommon
    // runs only inside the callback.
    if (!applied) BattleContentHooks::Screen("BattleScene.EndRefused");
}

}  // namespace

TOV_SOCKET_EVENT_FN("charStory:info", RecvCharStoryInfo);
TOV_SOCKET_EVENT_FN("charStory:battleEnd", RecvCharStoryBattleEnd);
TOV_SOCKET_EVENT_FN("charStory:unsetNew", RecvCharStoryUnsetNew);
TOV_SOCKET_EVENT_FN("charStory:reward", RecvCharStoryReward);

void StoreResultEvent::Show() {
    CustomEvent::Show();
    // The popup receives this step along with the items, so that it can end the step later.
    // shared_from_this needs the event to be owned by a shared_ptr, which is why it is created
    // with make_shared.
    if (const auto& open = SocketRequestHooks::Get().openStoreResultItems) {
        open(items, shared_from_this());
        return;
    }
    Debug::LogWarning("StoreResultEvent: no store result popup; the step ends");
    // With no popup to end the step, it must end itself or the queue would wait on it.
    End();
}

namespace CharStoryRequests {

// Queues the level-up steps, applies both reward lists and requests the checks for obtained units
// and skills. afterExp is the player's total after the reward, not the gain. Without player tables
// or user information nothing is applied.
void GetLevelRewards(int32_t afterExp, const Items& rewards, const Items& levelRewards,
                     CustomEventActiveSceneType itemType1, CustomEventActiveSceneType itemType2) {
    qoTables* t = RPro::LT();
    if (!t || !t->Userinfo) return;
    const int32_t level = t->Userinfo->Level;
    // With 1200 experience now and an afterExp of 1500, the gain is 300. The subtraction has to
    // come before the rewards are applied below.
    const int32_t diff = afterExp - t->Userinfo->exp;
    if (diff > 0) {
        const auto row = UserDataBase::GetInitUserLevelData(afterExp);
        // A missing level row counts as no level gained. Going from level 4 to 6 adds one step for
        // level 5 and one for level 6.
        const int32_t reached = row ? row->Level : level;
        if (EventManager* events = qoDB::StateLinks::Events())
            for (int32_t l = level + 1; l <= reached; ++l) events->AddEvent(std::make_shared<LevelUpEvent>(l));
    }
    auto check1 = std::make_shared<CheckGetUnitAndSkillEvent>(false, false);
    check1->ActiveSceneType = itemType1;
    // The gain is passed with this first list only, and the second call passes 0, so it is not
    // counted twice. A negative difference becomes 0.
    t->LocalGetRewardsAddLobbyEvent(itemType1, CustomEventType::GetSkill, std::max(diff, 0), 0, rewards,
                                    EUtil::UIRewardStartType::None);
    // Opens the collecting of obtain requests; it must come before both checks, and the send after
    // both.
    t->StartAddcheckGetUnitsAndSkills();
    t->CheckGetUnitsAndSkills(0, rewards, check1, false, true);
    // The level-up rewards follow the same path with their own scene type and check step, so a
    // caller can place the two groups in different scenes.
    t->LocalGetRewardsAddLobbyEvent(itemType2, CustomEventType::GetSkill, 0, 0, levelRewards,
                                    EUtil::UIRewardStartType::None);
    auto check2 = std::make_shared<CheckGetUnitAndSkillEvent>(false, false);
    check2->ActiveSceneType = itemType2;
    t->CheckGetUnitsAndSkills(0, levelRewards, check2, false, true);
    // The obtain requests collected above go out now: their wait steps would hold the queue.
    t->SendCheckGetUnitsAndSkills();
}

void SendCharStoryInfo(SocketManager& m, int32_t afterId, int32_t afterSeq, bool afterNormal, bool isInfinityStory) {
    // Stored before sending, so the reply finds the selection of this request.
    Last() = {afterId, afterSeq, afterNormal, isInfinityStory};
    Send(m, kCharStoryInfo);
}

void SendCharStoryBattleEnd(SocketManager& m, bool isWin, int32_t storyId, int32_t storySeq, int32_t modeType) {
    // The win flag travels as 1 or 0, because the field is an integer.
    Send(m, kCharStoryBattleEnd, {int64_t{isWin ? 1 : 0}, int64_t{storyId}, int64_t{storySeq}, int64_t{modeType}});
}

void SendCharStoryUnsetNew(SocketManager& m, int32_t storyId) {
    Send(m, kUnsetNew, {int64_t{storyId}});
}

void SendCharStoryReward(SocketManager& m, int32_t storyId, int32_t storySeq, int32_t modeType, int32_t groupId,
                         int32_t rewardCondition) {
    // Only the sequence number is both kept and sent: storyId and modeType go to the server alone,
    // while groupId and rewardCondition stay on the client.
    Kept() = {groupId, storySeq, rewardCondition};
    Send(m, kReward, {int64_t{storyId}, int64_t{storySeq}, int64_t{modeType}});
}

}  // namespace CharStoryRequests
