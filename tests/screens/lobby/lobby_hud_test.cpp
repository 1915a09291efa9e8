// The lobby HUD: filled from the player state, content buttons behind their locks, badges that
// follow the server's alert counts, the idle-reward timer; and the links it opens.
#include <gtest/gtest.h>

#include "net/EconomyRequests.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "LobbyTestSupport.h"
#include "base/CsDateTime.h"
#include "core/CFunc_SceneAnchors.h"
#include "engine/Device.h"
#include "engine/host/HostBridge.h"
#include "engine/host/SdkStandIn.h"
#include "core/AndroidPluginJar.h"
#include "core/CFunc.h"
#include "core/CFunc_LinkFlags.h"
#include "engine/render/LayoutCheck.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIDriver.h"
#include "flow/Managers.h"
#include "net/ChatManager.h"
#include "net/EventRequests.h"
#include "screens/lobby/LobbyTicker.h"
#include "net/SocketManager.h"
#include "screens/altar/UIAltarPopup.h"
#include "screens/arena/ArenaHub.h"
#include "screens/pve/UIMissionOfGodPopup.h"
#include "screens/shop/purchase/UIFirstPaid_Popup.h"
#include "screens/missions/UI7Days_RewardPopup.h"
#include "screens/missions/UIAllmissionPopup.h"
#include "screens/missions/UIBuyGem_Popup.h"
#include "screens/missions/UIContractAttendance.h"
#include "screens/pass/UILevelPassPopup.h"
#include "screens/pass/UISeasonPassPopup.h"
#include "ui/widgets/ContentLocks.h"
#include "screens/lobby/LobbyBars.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "ui/widgets/UnitIconWidgets.h"
#include "screens/lobby/UIOptions.h"
#include "state/User.h"
#include "ui/framework/UI.h"
#include "data/StoryDataBase.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "data/DataTestSupport.h"
#include "state/EventRecords.h"
#include "state/GuildRecords.h"
#include "state/MailNoticeRecords.h"
#include "data/StateServices.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UILoadingPopup.h"
#include "ui/framework/UINotice_Popup.h"
#include "screens/units/UIUnitList.h"
#include "screens/spells/UIDirection_Skillnew.h"
#include "state/LobbyEvents.h"
#include "data/DataTestSupport.h"

namespace lobby_hud_test {

namespace {

using UC = EUtil::UserContents;

// Builds one lock row for a content: the stage that opens it and the step's Param, 0 when the
// content has a single step. Of the three text keys only Txt_Lock_OpenDesc has a text in the
// fixture's built-in table, so that is the one whose wording a test can check.
UserContentsOpenData Row(UC content, int32_t stage, int32_t param = 0) {
    UserContentsOpenData row;
    row.Contents = content;
    row.StageID = stage;
    row.Param = param;
    row.Title = "Txt_Lock_Title";
    row.OpenDesc = "Txt_Lock_OpenDesc";
    row.Desc = "Txt_Lock_Desc";
    return row;
}

class LobbyHudTest : public LobbyTest {
protected:
    // Everything a test does not set itself is pinned here: an empty lock table, two known texts,
    // a fixed clock and the player's figures. The HUD reads these while it is being built, so a
    // test that needs other values must change them before it calls Hud(), or refresh the HUD
    // afterwards.
    void SetUp() override {
        LobbyTest::SetUp();
        // The lock rows live in a singleton that outlasts a test. A content without rows counts as
        // open, so after this reset the buttons are unlocked until a test calls SetRows.
        UserDataBase::ResetInstanceForTests();
        TextStore::SetBuiltInLoader([] {
            // Gives the same text for both language columns, so the expected strings do not depend
            // on which of the two languages is selected.
            auto both = [](std::string text) { return std::vector<std::string>{text, text}; };
            return TextStore::BuiltInTexts{
                TextStore::TableLanguages(),
                {{"Txt_Lock_OpenDesc", both("Opens after stage {0}")}, {"Txt_Reward", both("Reward {0}")}}};
        });
        now = base::DateTime(2026, 12, 28, 8, 0, 0);
        // The hook reads the member at each call instead of copying its value, so the game's local
        // time stands still at the fixture's now and event windows can be laid out exactly around
        // it.
        qoDB::StateServices::hooks().localNow = [this] { return now; };
        t->Userinfo->SetCurrency(EUtil::CurrencyType::Gold, 12345678, 0);
        t->Userinfo->SetCurrency(EUtil::CurrencyType::Gem, 999, 0);
        t->Userinfo->ArenaPoint = 1234;
        // Twenty hours is more than the twelve the idle box can hold, so by default a test starts
        // with a full box; the timer test moves this time to get a running count.
        t->Userinfo->AutoEventTime = now - base::TimeSpan::FromHours(20);
    }
    // Builds the lobby scene, lets one frame pass so that the components have started, and hands
    // back the HUD. Player state, lock rows and alerts set before this call are on screen at once;
    // what is changed later shows only after the matching refresh, such as SetLobby.
    UIHud_Lobby* Hud() {
        UIHud_Lobby::SetUpLobbyScene();
        Frame();
        return UIHud_Lobby::Get();
    }
    // Paths are relative to the HUD's root object, not to the scene.
    std::string Text(std::string_view path) {
        return engine::ui::UIDriver::LabelText(CFunc::Scene.UIHUD.get(), path);
    }
    // Presses the button through the UI driver, so the path must name the face that is to be
    // pressed: each locked button has a Lock and an UnLock child. The result says whether the
    // press found its target, which is why callers assert it.
    bool Click(std::string_view path) { return engine::ui::UIDriver::Click(CFunc::Scene.UIHUD.get(), path); }
    // Replaces the whole set of alert counts, as a fresh server reply would; ids left out of the
    // JSON have no entry at all. The dots change only when the HUD is refreshed afterwards.
    void SetAlerts(std::string_view json) {
        t->Alerts = std::make_shared<qoDB::AlertInfos>(SocketJSONObject::Create(json));
    }
    // Looks at the object's own switch and not at its parents, so a dot inside a closed menu can
    // still count as showing. An unset reference counts as not showing.
    bool Showing(const engine::Ref<engine::GameObject>& go) const { return go.get() && go->activeSelf(); }

    // Replaces both tables together: calling it with rows alone also empties the level table, and
    // SetRows({}) opens the contents by leaving them without any lock row.
    void SetRows(std::vector<UserContentsOpenData> rows, std::vector<InitUserLevelData> levels = {}) {
        UserDataBase::I().ReplaceRowsForTests(std::move(rows), std::move(levels));
    }
    // Drops the rows before the base fixture is taken down, so that the next test suite does not
    // inherit these locks.
    void TearDown() override {
        UserDataBase::ResetInstanceForTests();
        LobbyTest::TearDown();
    }
    base::DateTime now;
};

TEST_F(LobbyHudTest, TheHudIsFilledFromThePlayerState) {
    UIHud_Lobby* hud = Hud();
    ASSERT_TRUE(hud);
    EXPECT_EQ(Text("UILobby/uName"), "Tester");
    EXPECT_EQ(Text("UILobby/uArenaPoint"), "1,234");
    // Gold of 12,345,678 is cut to whole thousands and marked with K, while the gem count of 999
    // is short enough to be written out.
    EXPECT_EQ(Text("UILobby/uGold"), "12,345K");
    EXPECT_EQ(Text("UILobby/uGem"), "999");
    // Twenty hours since the last collection: the box is full at once.
    EXPECT_EQ(hud->nTotalTime, UIHud_Lobby::MAXTIME);
    EXPECT_TRUE(Showing(hud->gMax));
    // Twenty hours are 72,000 seconds; the logged total is already the capped one, 43,200 seconds
    // or twelve hours.
    EXPECT_TRUE(Logged(engine::LogType::Log, "SetResetTime TotalTime : 43200"));
}

// The level bar: the share of the level's range, "{0}/{1}" whose total is one more than the range
// (so experience at MaxExp shows a full bar and a total one above it), and at the top level a full
// bar with its mark and no number.
TEST_F(LobbyHudTest, TheLevelBarShowsItsShareItsFiguresAndTheTopLevelsMark) {
    auto level = [](int32_t lv, int32_t minExp, int32_t maxExp) {
        InitUserLevelData row;
        row.Level = lv;
        row.MinExp = minExp;
        row.MaxExp = maxExp;
        return row;
    };
    // Level 1 spans 100 points and level 2 spans 2,000. The last row begins and ends at 2102: its
    // span is zero, so no share can be worked out from it and the top level needs its own
    // treatment.
    SetRows({}, {level(1, 0, 100), level(2, 101, 2101), level(3, 2102, 2102)});
    UIHud_Lobby* hud = Hud();
    ASSERT_TRUE(hud && hud->uExpProgress && hud->obj_MaxExp);
    struct Case {
        int32_t exp;
        const char* level;
        const char* text;
        float bar;
        bool max;
    };
    // At 1101 experience the player is 1101 - 101 = 1,000 points into level 2: the bar stands at
    // 1,000 / 2,000 = 0.5, while the text counts against 2,001. At exactly 100 the player is still
    // level 1 with a full bar, because MaxExp belongs to the level. At the top level the label
    // holds a bare "0" and the mark is switched on.
    for (const Case& c : {Case{0, "1", "0/101", 0.0f, false}, Case{100, "1", "100/101", 1.0f, false},
                          Case{1101, "2", "1,000/2,001", 0.5f, false}, Case{2102, "3", "0", 1.0f, true}}) {
        hud->UpdateLevel(c.exp);
        EXPECT_EQ(hud->uLevel->text(), c.level) << c.exp;
        EXPECT_EQ(hud->uExp->text(), c.text) << c.exp;
        EXPECT_FLOAT_EQ(hud->uExpProgress->value(), c.bar) << c.exp;
        EXPECT_EQ(hud->obj_MaxExp->activeSelf(), c.max) << c.exp;
    }
}

// A lobby entered after a battle starts its ticker on the channel's standing notice.
TEST_F(LobbyHudTest, TheTickerStartsOnTheStandingNotice) {
    // A separate object, local to this test, that hides the fixture's managers of the same name.
    // The chat component goes on before Managers, and the assertion below checks that Managers
    // hands out this very one.
    engine::GameObject* managers = engine::GameObject::Create("Managers");
    ChatManager* chat = managers->AddComponent<ChatManager>();
    managers->AddComponent<Managers>();
    ASSERT_EQ(Managers::I()->ChatMgr(), chat);
    // Must be set before the HUD is built, since the ticker takes the standing notice as it
    // starts.
    chat->szNotice = "Maintenance at noon";
    UIHud_Lobby* hud = Hud();
    ASSERT_TRUE(hud && hud->ufPanel.get());
    EXPECT_EQ(hud->ufPanel->NotiStr, "Maintenance at noon");
    // Removed at once and not at the end of a frame, so that the Managers instance of this test is
    // gone before another test builds a lobby.
    engine::Object::DestroyImmediate(managers);
}

// The player's portrait: the unit's icon, dimmed on request; a portrait without a unit row leaves
// the texture as it was.
TEST_F(LobbyHudTest, ThePortraitShowsTheUnitsIconAndAnUnknownOneChangesNothing) {
    {
        // Units 1001 and 1002 have rows in this fixture table; 4242 has none.
        UnitDataBase::I().InitDataTable(ReadTableFixture("unit"));
    }
    // Answers each request with an empty texture that bears the requested name, so the test can
    // tell from the name which icon was asked for without any image data.
    UI::neighbours().loadTexture = [](std::string_view, std::string_view name) {
        auto texture = std::make_shared<engine::Texture>();
        texture->name = std::string(name);
        return texture;
    };
    UIHud_Lobby* hud = Hud();
    ASSERT_TRUE(hud && hud->uPortraitTex);
    t->Userinfo->Portrait = 1001;
    hud->ChangePortrait();
    ASSERT_TRUE(hud->uPortraitTex->mainTexture);
    EXPECT_EQ(hud->uPortraitTex->mainTexture->name, "Icon_Char_1001_S");
    UnitIconWidgets::SetPortraitIcon(hud->uPortraitTex.get(), 1002, true);
    EXPECT_EQ(hud->uPortraitTex->mainTexture->name, "Icon_Char_1002_S_Dis");
    // The loader would supply a texture for any name, so the unchanged one shows that the missing
    // unit row stopped the change before the texture was set. The dimmed name of 1002 stays,
    // although this call asks for an undimmed icon.
    UnitIconWidgets::SetPortraitIcon(hud->uPortraitTex.get(), 4242, false);
    EXPECT_EQ(hud->uPortraitTex->mainTexture->name, "Icon_Char_1002_S_Dis");
    // The loader hook and the unit table are shared by the whole test program, so both are put
    // back here.
    UI::neighbours().loadTexture = nullptr;
    UnitDataBase::ResetInstanceForTests();
}

// Of the game-server requests the set-up sends only the ticket list and, from its badge pass,
// the limited-offer list; the one-second timer sends none.
TEST_F(LobbyHudTest, TheSetUpAsksOnlyForTheTicketListAndTheLimitedOffers) {
    // Added before the HUD is built; otherwise the requests of the set-up itself would not be
    // recorded.
    auto* socket = managers->AddComponent<SocketManager>();
    UIHud_Lobby* hud = Hud();
    // The exact count matters as much as the names: a further request added to the lobby set-up
    // fails here. The order is fixed too, the ticket list before the badge pass.
    ASSERT_EQ(socket->savedEmits.size(), 2u);
    EXPECT_EQ(socket->savedEmits[0].ev, "lobby:ticketlist");
    EXPECT_EQ(socket->savedEmits[1].ev, "shop:popUpList");
    // Five seconds' worth of ticks, called directly and not waited for.
    for (int i = 0; i < 5; ++i) hud->OnTimer();
    EXPECT_EQ(socket->savedEmits.size(), 2u);
}

TEST_F(LobbyHudTest, TheIdleTimerCountsOnlyInTheLobbyAndStopsAtTwelveHours) {
    // The last collection lies 30 seconds in the future, as can happen when clocks differ. The
    // count then starts at -30 and climbs through zero instead of being cut to zero.
    t->Userinfo->AutoEventTime = now + base::TimeSpan::FromSeconds(30);
    UIHud_Lobby* hud = Hud();
    EXPECT_EQ(hud->nTotalTime, -30);
    EXPECT_FALSE(Showing(hud->gMax));
    hud->OnTimer();
    EXPECT_EQ(hud->nTotalTime, -29);
    // Outside the lobby scene a tick leaves the count alone: it stays at -29 and is not caught up
    // on return.
    LeaveLobbyScene();
    hud->OnTimer();
    EXPECT_EQ(hud->nTotalTime, -29);
    EnterLobbyScene();
    // One second short of the limit: the first tick reaches it and lights the full mark, the
    // second must not carry the count beyond it.
    hud->nTotalTime = UIHud_Lobby::MAXTIME - 1;
    hud->OnTimer();
    hud->OnTimer();
    EXPECT_EQ(hud->nTotalTime, UIHud_Lobby::MAXTIME);
    EXPECT_TRUE(Showing(hud->gMax));
}

TEST_F(LobbyHudTest, ALockedButtonShowsItsLockTextAndOpensNothingAnOpenOneGoesToItsContent) {
    // The test player has cleared stage 1010104 but not 1010106, so the friends button is open and
    // the ranking button is locked.
    SetRows({Row(UC::Ranking, 1010106), Row(UC::Friend, 1010104)});
    Hud();
    engine::GameObject* rank =
        engine::ui::UIDriver::Find(CFunc::Scene.UIHUD.get(), "UILobby/Buttons/grid_EventLocks/Btn_Ranking/UnLock");
    ASSERT_TRUE(rank);
    EXPECT_FALSE(rank->activeSelf());  // the open face is hidden while locked
    // The press goes to the Lock face, which stands in for the hidden UnLock face and leads to the
    // lock screen instead of the content.
    ASSERT_TRUE(Click("UILobby/Buttons/grid_EventLocks/Btn_Ranking/Lock"));
    Frame();
    ASSERT_TRUE(UIContentsLock::GetActive());
    // The stage 1010106 is written "-1-6" and put in place of {0} in the fixture's text.
    EXPECT_EQ(UIContentsLock::GetInst()->label_OpenDesc->text(), "Opens after stage -1-6");
    EXPECT_FALSE(Logged(engine::LogType::Warning, "OnClick_Rank"));
    // Closed here so that the last check of the test speaks only for the open buttons pressed
    // below.
    UIContentsLock::SetActive(false);
    Frame();

    // The recorder is added only now, so its list begins with the request of the next press.
    auto* socket = managers->AddComponent<SocketManager>();
    ASSERT_TRUE(Click("UILobby/Buttons/grid_EventLocks/Btn_Friend/UnLock"));
    ASSERT_FALSE(socket->savedEmits.empty());
    EXPECT_EQ(socket->savedEmits.back().ev, "friend:memberList");
    // The friend list request's spinner waits for a reply that does not come here.
    if (UILoadingPopup* spinner = UILoadingPopup::GetInst()) engine::Object::DestroyImmediate(spinner->gameObject());
    // Chat has no lock row in this test and is therefore open without any stage being cleared.
    ASSERT_TRUE(Click("UILobby/Buttons/grid_EventLocks/Btn_Chat/UnLock"));
    EXPECT_EQ(socket->savedEmits.back().ev, "chat:blockList");
    EXPECT_FALSE(UIContentsLock::GetActive());
}

TEST_F(LobbyHudTest, ContentStepParamsAndTheStageThatOpensAStep) {
    // Stages 1010001..1010003 of kingdom 1, then 1020001 of kingdom 2.
    StoryDataBase::I().InitDataTable(ReadTableFixture("storyPve"));
    TextStore::EnsureLoaded();
    // Installs one text per table language, so the result is the same whichever language is
    // selected.
    TextStore::Install({{"Txt_Edit_Spell_NotEnough", std::vector<std::string>(TextStore::TableLanguages().size(), "Clear {0}")}});
    // The steps of one content are several rows with rising stage and Param. The shop row with
    // Param 9 is a decoy: it must not be found when spell counts are looked up.
    SetRows({Row(UC::SpellCount, 1010001, 4), Row(UC::SpellCount, 1010002, 6), Row(UC::SpellCount, 1010003, 8),
             Row(UC::SpellCount, 1020001, 10), Row(UC::Shop, 1010002, 9)});
    struct Case {
        int32_t stage;
        int32_t current;
        int32_t before;
    };
    // The current Param is that of the row standing at exactly this stage, and 0 if there is none;
    // the one before comes from the nearest earlier row. Stage 1010009 has no row, so it gives 0
    // and, from stage 1010003, 8. The 10 of the later chapter does not count yet.
    for (const Case& c : {Case{1010001, 4, 0}, Case{1010002, 6, 4}, Case{1010003, 8, 6}, Case{1010009, 0, 8}}) {
        EXPECT_EQ(ContentLocks::GetCurrentContentsParam(UC::SpellCount, c.stage), c.current) << c.stage;
        EXPECT_EQ(ContentLocks::GetBeforeContentsParam(UC::SpellCount, c.stage), c.before) << c.stage;
    }
    // The first row of at least the Param names the stage after its own.
    EXPECT_EQ(ContentLocks::GetContentsLockStageMinParamNextStage(UC::SpellCount, 5), "Clear 1-3");
    // A Param of 1 is first reached by the row with 4 at stage 1010001, and the stage after it is
    // 1-2. In the same way 5 leads to the row with 6 at 1010002 and so to 1-3.
    EXPECT_EQ(ContentLocks::GetContentsLockStageMinParamNextStage(UC::SpellCount, 1), "Clear 1-2");
    // 7 is first reached by the 8 at 1010003, the last stage of its chapter, so the following
    // stage is the first of the next one.
    EXPECT_EQ(ContentLocks::GetContentsLockStageMinParamNextStage(UC::SpellCount, 7), "Clear 2-1") << "across the chapters";
    EXPECT_EQ(ContentLocks::GetContentsLockStageMinParamNextStage(UC::SpellCount, 11), "") << "no row reaches it";
    // 9 leads to the 10 at 1020001, after which the table has no stage left to name. Had the
    // shop's row been taken, the answer would have been "Clear 1-3".
    EXPECT_EQ(ContentLocks::GetContentsLockStageMinParamNextStage(UC::SpellCount, 9), "") << "the last stage";
    // The story table is a singleton that the fixture does not reset, so the test that filled it
    // does.
    StoryDataBase::ResetInstanceForTests();
}

TEST_F(LobbyHudTest, ContentOpenRules) {
    // The shop has two steps, the first open and the second not. The altar's stage is a low one,
    // so only its special Param keeps it closed.
    SetRows({Row(UC::Shop, 1010104), Row(UC::Shop, 1010110, 2), Row(UC::Guild, 1010105),
            Row(UC::Altar, 1, ContentLocks::kNeverParam)});
    struct Case {
        UC content;
        bool open;
    };
    const Case cases[] = {{UC::Shop, true},    // its first row's stage is cleared
                          {UC::Guild, false},  // the unlock stage is the next one: not cleared yet
                          {UC::Altar, false},  // never playable
                          {UC::Mail, true},    // no rows
                          {UC::NoContents, false}};
    for (const Case& c : cases)
        EXPECT_EQ(ContentLocks::IsContentOpen(c.content), c.open) << static_cast<int>(c.content);
    // The shop as a whole is open through its first row, but its last row asks for stage 1010110,
    // which is not cleared. The two questions must not be mixed up.
    EXPECT_FALSE(ContentLocks::IsLastParamContentOpen(UC::Shop));
    // The last row that is already open is meant here, with Param 0, and not the last row of the
    // table, whose Param is 2.
    EXPECT_EQ(ContentLocks::GetLastUserContentsOpenData(UC::Shop)->Param, 0);
    EXPECT_EQ(ContentLocks::GetContentsLockStage(Row(UC::Shop, 1010110)), "-1-10");
    // Only the chapter and the last two digits reach the text: 1010201 gives 1 and 1, and its
    // middle 02 does not appear.
    EXPECT_EQ(ContentLocks::GetContentsLockStage(Row(UC::Shop, 1010201)), "-1-1");

    // A content that can never be played has no stage to name, so it gets the common popup instead
    // of the lock screen.
    ContentLocks::ShowContentsLock(UC::Altar);
    Frame();
    EXPECT_TRUE(UICommonPopup::GetActive());
    EXPECT_FALSE(UIContentsLock::GetActive());
    // Without a row there is nothing to show: the call logs the content's name and returns.
    ContentLocks::ShowContentsLock(UC::Mail);
    EXPECT_TRUE(Logged(engine::LogType::Error, "[ShowContentsLock] data is null, Content : Mail"));
    // The shop has rows for Param 0 and 2 but none for 7, so this takes the same path, and the log
    // names the Param as well.
    ContentLocks::ShowContentsLock(UC::Shop, 7);
    EXPECT_TRUE(Logged(engine::LogType::Error, "Content : Shop  Param : 7"));
}

TEST_F(LobbyHudTest, BadgesFollowTheAlertCounts) {
    SetRows({Row(UC::Ranking, 1)});
    UIHud_Lobby* hud = Hud();
    EXPECT_FALSE(Showing(hud->MailReddot));
    // The last entry is present with a count of 0: an entry alone must not light a dot, only a
    // count above zero.
    SetAlerts(
        R"([{"id":10201,"value":2},{"id":10342,"value":1},{"id":10355,"value":1},{"id":11001,"value":0}])");
    // The HUD was built without these alerts, so they appear only with this second pass.
    hud->SetLobby();
    EXPECT_TRUE(Showing(hud->MailReddot));
    EXPECT_TRUE(Showing(hud->FriendsReddot));
    EXPECT_TRUE(Showing(hud->RankReddot));
    EXPECT_TRUE(Showing(hud->HamburgerReddot));
    EXPECT_FALSE(Showing(hud->StoreCashReddot));
    t->Alerts->UpdateAlertInfo(EUtil::ALERT_TYPE::MAIL, 0);
    t->Alerts->UpdateAlertInfo(EUtil::ALERT_TYPE::FRIEND_TAKE_POINT, 0);
    t->Alerts->UpdateAlertInfo(static_cast<EUtil::ALERT_TYPE>(10355), 0);
    // After single counts have changed this lighter call is enough; SetLobby is not needed. The
    // more-menu's dot gathers others, so it goes out only when the last of them has.
    hud->RefreshAlertReddots();
    EXPECT_FALSE(Showing(hud->MailReddot));
    EXPECT_FALSE(Showing(hud->FriendsReddot));
    EXPECT_FALSE(Showing(hud->RankReddot));
    EXPECT_FALSE(Showing(hud->HamburgerReddot));
    // The crafting dot, lit by the badge model, lights the more-menu's dot as it stands.
    engine::GameObject* making = hud->GetReddots(Notify::NotiPosition::Lobby_Hamburger_Making);
    ASSERT_TRUE(making);
    making->SetActive(true);
    // Reads the crafting dot's own switch, so this call must come after that dot has been set; it
    // does not set the dot itself.
    hud->SetHambugerReddot();
    EXPECT_TRUE(Showing(hud->HamburgerReddot));
    making->SetActive(false);
    hud->SetHambugerReddot();
    EXPECT_FALSE(Showing(hud->HamburgerReddot));
    // With no alert set at all the refresh must cope with the null pointer and put the dots out.
    t->Alerts.reset();  // before the first lobby reply: no alert
    hud->SetLobby();
    EXPECT_FALSE(Showing(hud->MailReddot));
}

// A badge marks its button without hiding the caption: every dot the HUD and its bars can
// light, all at once, and not one lies over a text drawn on the screen.
TEST_F(LobbyHudTest, NoBadgeCoversACaption) {
    UIHud_Lobby* hud = Hud();
    ASSERT_TRUE(hud);
    // Collects the dots from two places, the lock components of the HUD's own buttons and the
    // marks of the left and lower bars. Buttons that are not on screen are passed over, since they
    // cannot cover anything.
    std::vector<engine::GameObject*> dots;
    for (const auto& lock : hud->Locks.Components)
        if (lock && lock->gameObject()->activeInHierarchy() && lock->obj_Reddot) dots.push_back(lock->obj_Reddot.get());
    UILeft* left = UILeft::GetInst();
    UIDown* down = UIDown::GetInst();
    ASSERT_TRUE(left && down);
    for (auto* mark : {&left->messageNewMark, &left->RankNew, &left->MissionNew, &left->RoomNew, &left->RequestNew,
                       &left->InstanceQuestNotice, &down->notice_Gacha, &down->notice_Shop, &down->notice_Friend,
                       &down->notice_Box})
        if (mark->get()) dots.push_back(mark->get());
    // Guards against a test that passes because it collected nothing; the same check is repeated
    // below for the dots really drawn.
    ASSERT_GT(dots.size(), 20u);
    // Switched on directly, past the badge rules, since no single player state would light them
    // all. The frame after it lets the layout settle before drawing.
    for (engine::GameObject* dot : dots) dot->SetActive(true);
    Frame();

    engine::render::Renderer r;
    r.Draw(1280, 720);
    std::vector<const engine::render::DrawnItem*> shownDots, labels;
    // The drawn list gives final screen rectangles, so the comparison covers what the player sees
    // and not the layout's nominal sizes. Labels without text draw nothing and are skipped.
    for (const auto& d : r.frameList()) {
        if (d.kind == engine::render::DrawnItem::Kind::Sprite && d.sprite == "reddot") shownDots.push_back(&d);
        if (d.kind == engine::render::DrawnItem::Kind::Label && !d.text.empty()) labels.push_back(&d);
    }
    ASSERT_GT(shownDots.size(), 20u);
    constexpr double kSlack = engine::render::LayoutCheck::kSlack;
    // Each dot is compared with every label on the screen, not just its own button's, because a
    // dot at a button's corner may reach a neighbour.
    for (const auto* dot : shownDots)
        for (const auto* label : labels) {
            // The length shared by the two spans, negative when they lie apart. A dot from 100 to
            // 120 and a label from 110 to 160 share min(120, 160) - max(100, 110) = 10. They
            // overlap only if both directions share more than the slack.
            const double across = std::min(dot->x + dot->w, label->x + label->w) - std::max(dot->x, label->x);
            const double down = std::min(dot->y + dot->h, label->y + label->h) - std::max(dot->y, label->y);
            EXPECT_FALSE(across > kSlack && down > kSlack) << dot->path << " (" << dot->x << "," << dot->y << " " << dot->w << "x" << dot->h << ") lies over " << label->path << " (" << label->x << "," << label->y << " " << label->w << "x" << label->h << ")" << " \"" << label->text << "\"";
        }
}

TEST_F(LobbyHudTest, EveryButtonOfTheHudIsWired) {
    SocketManager* socket = managers->AddComponent<SocketManager>();
    auto offer = std::make_shared<qoDB::EventInfo>();
    // An offer without an end, so that the first-purchase button has an event to open whatever the
    // clock says.
    offer->Forever = true;
    t->FirstPaymentEventInfo = qoTables::List<qoDB::EventInfo>{offer};
    UIHud_Lobby* hud = Hud();
    ASSERT_GE(hud->Locks.Components.size(), 40u);
    for (const auto& lock : hud->Locks.Components) {
        ASSERT_TRUE(lock.get());
        // Without any collect event the collect-event button has nowhere to go.
        if (lock->Contents == UC::EventCollect) continue;
        EXPECT_EQ(lock->Ev, hud);
        // Logs and requests of the previous button are dropped first; left in place they would
        // count as the result of this press.
        ClearLogs();
        socket->savedEmits.clear();
        // No lock rows are set, so each button must show its open face.
        engine::GameObject* open = lock->UnLock.get();
        ASSERT_TRUE(open && open->activeSelf()) << lock->gameObject()->name();
        // Calls the handler directly, so buttons hidden at the moment are tested too. What counts
        // as a result is broad: the list below even accepts the logged error of a press that found
        // no monster data.
        lock->OnClick_UnLock();
        // Each press goes somewhere: a request, a toast or a screen.
        const bool went = !socket->savedEmits.empty() || UINotice_Popup::GetActive() || UIOptions::GetActive() ||
                          UIMissionOfGodPopup::GetActive() || UIFirstPaid_Popup::GetActive() ||
                          UIUnitList::GetActive() || UIAllmissionPopup::GetActive() || UIAltarMain::GetActive() ||
                          UIBuyGem_Popup::GetActive() || UISeasonPassPopup::GetActive() || hud->objMoreMenu->activeSelf() ||
                          UI7Days_RewardPopup::GetActive() || UIChattendanc1_Popup::GetActive() ||
                          UIChattendanc3_Popup::GetActive() || UILevelPassPopup::GetActive() ||
                          Logged(engine::LogType::Error, "onBoxClick AIMonsterData == NULL");
        EXPECT_TRUE(went) << lock->gameObject()->name();
        // Closes whatever the press may have opened. A screen left open would make the next button
        // pass without doing anything.
        UINotice_Popup::SetActive(false);
        UIOptions::SetActive(false);
        UIMissionOfGodPopup::SetActive(false);
        UIFirstPaid_Popup::SetActive(false);
        UIUnitList::SetActive(false);
        UIAltarMain::SetActive(false);
        UIAllmissionPopup::SetActive(false);
        UIBuyGem_Popup::SetActive(false);
        UISeasonPassPopup::SetActive(false, EUtil::SeasonPassType::battlePass);
        // These four are destroyed outright instead of being switched off. GetInst may give null
        // for a popup that was never opened, hence the test for each before its object is taken.
        for (engine::GameObject* popup : {UI7Days_RewardPopup::GetInst() ? UI7Days_RewardPopup::GetInst()->gameObject() : nullptr,
                                          UIChattendanc1_Popup::GetInst() ? UIChattendanc1_Popup::GetInst()->gameObject() : nullptr,
                                          UIChattendanc3_Popup::GetInst() ? UIChattendanc3_Popup::GetInst()->gameObject() : nullptr,
                                          UILevelPassPopup::GetInst() ? UILevelPassPopup::GetInst()->gameObject() : nullptr})
            if (popup) engine::Object::DestroyImmediate(popup);
        // The more button toggles this menu, so it has to start closed each time.
        hud->objMoreMenu->SetActive(false);
    }
}

// The shop button asks for the shop on its free advertised goods, the cash shop button for the
// cash shop on its recommendations.
TEST_F(LobbyHudTest, TheShopButtonsAskForTheirShopAndTab) {
    managers->AddComponent<SocketManager>();
    Hud();
    // A reference into state shared by the program: it is emptied before use and again at the end,
    // so that no request crosses from one test to another.
    auto& asked = EconomyRequests::State().shopList;
    asked.clear();
    for (const char* button : {"Btn_Shop", "Btn_CashShop"}) {
        ASSERT_TRUE(Click(std::string("UILobby/Buttons/grid_EventLocks/") + button + "/UnLock")) << button;
        // The request puts up a spinner that only a reply would take down; it is removed so the
        // second button is pressed on a clear screen.
        if (UILoadingPopup* spinner = UILoadingPopup::GetInst()) engine::Object::DestroyImmediate(spinner->gameObject());
    }
    ASSERT_EQ(asked.size(), 2u);
    // The requests are told apart by callType, 2 for the shop and 1 for the cash shop, and by the
    // target value that selects the tab.
    EXPECT_EQ(asked[0].callType, 2);
    EXPECT_EQ(asked[0].targetValue, static_cast<int32_t>(EUtil::ItemAcquisitionTargetValue::FreeAdShop));
    EXPECT_EQ(asked[1].callType, 1);
    EXPECT_EQ(asked[1].targetValue, static_cast<int32_t>(EUtil::ItemAcquisitionTargetValue::Recommend));
    EXPECT_EQ(asked[1].beforeUi, static_cast<int32_t>(UC::NoContents));
    asked.clear();
}

// The currency shortcuts: gold in the shop while the shop is open (its lock otherwise, nothing
// asked), gems in the cash shop; a content still to come says so in the toast.
TEST_F(LobbyHudTest, TheCurrencyShortcutsAskForTheirShopAndAComingContentSaysSo) {
    managers->AddComponent<SocketManager>();
    UIHud_Lobby* hud = Hud();
    auto& asked = EconomyRequests::State().shopList;
    asked.clear();
    // Stage 1010106 is not cleared, so the shop is closed. The rows change after the HUD was
    // built, which shows that StoreGold looks the lock up when it is pressed.
    SetRows({Row(UC::Shop, 1010106)});
    hud->StoreGold();
    Frame();
    EXPECT_TRUE(UIContentsLock::GetActive());
    EXPECT_TRUE(asked.empty());
    UIContentsLock::SetActive(false);
    Frame();
    // Without rows the shop is open again, and the same call now sends its request.
    SetRows({});
    hud->StoreGold();
    if (UILoadingPopup* spinner = UILoadingPopup::GetInst()) engine::Object::DestroyImmediate(spinner->gameObject());
    hud->StoreGem();
    if (UILoadingPopup* spinner = UILoadingPopup::GetInst()) engine::Object::DestroyImmediate(spinner->gameObject());
    // Two entries in all: the locked attempt above left none.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].callType, 2);
    EXPECT_EQ(asked[0].targetValue, static_cast<int32_t>(EUtil::ItemAcquisitionTargetValue::Gold));
    EXPECT_EQ(asked[1].callType, 1);
    EXPECT_EQ(asked[1].targetValue, static_cast<int32_t>(EUtil::ItemAcquisitionTargetValue::Gem));
    EXPECT_EQ(asked[1].beforeUi, static_cast<int32_t>(UC::NoContents));
    asked.clear();

    hud->ContentsAfter();
    ASSERT_TRUE(UINotice_Popup::GetActive());
    EXPECT_EQ(UINotice_Popup::GetInst()->tObjLabel->GetComponent<engine::ui::UILabel>()->text(),
              qoLocalization::Get("Txt_Common_Coming_Soon"));
}

// The more-menu slides in and back out before it hides; its own column goes to the character
// stories, the collection, the arena selector and the community page, or shows the lock of a
// closed content.
TEST_F(LobbyHudTest, TheMoreMenuSlidesAndItsOwnButtonsGoToTheirContentsOrTheirLocks) {
    auto* socket = managers->AddComponent<SocketManager>();
    UIHud_Lobby* hud = Hud();
    engine::GameObject* menu = hud->objMoreMenu.get();
    ASSERT_TRUE(menu && hud->hAni.get());
    // One handler both opens and closes the menu, depending on its present state, so the order of
    // the calls in this test matters.
    hud->OnClick_MoreOption();
    EXPECT_TRUE(menu->activeSelf());
    EXPECT_TRUE(hud->hAni->IsPlaying("MoreMenu"));
    // Open, then closed at once: the slide plays backwards and the menu goes after its length.
    hud->OnClick_MoreOption();
    EXPECT_EQ((*hud->hAni.get())["MoreMenu"]->speed, -1.0f);
    // Still active right after the press: hiding it at once would cut the backward slide off.
    EXPECT_TRUE(menu->activeSelf());
    // Six frames of 0.05 seconds are 0.3 seconds, enough for the slide to run out and the menu to
    // hide.
    RunFrames(6, 0.05);
    EXPECT_FALSE(menu->activeSelf());
    // The menu's own close button slides it back and hides it too.
    hud->OnClick_MoreOption();
    hud->Click_CloseMoreOption();
    EXPECT_TRUE(menu->activeSelf());
    RunFrames(6, 0.05);
    EXPECT_FALSE(menu->activeSelf());
    // Opened once more and left open, because the column's buttons pressed below live inside the
    // menu.
    hud->OnClick_MoreOption();
    EXPECT_TRUE(menu->activeSelf());
    Frame();

    const std::string column = "UILobby/Buttons/MoreMenu/MoreColumn/";
    struct Case {
        const char* button;
        const char* request;  // empty: none
    };
    const Case cases[] = {{"Btn_CharStory", "charStory:info"}, {"Btn_Collection", "collection:info"}};
    for (const Case& c : cases) {
        socket->savedEmits.clear();
        ASSERT_TRUE(Click(column + c.button)) << c.button;
        // Exactly one request for each press, and none left over from the button before.
        ASSERT_EQ(socket->savedEmits.size(), 1u) << c.button;
        EXPECT_EQ(socket->savedEmits.back().ev, c.request);
        if (UILoadingPopup* spinner = UILoadingPopup::GetInst()) engine::Object::DestroyImmediate(spinner->gameObject());
    }
    ASSERT_TRUE(Click(column + "Btn_Arena"));
    Frame();
    EXPECT_TRUE(UIArena::GetActive());
    UIArena::SetActive(false);

    // The community page: https only, nothing without an address.
    engine::Device::ClearRecordedCalls();
    // The address is still empty, so the press is accepted but nothing is handed to the device.
    ASSERT_TRUE(Click(column + "Btn_Cafe"));
    EXPECT_TRUE(engine::Device::RecordedCalls().empty());
    // An http address is not refused but opened as https.
    LobbyNavigation::CommunityPageAddress() = "http://cafe.example.com/game";
    ASSERT_TRUE(Click(column + "Btn_Cafe"));
    ASSERT_EQ(engine::Device::RecordedCalls().size(), 1u);
    EXPECT_EQ(engine::Device::RecordedCalls()[0], (engine::DeviceCall{"OpenURL", "https://cafe.example.com/game"}));
    // The address is shared state and would otherwise stay set for later tests.
    LobbyNavigation::CommunityPageAddress().clear();

    // Closed contents: the lock faces show their lock screens and send nothing.
    SetRows({Row(UC::ChStory, 1010110), Row(UC::Colloseum, 1010120)});
    // The menu is shut and opened again so that it shows the new locks. The frames between let the
    // closing slide finish before the toggle is pressed again.
    hud->Click_CloseMoreOption();
    RunFrames(6, 0.05);
    hud->OnClick_MoreOption();
    Frame();
    EXPECT_FALSE(hud->obj_CharStory->activeSelf());
    EXPECT_FALSE(hud->obj_Arena->activeSelf());
    socket->savedEmits.clear();
    // The lock faces are buttons of their own next to the open ones, each leading to the lock
    // screen.
    for (const char* lock : {"Btn_CharStoryLock", "Btn_ArenaLock"}) {
        ASSERT_TRUE(Click(column + lock)) << lock;
        Frame();
        ASSERT_TRUE(UIContentsLock::GetActive()) << lock;
        UIContentsLock::SetActive(false);
        Frame();
    }
    // Called past the hidden button: the handler checks the lock itself and does not rely on the
    // button's face.
    hud->OnClick_Arena();  // the arena behind its story lock also shows the lock
    Frame();
    EXPECT_TRUE(UIContentsLock::GetActive());
    EXPECT_FALSE(UIArena::GetActive());
    EXPECT_TRUE(socket->savedEmits.empty());
}

// The new-spell presentation's animation lights the units button's effect only at its end; opening
// the units puts it out.
TEST_F(LobbyHudTest, TheSpellGetEffectLightsAtThePresentationsEndAndTheUnitsButtonPutsItOut) {
    UIHud_Lobby* hud = Hud();
    ASSERT_TRUE(hud->obj_FxSpellGet.get() && hud->obj_FxSpellGetBalloon.get());
    EXPECT_FALSE(hud->obj_FxSpellGet->activeSelf());
    // An empty weak pointer: the presentation runs on its own, with no step of the event queue
    // waiting for it.
    UIDirection_Skillnew::SetActive(true, std::weak_ptr<CustomEvent>());
    // Half of the clip at 60 frames a second, so the effect must still be dark.
    RunFrames(static_cast<int>(UIDirection_SpellAniCom::kClipLength * 60) / 2);
    EXPECT_FALSE(hud->obj_FxSpellGet->activeSelf());
    // Another full clip length, one and a half in total, which is safely past the end in spite of
    // the rounding to whole frames.
    RunFrames(static_cast<int>(UIDirection_SpellAniCom::kClipLength * 60));
    EXPECT_TRUE(hud->obj_FxSpellGet->activeSelf());
    EXPECT_TRUE(hud->obj_FxSpellGetBalloon->activeSelf());
    UIDirection_Skillnew::SetActive(false);
    hud->OnClick_Manager();
    EXPECT_FALSE(hud->obj_FxSpellGet->activeSelf());
    EXPECT_FALSE(hud->obj_FxSpellGetBalloon->activeSelf());
    UIUnitList::SetActive(false);
}

// An offer shows its event button until the player has bought it; the events button's red dot
// follows the claimable rewards.
TEST_F(LobbyHudTest, EventButtonsAndTheEventsRedDotFollowTheRecords) {
    // Two offers around the fixed clock: event 5 runs from yesterday to tomorrow, event 4 is its
    // copy but closes exactly now. The closing time no longer belongs to the event. The ended one
    // stands first in the list, so simply taking the first entry would pick the wrong offer.
    auto offer = std::make_shared<qoDB::EventInfo>();
    offer->EventID = 5;
    offer->StartTime = now - base::TimeSpan::FromDays(1);
    offer->CloseTime = now + base::TimeSpan::FromDays(1);
    auto ended = std::make_shared<qoDB::EventInfo>(*offer);
    ended->EventID = 4;
    ended->CloseTime = now;  // closes at this very moment: no longer running
    t->FirstPaymentEventInfo = qoTables::List<qoDB::EventInfo>{ended, offer};
    UIHud_Lobby* hud = Hud();
    auto shown = [hud](UC content) {
        LockComponent* lock = hud->Locks.GetLockComponent(content);
        return lock && lock->gameObject()->activeSelf();
    };
    // True only if the button exists, has a dot and the dot is lit.
    auto dot = [hud](UC content) {
        LockComponent* lock = hud->Locks.GetLockComponent(content);
        return lock && lock->obj_Reddot.get() && lock->obj_Reddot->activeSelf();
    };
    EXPECT_TRUE(shown(UC::FirstPurchase));
    EXPECT_FALSE(shown(UC::GemMission));
    EXPECT_FALSE(shown(UC::NoSpellArena));  // no running no-spell event
    EXPECT_FALSE(dot(UC::Event));
    hud->OnClick_FirstPurchase();
    EXPECT_TRUE(UIFirstPaid_Popup::GetActive());  // the offer of the running event
    UIFirstPaid_Popup::SetActive(false);

    // A record for the running event 5 whose first attendance reward can be claimed.
    t->userEventFirstPaymentForClientInfo = qoTables::List<qoDB::UserEventFirstPaymentForClientInfo>{
        std::make_shared<qoDB::UserEventFirstPaymentForClientInfo>(
            *SocketJSONObject::Create(R"({"eventId":5,"attendanceSeq":1,"canReceive":true})"))};
    // The purchase turns two buttons over at once: the offer disappears and the gem missions take
    // its place.
    t->firstPaymentComplete = 1;
    hud->SetLobby();
    EXPECT_FALSE(shown(UC::FirstPurchase));
    EXPECT_TRUE(shown(UC::GemMission));
    EXPECT_TRUE(dot(UC::Event));  // its attendance reward can be claimed
    // Bought: the button asks for the event list with that event to show first.
    SocketManager* socket = managers->AddComponent<SocketManager>();
    hud->OnClick_FirstPurchase();
    ASSERT_FALSE(socket->savedEmits.empty());
    EXPECT_EQ(socket->savedEmits.back().ev, "event:refresh");
    EXPECT_EQ(EventRequests::State().SendEventInfo_OpenEventId, 5);

    // Once the reward is no longer claimable, refreshing the events dot alone is enough to put it
    // out.
    t->userEventFirstPaymentForClientInfo->front()->canReceive = false;
    hud->SetEventReddot();
    EXPECT_FALSE(dot(UC::Event));

    // The server's counts: read and lowered, never added.
    SetAlerts(R"([{"id":10201,"value":3}])");
    ASSERT_TRUE(UIHud_Lobby::GetReddotAlert(10201));
    EXPECT_EQ(UIHud_Lobby::GetReddotAlert(10201)->Value, 3);
    // Changes the value of the existing entry. The next call names an id that has no entry, and
    // the lookup at the end shows that none was created for it.
    UIHud_Lobby::SetReddotAlert(10201, 0);
    UIHud_Lobby::SetReddotAlert(10901, 2);
    EXPECT_EQ(UIHud_Lobby::GetReddotAlert(10201)->Value, 0);
    EXPECT_FALSE(UIHud_Lobby::GetReddotAlert(10901));
}

// The content buttons stand in one grid: an event button that hides frees its cell for the
// buttons after it, one that shows takes it back.
TEST_F(LobbyHudTest, TheEventButtonsGridLeavesNoHoleForAHiddenButton) {
    UIHud_Lobby* hud = Hud();
    ASSERT_TRUE(hud && hud->grid_EventLocks);
    engine::ui::UIGrid* grid = hud->grid_EventLocks.get();
    // Checks the shown buttons against a grid of six columns, 160 apart, with rows 65 apart going
    // down. Index 7, for example, must stand at x = 160, y = -65. A gap moves the next button off
    // its expected cell. An empty grid fails as well, so the check cannot pass on nothing.
    auto cellsInOrder = [&] {
        // The grid settles its cells in a frame, so one has to pass after a button was shown or
        // hidden.
        Frame();
        const auto shown = grid->GetChildList();
        for (size_t i = 0; i < shown.size(); ++i) {
            const engine::Vector3 at = shown[i]->localPosition();
            if (!shown[i]->gameObject()->activeSelf() || at.x != 160.0f * static_cast<float>(i % 6) ||
                at.y != -65.0f * static_cast<float>(i / 6))
                return false;
        }
        return !shown.empty();
    };
    engine::GameObject* gem = hud->Locks.GetLockComponent(UC::GemMission)->gameObject();
    const size_t before = grid->GetChildList().size();
    ASSERT_FALSE(gem->activeSelf());
    EXPECT_TRUE(cellsInOrder());
    t->firstPaymentComplete = 1;
    hud->SetFirstGemBtnCheck();
    EXPECT_TRUE(cellsInOrder());
    // The child list leaves hidden buttons out, so showing one makes it longer by exactly one.
    EXPECT_EQ(grid->GetChildList().size(), before + 1);
    EXPECT_GE(grid->GetIndex(gem->transform()), 0);
    t->firstPaymentComplete = 0;
    hud->SetFirstGemBtnCheck();
    EXPECT_TRUE(cellsInOrder());
    // A hidden button has no place in the grid, which the index reports as -1.
    EXPECT_EQ(grid->GetIndex(gem->transform()), -1);
}

// The black backdrop follows the presentation's switch; the guide banner's picture is its
// category's, and a category without one keeps the picture it had.
TEST_F(LobbyHudTest, TheBlackBackAndTheGuideBannersPicture) {
    // As in the portrait test, each texture carries the name it was asked for.
    UI::neighbours().loadTexture = [](std::string_view, std::string_view name) {
        auto texture = std::make_shared<engine::Texture>();
        texture->name = std::string(name);
        return texture;
    };
    UIHud_Lobby* hud = Hud();
    ASSERT_TRUE(hud && hud->obj_BlackBack && hud->tex_GuideIcon);
    EXPECT_FALSE(hud->obj_BlackBack->activeSelf());
    hud->SetActiveBack(true);
    EXPECT_TRUE(hud->obj_BlackBack->activeSelf());
    hud->SetActiveBack(false);
    EXPECT_FALSE(hud->obj_BlackBack->activeSelf());

    t->GuideMissionCategory = 2;
    hud->NotServerGuideMission();
    ASSERT_TRUE(hud->tex_GuideIcon->mainTexture);
    EXPECT_EQ(hud->tex_GuideIcon->mainTexture->name, "Icon_GuideMission_2");
    // The loader would answer for any name, so the unchanged picture shows that category 9 itself
    // has none.
    t->GuideMissionCategory = 9;
    hud->NotServerGuideMission();
    EXPECT_EQ(hud->tex_GuideIcon->mainTexture->name, "Icon_GuideMission_2");
    UI::neighbours().loadTexture = nullptr;
}

TEST_F(LobbyHudTest, TheGuildWarStateAndTheChatBlock) {
    // Without any guild battle state the button's active mark is off.
    UIHud_Lobby* hud = Hud();
    EXPECT_FALSE(Showing(hud->GuildWarActive));
    // Season 3 in state 0 is the week before the battle; the Join state below swaps that mark for
    // the active one.
    t->GuildBattle = std::make_shared<qoDB::GuildBattleStateInfo>(*SocketJSONObject::Create(
        R"({"seasonId":3,"state":0,"remainTime":"2030-01-01 00:00:00","engage":0})"));
    hud->SetGuildWar();
    EXPECT_TRUE(Showing(hud->GuildWarBeforeWeek));
    t->GuildBattle->state = qoDB::GuildBattleInfo::GuildBattleState::Join;
    hud->SetGuildWar();
    EXPECT_FALSE(Showing(hud->GuildWarBeforeWeek));
    EXPECT_TRUE(Showing(hud->GuildWarActive));
    // A season id of 0 means no season, and it outweighs the state, which is still Join.
    t->GuildBattle->seasonId = 0;
    hud->SetGuildWar();
    EXPECT_FALSE(Showing(hud->GuildWarActive));

    hud->ChatNotInput();
    EXPECT_TRUE(hud->IsChatNotInput);
    // 59 × 4 frames of a quarter second make 59 seconds. One second is left on the counter and the
    // chat is still blocked; the four frames below bring the full minute.
    RunFrames(59 * 4, 0.25);
    EXPECT_TRUE(hud->IsChatNotInput);
    EXPECT_EQ(hud->nChatWaitTime, 1);
    RunFrames(4, 0.25);
    EXPECT_FALSE(hud->IsChatNotInput);
    EXPECT_FALSE(hud->IsGuildChatNotInput);
}

// ---- links ---------------------------------------------------------------------------------------------

TEST_F(LobbyHudTest, LinksOpenOnlyHttps) {
    struct Case {
        const char* link;
        const char* opens;  // empty: refused
    };
    // An address without a scheme gets https, and http is raised to it whatever its case. The
    // colon is the hard part: in "example.com:8080/x" it introduces a port and the link opens,
    // while "tel:123" and "mailto:" are schemes and are refused. "https:example.com" is refused as
    // well, since the two slashes are missing.
    const Case cases[] = {
        {"https://example.com/a?b=1", "https://example.com/a?b=1"},
        {"http://example.com/a", "https://example.com/a"},
        {"HTTP://example.com", "https://example.com"},
        {"example.com/page", "https://example.com/page"},
        {"ftp://example.com", ""},
        {"javascript://alert(1)", ""},
        {"file:///etc/passwd", ""},
        {"example.com:8080/x", "https://example.com:8080/x"},
        {"mailto:x@example.com", ""},
        {"intent:#Intent;scheme=market;end", ""},
        {"tel:123", ""},
        {"https:example.com", ""},
    };
    for (const Case& c : cases) {
        // The recorded calls are emptied for each link, so a refused one must leave the list
        // empty.
        engine::Device::ClearRecordedCalls();
        LobbyNavigation::OpenTargetURL(std::string("web|") + c.link);
        const auto calls = engine::Device::RecordedCalls();
        if (*c.opens) {
            ASSERT_EQ(calls.size(), 1u) << c.link;
            EXPECT_EQ(calls[0], (engine::DeviceCall{"OpenURL", c.opens})) << c.link;
        } else {
            EXPECT_TRUE(calls.empty()) << c.link;
            EXPECT_TRUE(Logged(engine::LogType::Error, "is refused: only https addresses are opened"))
                << c.link;
        }
    }
    engine::Device::ClearRecordedCalls();
    // A target may wrap the address in openurl("..."), with the slash escaped as in JSON; the
    // wrapper and the backslash must both be gone from the address that is opened.
    LobbyNavigation::GoTargetUrl(R"(web|openurl("example.com\/x"))");
    ASSERT_EQ(engine::Device::RecordedCalls().size(), 1u);
    EXPECT_EQ(engine::Device::RecordedCalls()[0].argument, "https://example.com/x");
    // "web|" wins over "ui|"; on the desktop (no activity) the permission is granted at once.
    engine::Device::ClearRecordedCalls();
    LobbyNavigation::OpenTargetURL("ui|UIShop|web|example.org");
    EXPECT_EQ(engine::Device::RecordedCalls().at(0).argument, "https://example.org");
    LobbyNavigation::CommunityPageAddress() = "http://cafe.example.com";
    engine::Device::ClearRecordedCalls();
    // This target carries no address of its own and takes the community page's.
    LobbyNavigation::OpenTargetURL("cafe|");
    EXPECT_EQ(engine::Device::RecordedCalls().at(0).argument, "https://cafe.example.com");
    LobbyNavigation::CommunityPageAddress().clear();
}

// A game activity that refuses the storage permission and records what it is asked.
class RefusingActivity final : public engine::JavaObject {
public:
    std::string className() const override { return "tov.host.GameActivity"; }
    // Notes the method's name before answering, so the test can check the order of the questions.
    // hasPermission is always refused, which forces the way through a request; methods not named
    // here get an empty value.
    engine::JavaValue Call(std::string_view method, const std::vector<engine::JavaValue>&) override {
        calls.emplace_back(method);
        if (method == "hasPermission") return false;
        if (method == "IsPermissionCheck") return finalRefusal;
        return {};
    }
    std::vector<std::string> calls;
    // Set by the test to play a device on which the refusal cannot be asked about again.
    bool finalRefusal = false;
};

// Swaps the activity the permission questions go to, and puts the desktop (none) back.
struct ActivityScope {
    explicit ActivityScope(std::shared_ptr<engine::JavaObject> activity) { Install(std::move(activity)); }
    // The callbacks are cleared on the current instance first, because Install destroys it and
    // makes another.
    ~ActivityScope() {
        AndroidPluginJar::Ins().ResetCallBacks();
        Install(nullptr);
    }
    // The old plugin object is destroyed, the activity field is set, and only then is a new
    // instance made, so the new one starts with the new activity. A reference to the plugin taken
    // before this call is dead afterwards. A null activity stands for the desktop.
    static void Install(std::shared_ptr<engine::JavaObject> activity) {
        engine::Object::DestroyImmediate(AndroidPluginJar::Ins().gameObject());
        engine::HostBridge::SetStaticField(engine::SdkStandIn::kPlayerClassName, engine::SdkStandIn::kActivityField,
                                           engine::JavaObjectPtr(std::move(activity)));
        (void)AndroidPluginJar::Ins();
    }
};

TEST_F(LobbyHudTest, TheCommunityPageAsksForTheStoragePermission) {
    LobbyNavigation::CommunityPageAddress() = "https://cafe.example.com";
    // Clears the shared address in a destructor, so it also happens when a failed ASSERT leaves
    // the test early.
    struct Clear {
        ~Clear() { LobbyNavigation::CommunityPageAddress().clear(); }
    } clear;
    auto activity = std::make_shared<RefusingActivity>();
    ActivityScope scope(activity);
    // Taken after the scope above, which replaced the plugin's instance.
    AndroidPluginJar& jar = AndroidPluginJar::Ins();
    auto opened = [] { return !engine::Device::RecordedCalls().empty(); };

    // A first refusal explains why; the explanation's confirm asks again; granted opens the page.
    engine::Device::ClearRecordedCalls();
    // The page does not open yet: the permission is asked for first, and the answer arrives later
    // through OnPermit or NotPermit, which the test calls in the device's place.
    LobbyNavigation::OpenTargetURL("cafe|");
    EXPECT_FALSE(opened());
    EXPECT_EQ(activity->calls.back(), "requestPermission");
    jar.NotPermit();
    // The flag remembers that the explanation has been given; it decides what a further refusal
    // leads to.
    EXPECT_TRUE(CFunc::Link.isPermissionCheck);
    UICommonPopup* box = UICommonPopup::GetInst();
    ASSERT_TRUE(box && box->callback_Yes);
    EXPECT_EQ(box->popupType, EUtil::COMMONPOPUP_TYPE::NOTICE);
    EXPECT_EQ(box->popupDesc, CommonPopupColorText(qoLocalization::Get("Txt_Cafe_Terms_Confirm")));
    activity->calls.clear();
    // Confirming clears the flag and asks the device again. The calls were emptied just before, so
    // the single entry is this second question.
    box->callback_Yes();
    EXPECT_FALSE(CFunc::Link.isPermissionCheck);
    EXPECT_EQ(activity->calls, std::vector<std::string>{"requestPermission"});
    jar.OnPermit();
    ASSERT_TRUE(opened());
    EXPECT_EQ(engine::Device::RecordedCalls()[0].argument, "https://cafe.example.com");

    // Refused again after the explanation: the device's permission settings, not the page.
    engine::Device::ClearRecordedCalls();
    // Starts from the second question directly, the state after the explanation was confirmed.
    LobbyNavigation::TwoRequest();
    activity->calls.clear();
    jar.NotPermit();
    EXPECT_EQ(activity->calls, std::vector<std::string>{"CALLDialog"});
    EXPECT_FALSE(opened());

    // A refusal the device already marks as final goes to the settings at once.
    activity->finalRefusal = true;
    LobbyNavigation::OnClickCafe();
    activity->calls.clear();
    jar.NotPermit();
    EXPECT_EQ(activity->calls, std::vector<std::string>{"CALLDialog"});

    // The return to the title forgets the explanation.
    LobbyNavigation::OnNo();
    // Makes sure the flag is set beforehand; otherwise the reset below would prove nothing.
    ASSERT_TRUE(CFunc::Link.isPermissionCheck);
    CFunc::ResetDataFields();
    EXPECT_FALSE(CFunc::Link.isPermissionCheck);
}

TEST_F(LobbyHudTest, TargetTexts) {
    // A text without a bar is shown as it is, and so is an empty one. With bars, only three parts
    // give a text: the second is the text key and the third fills its {0}, so "x|Txt_Reward|5"
    // becomes "Reward 5". Two or four parts give an empty string.
    EXPECT_EQ(LobbyNavigation::GetTargetData(""), "");
    EXPECT_EQ(LobbyNavigation::GetTargetData("Plain title"), "Plain title");
    EXPECT_EQ(LobbyNavigation::GetTargetData("other|Key"), "");
    EXPECT_EQ(LobbyNavigation::GetTargetData("a|b|c|d"), "");
    EXPECT_EQ(LobbyNavigation::GetTargetData("x|Txt_Reward|5"), "Reward 5");
}

}  // namespace

}  // namespace lobby_hud_test
