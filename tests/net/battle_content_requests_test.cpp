// The battle-content replies applied to the player state, the request context and the screens
// they lead to, and the replies that do not read or that lack what they need.
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "base/CsFormat.h"
#include "battle/rules/GameStartInfo.h"
#include "core/CFunc_LoginState.h"
#include "data/StoryDataBase.h"
#include "data/qoLocalization.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/ui/UILabel.h"
#include "net/BattleContentRequests.h"
#include "net/ContentRequestContext.h"
#include "net/ContentRequests.h"
#include "net/PlayerNetTest.h"
#include "net/SocketManager_BattleTurn.h"
#include "battle/rules/BattleMessage.h"
#include "net/SocketEvents.h"
#include "net/SocketHooks.h"
#include "net/SocketManager_Deck.h"
#include "net/SocketRequests.h"
#include "state/ArenaOpponents.h"
#include "state/ArenaRecords.h"
#include "state/BattleBeginInfo.h"
#include "state/BattleStartRecords.h"
#include "state/ContentTables.h"
#include "state/EquipmentItem.h"
#include "state/EventManager.h"
#include "state/LobbyEvents.h"
#include "state/MailNoticeRecords.h"
#include "state/RPro.h"
#include "state/RaidRankingRecords.h"
#include "state/RelationArenaStateChecker.h"
#include "state/StageClearRecords.h"
#include "state/StateLinks.h"
#include "data/StateServices.h"
#include "state/Unitinfo.h"
#include "state/User.h"
#include "state/UserDeckSlot.h"
#include "state/qoTables.h"

namespace battle_content_requests_test {

namespace {

using namespace BattleContent;
using RA = RelationArenaStateChecker;

constexpr int64_t kUser = 9007199254740993;

class BattleContentTest : public PlayerNetTest {
protected:
    void SetUp() override {
        PlayerNetTest::SetUp();
        ASSERT_TRUE(engine::PlayerPrefs::Open(dataFolder() / "prefs.db"));
        SignIn(kUser);
        events = managers->AddComponent<EventManager>();
        qoDB::StateLinks::hooks().eventManager = [this] { return events; };
        // One level per 100 exp.
        qoDB::StateServices::hooks().userLevel = [](int32_t exp) {
            return std::optional<int32_t>(exp / 100 + 1);
        };
        RecordScreens();
        BattleContentHooks::Get().afterGameEnd = [this](const std::shared_ptr<qoDB::StageCompleteInfo>& r) { results.push_back(r); };
        SocketRequestHooks::Get().toast = [this](const std::string& s) { calls.push_back("toast:" + s); };
        RA::ClearRelationInfo();
    }
    void TearDown() override {
        RA::ClearRelationInfo();
        qoDB::StateLinks::hooks().eventManager = nullptr;
        engine::PlayerPrefs::Close();
        PlayerNetTest::TearDown();
    }

    void Deliver(std::string name, std::string_view json) { manager->Deliver(Reply(std::move(name), json)); }
    bool Screened(std::string_view prefix) const {
        for (const auto& s : screens)
            if (s.rfind(prefix, 0) == 0) return true;
        return false;
    }
    std::string ScreenArg(std::string_view call) const {
        for (const auto& s : screens)
            if (s.rfind(std::string(call) + " ", 0) == 0) return s.substr(call.size() + 1);
        return {};
    }
    int Steps(CustomEventType type) const {
        int n = 0;
        for (const auto& e : events->totalEventList) n += e && e->Type == type ? 1 : 0;
        return n;
    }
    void BattleOf(::GameMode mode, int32_t level, int32_t exp) {
        auto b = std::make_shared<qoDB::BattleBeginInfo>();
        b->GameMode = mode;
        b->GameStartInfo = std::make_shared<BattleCommon::GameStartInfo>();
        auto my = std::make_shared<BattleCommon::BattleUserStartInfo>();
        my->UserID = kUser;
        my->CommonInfo.Level = level;
        my->CommonInfo.Exp = exp;
        b->GameStartInfo->UserInfo = {my};
        b->ExtraBattleInfo = std::make_shared<qoDB::ExtraBattleInfo>();
        t->BattleBeginInfo = b;
        t->Userinfo->Exp(exp);
    }

    EventManager* events = nullptr;
    std::vector<std::shared_ptr<qoDB::StageCompleteInfo>> results;
};

TEST_F(BattleContentTest, NoBattleContentEventIsLeftToTheLoggingFallback) {
    const std::vector<std::string_view> families = {
        "SockWebOn_WeeklyBattle",  "SockWebOn_DailyBattle", "SockWebOn_Dual",
        "SockWebOn_Colosseum",     "SockWebOn_FairArena",   "SockWebOn_PremiumArena",
        "SockWebOn_TowerBattle",   "SockWebOn_Ticket",      "SockWebOn_MainStory",
        "SockWebOn_Ranking",       "SockWebOn_MayhemArena", "SockWebOn_NoSpellArena",
        "SockWebOn_RelationArena", "SockWebOn_WorldRaid",   "SockWebOn_SymbolDungeon",
        "SockWebOn_WithOru",       "SockWebOn_Test"};
    int bound = 0;
    for (const auto& ev : SocketEvents::Order()) {
        if (std::find(families.begin(), families.end(), ev.family) == families.end()) continue;
        ++bound;
        EXPECT_NE(SocketEvents::Find(ev.name), nullptr) << ev.name;
    }
    EXPECT_GT(bound, 100);
    EXPECT_TRUE(SocketEvents::Faults().empty());
}

// The lost-result slot: a battle end takes it, a later request does not, a second end while it
// is armed leaves the first, every end reply empties it before reading its code, and the preview
// of the next battle empties it even with the link down.
TEST_F(BattleContentTest, TheLostResultSlotBelongsToTheOutstandingBattleEnd) {
    BattleOf(::GameMode::WeeklyDungeon, 1, 0);
    SendWeeklyBattleEnd(*manager, true, 3, 30201, 2);
    SendTicketList(*manager);
    manager->SendChatJoin(false);
    EXPECT_EQ(manager->BTstrLastEmit, "weeklyBattle:end");
    ASSERT_TRUE(manager->IsLastBattleEnd());

    Deliver("weeklyBattle:end", R"({"res":1200})");
    EXPECT_FALSE(manager->IsLastBattleEnd());
    EXPECT_TRUE(results.empty());

    SendTowerBattleEnd(*manager, false, nullptr, 3);
    ASSERT_TRUE(manager->IsLastBattleEnd());
    qoDB::UserDeckSlot deck;
    deck.Mode = EUtil::BattleSlotMode::MainStory;
    SendBattlePreview(*manager, deck);
    EXPECT_FALSE(manager->IsLastBattleEnd());
    EXPECT_TRUE(manager->BTstrLastEmit.empty());
    EXPECT_EQ(KeptEmits().back(), R"(battle:preview {"mode":10,"unit":[],"skill":[]})");
}

// The preview reports each unit's worn items in its slot order by their own ids, with grade,
// tries and options; an empty slot and a non-wearing slot kind are left out.
TEST_F(BattleContentTest, ThePreviewReportsTheWornItemsOfEachUnit) {
    auto unit = std::make_shared<qoDB::Unitinfo>();
    unit->UnitID = 1001;
    unit->Grade = 3;
    unit->userEquipSlotID.Set(EUtil::EquipmentType::Accessory1, 9002);
    unit->userEquipSlotID.Set(EUtil::EquipmentType::Attack, 9001);
    unit->userEquipSlotID.Set(EUtil::EquipmentType::Defense, 0);
    t->Units.push_back(unit);
    t->EquipItems.emplace();
    for (auto [uniq, kind, grade, tries] : {std::tuple{9001, 501, 4, 2}, std::tuple{9002, 702, 1, 0}}) {
        auto item = std::make_shared<qoDB::EquipmentItem>();
        item->ID = uniq;
        item->EquipmentID = kind;
        item->grade = grade;
        item->tryCount = tries;
        item->option = {uniq % 10, 7};
        t->EquipItems->push_back(item);
    }
    qoDB::UserDeckSlot deck;
    deck.Mode = EUtil::BattleSlotMode::MainStory;
    auto slot = std::make_shared<qoDB::UnitPosSlot>();
    slot->UnitID = 1001;
    slot->Pos = 4;
    deck.Units.push_back(slot);
    SendBattlePreview(*manager, deck);
    const std::string sent = KeptEmits().back();
    EXPECT_NE(sent.find(R"("equip":[{"id":9002,"grade":1,"tryCount":0,"options":[2,7]},)"
                        R"({"id":9001,"grade":4,"tryCount":2,"options":[1,7]}])"),
              std::string::npos)
        << sent;
}

// The lobby return of a battle that must end (error 2003, a guild war over) is the lobby step
// queue's own: its return step is queued and started at once, in the battle scene.
TEST_F(BattleContentTest, TheLobbyReturnFromABattleIsQueuedOnTheLobbySteps) {
    SocketHooks::Get().queueGoToLobbyBattle = nullptr;  // the queue's own answer, not the recorder
    SocketHooks::QueueGoToLobbyBattle();
    EXPECT_TRUE(dynamic_cast<const GoToLobbyBattleEvent*>(events->currentEvent.get())) << "started";
    EXPECT_EQ(Steps(CustomEventType::GoToLobbyVBattle), 0) << "nothing left waiting";
}

// The stage progress, exp, stars and level-ups of a PvE end, and the result it hands on.
TEST_F(BattleContentTest, APveEndAppliesProgressLevelsAndTheResult) {
    BattleOf(::GameMode::StoryPvE, 4, 350);
    t->BattleBeginInfo->ExtraBattleInfo->IsStoryPvENormalMode = false;
    SendHardBattleEnd(*manager, true, 2, false);
    Deliver("hard:battleEnd", R"({"res":0,"data":{"exp":650,"star":3,"pvebattleIndex":2010102,)"
                              R"("autoClearStageId":2010101,"items":[]}})");
    ASSERT_EQ(results.size(), 1u);
    // The hard mode shows the score it sent, not the reply's stars.
    EXPECT_EQ(results[0]->Star, 2);
    EXPECT_EQ(results[0]->Exp, 300);
    EXPECT_EQ(t->Userinfo->Exp(), 650);
    EXPECT_EQ(t->Userinfo->Level, 7);
    EXPECT_EQ(Steps(CustomEventType::LevelUp), 3);  // 5, 6 and 7
    // They are the lobby's own level-up steps (each opens the level-up popup), in level order.
    std::vector<int32_t> levels;
    for (const auto& e : events->totalEventList)
        if (const auto* up = dynamic_cast<const LevelUpEvent*>(e.get())) levels.push_back(up->level);
    EXPECT_EQ(levels, (std::vector<int32_t>{5, 6, 7}));
    EXPECT_EQ(t->Userinfo->selectStoryPvEId, 2010102);
    EXPECT_EQ(t->Userinfo->nextNormalStoryPvEId, 0);  // hard mode leaves the normal road
    EXPECT_EQ(t->Userinfo->autoClearStagePvEId, 2010101);

    // An absent exp adds nothing.
    results.clear();
    BattleOf(::GameMode::StoryPvE, 7, 650);
    Deliver("game:battleEnd", R"({"res":0,"data":{"star":1,"pvebattleIndex":1010106}})");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]->Exp, 0);
    EXPECT_EQ(t->Userinfo->Exp(), 650);
    EXPECT_EQ(t->Userinfo->nextNormalStoryPvEId, 1010106);

    // A reply that does not read changes nothing.
    results.clear();
    Deliver("game:battleEnd", R"({"res":0,"data":{"exp":"lots","pvebattleIndex":1010107}})");
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(t->Userinfo->nextNormalStoryPvEId, 1010106);
}

// A hard end renews the played stage's entry (its score and plays left, read by the result
// screen's way on) and leaves the other stages' entries as they were.
TEST_F(BattleContentTest, AHardEndRenewsThePlayedStagesEntry) {
    BattleOf(::GameMode::StoryPvE, 1, 0);
    auto& extra = *t->BattleBeginInfo->ExtraBattleInfo;
    extra.IsStoryPvENormalMode = false;
    extra.IsRepeatPvE = true;
    auto entry = [](int32_t id, int32_t count) {
        auto e = std::make_shared<qoDB::StoryHardInfoStageData>();
        e->id = id;
        e->storyHardCount.count = count;
        e->storyHardCount.limit = 3;
        return e;
    };
    const auto other = entry(2010101, 1);
    extra.StoryHardInfoStageData = std::vector{other, entry(2010102, 1)};
    SendHardBattleEndRepeat(*manager, true, 3);
    Deliver("hard:battleEndRepeat", R"({"res":0,"data":{"pvebattleIndex":2010102,"items":[],)"
                                    R"("stage":{"id":2010102,"status":2,"score":3,"playLimit":{"count":3,"limit":3},"rewardPreview":[],"specialPreview":[]}}})");
    ASSERT_EQ(results.size(), 1u);
    const auto& stages = *extra.StoryHardInfoStageData;
    ASSERT_EQ(stages.size(), 2u);
    EXPECT_EQ(stages[0], other);
    EXPECT_EQ(stages[1]->id, 2010102);
    EXPECT_EQ(stages[1]->score, 3);
    EXPECT_EQ(stages[1]->storyHardCount.count, 3);
}

// The story's attribution events follow the new frontier; reaching the last stage of a story whose
// last chapter has its reward entry adds the final chapter's event.
TEST_F(BattleContentTest, StoryEndsSendTheChapterEventsOfTheNewFrontier) {
    StoryDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"storyPve": [{"id": 1130001, "kingdom": 13, "clearStoryPveId": 1120001, "nextLevel": 0,
            "pveAiId": 0, "rewardFinish": 0, "rewardGroupId": 0, "rewardExp": 0, "autoBattleRewardId": 0,
            "pveRepeatAiId": 0, "rewardRepeatGroupId": 0, "rewardRepeatExp": 0, "storySpine": "",
            "storySummary": "", "startScene": "", "endScene": "", "titleId": "", "autoBattle": 0, "uiFlag": 0}]})"));
    std::vector<std::string> sent;
    SocketRequestHooks::Get().analytics = [&](const std::string& name, const auto& params) {
        sent.push_back(name + "/" + std::to_string(params.size()));
    };
    SocketRequestHooks::Get().eventParam = [] { return std::string("p"); };
    const std::tuple<int32_t, bool, std::vector<std::string>> cases[] = {
        {1020001, false, {"af_ChapterClear_01/2"}},
        {1030001, false, {"af_ChapterClear_02/1"}},
        {1040001, false, {"af_ChapterClear_03/0"}},
        {1130001, false, {"af_ChapterClear_12/0"}},  // no reward entry of its chapter yet
        {1130001, true, {"af_ChapterClear_12/0", "af_ChapterClear_13/0"}},
        {1010105, true, {}}};
    for (const auto& [stage, entry, expected] : cases) {
        sent.clear();
        t->KingdomRewards.clear();
        if (entry) t->KingdomRewards.push_back(std::make_shared<qoDB::KingdomRewardData>(13, false));
        BattleOf(::GameMode::StoryPvE, 7, 650);
        Deliver("game:battleEnd", R"({"res":0,"data":{"star":1,"pvebattleIndex":)" + std::to_string(stage) + "}}");
        EXPECT_EQ(sent, expected) << stage;
    }
    SocketRequestHooks::Get().analytics = nullptr;
    SocketRequestHooks::Get().eventParam = nullptr;
    t->KingdomRewards.clear();
    StoryDataBase::ResetInstanceForTests();
}

// The ticket merge schedules the refill notification for when the ticket is full again.
TEST_F(BattleContentTest, TicketsMergeAndRescheduleTheirRefill) {
    const base::DateTime now = base::DateTime(2026, 1, 2, 10, 0, 0);
    qoDB::StateServices::hooks().localNow = [now] { return now; };
    qoDB::ContentTables::hooks().ticketData = [](int32_t id) -> std::optional<qoDB::TicketRow> {
        if (id == 8000102) return qoDB::TicketRow{8000102, 2, 5, 3600};
        if (id == 8000105) return qoDB::TicketRow{8000105, 3, 4, 600};
        return std::nullopt;
    };
    std::vector<std::string> pushes;
    qoDB::StateLinks::hooks().setLocalPush = [&](EUtil::Push_Type, int32_t id, int64_t delay) {
        pushes.push_back("set:" + std::to_string(id) + ":" + std::to_string(delay));
    };
    qoDB::StateLinks::hooks().setLocalPushCancel = [&](int32_t id) {
        pushes.push_back("cancel:" + std::to_string(id));
    };
    const std::string resetAgo = (now.AddSeconds(-600)).ToString("yyyy-MM-dd HH:mm:ss");
    UpdateTicketList(SocketJSONObject::Create(
        R"([{"id":1,"ticketId":8000102,"amount":3,"buyCount":0,"resetTime":")" + resetAgo +
        R"("},{"id":2,"ticketId":8000105,"amount":4,"buyCount":1,"resetTime":")" + resetAgo +
        R"("},{"id":3,"ticketId":8000999,"amount":1,"buyCount":0,"resetTime":")" + resetAgo + R"("}])"));
    // Two below the limit, the last refill 600 s ago: 3600 + (3600 - 600) s.
    EXPECT_EQ(pushes, (std::vector<std::string>{"cancel:1002", "set:1002:6600", "cancel:1004"}));
    ASSERT_TRUE(t->TicketInfo);
    EXPECT_EQ(t->GetUserTicketAmount(8000102), 3);
    EXPECT_EQ(t->GetUserTicketAmount(8000999), 1);
}

// The arena result of a real-time battle: which points are the player's, and the results that
// cannot be shown.
TEST_F(BattleContentTest, ArenaResultsOfRealTimeBattles) {
    BattleOf(::GameMode::RealTimePvP, 10, 1000);
    t->Userinfo->ArenaPoint = 1500;
    auto premium = qoDB::DualUserResult::GetDualUserResult(SocketJSONObject::Create(
        R"({"userId":9007199254740993,"userType":0,"winType":1,"premium":{"score":[2,3],"point":[1500,1530,0],)"
        R"("info":{"point":1530,"win":1,"lose":0,"dailyWin":0,"dailyScore":0,"dailyReward":0,"ranking":4,)"
        R"("rankRate":2,"tier":3,"updateTime":"2026-01-01 00:00:00","winStack":1},"rewards":[],"tierRewards":[]}})"));
    ASSERT_TRUE(premium);
    // As the battle's last command reports a server-decided end with the player's entry.
    BattleClient::SocketBattleReports(*manager).DualBattleEnd(BattleCommon::Action_GameEnd{}, *premium);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(t->Userinfo->ArenaPoint, 1530);
    EXPECT_EQ(results[0]->AddArenaPoint, 30);
    EXPECT_EQ(results[0]->Star, 1);

    auto none = qoDB::DualUserResult::GetDualUserResult(
        SocketJSONObject::Create(R"({"userId":1,"userType":0,"winType":0})"));
    BattleEndCommon(*manager, *none, true);
    EXPECT_EQ(results.size(), 1u);

    // A result push without the player's entry: back to the lobby, nothing applied.
    battleClient = true;
    Deliver("dual:battleresult",
            R"({"res":0,"data":{"reason":0,"playersResult":[{"userId":5,"userType":0,"winType":1}]}})");
    EXPECT_EQ(results.size(), 1u);
    EXPECT_TRUE(Screened("StageManager.DualCancel_GoToLobby"));
    // The match was cancelled before the battle.
    screens.clear();
    Deliver("dual:battleresult", R"({"res":0,"data":{"reason":-1}})");
    EXPECT_TRUE(Screened("StageManager.DualCancel_GoToLobby"));

    // The resume question is open: the rewards go in silently and the lobby is reloaded.
    battleClient = false;
    open = {"UICommonPopup.RECONNECT_PVP"};
    Deliver(
        "dual:battleresult",
        R"({"res":0,"data":{"reason":0,"playersResult":[{"userId":9007199254740993,"userType":0,"winType":0,)"
        R"("premium":{"score":[3,2],"point":[1530,1510,0],)"
        R"("info":{"point":1530,"win":1,"lose":0,"dailyWin":0,"dailyScore":0,"dailyReward":0,"ranking":4,)"
        R"("rankRate":2,"tier":3,"updateTime":"2026-01-01 00:00:00","winStack":1},"rewards":[]}}]}})");
    EXPECT_EQ(t->Userinfo->ArenaPoint, 1510);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(KeptEmits().back(), R"(lobby:setlobby {"userId":9007199254740993})");
}

// A real-time battle message after the opponent was gone too long: the notice, then a lost finish.
TEST_F(BattleContentTest, ALongDisconnectionEndsTheBattleAsLost) {
    Deliver("dual:battlemessage", R"({"res":1260})");
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].desc, qoLocalization::Get("Txt_Error_Pvp_Disconnect_Long"));
    popups[0].ok();
    EXPECT_EQ(KeptEmits().back(), R"(dual:battlefinish {"winType":0,"battleScore":0,"battleRecord":[]})");
    // A message outside a real-time battle is only logged.
    BattleOf(::GameMode::StoryPvE, 1, 0);
    Deliver("dual:battlemessage", R"({"res":0,"data":{"battleResult":{"Type":1}}})");
    EXPECT_FALSE(Screened("GameLogic_Total.OnBattleMessage"));
    EXPECT_EQ(CountLines("Message Out"), 1);
}

TEST_F(BattleContentTest, TheSelectStatusFlagAndThePauseThatSendsNothing) {
    EXPECT_FALSE(SendingSelectStatus(*manager));
    SetSendSelectStatus(*manager);
    SetSendSelectStatus(*manager);
    EXPECT_TRUE(SendingSelectStatus(*manager));
    ResetSendSelectStatus(*manager);
    EXPECT_FALSE(SendingSelectStatus(*manager));
    const std::size_t before = KeptEmits().size();
    SendPause(*manager, true);
    SendPause(*manager, false);
    EXPECT_EQ(KeptEmits().size(), before);
}

// The season notices of an arena's info reply, in queue order, and a reply lacking a required key.
TEST_F(BattleContentTest, SeasonNoticesAndUnreadableArenaReplies) {
    SetArenaSeasonData(
        SocketJSONObject::Create(
            R"({"tierConfirm":[{"tier":[1,2],"rewards":[]},{"season":3,"tier":[2,3],"rewards":[]}],)"
            R"("seasonFinish":[{"season":3,"ranking":9,"tier":[3,3],"point":[10,20],"rewards":[]}],)"
            R"("seasonStart":[]})"),
        static_cast<int32_t>(EUtil::ArenaSesaonUIType::Colosseum));
    // The tier change without a season is skipped; tier changes come before season ends.
    ASSERT_EQ(CFunc::Login.ArenaSeasonPopupList.size(), 2u);
    EXPECT_EQ(CFunc::Login.ArenaSeasonPopupList[0]->uiType, EUtil::ArenaSesonType::Tier);
    EXPECT_EQ(CFunc::Login.ArenaSeasonPopupList[1]->uiType, EUtil::ArenaSesonType::End);
    EXPECT_EQ(CFunc::Login.ArenaSeasonUIType, EUtil::ArenaSesaonUIType::Colosseum);
    // The next arena's notices replace what was left unshown.
    SetArenaSeasonData(SocketJSONObject::Create(R"({"tierConfirm":[],"seasonFinish":[],"seasonStart":[]})"),
                       static_cast<int32_t>(EUtil::ArenaSesaonUIType::MayHemArena));
    EXPECT_TRUE(CFunc::Login.ArenaSeasonPopupList.empty());

    // A reply without a required member applies nothing.
    open = {"UIArena_Tower"};
    Deliver("colosseum:refreshRe", R"({"res":0,"data":{"battledata":[]}})");
    EXPECT_FALSE(Screened("UIArena_Tower.SetArenaBattle"));
    EXPECT_TRUE(LogContains("\"refresh\" is missing"));
    Deliver("colosseum:start", R"({"res":0})");
    EXPECT_FALSE(Screened("UIFormation.RecvColosseumStart"));  // the formation screen was closed
}

// The premium ranking: the arena screen shows the top three and goes on to the held replay's
// records; the popup gets the whole reply and opens no notices.
TEST_F(BattleContentTest, PremiumRankingGoesToTheScreenOrThePopup) {
    auto replay = std::make_shared<qoDB::UserArenaRecordData>();
    replay->ID = 12;
    replay->My = true;
    SendPremiumArenaInfo(*manager, replay);
    SendPremiumArenaRanking(*manager, 1, nullptr, false);
    const std::string five = R"([{"rank":1},{"rank":2},{"rank":3},{"rank":4},{"rank":5}])";
    Deliver("premiumArena:ranking",
            R"({"res":0,"data":{"myRanking":{"rank":9},"page":1,"ranking":)" + five + "}}");
    const std::string shown = ScreenArg("UIArena_High.InitUI");
    EXPECT_NE(shown.find(R"({"rank":3}])"), std::string::npos) << shown;
    EXPECT_EQ(KeptEmits().back(), "premiumArena:record {}");
    EXPECT_TRUE(Screened("CFunc.UserArenaConfirmPopupOpen"));

    Deliver("premiumArena:record", R"({"res":0,"data":{"records":[]}})");
    EXPECT_TRUE(Screened("UIArena_High.OnMoveReplayItem 12"));
    EXPECT_EQ(ContentRequests::Context(*manager).SendArenaInfo_ReplayUIData, nullptr);

    screens.clear();
    SendPremiumArenaRanking(*manager, 2, nullptr, true);
    Deliver("premiumArena:ranking", R"({"res":0,"data":{"page":2,"ranking":)" + five + "}}");
    EXPECT_NE(ScreenArg("UIArenaRankingListPopup.Initialize").find(R"({"rank":5})"), std::string::npos);
    EXPECT_FALSE(Screened("CFunc.UserArenaConfirmPopupOpen"));
}

// Friendly rooms: the roles the replies give, the match offer each side sees, the exits.
TEST_F(BattleContentTest, FriendlyRoomRolesOffersAndExits) {
    Deliver("customArena:join",
            R"({"res":0,"data":{"player":{"ticketId":"me-1","user":{"userId":9007199254740993}}}})");
    EXPECT_EQ(RA::MemberType, RA::kJoin);
    EXPECT_EQ(KeptEmits().back(), "customArena:search {}");
    Deliver("customArena:search", R"({"res":0,"data":{}})");
    ASSERT_TRUE(RA::PlayerList);
    EXPECT_TRUE(RA::PlayerList->empty());
    EXPECT_TRUE(Screened("UIRelationArenaWaitingListPopup.Initialize"));

    // The own entry is found by id wherever it stands; a challenge of one's own gets the compact offer.
    Deliver(
        "customArena:readyNfy",
        R"({"res":0,"data":{"readyData":{"remain":10,"type":1,"players":[{"ticketId":"en-1","user":{"userId":77,)"
        R"("name":"Rival"}},{"ticketId":"me-2","user":{"userId":9007199254740993}}]}}})");
    EXPECT_EQ(RA::State, RA::kWating);
    EXPECT_EQ(RA::readyRemainTime, 10);
    EXPECT_EQ(RA::MyPlayerData->ticketId, "me-2");
    EXPECT_EQ(RA::EnemyPlayerData->ticketId, "en-1");
    EXPECT_TRUE(Screened("UIRelationArenaMatching_Simple.InitialIze"));
    SendRelationMatchReadyCancel(*manager);
    EXPECT_EQ(KeptEmits().back(), R"(customArena:readyCancel {"ticketId":"me-2"})");
    Deliver("customArena:readyCancelNfy", R"({"res":0})");
    EXPECT_TRUE(
        Called("toast:" + base::CsFormat::Format(qoLocalization::Get("Txt_Msg_Battle_Request_Rejected"),
                                                 std::string("Rival"))));

    // An owner's timed-out room: the notice, then back to the waiting list.
    Deliver("customArena:create", R"({"res":0,"data":{"player":{"ticketId":"room-1"}}})");
    EXPECT_EQ(RA::MemberType, RA::kMakeRoom);
    screens.clear();
    Deliver("customArena:readyNfy", R"({"res":0,"data":{"readyData":{"remain":5,"type":1,"players":[]}}})");
    EXPECT_TRUE(Screened("UIRelationArenaMatching.InitialIze"));
    Deliver("customArena:inviteNfy", R"({"res":0,"data":{"invite":{"ticketId":"x","user":{"userId":5}}}})");
    EXPECT_FALSE(RA::InviteNfyList);  // only a waiting player takes invitations
    manager->SendRelationCancelRoom(true, false);
    Deliver("customArena:exit", R"({"res":0})");
    EXPECT_TRUE(Called("toast:" + qoLocalization::Get("Txt_Msg_Matching_Time_Over_Room_Canceled")));
    EXPECT_EQ(RA::MemberType, RA::kNone);
    EXPECT_EQ(KeptEmits().back(), "customArena:join {}");

    // An exit to match the server never re-joins.
    RA::MemberType = RA::kMakeRoom;
    const size_t kept = KeptEmits().size();
    manager->SendRelationCancelRoom(false, true);
    Deliver("customArena:exit", R"({"res":0})");
    EXPECT_EQ(KeptEmits().size(), kept + 1);
    EXPECT_EQ(RA::MemberType, RA::kNone);

    // A refusal with no offer under way names nobody and closes the offers.
    RA::MemberType = RA::kJoin;
    screens.clear();
    Deliver("customArena:readyCancelNfy", R"({"res":0})");
    EXPECT_TRUE(Screened("UIRelationArenaMatching.Close"));
    EXPECT_TRUE(LogContains("no offer under way"));

    Deliver("customArena:blockAdd",
            R"({"res":0,"data":{"blocks":[{"userId":5,"endTime":"2026-01-01 00:00:00"}]}})");
    Deliver("customArena:blockAdd",
            R"({"res":0,"data":{"blocks":[{"userId":6,"endTime":"2026-01-01 00:00:00"}]}})");
    ASSERT_TRUE(RA::BlockUserList);
    EXPECT_EQ(RA::BlockUserList->Count(), 1);
    EXPECT_TRUE(RA::BlockUserList->ContainsKey(6));
}

// Every exit reply by role and cause: a time-out names the role that timed out, only an owner's
// exit goes back to the waiting list, and an exit that brings the client in line with the server
// never re-joins and leaves the spinner to its own limit; a re-join keeps its own spinner.
TEST_F(BattleContentTest, FriendlyExitsFollowTheRoleAndTheCause) {
    struct Case {
        int32_t role;
        bool isAuto, reconcile;
        const char* toast;  // none: no toast; "": the empty notice
        bool rejoins, hidesSpinner;
    };
    const Case cases[] = {
        {RA::kMakeRoom, true, false, "Txt_Msg_Matching_Time_Over_Room_Canceled", true, true},
        {RA::kJoin, true, false, "Txt_Msg_Matching_Time_Over_Room_Canceled_Waiting", false, true},
        {RA::kNone, true, false, "", false, true},
        {RA::kMakeRoom, false, false, nullptr, true, true},
        {RA::kJoin, false, false, nullptr, false, true},
        {RA::kMakeRoom, false, true, nullptr, false, false},
        {RA::kJoin, true, true, "Txt_Msg_Matching_Time_Over_Room_Canceled_Waiting", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.role) + (c.isAuto ? " timed out" : "") + (c.reconcile ? " reconciled" : ""));
        RA::ClearRelationInfo();
        RA::MemberType = c.role;
        RA::PlayerList.emplace();
        manager->SendRelationCancelRoom(c.isAuto, c.reconcile);
        EXPECT_EQ(KeptEmits().back(), "customArena:exit {}");
        const size_t kept = KeptEmits().size();
        calls.clear();
        screens.clear();
        Deliver("customArena:exit", R"({"res":0})");
        EXPECT_EQ(CountCalls("toast:"), c.toast ? 1 : 0);
        if (c.toast) {
            EXPECT_TRUE(Called("toast:" + (*c.toast ? qoLocalization::Get(c.toast) : std::string())));
        }
        EXPECT_EQ(RA::MemberType, RA::kNone);
        EXPECT_FALSE(RA::PlayerList);
        // Every friendly-room screen closes, the room's own before the lists and the offers.
        std::vector<std::string> closed;
        for (const auto& s : screens)
            if (s.size() > 6 && s.compare(s.size() - 6, 6, ".Close") == 0) closed.push_back(s);
        EXPECT_EQ(closed, (std::vector<std::string>{"UIRelationArenaSecretNum.Close", "UIRelationArenaReady.Close",
                                                    "UIRelationArenaWaitingListPopup.Close",
                                                    "UIRelationArenaMatching_Simple.Close",
                                                    "UIRelationArenaMatching.Close"}));
        EXPECT_EQ(KeptEmits().size(), kept + (c.rejoins ? 1 : 0));
        if (c.rejoins) {
            EXPECT_EQ(KeptEmits().back(), "customArena:join {}");
        }
        EXPECT_EQ(Called("loading:0"), c.hidesSpinner);
        // A re-join's own spinner stays up until its search reply.
        if (c.rejoins) {
            std::string last;
            for (const auto& call : calls)
                if (call.rfind("loading:", 0) == 0) last = call;
            EXPECT_EQ(last.rfind("loading:1", 0), 0u) << last;
        }
    }
}

// The search reply fills the list and the blocks for anyone, but opens the waiting list (first
// search) or refreshes the open one only for a member of the friendly arena.
TEST_F(BattleContentTest, FriendlySearchOpensOrRefreshesTheWaitingListOnlyForAMember) {
    struct Case {
        int32_t role;
        bool first, listOpen;
        const char* call;  // none: no screen call
    };
    const Case cases[] = {
        {RA::kNone, true, true, nullptr},
        {RA::kJoin, true, false, "UIRelationArenaWaitingListPopup.Initialize"},
        {RA::kMakeRoom, true, false, "UIRelationArenaWaitingListPopup.Initialize"},
        {RA::kMakeRoom, false, true, "UIRelationArenaWaitingListPopup.RecvRefesh"},
        {RA::kJoin, false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.role) + (c.first ? " first" : " refresh") + (c.listOpen ? " open" : ""));
        RA::ClearRelationInfo();
        RA::MemberType = c.role;
        open = c.listOpen ? std::vector<std::string>{"UIRelationArenaWaitingListPopup"} : std::vector<std::string>{};
        SendRealationRefreshMember(*manager, c.first);
        EXPECT_EQ(KeptEmits().back(), "customArena:search {}");
        calls.clear();
        screens.clear();
        Deliver("customArena:search",
                R"({"res":0,"data":{"list":[{"ticketId":"a","user":{"userId":5}},{"ticketId":"b","user":{"userId":6}}],)"
                R"("blocks":[{"userId":7,"endTime":"2026-01-01 00:00:00"}]}})");
        ASSERT_TRUE(RA::PlayerList);
        ASSERT_EQ(RA::PlayerList->size(), 2u);
        EXPECT_EQ((*RA::PlayerList)[1]->ticketId, "b");
        ASSERT_TRUE(RA::BlockUserList);
        EXPECT_TRUE(RA::BlockUserList->ContainsKey(7));
        EXPECT_EQ(screens.size(), c.call ? 1u : 0u);
        if (c.call) {
            EXPECT_TRUE(Screened(c.call));
        }
        EXPECT_TRUE(Called("loading:0"));
    }
}

// The rival who turns the offer down is named by its own text: any mark-up in it is shown as
// typed, not applied to the toast.
TEST_F(BattleContentTest, FriendlyOfferRefusalShowsTheRivalNameAsTyped) {
    TextStore::ResetForTests();
    TextStore::SetBuiltInLoader([] {
        const auto n = TextStore::TableLanguages().size();
        return TextStore::BuiltInTexts{TextStore::TableLanguages(),
                                       {{"Txt_Msg_Battle_Request_Rejected", std::vector<std::string>(n, "{0} said no")}}};
    });
    struct Reset {
        ~Reset() { TextStore::ResetForTests(); }
    } reset;
    Deliver("customArena:join", R"({"res":0,"data":{"player":{"ticketId":"me-1","user":{"userId":9007199254740993}}}})");
    Deliver("customArena:readyNfy",
            R"({"res":0,"data":{"readyData":{"remain":10,"type":1,"players":[{"ticketId":"en-1","user":{"userId":77,)"
            R"("name":"[ff0000]Rival[-]"}}]}}})");
    Deliver("customArena:readyCancelNfy", R"({"res":0})");
    const std::string shown = engine::ui::UILabel::EscapeSymbols("[ff0000]Rival[-]") + " said no";
    ASSERT_NE(shown, "[ff0000]Rival[-] said no");
    EXPECT_TRUE(Called("toast:" + shown));
}

// Sweeps: the gained exp's level-ups, the weekly sweep's "already received" answer.
TEST_F(BattleContentTest, SweepsLevelUpOrRefuse) {
    BattleOf(::GameMode::None, 9, 850);
    BattleContentHooks::Get().levelConditionOffer = [](int32_t level) { return level == 11; };
    Deliver("weeklyBattle:sweep", R"({"res":0,"data":{"exp":1050,"items":[],"tickets":[]}})");
    EXPECT_EQ(t->Userinfo->Level, 11);
    EXPECT_EQ(Steps(CustomEventType::LevelUp), 2);
    EXPECT_EQ(KeptEmits().back(), "shop:popUpList {}");

    open = {"UIWeeklydungeon"};
    screens.clear();
    const size_t kept = KeptEmits().size();
    Deliver("weeklyBattle:sweep", R"({"res":1207})");
    EXPECT_TRUE(Screened("UIWeeklydungeon.SweepDone"));
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(popups.back().desc, qoLocalization::Get("Text_Reward_Received"));
    EXPECT_EQ(KeptEmits().size(), kept);

    // The daily sweep's "exp" is the total: equal to the current exp gains nothing.
    Deliver("dailyBattle:battleSweep", R"({"res":0,"data":{"exp":1050,"items":[]}})");
    EXPECT_EQ(Steps(CustomEventType::LevelUp), 2);
}

// Requests that cannot be made: a mayhem battle without its season row.
TEST_F(BattleContentTest, AMayhemStartWithoutItsSeasonRowSendsNothing) {
    EXPECT_FALSE(SendMayhemBattleStart(*manager, 4, 2, 1200));
    EXPECT_TRUE(KeptEmits().empty());
    EXPECT_TRUE(LogContains("no mayhem season row 4/2"));
}

// World raid: the info kept as the player's raid state, the rewards granted in one step, and the
// kill notice only where it can be shown.
TEST_F(BattleContentTest, WorldRaidStateRewardsAndNotices) {
    // The participation rewards and every rank reward in one step; the settlement gets its counts.
    Deliver("worldRaid:reward",
            R"({"res":0,"data":{"participated":1,"kill":2,"rewards":[],"rankings":[{"stageId":1,"ranking":3,)"
            R"("rewards":[]},{"stageId":2,"ranking":5,"rewards":[]}]}})");
    EXPECT_TRUE(Screened(R"(UISubjugateResultPopup.SetData {"participated":1,"kill":2,)"));
    // An unreadable raid state keeps the one the player had.
    const auto before = t->WorldRaid;
    Deliver("worldRaid:info", R"({"res":0,"data":{"leftSec":120}})");
    EXPECT_EQ(t->WorldRaid, before);
    EXPECT_FALSE(Screened("UIWorldRaid.SetActive"));

    scene = EUtil::SceneType::Loading;
    screens.clear();
    Deliver("worldRaid:killNfy", R"({"res":0,"data":[{"stageId":1}]})");
    EXPECT_TRUE(screens.empty());
    scene = EUtil::SceneType::Lobby;
    Deliver("worldRaid:killNfy", R"({"res":0,"data":[{"stageId":1}]})");
    EXPECT_TRUE(Screened("UIWorldRaidNoticePopup_Lobby.SetActive"));
    Deliver("worldRaid:killNfy", R"({"res":3})");
    EXPECT_EQ(CountLines("ErrDuplicateList  : 3", DLogType::NETWORK), 1);
    EXPECT_TRUE(popups.empty());
}

// Sponsor codes: a null registration is none, the ranking opens the popup with it.
TEST_F(BattleContentTest, SponsorRegistrationAndRanking) {
    Deliver("oru:info", R"({"res":0,"data":{"myOru":null}})");
    EXPECT_EQ(KeptEmits().back(), R"(oru:ranking {"page":1})");
    Deliver("oru:ranking", R"({"res":0,"data":{}})");
    EXPECT_TRUE(Screened(R"(UIORUPopup.Initialize {"registered":false,"oruUsers":[]})"));
    screens.clear();
    Deliver("oru:search", R"({"res":0,"data":{"oruUsers":[]}})");
    EXPECT_TRUE(screens.empty());  // a search never opens the popup
    // The text "null" is none too, not a registration that fails to read.
    Deliver("oru:info", R"({"res":0,"data":{"myOru":"null"}})");
    EXPECT_EQ(KeptEmits().back(), R"(oru:ranking {"page":1})");
    Deliver("oru:ranking", R"({"res":0,"data":{}})");
    EXPECT_TRUE(Screened(R"(UIORUPopup.Initialize {"registered":false,"oruUsers":[]})"));
}

}  // namespace

// A refused battle start frees the formation's start (it may be pressed again); an accepted one
// does not. A refused or unreadable story end tells the battle scene, which applies nothing.
TEST_F(BattleContentTest, RefusedStartsFreeTheFormationAndRefusedEndsReachTheBattleScene) {
    int refused = 0;
    FormationReplyHooks::Get().formationStartRefused = [&] { ++refused; };
    for (const char* start : {"weeklyBattle:start", "symbolDungeon:start", "colosseum:start", "fairArena:start",
                              "nospellArena:start", "worldRaid:start"}) {
        refused = 0;
        Deliver(start, R"({"res":1200})");
        EXPECT_EQ(refused, 1) << start;
    }
    refused = 0;
    Deliver("weeklyBattle:start", R"({"res":0,"data":{}})");
    EXPECT_EQ(refused, 0);

    BattleOf(::GameMode::StoryPvE, 4, 350);
    Deliver("game:battleEnd", R"({"res":1200})");
    EXPECT_TRUE(Screened("BattleScene.EndRefused"));
    EXPECT_TRUE(results.empty());
    screens.clear();
    Deliver("game:battleEnd", R"({"res":0,"data":{"exp":"lots"}})");
    EXPECT_TRUE(Screened("BattleScene.EndRefused"));
    EXPECT_TRUE(results.empty());
}

}  // namespace battle_content_requests_test
