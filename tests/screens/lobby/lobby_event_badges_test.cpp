// The events button's red dot and the event checks behind it, over the table fixtures of the
// local test servers; and the HUD's hot-time, contract, pass and more-menu panels.
#include <gtest/gtest.h>

#include "LobbyTestSupport.h"
#include "core/CFunc.h"
#include "core/CFunc_LoginState.h"
#include "data/CollectExchangeDataBase.h"
#include "data/DataTestSupport.h"
#include "data/MiniGameTables.h"
#include "data/MissionDataBase.h"
#include "data/EventDataBase.h"
#include "data/qoLocalization.h"
#include "data/StoryDataBase.h"
#include "data/ConfigDataBase.h"
#include "data/WorldRaidDataBase.h"
#include "engine/device/PlayerPrefs.h"
#include "net/QuestRequests.h"
#include "screens/missions/UIContractAttendance.h"
#include "state/RaidRankingRecords.h"
#include "net/ContentRequests.h"
#include "net/SocketRequests.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/framework/UILoadingPopup.h"
#include "screens/lobby/LobbyHudPanels.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "state/EventRecords.h"
#include "state/Skill.h"
#include "state/LoginRecords.h"
#include "data/StateServices.h"
#include "screens/lobby/UIListItem_Event_LimitShop.h"
#include "state/UserContractAttendanceInfo.h"

namespace lobby_event_badges_test {

namespace {

using UC = EUtil::UserContents;
using engine::GameObject;

std::shared_ptr<qoDB::EventCoinInfo> Coin(int32_t type, int32_t free, int32_t paid = 0) {
    auto c = std::make_shared<qoDB::EventCoinInfo>(nullptr);
    c->cType = static_cast<EUtil::CurrencyType>(type);
    c->freeAmount = free;
    c->paidAmount = paid;
    return c;
}

std::shared_ptr<qoDB::CollectEventShopInfo> Shop(bool word, int32_t season, int32_t shopId, int32_t bought,
                                                  qoDB::EventCoinList coins) {
    auto shop = std::make_shared<qoDB::CollectEventShopInfo>(word, nullptr);
    shop->isWordCollect = word;
    shop->seasonId = season;
    shop->ecInfoList = std::move(coins);
    auto s = std::make_shared<qoDB::UserCollectExchangeShopInfo>();
    s->seasonId = season;
    s->shopId = shopId;
    s->buyCount = bought;
    shop->mInfoList.push_back(s);
    return shop;
}

class LobbyEventBadgesTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        CollectExchangeDataBase::ResetInstanceForTests();
        RouletteDataBase::ResetInstanceForTests();
        MissionDataBase::ResetInstanceForTests();
        // Season 1: stack currency 5 needs 100; exchange 1 needs 10 of 5 and 20 of 6 (no limit),
        // exchange 2 needs 50 of 5 (limit 3). Roulette 1 costs 1; its first push reward needs 10.
        CollectExchangeDataBase::I().InitDataTable(ReadTableFixture("collectExchange"));
        RouletteDataBase::I().InitDataTable(ReadTableFixture("roulette"));
        MissionDataBase::I().InitDataTable(ReadTableFixture("mission"));
        now = base::DateTime(2026, 12, 28, 8, 0, 0);
        qoDB::StateServices::hooks().localNow = [this] { return now; };
    }
    void TearDown() override {
        CollectExchangeDataBase::ResetInstanceForTests();
        RouletteDataBase::ResetInstanceForTests();
        MissionDataBase::ResetInstanceForTests();
        LobbyTest::TearDown();
    }
    UIHud_Lobby* Hud() {
        UIHud_Lobby::SetUpLobbyScene();
        Frame();
        return UIHud_Lobby::Get();
    }
    static bool Showing(const engine::Ref<engine::GameObject>& go) { return go.get() && go->activeSelf(); }
    bool EventDot(UIHud_Lobby* hud) {
        LockComponent* lock = hud->Locks.GetLockComponent(UC::Event);
        return lock && Showing(lock->obj_Reddot);
    }
    base::DateTime now;
};

TEST_F(LobbyEventBadgesTest, CollectShopNeedsEveryPriceAndStaysWithinItsLimit) {
    struct Case {
        const char* what;
        int32_t shopId, bought;
        qoDB::EventCoinList coins;
        bool lit;
    };
    const Case cases[] = {
        {"both prices met, no limit", 1, 99, {Coin(5, 6, 4), Coin(6, 20)}, true},
        {"one price short", 1, 0, {Coin(5, 10), Coin(6, 19)}, false},
        {"one price, limit left", 2, 2, {Coin(5, 50)}, true},
        {"one price, limit used", 2, 3, {Coin(5, 50)}, false},
        {"no such exchange", 9, 0, {Coin(5, 99)}, false},
    };
    for (const Case& c : cases) {
        t->CollectEventShopInfos = qoTables::List<qoDB::CollectEventShopInfo>{Shop(false, 1, c.shopId, c.bought, c.coins)};
        // The stack of season 1 is currency 5 at 100: none of these reach it.
        EXPECT_EQ(UIHud_Lobby::IsCollectShopReddot(), c.lit) << c.what;
        EXPECT_EQ(UIHud_Lobby::IsCollectShopReddot(1), c.lit) << c.what;
        EXPECT_FALSE(UIHud_Lobby::IsCollectShopReddot(2)) << c.what;
        EXPECT_FALSE(UIHud_Lobby::IsWordCollectShopReddot()) << c.what;  // not a word shop
    }
    // A stack of 100 lights it whatever the exchanges.
    t->CollectEventShopInfos = qoTables::List<qoDB::CollectEventShopInfo>{Shop(true, 1, 9, 0, {Coin(5, 100)})};
    EXPECT_TRUE(UIHud_Lobby::IsCollectShopReddot());
}

TEST_F(LobbyEventBadgesTest, WordShopAddsUpTheNeedsOfOneLetter) {
    ExchangeData word;
    word.needs = {{5, 3}, {5, 3}, {6, 1}};
    EXPECT_EQ(UIHud_Lobby::GetNeedPoint(word, 5), 6);
    EXPECT_EQ(UIHud_Lobby::GetNeedPoint(std::nullopt, 5), 0);
    auto shop = Shop(true, 1, 1, 0, {Coin(6, 1), Coin(5, 2), Coin(5, 7)});
    EXPECT_EQ(UIHud_Lobby::GetEventPoint(*shop, 5), 2);  // the first coin of that currency
    EXPECT_EQ(UIHud_Lobby::GetEventPoint(*shop, 7), 0);

    // Exchange 1 needs 10 of 5 and 20 of 6.
    t->CollectEventShopInfos = qoTables::List<qoDB::CollectEventShopInfo>{Shop(true, 1, 1, 0, {Coin(5, 10), Coin(6, 19)})};
    EXPECT_FALSE(UIHud_Lobby::IsWordCollectShopReddot());
    t->CollectEventShopInfos = qoTables::List<qoDB::CollectEventShopInfo>{Shop(true, 1, 1, 0, {Coin(5, 10), Coin(6, 20)})};
    EXPECT_TRUE(UIHud_Lobby::IsWordCollectShopReddot());
}

TEST_F(LobbyEventBadgesTest, CollectMissionsStacksRouletteAndRepeatMissions) {
    auto record = std::make_shared<qoDB::CollectEventInfo>(nullptr);
    record->seasonId = 1;
    auto mission = std::make_shared<qoDB::UserCollectExchangeInfo>(nullptr);
    mission->seasonId = 1;
    mission->groupId = 2;
    mission->seq = 1;  // needs 30
    mission->missionCount = 29;
    record->mInfoList.push_back(mission);
    record->ecInfoList = {Coin(5, 99)};
    t->CollectEventInfos = qoTables::List<qoDB::CollectEventInfo>{record};
    EXPECT_FALSE(UIHud_Lobby::IsCollectReddot());
    mission->missionCount = 30;
    EXPECT_TRUE(UIHud_Lobby::IsCollectReddot());
    EXPECT_FALSE(UIHud_Lobby::IsCollectReddot(2));
    mission->receiveReward = 1;  // claimed
    EXPECT_FALSE(UIHud_Lobby::IsCollectReddot());
    record->ecInfoList = {Coin(5, 60), Coin(5, 100)};  // the last coin of the stack's currency counts
    EXPECT_TRUE(UIHud_Lobby::IsCollectReddot());

    auto roulette = std::make_shared<qoDB::EventRouletteInfo>(nullptr);
    roulette->rouletteId = 1;
    roulette->roulleteProgresInfo = std::make_shared<qoDB::RoulleteProgressInfo>(nullptr);
    roulette->roulleteProgresInfo->point = 9;
    t->EventRouletteInfos = qoTables::List<qoDB::EventRouletteInfo>{roulette};
    EXPECT_FALSE(UIHud_Lobby::IsRouletteReddot());
    roulette->roulleteProgresInfo->point = 10;  // the first push reward is reached
    EXPECT_TRUE(UIHud_Lobby::IsRouletteReddot());
    roulette->roulleteProgresInfo->point = 0;
    roulette->ecInfoList = {Coin(16, 1)};  // exactly one spin's cost
    EXPECT_TRUE(UIHud_Lobby::IsRouletteReddot());

    // The first record with a next step decides, even when a later one has reached its count.
    auto first = std::make_shared<qoDB::RepeatMIssionEventInfo>(nullptr);
    first->seasonId = 1;
    first->missionCount = 4;  // step 1 needs 5
    auto later = std::make_shared<qoDB::RepeatMIssionEventInfo>(*first);
    later->missionCount = 50;
    auto finished = std::make_shared<qoDB::RepeatMIssionEventInfo>(*first);
    finished->seasonId = 99;  // no next step: passed over
    t->RepeatMissionEventInfos = qoTables::List<qoDB::RepeatMIssionEventInfo>{finished, first, later};
    EXPECT_FALSE(UIHud_Lobby::IsRepeatMissionReddot());
    first->missionCount = 5;
    EXPECT_TRUE(UIHud_Lobby::IsRepeatMissionReddot());
}

TEST_F(LobbyEventBadgesTest, TheEventsRedDotAndTheCollectButtonFollowTheChecks) {
    UIHud_Lobby* hud = Hud();
    LockComponent* collect = hud->Locks.GetLockComponent(UC::EventCollect);
    ASSERT_TRUE(collect);
    EXPECT_FALSE(collect->gameObject()->activeSelf());  // no collect event at all
    EXPECT_FALSE(EventDot(hud));

    t->CollectEventShopInfos = qoTables::List<qoDB::CollectEventShopInfo>{Shop(false, 1, 2, 0, {Coin(5, 50)})};
    hud->UpdateCollectEvent();
    hud->SetEventReddot();
    EXPECT_TRUE(collect->gameObject()->activeSelf());
    EXPECT_TRUE(Showing(collect->obj_Reddot));
    EXPECT_TRUE(EventDot(hud));

    // Spent: the reduced check clears the dot it lit.
    t->CollectEventShopInfos->front()->ecInfoList = {Coin(5, 49)};
    hud->CollectEventReddot();
    EXPECT_FALSE(EventDot(hud));

    // Bingo outside its window never counts, whatever the coins.
    auto bingo = std::make_shared<qoDB::UserBingoGameClientRightInfo>(nullptr);
    bingo->ecInfoList = {Coin(1, 5)};
    bingo->startDtm = now + base::TimeSpan::FromHours(1);
    bingo->endDtm = now + base::TimeSpan::FromDays(1);
    t->UserBingoGameClientRightInfos = qoTables::List<qoDB::UserBingoGameClientRightInfo>{bingo};
    hud->SetEventReddot();
    EXPECT_FALSE(EventDot(hud));
    bingo->startDtm = now;
    hud->SetEventReddot();
    EXPECT_TRUE(EventDot(hud));
}

TEST_F(LobbyEventBadgesTest, HotTimeCountsDownItsLastHour) {
    auto record = [this](int32_t type, int32_t remain) {
        auto h = std::make_shared<qoDB::HotTimeEventInfo>();
        h->Type = static_cast<EUtil::EventDropBattleType>(type);
        h->StartDate = now - base::TimeSpan::FromDays(1);
        h->EndDate = now + base::TimeSpan::FromDays(1);
        for (int d = 0; d < 7; ++d) h->DayOfWeek.push_back(static_cast<base::DayOfWeek>(d));
        h->StartTime = now - base::TimeSpan::FromHours(1);
        h->EndTime = now + base::TimeSpan::FromHours(2);
        h->remainTime = remain;
        return h;
    };
    t->HottimeInfos = qoTables::List<qoDB::HotTimeEventInfo>{record(1, 3601), record(3, 2)};
    UIHud_Lobby* hud = Hud();
    ASSERT_TRUE(t->IsHotTimeActive());
    EXPECT_TRUE(Showing(hud->obj_HotTime));
    EXPECT_FALSE(Showing(hud->obj_RemainHotTime));  // more than an hour left: no countdown
    EXPECT_TRUE(Showing(hud->obj_HotTimeArena));
    EXPECT_TRUE(Showing(hud->obj_RemainHotTimeArena));
    // The countdown's first step ran at once (in the set-up's frame): 2 s shown, 1 left.
    EXPECT_EQ(hud->nTotalHotTimeArena, 1);
    EXPECT_FALSE(hud->label_RemainHotTimeArena->text().empty());
    hud->OnRemainHotTimeArena();
    EXPECT_FALSE(Showing(hud->obj_HotTimeArena));
    EXPECT_FALSE(Showing(hud->obj_RemainHotTimeArena));
    EXPECT_FALSE(hud->IsInvoking("OnRemainHotTimeArena"));

    t->HottimeInfos.reset();
    hud->SetHotTime();
    EXPECT_FALSE(Showing(hud->obj_HotTime));
}

TEST_F(LobbyEventBadgesTest, ContractButtonFollowsTheContractState) {
    TextStore::SetBuiltInLoader([] {
        auto both = [](std::string text) { return std::vector<std::string>{text, text}; };
        return TextStore::BuiltInTexts{TextStore::TableLanguages(),
                                       {{"Txt_ContractState_Progress", both("{0} days left")}}};
    });
    UIHud_Lobby* hud = Hud();
    LockComponent* lock = hud->Locks.GetLockComponent(UC::Conctract);
    ASSERT_TRUE(lock);
    EXPECT_FALSE(lock->gameObject()->activeSelf());  // no login event with a contract
    EXPECT_FALSE(Showing(hud->ContractReddot));

    auto login = std::make_shared<qoDB::LoginEvent>();
    login->ContractAttendanceId = 3;
    t->userLoginEvent = qoTables::List<qoDB::LoginEvent>{login};
    UI::neighbours().loadTexture = [](std::string_view, std::string_view name) {
        auto texture = std::make_shared<engine::Texture>();
        texture->name = std::string(name);
        return texture;
    };
    hud->SetContract();  // no contract record yet: a choice to make
    EXPECT_TRUE(lock->gameObject()->activeSelf());
    EXPECT_EQ(hud->contractIcon, "Icon_Empty");
    ASSERT_TRUE(hud->tex_ContractIcon && hud->tex_ContractIcon->mainTexture);
    EXPECT_EQ(hud->tex_ContractIcon->mainTexture->name, "Icon_Empty");  // the button wears it
    UI::neighbours().loadTexture = nullptr;
    hud->SetLobby();  // the badge model's pass that follows the contract check leaves its dot on
    EXPECT_TRUE(Showing(hud->ContractReddot));
    EXPECT_TRUE(Showing(hud->ContractReddot));
    hud->OnClick_Contract();  // the choice popup, over the player's (empty) contract list
    ASSERT_TRUE(UIChattendanc1_Popup::GetActive());
    engine::Object::DestroyImmediate(UIChattendanc1_Popup::GetInst()->gameObject());

    // In progress on its third reward day: 11 days to go, no badge.
    auto contract = std::make_shared<qoDB::UserContractAttendanceInfo>();
    contract->ProcessState = EUtil::ProcessState::Processing;
    contract->RewardDay = 3;
    t->userContractAttendanceInfos = qoTables::List<qoDB::UserContractAttendanceInfo>{contract};
    hud->SetContract();
    EXPECT_TRUE(lock->gameObject()->activeSelf());
    EXPECT_EQ(hud->label_ContractMessage->text(), "11 days left");
    EXPECT_FALSE(Showing(hud->ContractReddot));
}

TEST_F(LobbyEventBadgesTest, MoreMenuOpensClosesAndHidesTheSponsorButtonOffItsWorld) {
    UIHud_Lobby* hud = Hud();
    ASSERT_TRUE(hud->objMoreMenu.get());
    EXPECT_FALSE(hud->objMoreMenu->activeSelf());
    hud->OnClick_UnLockContents(UC::MoreOption);
    EXPECT_TRUE(hud->objMoreMenu->activeSelf());
    Frame();  // the menu's layout runs when it first shows
    auto* setting = hud->objMoreMenu->GetComponent<LobbyMoreBtnSetting>();
    ASSERT_TRUE(setting);
    LockComponent* oru = hud->Locks.GetLockComponent(UC::WithOru);
    ASSERT_TRUE(oru);
    EXPECT_FALSE(oru->gameObject()->activeSelf());  // no world chosen: no sponsor option
    // The used buttons fill the slots in order, the sponsor button's slot taken by the next.
    std::vector<LockComponent*> shown;
    for (const auto& b : setting->Btns)
        if (b->gameObject()->activeSelf()) shown.push_back(b.get());
    ASSERT_EQ(shown.size() + 1, setting->Btns.size());
    for (size_t k = 0; k < shown.size(); ++k)
        EXPECT_FLOAT_EQ(shown[k]->transform()->localPosition().y, setting->Pos[k].y) << k;
    hud->OnClick_MoreOption();
    RunFrames(6, 0.05);  // the closing slide plays first
    EXPECT_FALSE(hud->objMoreMenu->activeSelf());
}

// The world map's chapter-clear call shows the next chapter's number with the spinner for 3 s,
// then tells the tutorial the chapter has opened.
TEST_F(LobbyEventBadgesTest, TheNextChapterTitleShowsItsNumberForThreeSeconds) {
    StoryDataBase::I().InitDataTable(ReadTableFixture("storyPve"));
    t->Userinfo->nextNormalStoryPvEId = 1010002;  // kingdom 1
    UIHud_Lobby* hud = Hud();
    std::vector<std::string> loaded;
    UI::neighbours().loadTexture = [&loaded](std::string_view category, std::string_view name) {
        loaded.push_back(std::string(category) + "/" + std::string(name));
        return engine::TexturePtr{};
    };
    std::vector<int32_t> waits;
    SocketRequestHooks::Get().tutorialWaitAction = [&waits](int32_t action) { waits.push_back(action); };
    BattleContentHooks::Screen("UIHud_Lobby.StartNextChapter");
    EXPECT_EQ(loaded, std::vector<std::string>{"image/Number_01"});
    EXPECT_TRUE(Showing(hud->NextChapterTitle));
    EXPECT_TRUE(UILoadingPopup::GetActive());
    for (int i = 0; i < 28; ++i) Frame(0.1);
    EXPECT_TRUE(Showing(hud->NextChapterTitle));
    for (int i = 0; i < 4; ++i) Frame(0.1);
    EXPECT_FALSE(Showing(hud->NextChapterTitle));
    EXPECT_EQ(waits, std::vector<int32_t>{580});
    UI::neighbours().loadTexture = nullptr;
    SocketRequestHooks::Get().tutorialWaitAction = nullptr;
    StoryDataBase::ResetInstanceForTests();
}

std::shared_ptr<qoDB::MissionData> Record(int32_t group, EUtil::MissionProcessType state, int32_t count = 0) {
    auto m = std::make_shared<qoDB::MissionData>();
    m->groupId = group;
    m->receiveReward = state;
    m->missionCount = count;
    return m;
}

// The guide banner follows the first claimable mission, else the one in progress, else the first
// not started; with every mission done it reports all complete.
TEST_F(LobbyEventBadgesTest, TheGuideBannerPicksTheMissionToFollow) {
    auto row = [](int type, int day, int group) {
        return "{\"type\":" + std::to_string(type) + ",\"uiCategory\":0,\"dayCategory\":" + std::to_string(day) +
               ",\"guideCategory\":1,\"missionGroupid\":" + std::to_string(group) +
               ",\"contents\":1000,\"eventId\":0,\"startDate\":\"\",\"endDate\":\"\",\"targetUi\":\"\","
               "\"targetValue\":\"\"}";
    };
    auto group = [](int group, int count, const char* title) {
        return "{\"groupid\":" + std::to_string(group) + ",\"id\":" + std::to_string(group) +
               ",\"category\":7,\"seq\":0,\"param\":\"0\",\"count\":" + std::to_string(count) +
               ",\"rewardGroupId\":1,\"titleId\":\"" + title + "\",\"descId\":\"\"}";
    };
    MissionDataBase::ResetInstanceForTests();
    MissionDataBase::I().InitDataTable(SocketJSONObject::Create(
        "{\"mission\":[" + row(4, 1, 201) + "," + row(4, 1, 202) + "," + row(5, 1, 203) + "," + row(4, 2, 204) +
        "],\"missionGroup\":[" + group(201, 5, "Txt_Guide_201") + "," + group(202, 3, "Txt_Guide_202_is_long") +
        "," + group(203, 1, "Txt_Guide_203") + "]}"));
    t->GuideMissionDays = 1;  // day 2's mission is not offered yet
    using P = EUtil::MissionProcessType;
    using MT = EUtil::MissionType;
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<qoDB::MissionData>> records;
        int32_t group;
        bool complete, allComplete;
        MT type;
    };
    const Case cases[] = {
        {"nothing started", {}, 201, false, false, MT::GuideQuest},
        {"one in progress", {Record(201, P::received), Record(202, P::process, 1)}, 202, false, false, MT::GuideQuest},
        {"one claimable", {Record(201, P::process), Record(202, P::complete, 3)}, 202, true, false, MT::GuideQuest},
        {"the day's completion claimable",
         {Record(201, P::received, 5), Record(202, P::received, 3), Record(203, P::complete)},
         203, true, false, MT::GuideQuestDayComplete},
        {"everything received",
         {Record(201, P::received, 5), Record(202, P::received, 3), Record(203, P::received)},
         0, false, true, MT::GuideQuest},
    };
    UIHud_Lobby* hud = Hud();
    for (const Case& c : cases) {
        t->GuideMission = c.records;
        const auto pick = hud->ShowGuideMission();
        EXPECT_EQ(pick.missionGroupId, c.group) << c.what;
        EXPECT_EQ(pick.isComplete, c.complete) << c.what;
        EXPECT_EQ(pick.isAllComplete, c.allComplete) << c.what;
        EXPECT_EQ(pick.missionType, c.type) << c.what;
    }

    // On the HUD: the message cut to its limit, the claimable mark and badge, the popup's day.
    t->GuideMission = {Record(201, P::process), Record(202, P::complete, 3)};
    hud->textMessageSize = 10;
    hud->NotServerGuideMission();
    EXPECT_TRUE(Showing(hud->obj_GuildeMission));
    EXPECT_TRUE(Showing(hud->obj_GuideQuestMessage));
    EXPECT_EQ(hud->label_GuideQuestMessage->text(), "Txt_Guide_..");
    EXPECT_TRUE(Showing(hud->obj_GuideReceiveable));
    EXPECT_TRUE(Showing(hud->GuideMissionReddot));
    EXPECT_EQ(hud->guideMission_dayCategory, 1);
    // A mission without group rows hides the message and forgets the day.
    hud->OnGuidMissionMessage(204, false, MT::GuideQuest);
    EXPECT_FALSE(Showing(hud->obj_GuideQuestMessage));
    EXPECT_EQ(hud->guideMission_dayCategory, -1);
}

// The quest banner: only the current chapter's unclaimed missions, reached ones first, a normal
// mission before a chapter end of equal reach; past the table's last chapter its button hides.
TEST_F(LobbyEventBadgesTest, TheQuestBannerOrdersTheChaptersMissions) {
    // Chapter 1: 1 (count 1), 2 (count 2, a chapter end), 3 (count 3, a chapter end); chapter 5: 4.
    auto mission = [](int32_t id, int32_t chapter, int32_t count, bool end, int32_t have, bool claimed = false) {
        auto m = std::make_shared<qoDB::UserQuestMissionData>();
        m->missionId = id;
        m->missionCount = have;
        m->isReceiveReward = claimed;
        qoDB::MissionOfGodRow row;
        row.id = id;
        row.chapter = chapter;
        row.count = count;
        row.chapterEnd = end ? 1 : 0;
        m->missionOfGodData = row;
        return m;
    };
    auto quest = std::make_shared<qoDB::UserQuestMission>();
    quest->chapter = 1;
    t->UserMissionOfGodData = quest;
    UIHud_Lobby* hud = Hud();
    UIHud_Lobby::WireHooks();  // as the start-up does: a claimed reward redraws the banner through it
    auto show = [&](std::vector<std::shared_ptr<qoDB::UserQuestMissionData>> list) {
        quest->uesrQuestMissionList = std::move(list);
        hud->label_MissionOfGodMessage->set_text("");
        QuestRequests::hooks().hudQuestBanner();
        return hud->label_MissionOfGodMessage->text();
    };
    // The claimed one and the other chapter's one are passed over; the unreached chapter end
    // comes after the unreached normal mission.
    EXPECT_EQ(show({mission(3, 1, 3, true, 0), mission(1, 1, 1, false, 0), mission(2, 1, 2, true, 5, true),
                    mission(4, 5, 3, true, 9)}),
              "God_1");
    EXPECT_FALSE(Showing(hud->obj_MissionOfGodReceiveable));
    // A reached mission goes first and can be claimed.
    EXPECT_EQ(show({mission(1, 1, 1, false, 0), mission(3, 1, 3, true, 3)}), "God_End1");
    EXPECT_TRUE(Showing(hud->obj_MissionOfGodReceiveable));
    EXPECT_TRUE(Showing(hud->MIssionOfGodReddot));

    quest->chapter = 6;  // beyond the table's last chapter (5)
    hud->SetMissionOfGod();
    EXPECT_FALSE(hud->Locks.GetLockComponent(UC::MissionOfGod)->gameObject()->activeSelf());
}

TEST_F(LobbyEventBadgesTest, UnitAndSummonBadgesKeepTheirStateAsTheirRulesSay) {
    UIHud_Lobby* hud = Hud();
    auto dot = [hud](UC content) { return Showing(hud->Locks.GetLockComponent(content)->obj_Reddot); };
    auto spell = std::make_shared<qoDB::Skill>();
    spell->Level = 0;
    spell->Piece = 19;
    t->HeroSkills = {spell};
    hud->SetManagerReddot();
    EXPECT_FALSE(dot(UC::Manager));
    spell->Piece = 20;  // enough pieces to learn it
    hud->SetManagerReddot();
    EXPECT_TRUE(dot(UC::Manager));
    t->HeroSkills.clear();
    hud->SetManagerReddot();
    EXPECT_TRUE(dot(UC::Manager));  // never switched off here

    // The summon badge follows its count, and keeps its state without one.
    t->Alerts = std::make_shared<qoDB::AlertInfos>(SocketJSONObject::Create(R"([{"id":20800,"value":2}])"));
    hud->RefreshAlertReddots();
    EXPECT_TRUE(dot(UC::Gacha));
    t->Alerts = std::make_shared<qoDB::AlertInfos>(SocketJSONObject::Create(R"([{"id":10201,"value":1}])"));
    hud->RefreshAlertReddots();
    EXPECT_TRUE(dot(UC::Gacha));
    t->Alerts = std::make_shared<qoDB::AlertInfos>(SocketJSONObject::Create(R"([{"id":20800,"value":0}])"));
    hud->RefreshAlertReddots();
    EXPECT_FALSE(dot(UC::Gacha));
}

// The limited offer shows with its own countdown while it runs: the time left, the last hour's
// effect from 3,600 seconds left on, and the button hidden (its countdown stopped) once it is over.
TEST_F(LobbyEventBadgesTest, TheLimitedOfferCountsDownAndHides) {
    UIHud_Lobby::WireHooks();
    UIHud_Lobby* hud = Hud();
    // The countdown's text reads the same clock.
    CFunc::UnixMillisNowSource = [this] {
        return static_cast<int64_t>((CFunc::ToUniversalTime(now) - base::DateTime::UnixEpoch()).TotalMilliseconds());
    };
    GameObject* button = hud->Locks.GetLockComponent(UC::ConditionPopup)->gameObject();
    UIListItem_Event_LimitShop* offer = button->GetComponent<UIListItem_Event_LimitShop>();
    ASSERT_TRUE(offer);
    ASSERT_EQ(hud->limitShop.get(), offer);
    EXPECT_FALSE(button->activeSelf());
    SocketRequestHooks::Get().hudSetLimitShopIcon(true, now);  // already over
    EXPECT_FALSE(button->activeSelf());
    EXPECT_FALSE(offer->IsInvoking("OnLimitShopRemain"));
    const base::DateTime end = now + base::TimeSpan::FromSeconds(3601);
    SocketRequestHooks::Get().hudSetLimitShopIcon(true, end);
    EXPECT_TRUE(button->activeSelf());
    Frame();
    EXPECT_EQ(offer->label_RemainTime->text(),
              qoLocalization::Format("Lab_Remaining_Time", qoLocalization::Format("Lab_Time_HM", 1, 0)));
    EXPECT_FALSE(offer->fx_RemainTime->activeSelf()) << "3,601 seconds left: not the last hour yet";
    now = now + base::TimeSpan::FromSeconds(1);
    for (int i = 0; i < 12; ++i) Frame(0.1);
    EXPECT_TRUE(offer->fx_RemainTime->activeSelf()) << "3,600 seconds left";
    EXPECT_TRUE(button->activeSelf());
    // A new offer starts its countdown again, out of the last hour.
    SocketRequestHooks::Get().hudSetLimitShopIcon(true, now + base::TimeSpan::FromHours(5));
    EXPECT_FALSE(offer->fx_RemainTime->activeSelf());
    Frame();
    now = now + base::TimeSpan::FromHours(5);
    for (int i = 0; i < 12; ++i) Frame(0.1);
    EXPECT_FALSE(button->activeSelf());
    EXPECT_FALSE(offer->IsInvoking("OnLimitShopRemain"));
    CFunc::UnixMillisNowSource = nullptr;
}

// The raid button by phase: the bar over the phase's length; before the raid it shows only in
// the last "early" seconds, with its open effect once a local day.
TEST_F(LobbyEventBadgesTest, TheWorldRaidButtonFollowsThePhase) {
    ASSERT_TRUE(engine::PlayerPrefs::Open(dataFolder() / "prefs.db"));
    WorldRaidDataBase::ResetInstanceForTests();
    WorldRaidDataBase::I().InitDataTable(ReadTableFixture("worldRaid"));  // row 1: open 10, close 22, calc 23
    ConfigDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"configClient": [{"config": "WORLDRAID_HOW_EARLY_SHOW_SEC", "value": 600}]})"));
    t->WorldRaid = std::make_shared<qoDB::WorldRaidInfo>(nullptr);
    auto phase = [this](int state, int remain) {
        t->WorldRaid->state = std::make_shared<qoDB::WorldRaidLobbyInfo>(*SocketJSONObject::Create(
            R"({"stageId":1,"state":)" + std::to_string(state) + R"(,"remainSec":)" + std::to_string(remain) + "}"));
    };
    phase(0, 6);
    UIHud_Lobby* hud = Hud();
    EXPECT_TRUE(Showing(hud->obj_BtnWorldRaid));
    EXPECT_FLOAT_EQ(hud->uWorldRaidPer->value(), 0.5f);
    EXPECT_EQ(hud->nWorldRaidTime, 6);
    hud->OnTimer();  // the countdown moves the bar
    EXPECT_FLOAT_EQ(hud->uWorldRaidPer->value(), 5.0f / 12.0f);

    phase(2, 900);  // long before the raid: hidden
    hud->SetHUDWorldRaid();
    EXPECT_FALSE(Showing(hud->obj_BtnWorldRaid));
    hud->isFirstRaidCheckEffect = false;
    phase(2, 300);
    hud->SetHUDWorldRaid();
    EXPECT_TRUE(Showing(hud->obj_BtnWorldRaid));
    EXPECT_TRUE(Showing(hud->obj_WorldRaidOpenEffect));
    EXPECT_FLOAT_EQ(hud->uWorldRaidPer->value(), 0.5f);
    // The next lobby on the same day: no effect; on the next day: the effect again.
    hud->isFirstRaidCheckEffect = false;
    hud->obj_WorldRaidOpenEffect->SetActive(false);
    hud->SetHUDWorldRaid();
    EXPECT_TRUE(Showing(hud->obj_BtnWorldRaid));
    EXPECT_FALSE(Showing(hud->obj_WorldRaidOpenEffect));
    now = now + base::TimeSpan::FromDays(1);
    hud->isFirstRaidCheckEffect = false;
    hud->SetHUDWorldRaid();
    EXPECT_TRUE(Showing(hud->obj_WorldRaidOpenEffect));

    t->WorldRaid->state.reset();  // no current raid: the button goes
    hud->SetHUDWorldRaid();
    EXPECT_FALSE(Showing(hud->obj_BtnWorldRaid));
    WorldRaidDataBase::ResetInstanceForTests();
    ConfigDataBase::ResetInstanceForTests();
    engine::PlayerPrefs::Close();
}

TEST_F(LobbyEventBadgesTest, GuidePointerCollectionBadgeAndSummonStoryButton) {
    ConfigDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"configClient": [{"config": "HANDGUIDE_ENDSTAGE", "value": 1010003}]})"));
    t->Userinfo->clearNormalStoryPvEId = 1010002;
    UIHud_Lobby* hud = Hud();
    EXPECT_TRUE(Showing(hud->obj_Guide));  // the configured stage is not cleared yet
    t->Userinfo->clearNormalStoryPvEId = 1010003;
    hud->SetGuide();
    EXPECT_FALSE(Showing(hud->obj_Guide));
    t->Userinfo->clearNormalStoryPvEId = 0;
    UIFrameworkHooks::Get().isTutorial = [] { return true; };
    hud->SetGuide();
    EXPECT_FALSE(Showing(hud->obj_Guide));  // never during a tutorial
    UIFrameworkHooks::Get().isTutorial = nullptr;

    EXPECT_FALSE(Showing(hud->OutDoorReddot));
    t->CollectionClearCount = 1;
    hud->SetOutDoorReddotAddCollecion();
    EXPECT_TRUE(Showing(hud->OutDoorReddot));
    t->CollectionClearCount = 0;
    hud->SetOutDoorReddotAddCollecion();
    EXPECT_TRUE(Showing(hud->OutDoorReddot));  // kept once on
    hud->Locks.GetLockComponent(UC::OutDoor)->UnLock->SetActive(false);  // the locked look
    hud->SetOutDoorReddotAddCollecion();
    EXPECT_FALSE(Showing(hud->OutDoorReddot));

    // No event character story runs: the summon-story button is hidden.
    EXPECT_FALSE(hud->Locks.GetLockComponent(UC::EventStory)->gameObject()->activeSelf());
    ConfigDataBase::ResetInstanceForTests();
}

// Event missions light the events dot once reached and unclaimed: story missions by the cleared
// stage, tower missions by the monster column of the floor below (0 without that row).
TEST_F(LobbyEventBadgesTest, EventMissionsLightTheEventsDotWhenReachedAndUnclaimed) {
    EventDataBase::ResetInstanceForTests();
    EventDataBase::I().InitDataTable(ReadTableFixture("event"));  // event 3: story missions at 5 and 10
    UIHud_Lobby* hud = Hud();
    auto mission = std::make_shared<qoDB::MissionEventInfo>(nullptr);
    mission->EventID = 3;
    t->MissionEventInfos = qoTables::List<qoDB::MissionEventInfo>{mission};
    struct Case {
        int32_t cleared;
        std::vector<int32_t> claimed;
        bool lit;
    };
    const Case cases[] = {{4, {}, false}, {5, {}, true}, {7, {1}, false}, {10, {1}, true}, {10, {1, 2}, false}};
    for (const Case& c : cases) {
        t->Userinfo->clearNormalStoryPvEId = c.cleared;
        mission->ClearSeq = c.claimed;
        hud->SetEventReddot();
        EXPECT_EQ(EventDot(hud), c.lit) << c.cleared << " with " << c.claimed.size() << " claimed";
    }
    // An event without its row is passed over.
    mission->EventID = 99;
    mission->ClearSeq.clear();
    hud->SetEventReddot();
    EXPECT_FALSE(EventDot(hud));
    EventDataBase::ResetInstanceForTests();
}

}  // namespace

}  // namespace lobby_event_badges_test
