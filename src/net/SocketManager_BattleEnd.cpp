// What lies between a battle's end report and the result screen: the shared battle-end reply
// handling (PvE, arena results, real-time battles), the ticket merge many replies use, the story
// analytics, and the battle preview sent at each battle start (which empties the lost-result
// slot). The lost-result slot itself and "lobby:getLastBattleEnd" are in SocketManager_Core.cpp.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/CsDateTime.h"
#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
#include "data/ArenaDataBase.h"
#include "data/UserDataBase.h"
#include "diagnostics/Debug.h"
#include "net/BattleContentRequests.h"
#include "net/ContentRequestContext.h"
#include "net/ContentRequests.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "state/ArenaRecords.h"
#include "state/BattleBeginInfo.h"
#include "state/BattleStartRecords.h"
#include "state/ContentTables.h"
#include "state/CustomEvents.h"
#include "state/EquipmentItem.h"
#include "state/EventManager.h"
#include "state/EventRecords.h"
#include "state/LobbyEvents.h"
#include "state/ItemInfo.h"
#include "state/MailNoticeRecords.h"
#include "state/NotifyManager.h"
#include "state/RPro.h"
#include "state/Skill.h"
#include "state/StageClearRecords.h"
#include "state/StateLinks.h"
#include "data/StateServices.h"
#include "state/StoryProgress.h"
#include "state/Unitinfo.h"
#include "state/User.h"
#include "state/UserDeckSlot.h"
#include "state/qoTables.h"

using namespace ContentRequests;

namespace BattleContent {

namespace {

// The baseline that a PvE end reply is measured against. Replies carry totals, so what the battle
// gave is the total minus the value held here. The mode and the extra info also decide which parts
// of the reply count.
struct Start {
    int32_t level = 0;
    int32_t exp = 0;
    int32_t arenaPoint = 0;
    ::GameMode mode = ::GameMode::None;
    std::shared_ptr<qoDB::ExtraBattleInfo> extra;
    bool realTimePvP = false;
};

// The player's own side at the battle's start; the current values when no battle is kept.
Start StartOf(const qoTables& t) {
    // The player's current values go in first and are overwritten only when the kept battle has
    // the player's own side. Without a kept battle the mode stays None, extra stays null and
    // realTimePvP stays false, so the mode-dependent branches of the caller are skipped.
    Start s;
    s.level = t.Userinfo->Level;
    s.exp = t.Userinfo->Exp();
    s.arenaPoint = t.Userinfo->ArenaPoint;
    if (const auto& b = t.BattleBeginInfo) {
        s.mode = b->GameMode;
        s.extra = b->ExtraBattleInfo;
        s.realTimePvP = b->IsRealTimePvP();
        if (b->GameStartInfo) {
            if (const auto* my = b->GameStartInfo->My()) {
                s.level = my->CommonInfo.Level;
                s.exp = my->CommonInfo.Exp;
                s.arenaPoint = my->CommonInfo.ArenaPoint;
            }
        }
    }
    return s;
}

// Queues one step for each level above from, up to and including to: from 5 to 7 queues 6 and 7.
// Equal or falling levels queue nothing. The queue pointer may be null, and then each step is only
// logged.
void QueueLevelUps(int32_t from, int32_t to) {
    EventManager* events = qoDB::StateLinks::Events();
    for (int32_t level = from + 1; level <= to; ++level) {
        if (events) {
            events->AddEvent(std::make_shared<LevelUpEvent>(level));
        } else {
            Debug::LogWarning("level-up step " + std::to_string(level) + ": no lobby step queue");
        }
    }
}

// Predicts the level for an exp total before that exp is applied. When the hook is not set or has
// no answer, the current level comes back, so a caller that queues from the current level queues
// nothing.
int32_t LevelForExp(const qoTables& t, int32_t exp) {
    if (const auto& h = qoDB::StateServices::hooks().userLevel) {
        if (const auto level = h(exp)) return *level;
    }
    return t.Userinfo->Level;
}

// The shop's end-of-battle offer, with the result the end request carried.
void BattleEndOffer(SocketManager& m) {
    auto arg = SocketJSONObject::obj();
    // The win flag comes from the request context, not from the reply, so it must be set there
    // before the end handling reaches this point.
    arg->AddField("isWin", Context(m).battleEndIsWin);
    BattleContentHooks::Screen("CFunc.SetBattleEndConditionPopup", arg);
}

void HandResult(SocketManager& m, std::shared_ptr<qoDB::StageCompleteInfo> result) {
    // The result is stored before the hook runs, so it can be read from the context during the
    // hook and also when no hook is set. Both share the same object.
    Context(m).lastResult = result;
    if (const auto& h = BattleContentHooks::Get().afterGameEnd) {
        h(result);
    } else {
        Debug::LogWarning("GameLogic_Total.OnAfterGameEnd not available; the result is kept");
    }
}

// Keyed by the stage that comes next, not by the one just cleared: when 1040001 is next, chapter 3
// is done. Chapters 1 and 2 are in the rows of BattleClearLog, because their events carry
// parameters.
const std::vector<std::pair<int32_t, std::string>>& ChapterEvents() {
    static const std::vector<std::pair<int32_t, std::string>> events = {
        {1040001, "af_ChapterClear_03"}, {1050001, "af_ChapterClear_04"}, {1060001, "af_ChapterClear_05"},
        {1070001, "af_ChapterClear_06"}, {1080001, "af_ChapterClear_07"}, {1090001, "af_ChapterClear_08"},
        {1100001, "af_ChapterClear_09"}, {1110001, "af_ChapterClear_10"}, {1120001, "af_ChapterClear_11"},
        {1130001, "af_ChapterClear_12"}};
    return events;
}

void Analytics(const std::string& name, std::vector<std::pair<std::string, std::string>> params) {
    // Without an analytics hook the event is dropped silently, so battle handling does not depend
    // on it.
    if (const auto& h = SocketRequestHooks::Get().analytics) h(name, params);
}

// The attribution events of the first story stages and chapters.
void BattleClearLog(const qoTables& t) {
    // Reads the stored next stage, so the caller must have written the reply's pvebattleIndex to
    // the user before calling this.
    const int32_t next = t.Userinfo->nextNormalStoryPvEId;
    const auto& eh = SocketRequestHooks::Get().eventParam;
    const std::string param = eh ? eh() : CFunc::GetEventParam();
    struct Row {
        int32_t stage;
        const char* name;
        const char* second;
    };
    static const Row rows[] = {
        {1020001, "af_ChapterClear_01", "1010003"}, {1020002, "af_Tutorial Summon", "1020001"},
        {1020003, "AF_02-02Clear", "1020002"},      {1020004, "af_Repeat Battle", "1020003"},
        {1020005, "af_Auto Battle", "1020004"},     {1030001, "af_ChapterClear_02", nullptr}};
    // The row's stage is the next one to play. With next at 1020002, "af_Tutorial Summon" goes out
    // with af_param_1 from the event parameter and af_param_2 as "1020001". The 1030001 row has no
    // second value, so it sends af_param_1 alone.
    for (const Row& r : rows) {
        if (r.stage != next) continue;
        std::vector<std::pair<std::string, std::string>> params{{"af_param_1", param}};
        if (r.second) params.emplace_back("af_param_2", r.second);
        Analytics(r.name, params);
    }
    for (const auto& [stage, name] : ChapterEvents())
        if (stage == next) Analytics(name, {});
    // The last chapter has no following stage id to match in the tables, so its clear is asked of
    // StoryProgress instead.
    if (StoryProgress::IsLastChapterStoryClear()) Analytics("af_ChapterClear_13", {});
}

void ApplyWithStep(qoTables& t, int32_t exp, int32_t arenaPoint, const Items& items) {
    // Takes exp and arena points as amounts to add, not as new totals; callers must pass
    // differences.
    t.LocalGetRewardsAddLobbyEvent(CustomEventType::GetSkill, exp, arenaPoint, items,
                                   EUtil::UIRewardStartType::None);
}

}  // namespace

// ---- tickets ----------------------------------------------------------------------------------

void UpdateTicketList(const JsonPtr& tickets) {
    // Merges the reply's tickets into the kept ones: tickets the reply does not name stay as they
    // are. A missing list or missing tables is a quiet no-op, while a value that is not an array
    // throws before anything is changed.
    qoTables* t = RPro::LT();
    if (!tickets || !t) return;
    if (!tickets->IsArray()) throw qoDB::RecordParseError("\"tickets\" is not an array");
    if (!t->TicketInfo) t->TicketInfo.emplace();
    // One clock reading serves the whole list, so the reminder delays of all its tickets are
    // counted from the same moment.
    const base::DateTime now = qoDB::StateServices::LocalNow();
    for (const auto& el : tickets->list()) {
        if (qoDB::IsAbsent(el)) continue;
        const int32_t id = Int(el, "ticketId");
        std::shared_ptr<qoDB::UserTicketInfo> record;
        // A known ticket is refilled in place, so code that already holds the shared record sees
        // the new amount.
        if (auto* found = t->TicketInfo->Find(id); found && *found) {
            record = *found;
        } else {
            record = std::make_shared<qoDB::UserTicketInfo>();
            t->TicketInfo->Set(id, record);
        }
        record->SetUserTicketInfo(*el);
        const auto row = qoDB::ContentTables::GetTicketData(id);
        // Only tickets whose table row has reset type 2 or 3 go on to the reminder handling; the
        // others are finished once their record is updated.
        if (!row || (row->resetType != 2 && row->resetType != 3)) continue;
        const EUtil::Push_Type push = id == 8000102   ? EUtil::Push_Type::ColTicket
                                      : id == 8000105 ? EUtil::Push_Type::Adventure
                                                      : EUtil::Push_Type::None;
        // At or above the limit there is nothing left to wait for, so a pending reminder is
        // withdrawn. This also keeps the delay formula below from seeing a missing count under 1.
        if (record->amount >= row->limitAmount) {
            qoDB::StateLinks::SetLocalPushCancel(static_cast<int32_t>(push));
            continue;
        }
        if (push == EUtil::Push_Type::None) continue;
        // The old reminder is cancelled first, so the new delay replaces it when the amount has
        // changed.
        qoDB::StateLinks::SetLocalPushCancel(static_cast<int32_t>(push));
        // The record's resetTime acts as the start of the running interval, and the row's
        // resetTime as its length in seconds. If the interval began 100 seconds ago and lasts 600,
        // the next ticket is -100 + 600 = 500 seconds away.
        const int64_t untilNext =
            static_cast<int64_t>((record->resetTime - now).TotalSeconds()) + row->resetTime;
        // Time until the ticket is full: the running interval plus a whole one for each further
        // missing ticket. With limit 5, amount 2, length 600 and 500 seconds left, that is 600 *
        // (5 - 2 - 1) + 500 = 1700. The cast makes the product 64-bit.
        const int64_t delay =
            static_cast<int64_t>(row->resetTime) * (row->limitAmount - record->amount - 1) + untilNext;
        qoDB::StateLinks::SetLocalPush(push, static_cast<int32_t>(push), delay);
    }
}

// ---- the PvE end ------------------------------------------------------------------------------

namespace {

// The PvE end's common handling; a reply whose rewards are read by its own request hands them in
// (givenItems, givenLevelUp) instead of the "items" and "levelupitem" of data.
void PveEndCommon(SocketManager& m, const JsonPtr& data, const Items* givenItems, const Items* givenLevelUp) {
    qoTables* t = SocketRequestsDetail::State("BattleEndCommon");
    if (!t) return;
    auto& ctx = Context(m);
    qoDB::User& user = *t->Userinfo;
    // Must be taken before anything is applied. It copies the numbers, and when no battle is kept
    // they are the current ones, which the steps below change.
    const Start start = StartOf(*t);
    const bool hard = start.extra && !start.extra->IsStoryPvENormalMode;

    // Read everything first: a reply that does not read changes nothing.
    const int32_t expKey = Int(data, "exp", 0);
    // An exp of zero counts the same as a missing one: the total stays where it is, and no gain is
    // read from it.
    const int32_t afterExp = expKey != 0 ? expKey : user.Exp();
    int32_t star = Int(data, "star", 0);
    if (start.mode == ::GameMode::StoryPvE && hard) {
        // For hard story stages and the weekly dungeon the star count comes from the context, and
        // the reply's "star" is ignored.
        star = ctx.SendHardBattleEnd_Star;
    } else if (start.mode == ::GameMode::WeeklyDungeon) {
        star = ctx.SendWeeklyBattleEnd_Star;
    }
    const int32_t hotExp = Int(data, "addHotTimeExp", 0);
    // A story battle never counts as having arena points, even if the reply has the field. The
    // flag matters twice: it picks the new point total, and further down it shuts off the story
    // progress updates.
    const bool hasArenaPoint = start.mode != ::GameMode::StoryPvE && Opt(data, "arenaPoint");
    const int32_t arenaAfter = hasArenaPoint ? Int(data, "arenaPoint") : start.arenaPoint;
    const bool has_pveIndex = Opt(data, "pvebattleIndex") != nullptr;
    const int32_t pveIndex = Int(data, "pvebattleIndex", 0);
    const bool has_clearId = Opt(data, "clearStoryPveId") != nullptr;
    const int32_t clearId = Int(data, "clearStoryPveId", 0);
    // A hard stage's new state (stars, plays left today), for the result screen's way on.
    JsonPtr hardStage = hard && has_pveIndex ? Opt(data, "stage") : nullptr;
    std::shared_ptr<qoDB::StoryHardInfoStageData> hardStageInfo =
        hardStage ? qoDB::StoryHardInfoStageData::Read(hardStage) : nullptr;
    JsonPtr lastStage = Opt(data, "userLastStage");
    std::shared_ptr<qoDB::UserLastStageInfo> lastStageInfo =
        lastStage ? qoDB::UserLastStageInfo::Read(*lastStage) : nullptr;
    const bool has_kingdom = Opt(data, "completeKingdom") != nullptr;
    const int32_t kingdom = Int(data, "completeKingdom", 0);
    const bool has_autoClear = Opt(data, "autoClearStageId") != nullptr;
    const int32_t autoClear = Int(data, "autoClearStageId", 0);
    // The pointers decide, not the contents: a given list that is empty still replaces the reply's
    // list. Special items are read from the reply in both cases and join the result with their
    // mark set.
    Items result = givenItems ? *givenItems : RewardItems(data, "items");
    Items levelUp = givenLevelUp ? *givenLevelUp : RewardItems(data, "levelupitem");
    for (auto& special : RewardItems(data, "specialItems")) {
        special->IsSpecial = true;
        result.push_back(special);
    }
    const int32_t pcoin = Int(data, "addPcoinFree", 0);
    Items tier;
    if (JsonPtr tr = Opt(data, "tierRewards")) tier = RewardItems(tr, "items");
    const int32_t symbolType = Int(data, "type", 0);
    const int32_t symbolFloor = Int(data, "floor", 0);
    JsonPtr tickets = Opt(data, "tickets");

    // Then apply.
    if (start.mode == ::GameMode::SymbolDungeon) {
        if (!user.LastSymbolTowerFloor) user.LastSymbolTowerFloor.emplace();
        user.LastSymbolTowerFloor->Set(static_cast<EUtil::SymbolDungeonType>(symbolType), symbolFloor);
    }
    // Story progress moves only for replies without arena points. The selected stage follows the
    // reply's index in hard mode and repeat play too, but the next normal stage stays put there,
    // so replaying does not shift the player's place in the story.
    if (!hasArenaPoint) {
        if (has_pveIndex) {
            user.selectStoryPvEId = pveIndex;
            if (!hard && !(start.extra && start.extra->IsRepeatPvE)) user.nextNormalStoryPvEId = pveIndex;
            if (hardStageInfo && start.extra && start.extra->StoryHardInfoStageData) {
                auto& stages = *start.extra->StoryHardInfoStageData;
                // Swaps the refreshed stage into the battle's own list by id, so later readers of
                // that list find the new state. If no entry has that id, the list is left alone.
                const auto same = std::find_if(stages.begin(), stages.end(), [&](const auto& entry) {
                    return entry && entry->id == hardStageInfo->id;
                });
                if (same != stages.end()) *same = hardStageInfo;
            }
            BattleClearLog(*t);
            // A content that opens with this stage shows its red dot.
            if (const auto opened = UserDataBase::GetUserContentsOpenData(pveIndex))
                qoDB::StateLinks::Notify().AddNotiShowCondition(Notify::NotiShowCondition::Contents_Open,
                                                                static_cast<int32_t>(opened->Contents), 0);
        }
        if (has_clearId) user.clearNormalStoryPvEId = clearId;
        if (lastStageInfo) user.LastStageInfo = lastStageInfo;
    }
    if (has_kingdom) t->AddKingdomRewards(kingdom);
    if (tickets) UpdateTicketList(tickets);
    if (has_autoClear) user.autoClearStagePvEId = autoClear;

    // Arena points are handed on as a change: 1200 at the start and 1215 after give 15. A
    // real-time battle compares with the start values, an asynchronous attack with the points in
    // its own user data, and other modes give 0.
    int32_t arenaWon = 0;
    if (start.realTimePvP) {
        arenaWon = arenaAfter - start.arenaPoint;
    } else if (start.mode == ::GameMode::AsyncPvpAttack && start.extra && start.extra->AsyncPvpMyUserData) {
        arenaWon = arenaAfter - start.extra->AsyncPvpMyUserData->point;
    }
    // Exp is applied as the difference from the start plus the hot-time bonus. Starting at 1000
    // with a reply of 1050 and a bonus of 10 adds 60, while the result screen gets 50 and 10
    // separately.
    ApplyWithStep(*t, afterExp - start.exp + hotExp, arenaWon, {});

    Items extra;
    // The free coins arrive as a bare number, so they are wrapped as a currency item and travel
    // with the other rewards. Zero or less adds no item.
    if (pcoin > 0) {
        auto coin = std::make_shared<qoDB::ItemInfo>();
        coin->ItemType = EUtil::ItemType::Currency;
        coin->ItemID = static_cast<int32_t>(EUtil::CurrencyType::AsyncArenaCoin);
        coin->FreeAmount = pcoin;
        extra.push_back(coin);
    }
    extra.insert(extra.end(), tier.begin(), tier.end());
    // The order matters: start.level is from before the battle, and user.Level is read only after
    // the exp has been handed over above.
    QueueLevelUps(start.level, user.Level);

    // The rewards a character story or collection end reads itself are shown on the
    // end-of-battle scene; those of the reply's "items" in the lobby.
    const bool ownRewards = givenItems != nullptr;
    auto e1 = std::make_shared<CheckGetUnitAndSkillEvent>(false, false);
    e1->ActiveSceneType = ownRewards ? CustomEventActiveSceneType::EndBattle : CustomEventActiveSceneType::Lobby;
    result.insert(result.end(), extra.begin(), extra.end());
    // The coin and the tier rewards are applied once, with the result list.
    ApplyWithStep(*t, 0, 0, result);
    t->StartAddcheckGetUnitsAndSkills();
    t->CheckGetUnitsAndSkills(0, result, e1, false, true);
    // Level-up items are applied apart from the battle's rewards and are not in the result's item
    // list, so the result screen does not count them as loot.
    ApplyWithStep(*t, 0, 0, levelUp);
    auto e2 = std::make_shared<CheckGetUnitAndSkillEvent>(false, false);
    e2->ActiveSceneType = CustomEventActiveSceneType::Lobby;
    t->CheckGetUnitsAndSkills(0, levelUp, e2, false, true);
    if (!tier.empty()) t->SendCheckGetUnitsAndSkills();

    auto com = std::make_shared<qoDB::StageCompleteInfo>();
    com->AddHotTimeExp = hotExp;
    // By now the list holds the normal and special items, the free coins and the tier rewards.
    com->AddItemInfos = result;
    com->AddArenaPoint = arenaWon;
    com->Exp = afterExp - start.exp;
    com->Star = star;
    com->eBeforeGameMode = start.mode;
    HandResult(m, com);
    // The condition offer follows a story, daily, weekly or tower battle, not these two.
    if (!ownRewards) BattleEndOffer(m);
}

}  // namespace

void BattleEndCommon(SocketManager& m, const JsonPtr& data) {
    // Two null lists tell the common part to read both reward lists from the reply itself.
    PveEndCommon(m, data, nullptr, nullptr);
}

void BattleEndCommon(SocketManager& m, int32_t afterExp, const Items& items, const Items& levelUp) {
    // Builds a reply that holds nothing but the exp, so the other fields take their defaults: no
    // story progress, tickets or tier rewards. The lists are passed by address and need to live
    // only for this call.
    auto data = SocketJSONObject::obj();
    data->AddField("exp", afterExp);
    PveEndCommon(m, data, &items, &levelUp);
}

// ---- the arena result of a real-time PvP battle --------------------------------------------------

void BattleEndCommon(SocketManager& m, const qoDB::DualUserResult& r, bool afterGameEnd) {
    // One shape for four kinds of arena result, so the rest of the function need not know which it
    // got. The lists below fill it by position, so a change in field order must be made there too.
    // The pointers borrow from r and are valid only during the call.
    struct Sub {
        ::GameMode mode = ::GameMode::None;
        int32_t beforeScore = 0, afterScore = 0, beforePoint = 0, afterPoint = 0;
        int32_t ranking = 0, rankingRate = 0, tier = 0, winStack = 0, winStackPoint = 0;
        int32_t myScore = 0, enemyScore = 0;
        const qoDB::RewardList* rewards = nullptr;
        const std::vector<int32_t>* tierRewards = nullptr;
    } s;
    // The first kind present wins, in the order fair, premium, no-spell, custom; the others are
    // then not looked at.
    if (const auto& f = r.Fair) {
        s = {::GameMode::FairArena,
             f->beforeScore,
             f->afterScore,
             f->beforePoint,
             f->afterPoint,
             f->Ranking,
             f->RankingRate,
             f->Tier,
             f->winStack,
             f->winStackpoint,
             0,
             0,
             &f->Rewards,
             &f->TierRewards};
    } else if (const auto& p = r.Premium) {
        // Rank, rank rate and tier sit in a separate record that may be null; they then read as 0
        // while scores and points still count.
        s = {::GameMode::RealTimePvP,
             p->beforeScore,
             p->afterScore,
             p->beforePoint,
             p->afterPoint,
             p->Data ? p->Data->Ranking : 0,
             p->Data ? p->Data->RankingRate : 0,
             p->Data ? p->Data->Tier : 0,
             p->winStack,
             p->winStackpoint,
             0,
             0,
             &p->Rewards,
             &p->TierRewards};
    } else if (const auto& n = r.NoSpell) {
        // This kind fills no win streak, so both streak values are 0.
        s = {::GameMode::NoSpellArena,
             n->beforeScore,
             n->afterScore,
             n->beforePoint,
             n->afterPoint,
             n->Data ? n->Data->Ranking : 0,
             n->Data ? n->Data->RankingRate : 0,
             n->Data ? n->Data->Tier : 0,
             0,
             0,
             0,
             0,
             &n->Rewards,
             nullptr};
    } else if (const auto& c = r.CustomArena) {
        // Only the two battle scores and the rewards are set here. Score, points and rank stay 0,
        // so the differences computed below are 0 as well.
        s.mode = ::GameMode::RelationArena;
        s.myScore = c->myBattleScore;
        s.enemyScore = c->enemyBattleScore;
        s.rewards = &c->Rewards;
    } else {
        Debug::Log("BattleEndCommon: the result holds no arena result; nothing applied", DLogType::PVP);
        return;
    }
    qoTables* t = SocketRequestsDetail::State("BattleEndCommon");
    if (!t) return;
    Items items;
    // Entries that are null or carry no item info are skipped, so the list passed on holds no null
    // items.
    if (s.rewards)
        for (const auto& rw : *s.rewards)
            if (rw && rw->Info) items.push_back(rw->Info);
    const int32_t pointDiff = s.afterPoint - s.beforePoint;
    // Only the premium arena's points are the player's arena points.
    ApplyWithStep(*t, 0, s.mode == ::GameMode::RealTimePvP ? pointDiff : 0, items);
    t->SendCheckGetUnitsAndSkills();
    // With the flag off, the rewards have been applied but no result is stored or handed to the
    // result screen.
    if (!afterGameEnd) return;
    auto com = std::make_shared<qoDB::StageCompleteInfo>();
    com->AddItemInfos = items;
    // For arena results Star carries the change in score, not a star count: going from 1500 to
    // 1512 gives 12, and a loss gives a negative number.
    com->Star = s.afterScore - s.beforeScore;
    com->AddArenaPoint = pointDiff;
    com->BeforeArenaPoint = s.beforePoint;
    com->Rank = s.ranking;
    com->RankRate = s.rankingRate;
    com->Tier = s.tier;
    com->WinStack = s.winStack;
    com->WinStackPoint = s.winStackPoint;
    // The mode of the kept battle takes precedence; the kind of result decides only when no battle
    // is kept.
    com->eBeforeGameMode = t->BattleBeginInfo ? t->BattleBeginInfo->GameMode : s.mode;
    com->MyBattleScore = s.myScore;
    com->EnemyBattleScore = s.enemyScore;
    HandResult(m, com);
}

// ---- the real-time battle end (tower, colosseum, mayhem) ----------------------------------------

void BattleEndCommon_RT(SocketManager& m, const JsonPtr& data) {
    qoTables* t = SocketRequestsDetail::State("BattleEndCommon_RT");
    if (!t) return;
    auto& ctx = Context(m);
    qoDB::User& user = *t->Userinfo;
    const ::GameMode mode = t->BattleBeginInfo ? t->BattleBeginInfo->GameMode : ::GameMode::None;

    const int32_t expKey = Int(data, "exp", 0);
    const int32_t afterExp = expKey != 0 ? expKey : user.Exp();
    int32_t arenaWon = 0;
    // "point" holds the total before and after, in that order: 1200 and 1185 give -15. A short
    // list or a value that is no integer throws here, before any state has changed.
    if ((mode == ::GameMode::AsyncPvpAttack || mode == ::GameMode::MayHemArena) && Opt(data, "point")) {
        const auto points = List(data, "point");
        if (points.size() < 2) throw qoDB::RecordParseError("\"point\" holds fewer than two values");
        const auto before = base::CsFormat::ParseInt32(points[0]->Print());
        const auto after = base::CsFormat::ParseInt32(points[1]->Print());
        if (!before || !after) throw qoDB::RecordParseError("\"point\" holds no integers");
        arenaWon = *after - *before;
    }
    const bool has_floor = Opt(data, "floor") != nullptr;
    const int32_t floor = Int(data, "floor", 0);
    JsonPtr info = Opt(data, "info");
    const int32_t rank = Int(info, "ranking", 0);
    const int32_t rankRate = Int(info, "rankRate", 0);
    const int32_t tierValue = Int(info, "tier", 0);
    const int32_t hotExp = Int(data, "addHotTimeExp", 0);
    const Items result = RewardItems(data, "items");
    const Items levelUp = RewardItems(data, "levelupitem");

    if (mode == ::GameMode::InfinityTower) {
        if (EventManager* events = qoDB::StateLinks::Events())
            events->AddEvent(std::make_shared<TowerDungeonEvent>());
        if (has_floor) user.LastTowerFloor = floor;
    }
    // Unlike the PvE end, this measures against the player's current exp, not the exp at battle
    // start, and a lower total counts as no gain.
    const int32_t gained = std::max(0, afterExp - user.Exp());
    // The steps are queued before the exp is applied, so user.Level is still the old level and the
    // new one has to be worked out from the total.
    if (gained >= 1) QueueLevelUps(user.Level, LevelForExp(*t, afterExp));
    auto e1 = std::make_shared<CheckGetUnitAndSkillEvent>(false, false);
    e1->ActiveSceneType = CustomEventActiveSceneType::EndBattle;
    t->LocalGetRewardsAddLobbyEvent(CustomEventActiveSceneType::EndBattle, CustomEventType::GetSkill, gained,
                                    0, result, EUtil::UIRewardStartType::None);
    t->StartAddcheckGetUnitsAndSkills();
    t->CheckGetUnitsAndSkills(0, result, e1, false, true);
    ApplyWithStep(*t, 0, 0, levelUp);
    auto e2 = std::make_shared<CheckGetUnitAndSkillEvent>(false, false);
    t->CheckGetUnitsAndSkills(0, levelUp, e2, false, true);

    // One result object is created on first use and then refilled. Anyone who keeps the pointer
    // sees the next battle's values, and fields not assigned below keep what they held.
    if (!ctx.sTowerCom) ctx.sTowerCom = std::make_shared<qoDB::StageCompleteInfo>();
    auto& com = *ctx.sTowerCom;
    com.AddItemInfos = result;
    com.Exp = gained;
    com.AddHotTimeExp = hotExp;
    com.AddArenaPoint = arenaWon;
    com.Rank = rank;
    com.RankRate = rankRate;
    com.Tier = tierValue;
    // This path does not go through HandResult: the result is stored directly, and it must be in
    // the context before the two screen calls that follow.
    ctx.lastResult = ctx.sTowerCom;
    BattleContentHooks::Screen("UIBattlePause.Close");
    BattleContentHooks::Screen("UIBattleResult.SetBattleEnd");
    BattleEndOffer(m);
}

// ---- the battle preview ---------------------------------------------------------------------------

namespace {

const Request kBattlePreview{"battle:preview", "SendBattlePreview !!!!!", {}, false};

// Limits the preview to the four slots named here; equipment in other slots is not reported.
bool PreviewWornSlot(EUtil::EquipmentType slot) {
    return slot == EUtil::EquipmentType::Attack || slot == EUtil::EquipmentType::Defense ||
           slot == EUtil::EquipmentType::Accessory1 || slot == EUtil::EquipmentType::Accessory2;
}

JsonPtr EquipOf(const qoTables& t, const qoDB::Unitinfo& unit) {
    // The items the unit wears, in the order of its slot map: the player's own by their unique
    // ids, another deck's unit by the objects it carries.
    std::vector<std::shared_ptr<qoDB::EquipmentItem>> worn;
    // A unique id of 0 marks an empty slot. If the player's tables do not know an id, the object
    // the unit carries in that same slot is used instead, and if there is none either, the slot is
    // left out.
    for (const auto& [slot, uniq] : unit.userEquipSlotID) {
        if (!PreviewWornSlot(slot) || uniq == 0) continue;
        std::shared_ptr<qoDB::EquipmentItem> item = t.GetEquipmentItemFromUniqId(uniq);
        if (!item && unit.UnitEquipmentItems)
            if (auto* found = unit.UnitEquipmentItems->Find(slot)) item = *found;
        if (item) worn.push_back(std::move(item));
    }
    // Reached when the slot map gave nothing, as for a unit that has only carried objects and no
    // unique ids.
    if (worn.empty() && unit.UnitEquipmentItems)
        for (const auto& [slot, item] : *unit.UnitEquipmentItems)
            if (PreviewWornSlot(slot) && item) worn.push_back(item);
    auto list = SocketJSONObject::arr();
    for (const auto& item : worn) {
        auto e = SocketJSONObject::obj();
        e->AddField("id", item->ID);
        e->AddField("grade", item->grade);
        e->AddField("tryCount", item->tryCount);
        auto options = SocketJSONObject::arr();
        for (int32_t o : item->option) options->Add(SocketJSONObject::Create(o));
        e->AddField("options", options);
        list->Add(e);
    }
    return list;
}

}  // namespace

void SendBattlePreview(SocketManager& m, const qoDB::UserDeckSlot& slot) {
    // A new battle begins: a result remembered from an earlier one is never fetched for it.
    ClearLastBattleEnd(m);
    qoTables* t = RPro::LT();
    const bool fair = slot.Mode == EUtil::BattleSlotMode::FairArena;
    // A fair arena deck is looked up in the arena tables only. If they are not loaded, its units
    // and skills are left out, and the player's own copies are not sent in their place.
    const bool fairTable = fair && ArenaDataBase::HasInstance();
    auto obj = SocketJSONObject::obj();
    obj->AddField("mode", static_cast<int32_t>(slot.Mode));
    auto units = SocketJSONObject::arr();
    for (const auto& u : slot.Units) {
        if (!u) continue;
        std::shared_ptr<qoDB::Unitinfo> info;
        if (fairTable) {
            info = ArenaDataBase::I().GetFairArenaUnitInfo(u->UnitID);
        } else if (!fair && t) {
            info = t->GetUnit(u->UnitID);
        }
        // A unit that cannot be looked up is skipped without an error. The position is sent with
        // those that remain, so a gap does not shift the others.
        if (!info) continue;
        auto e = SocketJSONObject::obj();
        e->AddField("pos", u->Pos);
        e->AddField("unit", info->UnitID);
        e->AddField("grade", info->Grade);
        // Sends the value of SyncLevel(), not a plain level field as the skills below do.
        e->AddField("level", info->SyncLevel());
        e->AddField("costume", info->costumeID);
        e->AddField("equip", t ? EquipOf(*t, *info) : SocketJSONObject::arr());
        units->Add(e);
    }
    obj->AddField("unit", units);
    auto skills = SocketJSONObject::arr();
    for (const auto& s : slot.Skills) {
        if (!s) continue;
        std::shared_ptr<qoDB::Skill> info;
        if (fairTable) {
            info = ArenaDataBase::I().GetFairArenaSkillInfo(s->SkillID);
        } else if (!fair && t) {
            info = t->GetMySkill(s->SkillID);
        }
        if (!info) continue;
        auto e = SocketJSONObject::obj();
        e->AddField("skillId", s->SkillID);
        e->AddField("pos", s->Pos);
        e->AddField("grade", info->Grade);
        e->AddField("level", info->Level);
        e->AddField("engrave", info->Engrave);
        skills->Add(e);
    }
    obj->AddField("skill", skills);
    SendPayload(m, kBattlePreview, obj);
}

}  // namespace BattleContent

namespace BattleContent {

void SweepRewards(SocketManager& m, int32_t gainedExp, const Items& items) {
    qoTables* t = SocketRequestsDetail::State("SweepRewards");
    if (!t) return;
    // Remembers whether a level reached in this sweep calls for the condition offer, which is sent
    // only at the very end.
    bool offer = false;
    if (gainedExp >= 1) {
        const int32_t from = t->Userinfo->Level;
        // The target level is worked out from the exp total to come, because the rewards are not
        // applied until further down.
        const int32_t to = LevelForExp(*t, t->Userinfo->Exp() + gainedExp);
        QueueLevelUps(from, to);
        if (const auto& h = BattleContentHooks::Get().levelConditionOffer)
            for (int32_t level = from + 1; level <= to; ++level) offer = h(level) || offer;
    }
    // A negative gain is applied as 0, so a sweep cannot take exp away; the items are still given.
    t->LocalGetRewardsDirect(std::max(0, gainedExp), 0, items, EUtil::UIRewardStartType::None);
    t->CheckGetUnitsAndSkillsDirectShow(items, 0, true);
    UpdateEventCurrency(items);
    BattleContentHooks::Screen("UIWorldMap.UpdateGoods");
    HudCurrency();
    if (const auto& h = SocketRequestHooks::Get().openStoreResultItems) {
        h(items, nullptr);
    } else {
        BattleContentHooks::Screen("UIStoreResultPopup.SetActive");
    }
    // Comes last, after the rewards are applied and the result popup has been asked for.
    if (offer) m.SendConditionPopupList();
}

void UpdateEventCurrency(const Items& items) {
    qoTables* t = RPro::LT();
    if (!t || items.empty()) return;
    bool credited = false;
    // Generic because it is used on three event lists; a list that is not there is skipped. There
    // is no break after a match, so a currency that several events share is credited in each of
    // them.
    auto credit = [&](const auto& events, const qoDB::ItemInfo& item) {
        if (!events) return;
        for (const auto& ev : *events) {
            if (!ev) continue;
            for (const auto& coin : ev->ecInfoList) {
                // The item's id is compared with the coin's currency type, which works only
                // because the loop below lets through nothing but currency items.
                if (!coin || static_cast<int32_t>(coin->cType) != item.ItemID) continue;
                coin->freeAmount += item.FreeAmount;
                coin->paidAmount += item.PaidAmount;
                credited = true;
            }
        }
    };
    for (const auto& item : items) {
        if (!item || item->ItemType != EUtil::ItemType::Currency) continue;
        credit(t->CollectEventInfos, *item);
        credit(t->CollectEventShopInfos, *item);
        credit(t->EventRouletteInfos, *item);
    }
    // The red dot is refreshed once after all items, and only if some event coin really changed.
    if (credited) BattleContentHooks::Screen("UIHud_Lobby.CollectEventReddot");
}

}  // namespace BattleContent
