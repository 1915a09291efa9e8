/*
 * Checks the lobby's top, bottom and left bars, and the hooks through which the network, timer,
 * popup and badge code reach them. The fixture prepares a player record, a small level table, an
 * open preference store and a fixed clock; OpenLobby then builds the scene and fetches the bars.
 * What a test writes before OpenLobby shows how the bars fill on opening, while a later change is
 * followed by a refresh or a hook call before the labels, gauges and marks are read. Hooks,
 * preferences, level rows and pending shop requests live outside the bars, so tests that depend on
 * them set or clear them explicitly.
 */
#include <gtest/gtest.h>

#include <string>

#include "LobbyTestSupport.h"
#include "core/CFunc.h"
#include "core/CFunc_HandOver.h"
#include "core/CFunc_SceneAnchors.h"
#include "data/UserDataBase.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/ui/UIDriver.h"
#include "net/EconomyRequests.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "screens/adventure/UIMode.h"
#include "screens/lobby/LobbyBars.h"
#include "screens/lobby/LobbyRewardFlyIn.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/missions/UIAllmissionPopup.h"
#include "screens/units/UIWaitingRoom_Popup.h"
#include "state/PassAttendanceRecords.h"
#include "state/StateLinks.h"
#include "state/TimeManager.h"
#include "ui/widgets/ContentLocks.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/UILoadingPopup.h"
#include "ui/framework/UI.h"
#include "state/MailNoticeRecords.h"
#include "state/NotifyManager.h"
#include "data/StateServices.h"
#include "ui/widgets/UIGet.h"

namespace lobby_bars_test {

namespace {

// Both ends of the range belong to the level: Level(2, 100, 199) covers 100 points although the
// difference is 99. The other fields keep their defaults, which leaves the menus' opening levels
// at 0.
InitUserLevelData Level(int32_t level, int32_t minExp, int32_t maxExp) {
    InitUserLevelData row;
    row.Level = level;
    row.MinExp = minExp;
    row.MaxExp = maxExp;
    return row;
}

class LobbyBarsTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        // The preference store must be open before the lobby is built, since the bars read their
        // saved marks from it on opening.
        ASSERT_TRUE(engine::PlayerPrefs::Open(dataFolder() / "prefs.db"));
        UserDataBase::ResetInstanceForTests();
        // The ranges join without a gap. Level 3 holds the single point 200, level 5 is the last
        // one, and experience above 400 has no row; the experience test uses all three edges.
        UserDataBase::I().ReplaceRowsForTests(
            {}, {Level(1, 0, 99), Level(2, 100, 199), Level(3, 200, 200), Level(4, 201, 300), Level(5, 301, 400)});
        // The id is the prefix of the player's saved keys, as in m42TutorialRoom, so the tests
        // that write such keys have to use the same one.
        t->Userinfo->MemberID = "m42";
        t->Userinfo->SetCurrency(EUtil::CurrencyType::Gold, 1500, 0);
        // The two amounts are shown as one sum: 30 and 5 appear as 35 in the top bar.
        t->Userinfo->SetCurrency(EUtil::CurrencyType::Gem, 30, 5);
        t->Userinfo->ArenaPoint = 77;
        now = base::DateTime(2026, 12, 28, 8, 0, 0);
        // The hook reads the member on each call, so assigning to now moves the clock for the code
        // under test. It captures the fixture and is valid only as long as that lives.
        qoDB::StateServices::hooks().localNow = [this] { return now; };
    }
    // The lobby goes first, while the level rows and the preference store it works with still
    // exist; the store is closed last.
    void TearDown() override {
        LobbyTest::TearDown();
        UserDataBase::ResetInstanceForTests();
        engine::PlayerPrefs::Close();
    }
    // Kept out of SetUp so that a test can first write the record and the saved keys that the bars
    // read while opening.
    void OpenLobby() {
        UIHud_Lobby::SetUpLobbyScene();
        Frame();
        top = UITop::GetInst();
        down = UIDown::GetInst();
        left = UILeft::GetInst();
        ASSERT_TRUE(top && down && left);
    }
    // A missing label gives a text that no check expects, so the test fails with a readable
    // message instead of following a null pointer.
    static std::string Text(const engine::Ref<engine::ui::UILabel>& l) { return l.get() ? l->text() : "<none>"; }
    // A missing object counts as off. Only the object's own switch is read, so a hidden parent
    // does not make it off.
    static bool On(const engine::Ref<engine::GameObject>& go) { return go.get() && go->activeSelf(); }

    UITop* top = nullptr;
    UIDown* down = nullptr;
    UILeft* left = nullptr;
    base::DateTime now;
};

TEST_F(LobbyBarsTest, TheBarsFillFromThePlayerAndTheTopBarFollowsCurrencyChanges) {
    t->Userinfo->NickName = "Ravi";
    OpenLobby();
    EXPECT_EQ(Text(top->label_NickName), "Ravi");
    EXPECT_EQ(Text(top->label_Gold), CFunc::T(1500));
    EXPECT_EQ(Text(top->label_Cash), CFunc::T(35));
    EXPECT_EQ(Text(top->label_Trophy), "77");
    EXPECT_EQ(Text(top->label_Material_01), "0");

    UIHud_Lobby::WireHooks();
    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gold, 2500000, 0);
    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gem, 0, 0);
    // The refresh goes through the hook that WireHooks has set, not through a call on the bar, so
    // this covers the link as well as the labels.
    SocketRequestHooks::Get().hudUpdateCurrency();
    EXPECT_EQ(Text(top->label_Gold), CFunc::T(2500000));
    EXPECT_EQ(Text(top->label_Cash), "0");

    // This name is not shown as it stands; the localized summoner name takes its place. An empty
    // name, tried below, gives the commander text instead.
    t->Userinfo->NickName = "play_123";
    SocketRequestHooks::Get().hudSetUserInfo();
    EXPECT_EQ(Text(top->label_NickName), qoLocalization::Get("Txt_Name_Summoner"));
    t->Userinfo->NickName.clear();
    top->SetUserInfo(false);
    EXPECT_EQ(Text(top->label_NickName), qoLocalization::Get("Lab_Commander"));
}

// The top bar's refresh rebuilds the adventure panel (here its ticket gauge); an accepted press on
// the panel folds the top bar's goods panel.
TEST_F(LobbyBarsTest, TheTopBarsRefreshRebuildsTheAdventurePanelWhosePressFoldsTheGoods) {
    OpenLobby();
    UIMode* mode = UIMode::GetInst();
    ASSERT_TRUE(mode && mode->label_SubStoryTicket);
    t->Userinfo->PVETicket = 3;
    t->Userinfo->PVEMaxTicket = 5;
    // The call is made on the top bar, yet the values checked next belong to the adventure panel:
    // 3 of 5 tickets give the text 3/5 and a gauge of 0.6.
    top->SetUserInfo(false);
    EXPECT_EQ(mode->label_SubStoryTicket->GetComponent<engine::ui::UILabel>()->text(), "3/5");
    EXPECT_FLOAT_EQ(mode->slider_SubStoryTicket, 0.6f);
    top->ActiveGoodsInfo(true);
    ASSERT_TRUE(On(top->goodsInfoOn));
    mode->ArenaMode_OnClick();
    EXPECT_FALSE(On(top->goodsInfoOn));
}

TEST_F(LobbyBarsTest, GetEffectsFlyToTheLobbysPointsAndTheTopBarsGold) {
    OpenLobby();
    UIHud_Lobby::WireHooks();
    UILobby* lobby = UILobby::Get();
    ASSERT_TRUE(lobby && lobby->CoinPoint);
    // Makes a fresh effect for each type and returns the end point that Setup has chosen. The type
    // must be set before Setup, which reads it.
    auto fly = [](EUtil::GetUIType type) {
        auto* get = engine::GameObject::Create("fx")->AddComponent<UIGet2>();
        get->getType = type;
        get->Setup(engine::Vector3::zero(), 5);
        return get->EndPos;
    };
    EXPECT_EQ(fly(EUtil::GetUIType::Coin), lobby->CoinPoint->position());
    EXPECT_EQ(fly(EUtil::GetUIType::Gem), lobby->GemPoint->position());
    // Money has no point of its own in the lobby; it flies to wherever the top bar's gold label
    // stands.
    EXPECT_EQ(fly(EUtil::GetUIType::Money), top->label_Gold->gameObject()->transform()->position());
}

// The popup queue's links (a lost battle's "improve your units" and "equipment" buttons) press the
// bars' buttons: both reach the roster.
TEST_F(LobbyBarsTest, ThePopupQueuesLinksPressTheBarsButtons) {
    OpenLobby();
    UILobby::WireHooks();
    PopupManager::Neighbours& links = PopupManager::neighbours();
    ASSERT_TRUE(links.formation && links.inventory && links.goToFormation);
    links.formation(PopupManager::kTapCH);
    Frame();
    EXPECT_TRUE(UIWaitingRoom_Popup::GetActive());
    // The roster is closed between the two links. Left open, it would satisfy the second check
    // even if the inventory link did nothing.
    UIWaitingRoom_Popup::SetActive(false);
    Frame();
    links.inventory();
    Frame();
    EXPECT_TRUE(UIWaitingRoom_Popup::GetActive());
}

// The bottom bar's shop and the top bar's "+" buttons ask for the game-currency shop on its gold
// tab; the "+" buttons leave the currency they stand for as the shop's hint.
TEST_F(LobbyBarsTest, TheShopButtonsAskForTheGoldTabOfTheShop) {
    managers->AddComponent<SocketManager>();
    OpenLobby();
    // A reference to the live list, not a copy: the three presses below add to it and are checked
    // together at the end.
    auto& asked = EconomyRequests::State().shopList;
    asked.clear();
    // Removes the loading popup that a request puts up, at once rather than at the end of a frame,
    // so that it does not stand in the way of the next press.
    const auto dropSpinner = [] {
        if (UILoadingPopup* spinner = UILoadingPopup::GetInst()) engine::Object::DestroyImmediate(spinner->gameObject());
    };
    ASSERT_TRUE(engine::ui::UIDriver::Click(down->gameObject(), "Btn_Shop"));
    dropSpinner();
    struct Plus {
        const char* name;
        int32_t hint;
    };
    for (const Plus& plus : {Plus{"Btn_Coin", 1}, Plus{"Btn_Cash", 2}}) {
        CFunc::HandOver.GotoCurrecyType = 0;
        // A bare object with the button's name is enough, because the handler tells the two
        // buttons apart by the name of what was pressed.
        engine::GameObject* pressed = engine::GameObject::Create(plus.name);
        top->Shop_OnClick(pressed);
        EXPECT_EQ(CFunc::HandOver.GotoCurrecyType, plus.hint) << plus.name;
        engine::Object::DestroyImmediate(pressed);
        dropSpinner();
    }
    // One press of the bottom bar's shop and two of the plus buttons. All three must carry the
    // same request; the coin and cash buttons differ only in the hint, 1 and 2.
    ASSERT_EQ(asked.size(), 3u);
    for (const auto& a : asked) {
        EXPECT_EQ(a.callType, 2);
        EXPECT_EQ(a.targetValue, static_cast<int32_t>(EUtil::ItemAcquisitionTargetValue::Gold));
        EXPECT_EQ(a.beforeUi, 1000);
    }
    asked.clear();
    // The hand-over values are global, so the hint is put back for the tests that follow.
    CFunc::HandOver.GotoCurrecyType = 0;
}

// The roster opened from the bottom bar hides the left menu; leaving it returns to the lobby's
// home with the menu standing again.
TEST_F(LobbyBarsTest, LeavingTheRosterBringsTheLeftMenuBack) {
    OpenLobby();
    ASSERT_TRUE(UIDown::GetInst() && UILeft::GetInst());
    UIDown::GetInst()->FormationOnClick();
    Frame();
    ASSERT_TRUE(UIWaitingRoom_Popup::GetActive());
    // The left menu is hidden through its root object. On the way back both the root and the menu
    // group inside it are checked, as either one alone could leave the menu unseen.
    EXPECT_FALSE(UILeft::GetInst()->gameObject()->activeSelf());
    UIWaitingRoom_Popup::SetActive(false);
    Frame();
    EXPECT_TRUE(UILeft::GetInst()->gameObject()->activeSelf());
    EXPECT_TRUE(UILeft::GetInst()->Menu_Group->activeSelf());
}

// The ranking button's new mark: shown once a season, for a player whose level opens the menu.
TEST_F(LobbyBarsTest, TheRankingNewMarkShowsOnceASeasonAtTheOpeningLevel) {
    OpenLobby();
    UILobby::WireHooks();
    UI::Neighbours& n = UI::neighbours();
    ASSERT_TRUE(n.arenaSeasonId && n.rankingMenuOpen && n.rankNewMark);
    InitUserLevelData low = Level(1, 0, 99), high = Level(2, 100, 199);
    // Both rows carry the opening level 2, so the answer depends on the player's level alone: 150
    // points are level 2 and open the menu, 50 points are level 1 and do not.
    low.MenuOpenRanking = high.MenuOpenRanking = 2;
    UserDataBase::I().ReplaceRowsForTests({}, {low, high});
    t->arenaSeasonId = 3;
    t->Userinfo->Exp(150);
    EXPECT_EQ(n.arenaSeasonId(), 3);
    EXPECT_TRUE(n.rankingMenuOpen());
    t->Userinfo->Exp(50);
    EXPECT_FALSE(n.rankingMenuOpen());
    // The link sets the mark exactly as it is told; the season and the level are separate answers
    // that the caller combines.
    n.rankNewMark(true);
    EXPECT_TRUE(On(left->RankNew));
    n.rankNewMark(false);
    EXPECT_FALSE(On(left->RankNew));
}

// The lower layers reach the lobby through what the HUD sets: the limited-offer check reads the
// offer button's lock face, the dispatch timer lights its dot, the popup queue's beginner step
// presses the left bar's button; none of them acts without the lobby.
TEST_F(LobbyBarsTest, TheHudAnswersTheOfferCheckTheDispatchDotAndTheBeginnerStep) {
    UIHud_Lobby::WireHooks();
    const auto& net = SocketRequestHooks::Get();
    // The hooks are wired but no lobby exists yet. The offer check must answer no, and the two
    // calls after it must do nothing, which the absent loading popup shows for the beginner step.
    EXPECT_FALSE(net.conditionPopupUnlocked());
    TimeManager::hooks().showDispatchReddot();
    PopupManager::neighbours().beginnerMission();
    EXPECT_FALSE(UILoadingPopup::GetActive());

    OpenLobby();
    UIHud_Lobby* hud = UIHud_Lobby::Get();
    LockComponent* offer = hud->Locks.GetLockComponent(EUtil::UserContents::ConditionPopup);
    ASSERT_TRUE(offer);
    // The argument is true for unlocked: after false the offer check answers no, after true it
    // answers yes.
    offer->SetLockDetail(false);
    EXPECT_FALSE(net.conditionPopupUnlocked());
    offer->SetLockDetail(true);
    EXPECT_TRUE(net.conditionPopupUnlocked());

    LockComponent* dispatch = hud->Locks.GetLockComponent(EUtil::UserContents::Dispatch);
    ASSERT_TRUE(dispatch && dispatch->obj_Reddot.get());
    // Put out first, so that a lit dot afterwards can come only from the timer's hook.
    dispatch->obj_Reddot->SetActive(false);
    TimeManager::hooks().showDispatchReddot();
    EXPECT_TRUE(dispatch->obj_Reddot->activeSelf());

    // The same call that did nothing before the lobby opened. Now it presses a real button, and
    // the loading popup is the sign of it.
    PopupManager::neighbours().beginnerMission();
    EXPECT_TRUE(UILoadingPopup::GetActive());
}

TEST_F(LobbyBarsTest, ExperienceBarAndItsEdges) {
    OpenLobby();
    // 150 lies 50 points into level 2. The bar divides by the difference of the range's ends, 99,
    // while the text counts the points of the level, 199 - 100 + 1 = 100.
    top->SetExp(150);
    EXPECT_EQ(Text(top->label_UserLevel), "2");
    EXPECT_NEAR(top->progress_Level->value(), 50.0f / 99.0f, 1e-5);
    EXPECT_EQ(Text(top->label_UserLevelValue), "50/100");
    EXPECT_FALSE(On(top->obj_MaxExp));

    top->SetExp(200);  // a level of one point: no span to divide by
    EXPECT_EQ(Text(top->label_UserLevel), "3");
    EXPECT_EQ(top->progress_Level->value(), 0.0f);
    EXPECT_EQ(Text(top->label_UserLevelValue), "0/1");

    // At the last level the bar is full and the text is just the points gained in it, 350 - 301 =
    // 49, with no total after it.
    top->SetExp(350);  // the last level
    EXPECT_TRUE(On(top->obj_MaxExp));
    EXPECT_EQ(top->obj_MaxExp->GetComponent<engine::ui::UILabel>()->text(), "MAX");  // says so, beside the number
    EXPECT_EQ(top->progress_Level->value(), 1.0f);
    EXPECT_EQ(Text(top->label_UserLevelValue), "49");

    // The final numbers come from the second and third arguments: 30 of 120 fills a quarter of the
    // bar. The max mark left by the call before has to disappear.
    top->RollingEXP(10, 30, 120);  // a gain lands its number and its bar together, off the top mark
    EXPECT_FALSE(On(top->obj_MaxExp));
    EXPECT_EQ(Text(top->label_UserLevelValue), "30/120");
    EXPECT_FLOAT_EQ(top->progress_Level->value(), 0.25f);

    top->SetExp(5000);  // no row: unchanged
    EXPECT_EQ(Text(top->label_UserLevel), "5");
    // Works from its arguments and needs no table row, as level 12 has none here.
    top->SetLevelUp(12, 800);
    EXPECT_EQ(Text(top->label_UserLevelValue), "1/800");
    // A first argument of 0 hides the time even though a text is passed along.
    top->SetPveTicketTime(0, "10:00");
    EXPECT_FALSE(On(top->gPveTime));
}

TEST_F(LobbyBarsTest, TicketChargeSteps) {
    OpenLobby();
    // Called before ChargeInfoAfter on purpose: the popup is checked as closed in between, so the
    // one found at the end belongs to the second call.
    top->TicketYes();  // nothing looked up yet: only the log line
    EXPECT_FALSE(UICommonPopup::GetActive());
    top->ChargeInfoAfter(5);
    EXPECT_TRUE(UICommonPopup::GetActive());
    EXPECT_EQ(top->nProductID, -1);
}

// The ticket is looked at first: without one the box is disabled even with 3 of 3 medals. With
// one, medals below the limit show the lacking face and medals at the limit the open one, so one
// face shows at a time.
TEST_F(LobbyBarsTest, MedalGauge) {
    struct Case {
        int32_t tickets, count, limit;
        bool dis, lack, open;
        // The expected fill, or -1 where the gauge is not checked.
        float slider;
    };
    const Case cases[] = {
        {0, 3, 3, true, false, false, -1},
        {1, 3, 3, false, false, true, 1.0f},
        {1, 1, 4, false, true, false, 0.25f},
        {1, 0, 0, false, false, true, 0.0f},  // a limit of 0 leaves the gauge empty
    };
    OpenLobby();
    for (const Case& c : cases) {
        t->Userinfo->MedalTicketCount = c.tickets;
        t->Userinfo->MedalCount = c.count;
        t->Userinfo->LimitMedalCount = c.limit;
        down->SetMedal();
        SCOPED_TRACE(std::to_string(c.tickets) + " " + std::to_string(c.count) + "/" + std::to_string(c.limit));
        EXPECT_EQ(On(down->medalDis), c.dis);
        EXPECT_EQ(On(down->medalLack), c.lack);
        EXPECT_EQ(On(down->medalOpen), c.open);
        if (c.slider >= 0) {
            EXPECT_FLOAT_EQ(down->slider_Medal->value(), c.slider);
        }
    }
    EXPECT_TRUE(On(down->medalGage));  // opening levels of 0: no lock
    EXPECT_FALSE(On(down->lock_Box));
}

TEST_F(LobbyBarsTest, BubblesAndMarksFromTheLobbyRecord) {
    CFunc::SetLocalMemoryInt("m42newBoxShopId", 0);
    // The saved id is the shop last seen. It is 3 and the record says 4, so the shop bubble shows;
    // a record with the saved id would not be news.
    CFunc::SetLocalMemoryInt("m42eventShopId", 3);
    t->LobbyNew->BoxShopID = 9;  // a saved 0 never raises the summon bubble
    t->LobbyNew->EventShopID = 4;
    // The record itself announces no box, so the box bubble can come only from the medals, 30 of
    // 30.
    t->LobbyNew->Box = false;
    t->LobbyNew->ReceivableMail = true;
    t->Userinfo->MedalCount = 30;
    t->Userinfo->LimitMedalCount = 30;
    OpenLobby();
    EXPECT_FALSE(On(down->notice_Gacha));
    EXPECT_TRUE(On(down->notice_Shop));
    EXPECT_TRUE(On(down->notice_Box));  // medals full
    EXPECT_TRUE(On(left->messageNewMark));
    EXPECT_TRUE(On(left->RequestNew));  // the request tutorial has not been seen
}

TEST_F(LobbyBarsTest, RoomAndRequestMarksReadTheirPerPlayerKeys) {
    // Stored under the literal key before the key carried the member id: taken over once.
    CFunc::SetLocalMemoryBool("{0}TutorialRoom", false);
    // Stored as false, the request tutorial no longer lights the mark by itself, as it does in the
    // test above. What remains is the end time of the request slots.
    CFunc::SetLocalMemoryBool("m42TutorialRoomQuest", false);
    // One second before the fixture's clock of 08:00:00, so this slot has just ended.
    CFunc::SetLocalMemoryString("m42userRequestEndDtm4", "2026-12-28 07:59:59");
    // A text that is no date must not count as an ended slot. The last check of this test proves
    // it: slot 4 is then still running, slot 5 still holds this text, and the mark is off.
    CFunc::SetLocalMemoryString("m42userRequestEndDtm5", "not a date");
    OpenLobby();
    EXPECT_FALSE(On(left->RoomNew));
    // Opening the lobby has copied the value to the member's own key; the old literal key is read
    // no more once that exists, as the change to true below shows.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("m42TutorialRoom"));
    EXPECT_TRUE(On(left->RequestNew));  // slot 4 has ended

    CFunc::SetLocalMemoryBool("m42TutorialRoom", true);
    left->SetRoomNewMark();
    EXPECT_TRUE(On(left->RoomNew));  // the member's own key wins from now on
    CFunc::SetLocalMemoryString("m42userRequestEndDtm4", "2026-12-29 08:00:00");
    left->SetRequestNewMark();
    EXPECT_FALSE(On(left->RequestNew));
}

TEST_F(LobbyBarsTest, LockMessagesAndTheBottomBarReset) {
    OpenLobby();
    // Only the name matters here as well: a bare object stands in for the locked ranking button.
    engine::GameObject* lock = engine::GameObject::Create("Btn_Lock_Rank");
    left->Lock_OnClick(lock);
    EXPECT_TRUE(UICommonPopup::GetActive());
    UICommonPopup::SetActive(false);
    down->InitDown();
    EXPECT_FALSE(left->gameObject()->activeSelf());
    down->ActiveLeft();
    EXPECT_TRUE(left->gameObject()->activeSelf());
}

}  // namespace

namespace {

TEST_F(LobbyBarsTest, TheMissionBadgeFollowsTheRecordsAndStaysOffWhileTheMenuIsLocked) {
    OpenLobby();
    // Sets the links between the mission records and the badge. They are static, so the end of the
    // test clears both; otherwise they would still be called in later tests.
    UIAllmissionPopup::WireHooks();
    UI* ui = UI::Inst();
    ASSERT_TRUE(ui);
    auto record = std::make_shared<qoDB::MissionData>();
    record->groupId = 1;
    record->receiveReward = EUtil::MissionProcessType::complete;
    // The player's list shares the record with the local pointer, so each change to receiveReward
    // below is seen by the next RedDot_Check without storing it again.
    t->DailyMission = {record};
    left->lock_Mission->SetActive(false);
    ui->RedDot_Check();
    EXPECT_TRUE(On(left->MissionNew));
    record->receiveReward = EUtil::MissionProcessType::received;
    ui->RedDot_Check();
    EXPECT_FALSE(On(left->MissionNew));
    // The reward is waiting again, as in the first step, so only the lock can be what keeps the
    // badge off.
    record->receiveReward = EUtil::MissionProcessType::complete;
    left->lock_Mission->SetActive(true);
    ui->RedDot_Check();
    EXPECT_FALSE(On(left->MissionNew));
    qoDB::StateLinks::hooks().setMissionReddot = nullptr;
    UI::neighbours().missionRedDot = nullptr;
}

TEST_F(LobbyBarsTest, TheBadgeModelDrawsTheHudsDotsAndForgetsThemWithTheHud) {
    NotifyManager::InitailizeNotify();
    // Raised before any HUD exists. The model keeps the condition, and the inventory dot is drawn
    // from it when the lobby opens.
    NotifyManager::Current().AddNotiShowCondition(Notify::NotiShowCondition::GetNew_ItemStack, 0, 0);
    OpenLobby();
    LockComponent* inven = UIHud_Lobby::Get()->Locks.GetLockComponent(EUtil::UserContents::Inven);
    ASSERT_TRUE(inven);
    EXPECT_TRUE(On(inven->obj_Reddot));
    NotifyManager::Current().OnDeleteNotiEvent(Notify::NotiDeleteCondition::Inventory_Open, 0);
    EXPECT_FALSE(On(inven->obj_Reddot));

    // Destroy takes effect with the frame that follows, so the frame must run before the next
    // condition is raised.
    engine::Object::Destroy(CFunc::Scene.UIHUD.get());
    Frame();
    // With the HUD gone a raise touches no visual.
    NotifyManager::Current().AddNotiShowCondition(Notify::NotiShowCondition::GetNew_ItemStack, 0, 0);
    // The model still records the notice although there is no dot to draw it on.
    EXPECT_TRUE(NotifyManager::Current().GetInfo(Notify::NotiPosition::Lobby_Inventory, 0)->IsShow());
    // The model is shared by all tests, so the raised notice is cleared before it can light a dot
    // in another one.
    NotifyManager::InitailizeNotify();
}

}  // namespace

}  // namespace lobby_bars_test
