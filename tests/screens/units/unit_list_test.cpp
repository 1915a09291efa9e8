// The unit collection: the lobby's manager button and the unit list shortcut open it, the list
// order, the growth buttons' refusals and requests, and the growth replies' receivers.
#include <gtest/gtest.h>

#include "base/EnumNames.h"

#include "screens/adventure/UIStorymodePopup.h"

#include "../formation/FormationTestSupport.h"
#include "data/qoLocalization.h"
#include "net/ContentRequests.h"
#include "net/EconomyRequests.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/units/UIUnitList.h"
#include "ui/widgets/ContentLocks.h"
#include "screens/equipment/UIItemPopups.h"
#include "engine/AssetBundle.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "data/DungeonDataBase.h"
#include "screens/adventure/StoryBadges.h"
#include "screens/adventure/UIOutside.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "state/DungeonRecords.h"
#include "state/StateLinks.h"
#include "enums/UiEnums.h"
#include "screens/units/ListItem_Ch_S_SS_Nopanel.h"
#include "state/NotifyManager.h"
#include "screens/units/UnitInfoPanels.h"
#include "screens/units/UnitInfoPanes.h"
#include "screens/units/UnitInfoPressCom.h"
#include "state/UnitStat.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "ui/framework/UICommonPopup.h"
#include "data/CostumeDataBase.h"
#include "data/DataTestSupport.h"
#include "data/ItemTables.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDriver.h"
#include "state/ItemInfo.h"
#include "core/AppRootTestSupport.h"
#include "core/CFunc_SceneAnchors.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "flow/Managers.h"
#include "sound/SoundManager.h"
#include "sound/qoPlaySound.h"
#include "engine/ui/UIPanel.h"
#include "tutorial/TargetChecks.h"
#include "net/SocketRequests.h"
#include "state/LobbyEvents.h"
#include "screens/units/UnitPresentations.h"
#include "screens/units/UIGlobalPieceExchangePopup.h"
#include "data/SkillCommonData.h"
#include "state/SkillDescText.h"
#include "tutorial/TutorialFunc.h"

namespace unit_list_test {

// The shared ground for the tests in these three namespaces: the hold fixture derives from it and
// the collection tests use it under an alias. A test writes the player's state in t, opens the
// screen, presses something, then reads the widgets, the toasts or the sent requests. The four
// units are set so that the list opens as 1003, 1002, 1001, 1004, and many expectations rest on
// that order, so a change of a level or a piece count here moves them too.
class UnitListTestBase : public FormationTest {
protected:
    // The base fixture has to run first, since the loop edits the units it put into t. 1001 and
    // 1002 keep the levels they got there; the other two are turned into units the player lacks.
    void SetUp() override {
        FormationTest::SetUp();
        EconomyRequests::ResetForTests();
        // 1001 level 11, 1002 level 12 (owned); 1003 obtainable (30 pieces, its obtain row asks
        // 30); 1004 known by 5 pieces only.
        for (const auto& u : t->Units) {
            // Level 0 stands for a unit the player does not own. What parts the two is their
            // pieces: 30 of 30 puts 1003 at the head of the list with a live obtain button, while
            // 5 leaves 1004 at the end with the disabled one.
            if (u->UnitID == 1003 || u->UnitID == 1004) u->Level = 0;
            if (u->UnitID == 1003) u->Piece(30);
            if (u->UnitID == 1004) u->Piece(5);
        }
        // The item list then exists but is empty. The level-up test pushes its stones through
        // `ItemInfos->`, which needs a list to be there.
        t->ItemInfos.emplace();
    }
    // Closes the collection before the hub beneath it and runs a frame so the closings are worked
    // off while the base fixture's objects still stand. Only then does the base take its own state
    // down.
    void TearDown() override {
        UIUnitListPopup::SetActive(false);
        UIUnitList::SetActive(false);
        Frame();
        FormationTest::TearDown();
    }
    // Reaches the screen by the lobby's navigation to ChLvUp instead of switching the popup on
    // directly, so each test that uses it also passes through that route. The result can be null
    // when the screen did not open, so callers assert it before use.
    UIUnitListPopup* Open() {
        LobbyNavigation::GoContents(EUtil::UserContents::ChLvUp);
        Settle();
        return UIUnitListPopup::GetInst();
    }
    // Installs one text per key for every language the table knows, so a test reads the same words
    // whichever language is current. The store is loaded before its languages are counted, because
    // that count sizes each entry. A key given twice keeps its last text.
    static void Texts(std::initializer_list<std::pair<const char*, const char*>> texts) {
        TextStore::EnsureLoaded();
        std::unordered_map<std::string, std::vector<std::string>> d;
        for (const auto& [k, v] : texts) d[k] = std::vector<std::string>(TextStore::TableLanguages().size(), v);
        TextStore::Install(std::move(d));
    }
    // A saved emit is the event name, a space and the payload. The space is part of the match, so
    // asking for "lobby:unit" does not pick up "lobby:unitreinforce". For `lobby:unitreinforce
    // {"count":1}` the result holds `{"count":1}`; with no match it is empty, which is how the
    // tests show that nothing was sent.
    std::vector<std::string> EmitsOf(std::string_view ev) const {
        std::vector<std::string> out;
        // A reverse search from position 0 can match only at the start of the string, so this is a
        // prefix test; the cut at size plus one drops the name and its space.
        for (const auto& e : Emits())
            if (e.rfind(std::string(ev) + " ", 0) == 0) out.push_back(e.substr(ev.size() + 1));
        return out;
    }
};

namespace {

using engine::ui::UIDriver;
using UnitListTest = UnitListTestBase;

// Three things in turn: the order on opening, the tie-breaks of the comparison, and the place of a
// tutorial's unit. 1003 leads although its level is 0, because it can be obtained; 1002 at level
// 12 precedes 1001 at level 11; 1004 has too few pieces and closes the list.
TEST_F(UnitListTest, ObtainableUnitsComeFirstThenOwnedByLevelThenTheRest) {
    UIUnitListPopup* p = Open();
    ASSERT_TRUE(p && UIUnitListPopup::GetActive());
    std::vector<int32_t> ids;
    for (const auto& u : p->units) ids.push_back(u.ID);
    EXPECT_EQ(ids, (std::vector<int32_t>{1003, 1002, 1001, 1004}));
    EXPECT_EQ(p->selectUnitID, 1003) << "the first unit is selected";
    EXPECT_TRUE(p->btn_Get->activeSelf());
    EXPECT_FALSE(p->btn_LvUp->activeSelf()) << "an unowned unit has no level-up";
    EXPECT_EQ(p->label_Level->text(), "Lv.1") << "an unowned unit reads level 1";

    // Equal levels: the unbonded unit first, then the rarer, then the higher grade and id.
    qoDB::Unitinfo a, b;
    // Both records get the same level, so the level sort cannot decide and the comparison has to
    // fall through to its tie-breaks.
    a.UnitID = 1001;
    a.Level = 5;
    b.UnitID = 1004;
    b.Level = 5;
    const auto rowA = *UnitDataBase::GetUnitMetaData(1001), rowB = *UnitDataBase::GetUnitMetaData(1004);
    // A positive result puts the second argument first, here 1004 ahead of 1001; a negative one,
    // as in the bonded case below, keeps the first argument ahead.
    EXPECT_GT(UIUnitListPopup::Compare2(&a, &b, rowA, rowB, UIUnitListPopup::SortType::Level), 0) << "by id";
    // The bond's level is set to the same 5, so the levels still tie and the bond alone can turn
    // the sign. 1004, which led a moment ago, now falls behind the unbonded 1001.
    b.IsSync = true;
    b.syncLevel = 5;
    EXPECT_LT(UIUnitListPopup::Compare2(&a, &b, rowA, rowB, UIUnitListPopup::SortType::Level), 0) << "unbonded first";

    // A level-up or equipment tutorial's unit leads the owned ones whatever the sort; the
    // obtainable unit stays above it and a unit not owned stays among the rest.
    for (auto sort : {UIUnitListPopup::SortType::Level, UIUnitListPopup::SortType::BattlePower,
                      UIUnitListPopup::SortType::Rare}) {
        std::vector<int32_t> order;
        // With 1001 as the tutorial's unit the order goes from 1003, 1002, 1001, 1004 to 1003,
        // 1001, 1002, 1004: it passes the owned 1002 but not the obtainable 1003. All three sorts
        // must agree on this.
        for (const auto& u : UIUnitListPopup::OrderUnits(p->units, sort, 1001)) order.push_back(u.ID);
        EXPECT_EQ(order, (std::vector<int32_t>{1003, 1001, 1002, 1004})) << static_cast<int>(sort);
        order.clear();
        // 1004 is not owned, so naming it as the tutorial's unit must not lift it out of the last
        // group.
        for (const auto& u : UIUnitListPopup::OrderUnits(p->units, sort, 1004)) order.push_back(u.ID);
        EXPECT_EQ(order.back(), 1004);
    }
}

// The selected unit's new-story badge, on the list and on the detail popup, follows the pending
// stories when the marks are refreshed after a story is read.
TEST_F(UnitListTest, TheNewStoryBadgesOfTheListAndTheDetailFollowThePendingStories) {
    // The story row ties story 2 to unit 1002, and the AddNew call below marks the same pair as
    // pending. The two must agree on both numbers for the badge to have something to show.
    BattleDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"characterStory": [
        {"id": 2, "type": 0, "normalModeGroupId": 0, "challengeModeGroupId": 0, "unitCondition": 1002,
         "smallBanner": "", "bigBanner": "", "targetUnit": 1002, "storyTitle": "", "unitelevate": 0}]})"));
    t->NewCharacterStoryInfos = std::make_shared<qoDB::UserNewCharacterStoryInfos>();
    t->NewCharacterStoryInfos->AddNew(2, 1002);
    UIOutside::WireReplies();
    UIUnitListPopup* p = Open();
    ASSERT_TRUE(p && p->notice_NewUnitStory);
    // 1001 is tried first, so the badge is seen dark and then lit on the same open screen. A badge
    // that simply started lit would fail here.
    p->SetSelectUnit(1001, false);
    EXPECT_FALSE(p->notice_NewUnitStory->gameObject()->activeSelf()) << "1001 has no story pending";
    p->SetSelectUnit(1002, false);
    EXPECT_TRUE(p->notice_NewUnitStory->gameObject()->activeSelf());
    UIChInfoShowPopup::SetActive(true);
    UIChInfoShowPopup* info = UIChInfoShowPopup::GetInst();
    ASSERT_TRUE(info && info->notice_NewUnitStory);
    // The popup gets 1002 both as its unit and as its whole list, so the list behind it and the
    // detail stand on the same unit and their badges can be compared.
    info->Initialize(t->GetUnit(1002), {t->GetUnit(1002)}, EUtil::InfoPopupType::My, false, 0, 1.0f, 1.0f);
    EXPECT_TRUE(info->notice_NewUnitStory->gameObject()->activeSelf());

    // Story 2 was the only one pending, so removing it leaves 1002 with none. The removal edits
    // the player's state; the hook on the next line asks the open screens to refresh their marks,
    // and both are still open at that moment.
    t->NewCharacterStoryInfos->DeleteStory(2);
    qoDB::StateLinks::hooks().setChNewNotice();
    EXPECT_FALSE(p->notice_NewUnitStory->gameObject()->activeSelf());
    EXPECT_FALSE(info->notice_NewUnitStory->gameObject()->activeSelf());
    UIChInfoShowPopup::SetActive(false);
    // The story table lives in a process-wide instance, so it is dropped here or story 2 would
    // still be there for the tests that follow.
    BattleDataBase::ResetInstanceForTests();
}

// The selected unit's pending story stands as a banner row; its tap leaves the unit screens and
// asks for that story's screen.
TEST_F(UnitListTest, APendingStoryShowsItsRowWhichLeadsToTheStory) {
    // The title in the row is a text key, not the words themselves. The row on the screen must
    // show what the text store holds for that key, which is why Texts installs it next.
    BattleDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"characterStory": [
        {"id": 2, "type": 0, "normalModeGroupId": 0, "challengeModeGroupId": 0, "unitCondition": 1002,
         "smallBanner": "", "bigBanner": "", "targetUnit": 1002, "storyTitle": "Txt_Story_Two", "unitelevate": 0}]})"));
    Texts({{"Txt_Story_Two", "The second story"}});
    t->NewCharacterStoryInfos = std::make_shared<qoDB::UserNewCharacterStoryInfos>();
    t->NewCharacterStoryInfos->AddNew(2, 1002);
    UIUnitList::SetActive(true);  // the hub the list was opened from
    Frame();
    UIUnitListPopup* p = Open();
    ASSERT_TRUE(p && p->grid_UnitStoryList && p->listitem_StoryList);
    p->SetSelectUnit(1001, false);
    EXPECT_FALSE(p->grid_UnitStoryList->activeSelf()) << "1001 has no story pending";
    p->SetSelectUnit(1002, false);
    ASSERT_TRUE(p->grid_UnitStoryList->activeSelf());
    EXPECT_EQ(p->listitem_StoryList->label_Name->GetComponent<engine::ui::UILabel>()->text(), "The second story");
    // Opening the screen and choosing units may have sent requests of their own. Clearing them
    // here makes the count below speak for the tap on the story row alone.
    manager->savedEmits.clear();
    p->listitem_StoryList->OnClick_Select();
    // One frame passes before the closings are looked at; both the list and the hub under it have
    // to be gone by then.
    Frame();
    EXPECT_FALSE(UIUnitListPopup::GetActive());
    EXPECT_FALSE(UIUnitList::GetActive()) << "the hub does not stay over the story screen";
    EXPECT_EQ(EmitsOf("charStory:info").size(), 1u);
    BattleDataBase::ResetInstanceForTests();
}

// The same pane is tried twice. First the player is short and the tap must end in a toast with
// nothing sent; then the holdings are raised to exactly the cost, 50 pieces, 3 stones and 5000
// gold, and the tap must send one request. Holding just the amount asked therefore counts as
// enough.
TEST_F(UnitListTest, ARefusedLevelUpShowsItsTextAndSendsNothingAnAffordableOneSendsOne) {
    Texts({{"Txt_Alarm_Unit_Unable_UpgradeMulti", "Not enough"}});
    for (const auto& u : t->Units)
        if (u->UnitID == 1001) u->Level = 1;  // its next level asks 50 pieces, 3 stones and 5000 gold
    UIUnitListPopup* p = Open();
    ASSERT_TRUE(p);
    // The screen opens on 1003, which is not owned and has no level-up button, so 1001 has to be
    // chosen before the button can be clicked.
    p->OnClick_Unit_(1001);
    ASSERT_TRUE(UIDriver::Click(p->btn_LvUp.get())) << "the level-up button opens the pane";
    UnitInfoLevelUpComponent* pane = p->UnitInfoLevelUpCom.get();
    ASSERT_TRUE(pane && pane->gameObject()->activeSelf());
    // The pane has two buttons for one action: btn_LevelUp when the level can be paid for and
    // btn_LevelUp_Dis when it cannot. The second still takes a tap, because the tap is what brings
    // up the reason for the refusal.
    EXPECT_FALSE(pane->btn_LevelUp->activeSelf());
    ASSERT_TRUE(UIDriver::Click(pane->btn_LevelUp_Dis.get()));
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), "Not enough");
    EXPECT_TRUE(EmitsOf("lobby:unitreinforce").empty());
    EXPECT_TRUE(p->btn_LvUp->activeSelf()) << "the screen stays usable";

    for (const auto& u : t->Units)
        if (u->UnitID == 1001) u->Piece(50);
    // The stones go in as an item record of their own, since the fixture's item list starts out
    // empty; type and id both have to match what the level's cost asks for.
    auto stones = std::make_shared<qoDB::ItemInfo>();
    stones->ItemType = EUtil::ItemType::UpgradeItem;
    stones->ItemID = 7100001;
    stones->FreeAmount = 3;
    t->ItemInfos->push_back(stones);
    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gold, 5000, 0);
    p->ReInitialize();  // the pane is drawn again from the player's state
    ASSERT_TRUE(pane->btn_LevelUp->activeSelf());
    ASSERT_TRUE(UIDriver::Click(pane->btn_LevelUp.get()));
    const auto sent = EmitsOf("lobby:unitreinforce");
    ASSERT_EQ(sent.size(), 1u);
    // Level-up and elevation share the event "lobby:unitreinforce". The type in the payload tells
    // them apart, 1 here and 2 in the elevate pane's test, so checking the event name alone would
    // not be enough.
    EXPECT_NE(sent[0].find("\"count\":1"), std::string::npos) << sent[0];
    EXPECT_NE(sent[0].find("\"type\":1"), std::string::npos) << sent[0];
}

// The screen opens with 1003 selected, so the obtain button can be clicked without choosing a unit
// first. The request carries grade 0, the state of a unit that is not owned yet.
TEST_F(UnitListTest, ObtainingSendsTheUnitAtLevelZeroAndTheRepliesHaveReceivers) {
    UIUnitListPopup* p = Open();
    ASSERT_TRUE(p);
    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gold, 1000, 0);
    ASSERT_TRUE(UIDriver::Click(p->btn_Get.get()));
    const auto sent = EmitsOf("lobby:unitupgrade");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("\"unitId\":1003"), std::string::npos) << sent[0];
    EXPECT_NE(sent[0].find("\"grade\":0"), std::string::npos) << sent[0];
    // Replies find the screen by these exact strings, as the later tests do through
    // BattleContentHooks::Screen. Renaming a method without its registered name would leave a
    // reply with no receiver, and these checks are what would show it.
    EXPECT_TRUE(BattleContentHooks::HasCall("UIUnitListPopup.ReInitialize"));
    EXPECT_TRUE(BattleContentHooks::HasCall("UIUnitListPopup.OnClick_Jump"));
    EXPECT_TRUE(BattleContentHooks::IsOpen("UIUnitListPopup"));
}

// A unit not owned shows how far its pieces are on whichever obtain button shows, with the
// unit's piece icon and the line on how it is obtained; an owned unit shows none of them.
TEST_F(UnitListTest, AnUnownedUnitsObtainButtonCountsItsPiecesEvenWhenShort) {
    UIUnitListPopup* p = Open();
    ASSERT_TRUE(p);
    // The sprite name is built from the name of the rarity's enum value, so renaming that value
    // changes which picture is asked for.
    const std::string icon = "Img_Piece_" + base::EnumToString(UnitDataBase::GetUnitMetaData(1004)->Rarity);
    p->SetSelectUnit(1004);
    EXPECT_FALSE(p->btn_Get->activeSelf());
    ASSERT_TRUE(p->btn_Get_Dis->activeSelf());
    // Thirteen characters cover the colour tag (8), the digit (1), the closing tag (3) and the
    // slash (1). The text is cut there so that the check covers the held count and its red colour
    // without depending on how many pieces 1004 needs.
    EXPECT_EQ(p->label_GetPice_Dis->text().substr(0, 13), "[ff0000]5[-]/");
    EXPECT_TRUE(p->label_GetPice_Dis->gameObject()->activeInHierarchy());
    EXPECT_EQ(p->spr_GetDisPieceIcon->spriteName(), icon);
    EXPECT_TRUE(p->obj_GetBtnDesc->activeSelf());

    p->SetSelectUnit(1003);
    ASSERT_TRUE(p->btn_Get->activeSelf());
    // 30 held of 30 asked is just enough: the count turns white and the live button replaces the
    // disabled one, which had the red count for 1004.
    EXPECT_EQ(p->label_GetPice->text(), "[ffffff]30[-]/30");
    EXPECT_TRUE(p->obj_GetBtnDesc->activeSelf());

    // 1001 is chosen last, after both obtain buttons have been shown once, so this also proves
    // that a previous unit's button and description are put away again.
    p->SetSelectUnit(1001);
    EXPECT_FALSE(p->btn_Get->activeSelf());
    EXPECT_FALSE(p->btn_Get_Dis->activeSelf());
    EXPECT_FALSE(p->obj_GetBtnDesc->activeSelf());
}

// Three ways through the hub: its own tile, the acquisition guide's unit shortcut, and the guide's
// spell shortcut. Between them both screens are closed, so an open screen can only come from the
// step just taken.
TEST_F(UnitListTest, TheHubOpensTheCollectionAndLightsItsTileForAUnitToObtain) {
    UIUnitList::SetActive(true);
    Settle();
    UIUnitList* hub = UIUnitList::GetInst();
    ASSERT_TRUE(hub && UIUnitList::GetActive());
    // The dot is lit because 1003 has all the pieces it needs. The fixture's 30 pieces are what
    // this check rests on.
    EXPECT_TRUE(hub->reddot_Units->activeSelf());
    ASSERT_TRUE(UIDriver::Click(hub->btn_Units.get()));
    Settle();
    EXPECT_TRUE(UIUnitListPopup::GetActive());

    // The acquisition guide's unit shortcut leads through the hub to the collection.
    UIUnitList::SetActive(false);
    UIUnitListPopup::SetActive(false);
    Settle();
    LobbyNavigation::GoToItemAcquisition(EUtil::ItemAcquisitionTargetUI::Formation,
                                         EUtil::ItemAcquisitionTargetValue::Unit);
    Settle();
    EXPECT_TRUE(UIUnitList::GetActive());
    EXPECT_TRUE(UIUnitListPopup::GetActive());

    // Its spell shortcut stops at the spell collection's lock while that is closed.
    UIUnitListPopup::SetActive(false);
    UIUnitList::SetActive(false);
    Settle();
    // The hub opens as it does for units, but the way on is locked. The unit list must stay
    // closed, so the shortcut may not fall back to the other collection.
    LobbyNavigation::GoToItemAcquisition(EUtil::ItemAcquisitionTargetUI::Formation,
                                         EUtil::ItemAcquisitionTargetValue::Spell);
    Settle();
    EXPECT_TRUE(UIUnitList::GetActive());
    EXPECT_FALSE(UIUnitListPopup::GetActive());
}

// Closing the hub goes back to the content it was reached from and lets its art go.
TEST_F(UnitListTest, ClosingTheHubReturnsToItsContentAndUnloadsItsArt) {
    UIUnitList::SetActive(true);
    Settle();
    UIUnitList* hub = UIUnitList::GetInst();
    ASSERT_TRUE(hub);
    std::vector<EUtil::UserContents> returned;
    // The hook writes into a local vector through a reference, so it must be taken off again
    // before the test returns. That is done after Settle, once the closing has had its frames to
    // call it.
    UIFrameworkHooks::Get().beforeUIContentGo = [&returned](EUtil::UserContents c) { returned.push_back(c); };
    // The bundle is loaded by hand so that it is there before the closing. Without this, finding
    // nothing at the end would not prove an unload.
    engine::AssetBundle::Load("lobby_uiunitlist");
    hub->SetBeforeContents(EUtil::UserContents::OutDoor);
    UIUnitList::SetActive(false);
    Settle();
    UIFrameworkHooks::Get().beforeUIContentGo = nullptr;
    // Comparing the whole vector checks two things at once: the hub went back to OutDoor, and it
    // did so just once.
    EXPECT_EQ(returned, std::vector<EUtil::UserContents>{EUtil::UserContents::OutDoor});
    EXPECT_EQ(engine::AssetBundle::Find("lobby_uiunitlist"), nullptr);
}

// A tutorial's row target on the open list: row `value` of the shown cards, whose press selects
// its unit; a row past the list is none.
TEST_F(UnitListTest, ATutorialsRowTargetResolvesOnTheOpenListAndItsPressSelectsTheUnit) {
    using P = Tutorial::AlarmPosition;
    UIUnitListPopup* p = Open();
    ASSERT_TRUE(p);
    // Row 1 is used and not row 0 because the opening already selects the first unit, 1003.
    // Pressing that row would change nothing and prove nothing.
    engine::GameObject* row = ExpectShownTarget(P::UIUnitList_List, 1);
    ASSERT_TRUE(row);
    ASSERT_EQ(row->transform()->parent(), p->grid_Units->transform());
    // The row's object name carries the unit's id after "Unit_", so "Unit_1002" gives 1002. The
    // expected unit is read from the row itself instead of being written down, which keeps the
    // test right if the list's order changes.
    const int32_t id = std::stoi(row->name().substr(std::string("Unit_").size()));
    ASSERT_NE(p->selectUnitID, id);
    // The tutorial's step presses the target for the player, so the selection must move just as it
    // does on a real tap.
    Tutorial::TutorialFunc::AlarmClickNext(P::UIUnitList_List, 1);
    EXPECT_EQ(p->selectUnitID, id);
    // Four units are listed, so row 99 does not exist. The lookup must answer with null instead of
    // the nearest row.
    EXPECT_EQ(Tutorial::TutorialFunc::GetAlarmTransform(P::UIUnitList_List, 99), nullptr);
}

}  // namespace
}  // namespace unit_list_test

namespace unit_list_hold_test {
namespace {

using engine::ui::UICamera;
using engine::ui::UIDriver;

// Levels 10 to 19 of unit 1001 cost 100 gold each, those of 1002 one piece each; grade 1 caps
// both at level 20. Both units are at level 10.
class UnitLevelHoldTest : public unit_list_test::UnitListTestBase {
protected:
    // The order matters: the base gives the units their first levels, then the unit table is
    // filled from the fixture with the hold costs, and last both units are put to level 10, where
    // those costs begin.
    void SetUp() override {
        UnitListTestBase::SetUp();
        UnitDataBase::I().InitDataTable(Fixture("unit_hold.json"));
        for (const auto& u : t->Units)
            if (u->UnitID == 1001 || u->UnitID == 1002) u->Level = 10;
    }
    // The collection on the unit with its level-up pane open.
    UnitInfoLevelUpComponent* OpenOn(int32_t unitId) {
        // Returns the level-up pane, or null when the collection did not open, which the tests
        // assert. The unit is chosen before the level-up button is pressed because the pane works
        // on the selected unit, and that would otherwise be 1003 from the opening.
        UIUnitListPopup* p = Open();
        if (!p) return nullptr;
        p->OnClick_Unit_(unitId);
        p->OnClick_LvUp();
        list = p;
        return p->UnitInfoLevelUpCom.get();
    }
    // The screen behind the pane, kept by OpenOn for tests that need to redraw it or read its own
    // labels. It is null until OpenOn has succeeded.
    UIUnitListPopup* list = nullptr;
    // Presses the pane's button for the given number of frames and lets go at the same screen
    // point, which is worked out once before the press. The tests count 50 frames to the second,
    // so 150 frames are 3 s. The last frame gives the pane time to act on the release before
    // anything is checked.
    void Hold(UnitInfoLevelUpComponent* p, int frames) {
        // The press goes through the camera's touch input rather than a direct click, because a
        // hold needs the time between press and release, and a click has none.
        const engine::Vector2 at = UIDriver::ScreenPointOf(p->btn_LevelUp.get());
        UICamera::ProcessPress(0, at);
        RunFrames(frames);
        UICamera::ProcessRelease(0, at);
        Frame();
    }
};

// Money sets the limit here. 400 gold at 100 a level pays for four steps from level 10, so the
// preview stops at 14 however long the button is held, and the four levels go out in one request
// with count 4.
TEST_F(UnitLevelHoldTest, AHoldPreviewsTheLevelsThePlayerCanPayForAndSendsThemAsOneRequest) {
    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gold, 400, 0);  // four levels
    UnitInfoLevelUpComponent* p = OpenOn(1001);
    ASSERT_TRUE(p);
    Hold(p, 150);  // 3 s: far more repeats than the money allows
    EXPECT_EQ(p->previewLevels, (std::vector<int32_t>{11, 12, 13, 14}));
    const auto sent = EmitsOf("lobby:unitreinforce");
    ASSERT_EQ(sent.size(), 1u) << "one request for the batch, none for the release's tap";
    EXPECT_NE(sent[0].find("\"count\":4"), std::string::npos) << sent[0];
    // The release must clear the pressed state, or the pane would go on as if the finger were
    // still down.
    EXPECT_FALSE(p->isPress);
}

// The gold would pay for four levels, as in the long hold, so the single level sent here comes
// from the short press and not from a lack of money. An empty preview shows that no repeat took
// place.
TEST_F(UnitLevelHoldTest, AShortPressIsATapAndSendsOneLevel) {
    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gold, 400, 0);
    UnitInfoLevelUpComponent* p = OpenOn(1001);
    ASSERT_TRUE(p);
    Hold(p, 45);  // 0.9 s: the repeater never fired
    EXPECT_TRUE(p->previewLevels.empty());
    const auto sent = EmitsOf("lobby:unitreinforce");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("\"count\":1"), std::string::npos) << sent[0];
}

// The tutorial's level-up confirmation points at the collection's pane button while the pane
// shows, and its step taps it: one level.
TEST_F(UnitLevelHoldTest, TheTutorialsConfirmationPointsAtTheCollectionsPaneAndTapsIt) {
    using P = Tutorial::AlarmPosition;
    using Tutorial::TutorialFunc;
    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gold, 400, 0);
    UnitInfoLevelUpComponent* p = OpenOn(1001);
    ASSERT_TRUE(p);
    // The position is named after the waiting room, yet with the collection's pane open it must
    // resolve to this pane's own button. Pointers are compared, so a button of the same name
    // elsewhere would not pass.
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(P::UIWaitRoom_UnitLevelUp_Confirm, 0), p->btn_LevelUp.get());
    TutorialFunc::AlarmClickNext(P::UIWaitRoom_UnitLevelUp_Confirm, 0);
    const auto sent = EmitsOf("lobby:unitreinforce");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("\"count\":1"), std::string::npos) << sent[0];
    // With the pane closed the button is no longer a valid target, and the lookup must answer null
    // rather than point at something hidden.
    p->OnClick_Exit();
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(P::UIWaitRoom_UnitLevelUp_Confirm, 0), nullptr);
}

// Gold is set to zero because the levels of 1002 cost pieces only. Ten pieces pay for the ten
// steps from 10 to 20, and 20 is also the cap of grade 1, so the preview ends there and the
// request has count 10.
TEST_F(UnitLevelHoldTest, AHoldOverLevelsThatNeedPiecesCountsTheHeldPieces) {
    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gold, 0, 0);
    for (const auto& u : t->Units)
        if (u->UnitID == 1002) u->Piece(10);
    UnitInfoLevelUpComponent* p = OpenOn(1002);
    ASSERT_TRUE(p);
    Hold(p, 200);
    ASSERT_FALSE(p->previewLevels.empty());
    EXPECT_EQ(p->previewLevels.back(), 20) << "up to the cap";
    const auto sent = EmitsOf("lobby:unitreinforce");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("\"count\":10"), std::string::npos) << sent[0];

    // With fewer pieces than the previewed levels need, the batch is refused with its text and
    // the pane is drawn again from what the player holds.
    Texts({{"Txt_Alarm_Unit_Unable_Upgrade_Piece", "Not enough pieces"}});
    // The first hold left its request among the saved emits. It is cleared so that the empty check
    // below speaks for the second hold.
    manager->savedEmits.clear();
    for (const auto& u : t->Units)
        if (u->UnitID == 1002) u->Piece(3);
    // The piece count was changed behind the screen's back, and the pane draws from what it last
    // read. Without this redraw the second hold would not start from the 3 pieces.
    list->ReInitialize();
    Hold(p, 200);
    // Three pieces would pay for levels 11 to 13, but the previewed batch is longer than that. It
    // is refused as a whole: no shorter request goes out in its place.
    EXPECT_TRUE(EmitsOf("lobby:unitreinforce").empty());
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), "Not enough pieces");
    // During the hold the pane showed previewed levels that were never bought. Both the screen's
    // label and the pane's current column must be back at 10, the level in the player's record.
    EXPECT_EQ(list->label_Level->text(), "Lv.10");
    EXPECT_EQ(p->CurrentStat.label_Level->text(), "Lv.10") << "the pane is drawn again from the player's state";
}

}  // namespace
}  // namespace unit_list_hold_test

namespace unit_collection_test {
namespace {

using engine::ui::UIDriver;
using UnitCollectionTest = unit_list_test::UnitListTestBase;

// Gives the ids in the order the screen lists them, so one comparison checks both which units are
// shown and where they stand.
std::vector<int32_t> Ids(const UIUnitListPopup* p) {
    std::vector<int32_t> ids;
    for (const auto& u : p->units) ids.push_back(u.ID);
    return ids;
}

// A missing root or path gives null instead of a crash, so lookups can be nested, and a missing
// object shows up at the caller's own assertion.
engine::GameObject* Child(engine::GameObject* root, const std::string& path) {
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// The expected counters fit value minus the rounded product of value and rate, with halves going
// to the even number. 5 at 0.5 takes off 2.5, rounded to 2, and leaves 3; 5 at 0.7 takes off 3.5,
// rounded to 4, and leaves 1; 3 at 0.5 takes off 1.5, rounded to 2, and leaves 1. Rounding halves
// up would give 2 in the first case.
TEST(NoPanelCardRules, TheSkillCounterRoundsHalvesToEvenAndTheDailyHealthTakesTheFloatCeiling) {
    struct Counter {
        int32_t value;
        float rate;
        int32_t shown;
    };
    for (const Counter& c : {Counter{5, 0.5f, 3}, Counter{5, 0.7f, 1}, Counter{5, 0.0f, 5}, Counter{3, 0.5f, 1}})
        EXPECT_EQ(ListItem_Ch_S_SS_Nopanel::SkillCounter(c.value, c.rate), c.shown) << c.value << " at " << c.rate;

    using Colour = ListItem_Ch_S_SS_Nopanel::HpColour;
    struct Daily {
        float hp;
        int32_t current;
        Colour colour;
    };
    // 0.6 cannot be stored exactly as a float; the nearest value lies slightly above it, so times
    // 100 it is just over 60 and the ceiling is 61. 0.5 and 0.25 are exact and stay at 50 and 25.
    // The colours run from white at full health over yellow at 61 and 50 to red at 25 and 0.
    for (const Daily& d : {Daily{0.0f, 0, Colour::Red}, Daily{1.0f, 100, Colour::White}, Daily{0.5f, 50, Colour::Yellow},
                           Daily{0.25f, 25, Colour::Red}, Daily{0.6f, 61, Colour::Yellow}}) {
        const int32_t current = ListItem_Ch_S_SS_Nopanel::DailyHp(d.hp, 100);
        EXPECT_EQ(current, d.current) << d.hp;
        EXPECT_EQ(ListItem_Ch_S_SS_Nopanel::DailyHpColour(current, 100), d.colour) << d.hp;
    }
}

// The sub-panels: a bonus-rate row keeps its template's value texts under its name; the class
// panel marks the class's own entry of both rows; the held card of a unit at level 0 shows the
// level-1 figures; the held skill panel colours its level by the grade it shows and hides the
// stars of a level below 1.
TEST_F(UnitCollectionTest, TheSubPanelsKeepTheRateRowsMarkTheClassAndShowLevelOneAndTheSkillsGrade) {
    Texts({{"Txt_Stat_AtkSpdUp", "Attack speed up"}});
    UIUnitListPopup* p = Open();
    ASSERT_TRUE(p);
    engine::GameObject* root = p->gameObject();

    // The panels are built under the open screen with names of their own, apart from the ones the
    // screen already has, so they can be filled directly without going through a selection.
    UnitInfoStatComponent* stats = UnitInfoPanelsBuild::StatPanel(root, "statsUnderTest");
    UnitInfoStatComponent::StatLabel rate;
    rate.statType = UnitInfoStatComponent::UIStatType::ATK_SPD_UP;
    rate.statNameKey = "Txt_Stat_AtkSpdUp";
    rate.statName = engine::ui::Build::Label(root, "rateName", "name");
    rate.unit = engine::ui::Build::Label(root, "rateUnit", "template");
    rate.equip = engine::ui::Build::Label(root, "rateEquip", "template");
    // The panel's rows are replaced by this one row. The copy refers to the same three labels, so
    // what the panel writes can be read back through `rate`.
    stats->statLabel = {rate};
    // Filled once for each value of the flag. The name is looked up by its key, but the two value
    // labels must still say "template" afterwards in both cases.
    for (const bool real : {false, true}) {
        stats->SetMyStatInfo(1001, real);
        EXPECT_EQ(rate.statName->text(), "Attack speed up");
        EXPECT_EQ(rate.unit->text(), "template");
        EXPECT_EQ(rate.equip->text(), "template");
    }

    UnitInfoClassComponent* job = UnitInfoPanelsBuild::ClassPanel(root, "classUnderTest");
    // Class 3 lights index 2: classes count from one, the entries from zero. The attack and the
    // movement row are both checked at each index, so a second lit entry would fail as well.
    job->SetClassInfo(3);
    for (size_t i = 0; i < job->obj_AttackType.size(); ++i) {
        EXPECT_EQ(job->obj_AttackType[i]->activeSelf(), i == 2) << i;
        EXPECT_EQ(job->obj_MoveType[i]->activeSelf(), i == 2) << i;
    }

    UnitInfoPressCom* card = UnitInfoPressCom::Build(root, "pressUnderTest");
    qoDB::Unitinfo unowned;
    unowned.UnitID = 1001;
    unowned.Level = 0;
    card->SetInfo(unowned);
    // The expected figures are worked out by UnitStat for level 1 although the record says 0, so a
    // change to the stat table does not break the test. The conversion to a whole number drops the
    // fraction, as the card's text does.
    const auto levelOne = UnitStat::GetStatValue(1001, false, 1, 0, 0, 1.0f, 1.0f);
    ASSERT_TRUE(levelOne);
    EXPECT_EQ(card->label_AP->text(), std::to_string(static_cast<int64_t>(levelOne->ap)));
    EXPECT_EQ(card->label_HP->text(), std::to_string(static_cast<int64_t>(levelOne->hp)));

    UnitInfoSkillComponent* skill = UnitInfoPanelsBuild::SkillPanel(root, "skillUnderTest");
    const auto row = SkillDataBase::I().GetSkillData(301);
    ASSERT_TRUE(row);
    // One skill at two grades: 2 has stars to show and 0 has none. The flag given to SetSkillInfo
    // goes with them, true for the raised colour and false for the lowered one.
    const auto next = CommonModel::SkillCommonData::Create(301, 2, 0, 0, qoDB::BattleMode::Turn);
    const auto none = CommonModel::SkillCommonData::Create(301, 0, 0, 0, qoDB::BattleMode::Turn);
    ASSERT_TRUE(next && none);
    skill->SetSkillInfo(*next, *row, true);
    EXPECT_EQ(skill->label_SkillLevel->color(), skill->cUp);
    EXPECT_TRUE(skill->gSkillLv->gameObject()->activeSelf());
    EXPECT_EQ(skill->gSkillLv->spriteName(), "Icon_GradeGage_02");
    EXPECT_EQ(skill->label_TurnSkillDesc->text(), SkillDescText::GetSkillDesc(*next));
    skill->SetSkillInfo(*none, *row, false);
    EXPECT_EQ(skill->label_SkillLevel->color(), skill->cDown);
    EXPECT_FALSE(skill->gSkillLv->gameObject()->activeSelf());
}

// Zero is a case of its own and is written bare, without decimals or a percent sign. Above zero a
// rate keeps two decimals, so 0.5 reads "0.50", while an effect is multiplied by 100 first, so
// 0.05 reads "5.00%".
TEST(UnitInfoStatTexts, RatesShowTwoDecimalsAboveZeroAndEffectsAPercentage) {
    EXPECT_EQ(UnitInfoStatComponent::RateText(0.5f), "0.50");
    EXPECT_EQ(UnitInfoStatComponent::RateText(0.0f), "0");
    EXPECT_EQ(UnitInfoStatComponent::RateBonusText(0.25f), "+(0.25)");
    EXPECT_EQ(UnitInfoStatComponent::RateBonusText(0.0f), "+(0)");
    EXPECT_EQ(UnitInfoStatComponent::EffectBonusText(0.05f), "+(5.00%)");
    EXPECT_EQ(UnitInfoStatComponent::EffectBonusText(0.0f), "+(0)");
}

TEST_F(UnitCollectionTest, AnUnownedCardShowsLevelZeroGreyedAndLockedWithoutWritingTheRecord) {
    UIUnitListPopup* p = Open();
    ASSERT_TRUE(p);
    // 1004 is known by five pieces only (its record says level 0); the card is given a record
    // that claims a level but is not owned.
    auto record = std::make_shared<qoDB::Unitinfo>();
    // The level of 7 and the false IsHave contradict each other on purpose. The card must go by
    // ownership and show "0", so a card that merely printed the record's level would fail.
    record->UnitID = 1004;
    record->Level = 7;
    record->Grade = 0;
    record->IsHave = false;
    ListItem_Ch_S_SS_Nopanel* card = ListItem_Ch_S_SS_Nopanel::Make(p->gameObject());
    ASSERT_TRUE(card);
    card->InitInfo(record, true, true, true, true, EUtil::CostumeCheck::MyCheck, 0, true, 0);
    EXPECT_EQ(card->label_Level->text(), "0");
    EXPECT_EQ(record->Level, 7) << "the card never writes the record";
    EXPECT_FALSE(card->obj_Grade->activeSelf());
    EXPECT_TRUE(card->lock_Have->activeSelf());
    EXPECT_FALSE(card->gGetable->activeSelf());
    // Its gain button in the disabled look, which lets the touches through to the card.
    EXPECT_FALSE(card->btn_GainCh->activeSelf());
    EXPECT_TRUE(card->btn_GainCh_Dis->activeSelf());
    // The disabled button's collider is off, so a touch on it is not swallowed and lands on the
    // card below.
    EXPECT_FALSE(card->btn_GainCh_Dis->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_FALSE(card->dragEnabled);
    // A touch on the lock reaches it over the card and tells the arena grade that opens the unit.
    ASSERT_TRUE(engine::ui::UIDriver::Click(card->lock_Have.get()));
    ASSERT_TRUE(UICommonPopup::GetActive()) << "the arena grade notice";
    Settle();
    UICommonPopup::SetActive(false);
    Settle();

    // In the list the obtainable unit shows its marker and piece gauge; the owned one neither.
    ListItem_Ch_S_SS_Nopanel* obtainable = p->GetUnitListItem(1003);
    ASSERT_TRUE(obtainable);
    EXPECT_TRUE(obtainable->gGetable->activeSelf());
    EXPECT_TRUE(obtainable->obj_GetPieceGauge->activeSelf());
    EXPECT_TRUE(obtainable->btn_GainCh->activeSelf());
    EXPECT_FALSE(obtainable->btn_GainCh_Dis->activeSelf());
    ListItem_Ch_S_SS_Nopanel* owned = p->GetUnitListItem(1001);
    ASSERT_TRUE(owned);
    EXPECT_FALSE(owned->lock_Have->activeSelf());
    EXPECT_FALSE(owned->btn_GainCh->activeSelf());
    EXPECT_FALSE(owned->btn_GainCh_Dis->activeSelf());
    EXPECT_FALSE(owned->obj_GetPieceGauge->activeSelf());
    EXPECT_EQ(owned->label_Level->text(), "11");
    EXPECT_TRUE(owned->stat->activeSelf()) << "an owned unit's stat block";
    // The numbers are hidden through the label's parent object, while the stat block around it
    // stays on; checking the label itself would not tell the two apart.
    EXPECT_FALSE(owned->label_Stat_Attack->transform()->parent()->gameObject()->activeSelf())
        << "the one-column list hides the numbers";
    // The grade shows only when asked for and the record has one.
    ASSERT_TRUE(owned->ChInfo());
    // Two conditions are tried one after the other: a grade of 2 that is not asked for stays
    // hidden, and a request to show it with grade 0 shows nothing either. SetGradeVisible is
    // called again after each change because the card does not watch the record.
    owned->ChInfo()->Grade = 2;
    owned->SetGradeVisible(false);
    EXPECT_FALSE(owned->obj_Grade->activeSelf());
    owned->SetGradeVisible(true);
    EXPECT_TRUE(owned->obj_Grade->activeSelf());
    owned->ChInfo()->Grade = 0;
    owned->SetGradeVisible(true);
    EXPECT_FALSE(owned->obj_Grade->activeSelf());
}

TEST_F(UnitCollectionTest, AJobFilterListsThatJobInEveryGroupAndTheCountsStay) {
    UIUnitListPopup* p = Open();
    ASSERT_TRUE(p);
    engine::GameObject* bar = p->totalToggle_Unit->gameObject();
    const std::string allCaption = Child(bar, "All/On/label")->GetComponent<engine::ui::UILabel>()->text();
    // 1001 and 1002 are owned and four units are known, hence 2/4. The caption is kept in a
    // variable so it can be compared after the filter has changed.
    EXPECT_NE(allCaption.find("(2/4)"), std::string::npos) << allCaption << ": two of four owned";
    ASSERT_TRUE(UIDriver::Click(Child(bar, "Job_1")));
    // The filter drops units but keeps the order of the groups, so the obtainable 1003 still comes
    // before the owned 1001 although its level is lower. The selection moves to the first unit
    // that is left.
    EXPECT_EQ(Ids(p), (std::vector<int32_t>{1003, 1001})) << "the obtainable warrior first, then the owned one";
    EXPECT_EQ(p->selectUnitID, 1003);
    EXPECT_EQ(Child(bar, "All/On/label")->GetComponent<engine::ui::UILabel>()->text(), allCaption)
        << "the counts are written once, when the screen opens";
    ASSERT_TRUE(UIDriver::Click(Child(bar, "Job_2")));
    // A job with nobody but an unowned unit still lists it; the filter does not ask whether the
    // player has the unit.
    EXPECT_EQ(Ids(p), (std::vector<int32_t>{1004}));
    ASSERT_TRUE(UIDriver::Click(Child(bar, "All")));
    EXPECT_EQ(Ids(p).size(), 4u);
}

TEST_F(UnitCollectionTest, TheSortTogglesGoByTheirObjectNames) {
    // The sort is read from the toggle's object name, and a name that is not known falls back to
    // Level. Renaming a toggle in the layout would therefore not fail loudly but sort by level.
    EXPECT_EQ(UIUnitListPopup::SortOfToggle("SubToggle_Rare"), UIUnitListPopup::SortType::Rare);
    EXPECT_EQ(UIUnitListPopup::SortOfToggle("SubToggle_BattlePower"), UIUnitListPopup::SortType::BattlePower);
    EXPECT_EQ(UIUnitListPopup::SortOfToggle("Anything"), UIUnitListPopup::SortType::Level);
    UIUnitListPopup* p = Open();
    ASSERT_TRUE(p);
    EXPECT_EQ(Ids(p), (std::vector<int32_t>{1003, 1002, 1001, 1004})) << "by level: 12 before 11";
    ASSERT_TRUE(UIDriver::Click(p->gameObject(), "popupList/SubToggle_Rare"));
    EXPECT_EQ(p->currentSubToggleType, UIUnitListPopup::SortType::Rare);
    // Level and rarity happen to give the same order for these four units, so the order alone
    // would not show that the click worked. The check of currentSubToggleType above it does that.
    EXPECT_EQ(Ids(p), (std::vector<int32_t>{1003, 1002, 1001, 1004})) << "by rarity: the legend before the hero";
    // The level is changed without telling the screen, and the selection is moved off the first
    // unit. If pressing the active toggle rebuilt the list, the selection would not be expected to
    // stay on 1001.
    for (const auto& u : t->Units)
        if (u->UnitID == 1002) u->Level = 1;
    p->OnClick_Unit_(1001);
    ASSERT_TRUE(UIDriver::Click(p->gameObject(), "popupList/SubToggle_Rare"));
    EXPECT_EQ(p->selectUnitID, 1001) << "the sort in use again rebuilds nothing";
    ASSERT_TRUE(UIDriver::Click(p->gameObject(), "popupList/SubToggle_Level"));
    // Changing to another sort does rebuild, and now the edited level counts: 1001 at level 11
    // precedes 1002 at level 1.
    EXPECT_EQ(Ids(p), (std::vector<int32_t>{1003, 1001, 1002, 1004}));
}

// Four units in rows of three need two rows. Row_0 holds 1003, 1002 and 1001; Row_1 holds 1004 in
// column 0 and is filled up with Empty_1 and Empty_2, whose numbers are their columns. Without the
// fillers the last row would be shorter than the others.
TEST_F(UnitCollectionTest, ThreeColumnsFillTheLastRowWithPlaceholders) {
    UIUnitListPopup* p = Open();
    ASSERT_TRUE(p);
    ASSERT_TRUE(UIDriver::Click(p->gameObject(), "btn_Line3Open"));
    RunFrames(60);  // the columns slide in
    EXPECT_EQ(p->scrollViewType, UIUnitListPopup::ScollViewType::Line_3);
    ASSERT_EQ(p->Line3RowCount(), 2) << "four units make two rows";
    engine::GameObject* last = Child(p->grid_3Line.get(), "Row_1");
    // The grid sits two levels under obj_Line3, inside its scroll view. The click path further
    // down spells out the same nesting, so moving the grid breaks both.
    ASSERT_EQ(p->grid_3Line->transform()->parent()->parent()->gameObject(), p->obj_Line3.get());
    ASSERT_TRUE(last);
    EXPECT_TRUE(Child(last, "Unit_1004"));
    EXPECT_TRUE(Child(last, "Empty_1"));
    EXPECT_TRUE(Child(last, "Empty_2"));
    ASSERT_TRUE(UIDriver::Click(p->gameObject(), "obj_Line3/scrollView_3Line/grid_3Line/Row_0/Unit_1001"));
    EXPECT_EQ(p->selectUnitID, 1001);
    ASSERT_TRUE(UIDriver::Click(p->gameObject(), "btn_Line3Close"));
    EXPECT_EQ(p->scrollViewType, UIUnitListPopup::ScollViewType::Line_1);
    // The unit was chosen on a three-column card, but each layout has cards of its own. The one
    // column's card must carry the mark when it comes back.
    EXPECT_TRUE(p->GetUnitListItem(1001)->select_Mark->activeSelf()) << "the selection follows into the one column";
}

// A tap on a three-column card of a new unit puts out that card's own red dot.
TEST_F(UnitCollectionTest, ATapOnANewUnitsThreeColumnCardPutsOutItsRedDot) {
    UIUnitListPopup* p = Open();
    ASSERT_TRUE(p);
    ASSERT_GE(p->units.size(), 2u);
    const int32_t id = p->units[1].ID;  // not the unit selected at the opening
    // The new-unit notice is set before the three columns are opened, so the card there is drawn
    // with its dot lit. The next check makes sure that a touch on this very unit is what clears
    // it.
    NotifyManager::Current().AddNotiShowCondition(Notify::NotiShowCondition::GetNew_Unit, 0, id);
    ASSERT_TRUE(NotifyManager::Current().IsDeleteConditionNoti(Notify::NotiDeleteCondition::Manage_TouchNewUnit, id));
    ASSERT_TRUE(UIDriver::Click(p->gameObject(), "btn_Line3Open"));
    RunFrames(60);
    // The second listed unit lies in Row_0, which holds the first three. The card is looked up
    // once and kept, so the dot checked after the tap is on the same card and not on one built
    // anew.
    engine::GameObject* cardObject = Child(Child(p->grid_3Line.get(), "Row_0"), "Unit_" + std::to_string(id));
    ASSERT_TRUE(cardObject);
    auto* card = cardObject->GetComponent<ListItem_Ch_S_SS_Nopanel>();
    ASSERT_TRUE(card && card->Reddot);
    EXPECT_TRUE(card->Reddot->activeSelf());
    ASSERT_TRUE(UIDriver::Click(p->gameObject(), "obj_Line3/scrollView_3Line/grid_3Line/Row_0/Unit_" + std::to_string(id)));
    EXPECT_EQ(p->selectUnitID, id);
    EXPECT_FALSE(card->Reddot->activeSelf());
    // The notices are shared by the whole process, so they are reset here to keep this unit from
    // being new in the next test.
    NotifyManager::InitailizeNotify();
}

TEST_F(UnitCollectionTest, TheModesSwitchThePanelsAndTheBackKeyClosesAPaneFirst) {
    Texts({{"Txt_Costume_Change_Error_No_Character", "Cannot wear"}});
    UIUnitListPopup* p = Open();
    ASSERT_TRUE(p);
    p->OnClick_Unit_(1001);
    ASSERT_TRUE(UIDriver::Click(p->gameObject(), "Toggle_Costume"));
    EXPECT_EQ(p->mType, UIUnitListPopup::ModeType::Costume);
    EXPECT_TRUE(p->gCostume->activeSelf());
    EXPECT_FALSE(p->gInfo->activeSelf());
    // One child is the entry for the unit's own look, listed even when there are no costumes. It
    // is already worn, so the live button gives way to the disabled one, whose tap explains the
    // refusal.
    EXPECT_EQ(p->CostumeGrid->transform()->childCount(), 1) << "a unit without costumes has its own look only";
    EXPECT_FALSE(p->uCostumeBtn->activeSelf()) << "its own look is what it wears";
    ASSERT_TRUE(UIDriver::Click(p->uCostumeBtn_Dis.get()));
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), "Cannot wear");
    ASSERT_TRUE(UIDriver::Click(p->gameObject(), "Toggle_Info"));
    EXPECT_TRUE(p->gInfo->activeSelf());
    EXPECT_FALSE(p->gCostume->activeSelf());
    // The stat table shows while its area is held.
    auto* statArea = Child(p->gInfo.get(), "trigger_StatTrigger")->GetComponent<UnitInfoPressTrigger>();
    ASSERT_TRUE(statArea);
    // The trigger is driven directly with press and release. The table must go away on release, as
    // it is meant to show only while held.
    statArea->OnPress(true);
    EXPECT_TRUE(p->UnitInfoStatCom->gameObject()->activeSelf());
    statArea->OnPress(false);
    EXPECT_FALSE(p->UnitInfoStatCom->gameObject()->activeSelf());

    p->OnClick_LvUp();
    ASSERT_TRUE(p->UnitInfoLevelUpCom->gameObject()->activeSelf());
    // The return value says whether the screen itself may close. The first call uses up the back
    // key on the open pane and answers false; the second finds no pane and answers true.
    EXPECT_FALSE(p->EscapeCloseEvent()) << "the pane closes, the screen stays";
    EXPECT_FALSE(p->UnitInfoLevelUpCom->gameObject()->activeSelf());
    EXPECT_TRUE(p->EscapeCloseEvent());
}

TEST_F(UnitCollectionTest, TheKnightsBondReplyRedrawsTheCardsFromThePlayersState) {
    UIUnitListPopup* p = Open();
    ASSERT_TRUE(p);
    for (const auto& u : t->Units)
        if (u->UnitID == 1001) {
            // The record's own level stays at 11 while the bond carries 40. A card that reads "40"
            // has therefore taken the bond's level and not the unit's.
            u->IsSync = true;
            u->syncLevel = 40;
        }
    ASSERT_TRUE(BattleContentHooks::HasCall("UIUnitListPopup.ScrollViewUpdateData"));
    // The screen is called by the registered name, the way a reply would reach it. The names in
    // HasCall and Screen must stay identical.
    BattleContentHooks::Screen("UIUnitListPopup.ScrollViewUpdateData");
    EXPECT_EQ(p->GetUnitListItem(1001)->label_Level->text(), "40") << "the bond's level";
}

TEST_F(UnitCollectionTest, TheCostumeModeListsTheLooksAndPutsAnOwnedCostumeOn) {
    Texts({{"Txt_Costume_Change_Error_No_Character", "Cannot wear"},
           {"Txt_Deck_List_Equip", "Worn"},
           {"Txt_Deck_List_Not_Owned", "Not owned"},
           {"Dat_Costume_5001_Desc", "Summer knight"}});
    // The destructor drops the costume table when the test ends, even when a failed ASSERT returns
    // early. A plain call on the last line would be skipped in that case.
    struct DropCostumeTable {
        ~DropCostumeTable() { CostumeDataBase::ResetInstanceForTests(); }
    } dropCostumeTable;
    CostumeDataBase::I().InitDataTable(Fixture("costume.json"));  // 1001 has 5001 and 5003
    // Only 5001 goes into the player's possession. 5003 belongs to the same unit but is not owned,
    // which gives the test one costume that can be worn and one that cannot.
    auto owned = std::make_shared<qoDB::CostumeInfo>();
    owned->CostumeId = 5001;
    t->Costumes.push_back(owned);
    UIUnitListPopup* p = Open();
    ASSERT_TRUE(p);
    p->OnClick_Unit_(1001);
    ASSERT_TRUE(UIDriver::Click(p->gameObject(), "Toggle_Costume"));
    engine::GameObject* grid = p->CostumeGrid.get();
    ASSERT_EQ(grid->transform()->childCount(), 3) << "the own look and two costumes";
    // Reads a card's caption, or "-" when the caption is hidden. It looks the card up by name on
    // every call, so it still works after the grid has been redrawn.
    const auto marker = [grid](const char* card) {
        auto* c = Child(grid, card)->GetComponent<ListItem_Ch_S_SS_Nopanel>();
        return c->equip->activeSelf() ? c->label_Equip->text() : std::string("-");
    };
    EXPECT_EQ(marker("Costume_0"), "Worn");
    EXPECT_EQ(marker("Costume_5001"), "-");
    EXPECT_EQ(marker("Costume_5003"), "Not owned");

    // An unowned costume can be chosen and looked at, but the live button is gone and the tap on
    // the disabled one sends nothing.
    ASSERT_TRUE(UIDriver::Click(grid, "Costume_5003"));
    EXPECT_FALSE(p->uCostumeBtn->activeSelf());
    ASSERT_TRUE(UIDriver::Click(p->uCostumeBtn_Dis.get()));
    EXPECT_EQ(toasts.back(), "Cannot wear");
    EXPECT_TRUE(EmitsOf("unit:setcostume").empty());

    ASSERT_TRUE(UIDriver::Click(grid, "Costume_5001"));
    ASSERT_TRUE(p->uCostumeBtn->activeSelf());
    ASSERT_TRUE(UIDriver::Click(p->uCostumeBtn.get()));
    const auto sent = EmitsOf("unit:setcostume");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("\"costumeId\":5001"), std::string::npos) << sent[0];

    // The reply dresses the record and calls the screen back.
    for (const auto& u : t->Units)
        if (u->UnitID == 1001) u->costumeID = 5001;
    // The reply is played by hand in its real order: the record is changed first, then the screen
    // is called. The screen takes the worn look from the record, so the other way round it would
    // still draw the old one.
    auto arg = SocketJSONObject::obj();
    arg->AddField("costumeId", 5001);
    BattleContentHooks::Screen("UIUnitListPopup.OnCostumeChange", arg);
    EXPECT_EQ(marker("Costume_5001"), "Worn");
    // What is worn cannot be put on again, so the button goes dark even though 5001 is still the
    // chosen card.
    EXPECT_FALSE(p->uCostumeBtn->activeSelf());
    EXPECT_EQ(p->GetUnitListItem(1001)->costumeId, 5001);
    EXPECT_EQ(p->uCharName2->text(), "Summer knight") << "the worn costume's title";
    ASSERT_TRUE(UIDriver::Click(grid, "Costume_0"));
    EXPECT_TRUE(p->uCostumeBtn->activeSelf()) << "the own look can be put back on";
}

// A worn costume, then an unowned one chosen, then the own look: the change the button offers
// is sent, not refused.
TEST_F(UnitCollectionTest, TheOwnLookChosenAfterAnUnownedCostumePutsTheOwnLookBackOn) {
    Texts({{"Txt_Costume_Change_Error_No_Character", "Cannot wear"}});
    struct DropCostumeTable {
        ~DropCostumeTable() { CostumeDataBase::ResetInstanceForTests(); }
    } dropCostumeTable;
    CostumeDataBase::I().InitDataTable(Fixture("costume.json"));  // 1001 has 5001 and 5003
    auto owned = std::make_shared<qoDB::CostumeInfo>();
    owned->CostumeId = 5001;
    t->Costumes.push_back(owned);
    // The unit starts out wearing 5001, so its own look is a real change and the button has
    // something to offer.
    for (const auto& u : t->Units)
        if (u->UnitID == 1001) u->costumeID = 5001;
    UIUnitListPopup* p = Open();
    ASSERT_TRUE(p);
    p->OnClick_Unit_(1001);
    ASSERT_TRUE(UIDriver::Click(p->gameObject(), "Toggle_Costume"));
    engine::GameObject* grid = p->CostumeGrid.get();
    ASSERT_TRUE(UIDriver::Click(grid, "Costume_5003"));
    EXPECT_FALSE(p->uCostumeBtn->activeSelf());
    // The refusal for 5003 must not stick to the next choice. Costume_0 is the unit's own look,
    // and choosing it has to bring the live button back.
    ASSERT_TRUE(UIDriver::Click(grid, "Costume_0"));
    ASSERT_TRUE(p->uCostumeBtn->activeSelf());
    ASSERT_TRUE(UIDriver::Click(p->uCostumeBtn.get()));
    // Other toasts are allowed; what matters is that the last one is not the refusal. The request
    // then carries costume 0, which stands for the own look.
    EXPECT_TRUE(toasts.empty() || toasts.back() != "Cannot wear");
    const auto sent = EmitsOf("unit:setcostume");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("\"costumeId\":0"), std::string::npos) << sent[0];
}

// The costume reply replays the change effect and the unit greets in its new look.
TEST_F(UnitCollectionTest, TheCostumeReplyReplaysTheChangeEffectAndTheUnitGreets) {
    // The greeting needs a sound manager. It is added before Awake is called, so that the managers
    // take it up.
    managers->AddComponent<SoundManager>();
    Managers::I()->Awake();
    std::vector<int32_t> spoke;
    auto& hooks = SoundManager::hooks();
    const auto keep = hooks.showBalloon;
    hooks.showBalloon = [&spoke](int32_t unitId, const SoundManager::VoiceLine&, float, bool) { spoke.push_back(unitId); };
    // Puts the previous balloon hook back on the way out. The test's hook writes into the local
    // vector `spoke`; the guard is declared later and so is destroyed earlier, which means the
    // hook is gone before the vector is.
    struct Restore {
        SoundManager::Hooks& h;
        decltype(SoundManager::Hooks::showBalloon) keep;
        ~Restore() { h.showBalloon = keep; }
    } restore{hooks, keep};
    UIUnitListPopup* p = Open();
    ASSERT_TRUE(p && p->fx_ChangeCostume);
    p->OnClick_Unit_(1001);
    ASSERT_TRUE(UIDriver::Click(p->gameObject(), "Toggle_Costume"));
    // Choosing the unit has already played the effect and may have made it speak. Both traces are
    // wiped so that what is found afterwards comes from the reply.
    p->fx_ChangeCostume->SetActive(false);
    spoke.clear();
    auto arg = SocketJSONObject::obj();
    arg->AddField("costumeId", 0);
    BattleContentHooks::Screen("UIUnitListPopup.OnCostumeChange", arg);
    EXPECT_TRUE(p->fx_ChangeCostume->activeSelf());
    EXPECT_EQ(spoke, std::vector<int32_t>{1001});
    EXPECT_FALSE(p->uCostumeBtn->activeSelf());
}

// The collection's equipment slots: a closed accessory slot shows its lock, whose tap says where
// it opens; an open slot's tap comes back through its lock and offers the slot's equipment; a
// unit the player lacks is refused with its text and nothing opens.
TEST_F(UnitCollectionTest, TheAccessorySlotsLocksAndTheTapsOfAnUnownedUnitsSlots) {
    Texts({{"Txt_Manage_Unacquired_Character_Error", "Not yours"}});
    // The two slots get rows of their own so that the first accessory slot counts as open and the
    // second as closed. The checks on lock1 and lock2 confirm this before the taps rely on it.
    OpenContents({{EUtil::UserContents::EquipAcce1, 0}, {EUtil::UserContents::EquipAcce2, 0}}, {-1, 999999999});
    UIUnitListPopup* p = Open();
    ASSERT_TRUE(p);
    p->OnClick_Unit_(1001);
    engine::GameObject* lock1 = Child(p->gameObject(), "btn_EquipAcce1/Lock");
    engine::GameObject* lock2 = Child(p->gameObject(), "btn_EquipAcce2/Lock");
    ASSERT_TRUE(lock1 && lock2);
    EXPECT_FALSE(lock1->activeSelf());
    EXPECT_TRUE(lock2->activeSelf());
    // The closed slot's "+" is not left under its lock.
    EXPECT_TRUE(Child(p->gameObject(), "btn_EquipAcce1/Label")->activeSelf());
    EXPECT_FALSE(Child(p->gameObject(), "btn_EquipAcce2/Label")->activeSelf());
    // The lock takes the tap in place of the slot: the notice about the closed content opens, and
    // the equipment popup does not.
    ASSERT_TRUE(UIDriver::Click(lock2));
    EXPECT_TRUE(UIContentsLock::GetActive());
    EXPECT_FALSE(UIItemEquipPopup::GetActive());
    UIContentsLock::SetActive(false);
    Frame();

    ASSERT_TRUE(UIDriver::Click(p->gameObject(), "btn_EquipAcce1"));
    ASSERT_TRUE(UIItemEquipPopup::GetActive()) << "the open slot's tap reaches the slot";
    UIItemEquipPopup::SetActive(false);
    Frame();
    // The same entry point is also called directly, without a tap, for the open slot. It must end
    // in the same popup, which is closed first so that the check means something.
    p->OnClick_UnLockContents(EUtil::UserContents::EquipAcce1);
    EXPECT_TRUE(UIItemEquipPopup::GetActive());
    UIItemEquipPopup::SetActive(false);
    Frame();

    // 1004 is not owned. Ownership is checked for the weapon slot as well as for the accessory
    // slot that is open, so the refusal cannot be mistaken for a locked slot.
    p->OnClick_Unit_(1004);
    toasts.clear();
    for (const char* slot : {"btn_EquipAttack", "btn_EquipAcce1"}) {
        ASSERT_TRUE(UIDriver::Click(p->gameObject(), slot)) << slot;
        ASSERT_FALSE(toasts.empty()) << slot;
        EXPECT_EQ(toasts.back(), "Not yours") << slot;
        EXPECT_FALSE(UIItemEquipPopup::GetActive()) << slot;
    }
    EXPECT_TRUE(EmitsOf("unit:setequip").empty());
}

TEST_F(UnitCollectionTest, TheArrowsWalkTheListAndWrapAtBothEnds) {
    UIUnitListPopup* p = Open();
    ASSERT_TRUE(p);
    // Starting from the last unit, right wraps to the first, 1003; left wraps back to 1004;
    // another left is a plain step to 1001. The ranking button then has to ask for that unit,
    // which shows that the arrows moved the real selection.
    p->OnClick_Unit_(1004);  // the last
    p->OnClick_RightBtn();
    EXPECT_EQ(p->selectUnitID, 1003);
    p->OnClick_LeftBtn();
    EXPECT_EQ(p->selectUnitID, 1004);
    p->OnClick_LeftBtn();
    EXPECT_EQ(p->selectUnitID, 1001);
    ASSERT_TRUE(UIDriver::Click(p->gameObject(), "gInfo/btn_UnitRanking"));
    const auto sent = EmitsOf("unitBoard:list");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("\"unitId\":1001"), std::string::npos) << sent[0];
    EXPECT_TRUE(p->btn_Zoom->activeSelf()) << "an owned unit can be zoomed";
    p->OnClick_Unit_(1004);
    EXPECT_FALSE(p->btn_Zoom->activeSelf());
}

// The detail draws the unit's rarity frame, its grade gauge, the skill's grade gauge (none below
// grade 1) and the story of the look it wears.
TEST_F(UnitCollectionTest, TheDetailShowsTheRarityTheGradeGaugesAndTheStoryOfTheLook) {
    UIUnitListPopup* p = Open();
    ASSERT_TRUE(p && p->rarityObj && p->spr_GradeStar && p->gSkillLv && p->label_Story);
    // 1001 is drawn with stars and without, and 1002 has no story row. The unowned units are left
    // out because grade and gauge are set on the player's own records.
    struct Case {
        int32_t unit, grade;
        const char* story;  // the story row's text key, empty for none
    };
    for (const Case& c : {Case{1001, 3, "Dat_Story_7"}, Case{1001, 0, "Dat_Story_7"}, Case{1002, 2, ""}}) {
        SCOPED_TRACE(std::to_string(c.unit) + " grade " + std::to_string(c.grade));
        t->GetUnit(c.unit)->Grade = c.grade;
        // 1001 comes twice in a row with different grades. Forgetting the selection makes the
        // second choice a new one, so the detail is drawn again from the changed grade.
        p->selectUnitID = -1;
        p->OnClick_Unit_(c.unit);
        const std::string rarity = "Rarity_" + base::EnumToString(UnitDataBase::GetUnitMetaData(c.unit)->Rarity);
        // The names of the visible frames are collected and compared as a list, so a frame left
        // over from the previous unit fails just like a missing one.
        std::vector<std::string> shown;
        for (const auto& child : p->rarityObj->children())
            if (child->activeSelf()) shown.push_back(child->name());
        EXPECT_EQ(shown, std::vector<std::string>{rarity});
        // The unit's gauge has a picture for grade 0 too, "Icon_GradeGage_00". The skill's gauge
        // does not work that way: below grade 1 it is hidden altogether.
        EXPECT_EQ(p->spr_GradeStar->spriteName(), "Icon_GradeGage_0" + std::to_string(c.grade));
        EXPECT_EQ(p->gSkillLv->gameObject()->activeSelf(), c.grade >= 1);
        if (c.grade >= 1) {
            EXPECT_EQ(p->gSkillLv->spriteName(), "Icon_GradeGage_0" + std::to_string(c.grade));
        }
        EXPECT_EQ(p->label_Story->text(), c.story);
    }
}

// A level-up reply asks for the condition popup of the unit's new level at once; an elevation
// reply asks for its new grade's once the elevation result closes.
TEST_F(UnitCollectionTest, TheGrowthRepliesAskForTheConditionPopupOfTheNewLevelOrGrade) {
    // Each request for the popup is kept with its event type and unit. An event of another class
    // is noted with unit 0, so it would show up as a wrong entry instead of vanishing.
    std::vector<std::pair<CustomEventType, int32_t>> asked;
    SocketRequestHooks::Get().setGetUnitSkillConditionPopup = [&asked](const std::shared_ptr<CustomEvent>& step,
                                                                       EUtil::SendGetUnitSkill_Source) {
        const auto* unit = dynamic_cast<const UnitSkillLevelUpEvent*>(step.get());
        asked.emplace_back(step->Type, unit ? unit->id : 0);
    };
    // Takes the hook off on every way out of the test, because it holds a reference to the local
    // `asked`. It is declared after that vector, so it runs while the vector is still alive.
    struct Unhook {
        ~Unhook() { SocketRequestHooks::Get().setGetUnitSkillConditionPopup = nullptr; }
    } unhook;
    UIUnitListPopup* p = Open();
    ASSERT_TRUE(p);
    p->OnClick_Unit_(1001);
    // Plays a growth reply by the screen's registered name. reinforceType 1 is a level-up and 2 an
    // elevation, the same numbers as the type in the requests.
    const auto reply = [](int32_t reinforceType) {
        BattleContentHooks::Screen("UIUnitListPopup.ReInitialize",
                                   SocketJSONObject::Create(R"({"updateData":true,"unitUpEffect":true,"reinforceType":)" +
                                                            std::to_string(reinforceType) + "}"));
        Frame();
    };
    reply(1);
    EXPECT_EQ(asked, (std::vector<std::pair<CustomEventType, int32_t>>{{CustomEventType::LevelUpUnit, 1001}}));
    // The elevation opens its result screen, and the condition popup has to wait for it, so the
    // count stays at 1. Closing the result is what lets the second request out.
    reply(2);
    ASSERT_TRUE(UICharUpgradeDirCom::GetActive());
    EXPECT_EQ(asked.size(), 1u) << "not while the elevation result shows";
    UICharUpgradeDirCom::GetInst()->OnClick_Exit();
    Frame();
    EXPECT_EQ(asked, (std::vector<std::pair<CustomEventType, int32_t>>{{CustomEventType::LevelUpUnit, 1001},
                                                                      {CustomEventType::UpgradeUnit, 1001}}));
    // A reply that grew nothing asks for nothing.
    BattleContentHooks::Screen("UIUnitListPopup.ReInitialize", SocketJSONObject::Create(R"({"updateData":true})"));
    EXPECT_EQ(asked.size(), 2u);
}

// The arrows replay the change effect on every step but a wrap, and spring the list to the
// unit's line (clamped at the list's end); a tap on a cell replays it too.
TEST_F(UnitCollectionTest, TheArrowsReplayTheChangeEffectExceptOnAWrapAndSpringTheListToTheUnit) {
    UIUnitListPopup* p = Open();
    ASSERT_TRUE(p && p->scrollView && p->fx_ChangeCostume);
    // Two rows tall, so the four units scroll (the order: 1003, 1002, 1001, 1004).
    engine::ui::UIPanel* panel = p->scrollView->panel.get();
    ASSERT_TRUE(panel);
    // The region keeps its centre in y and its height in w. Taking height off and raising the
    // centre by half of it leaves the top edge where it was: from 620 to 220 the centre rises by
    // 200. The centre has to be moved first, as it is worked out from the old height.
    panel->baseClipRegion.y += (panel->baseClipRegion.w - 220.0f) / 2.0f;
    panel->baseClipRegion.w = 220.0f;
    p->scrollView->ResetPosition();
    // The start is measured after ResetPosition has fitted the list to the smaller panel; offsets
    // below count from here.
    const float origin = panel->transform()->localPosition().y;
    // The list's end: four rows less the panel, less its soft edge.
    const float end = 440.0f - 220.0f - panel->clipSoftness.y;
    p->OnClick_Unit_(1002);
    EXPECT_TRUE(p->fx_ChangeCostume->activeSelf()) << "a tap replays it";
    // Goes back to the first unit, so that the first case, a step to the left, is a wrap.
    p->OnClick_Unit_(1003);
    struct Case {
        bool right;
        int32_t unit;
        bool replayed;
        float offset;  // of the panel from its start once the spring rests
    };
    // The steps follow one another. Left from 1003 wraps to 1004 and right wraps back, both
    // without the effect; then come two plain steps with it. A row is 110 high, so 1002 rests at
    // 110, while 1001 would need 220 and is held at the list's end.
    for (const Case& c : {Case{false, 1004, false, end}, Case{true, 1003, false, 0.0f}, Case{true, 1002, true, 110.0f},
                          Case{true, 1001, true, end}}) {
        // The effect object stays on once played, so it is switched off before each step; only
        // then does an active object mean a replay.
        p->fx_ChangeCostume->SetActive(false);
        c.right ? p->OnClick_RightBtn() : p->OnClick_LeftBtn();
        EXPECT_EQ(p->selectUnitID, c.unit);
        EXPECT_EQ(p->fx_ChangeCostume->activeSelf(), c.replayed) << c.unit;
        // Gives the spring time to come to rest. The comparison still allows half a unit, since a
        // spring nears its goal without having to hit it exactly.
        RunFrames(120);
        EXPECT_NEAR(panel->transform()->localPosition().y, origin + c.offset, 0.5f) << c.unit;
    }
}

// The one column is a clipped list: moving to a unit springs its card to the middle, three
// frames on, clamped at the list's ends (the first card, or an unlisted unit, scrolls nothing).
TEST_F(UnitCollectionTest, MovingToAUnitCentresItsCardThreeFramesOnWithinTheListsEnds) {
    UIUnitListPopup* p = Open();
    ASSERT_TRUE(p && p->scrollView);
    // Two rows tall, so the four units scroll.
    engine::ui::UIPanel* panel = p->scrollView->panel.get();
    ASSERT_TRUE(panel);
    // Shortens the view from below as in the arrows' test: the centre rises by half the height
    // taken off, so the top edge stays put.
    panel->baseClipRegion.y += (panel->baseClipRegion.w - 220.0f) / 2.0f;
    panel->baseClipRegion.w = 220.0f;
    struct Case {
        int32_t unit;
        float offset;  // of the panel from its start once the spring rests
    };
    // 1004 is the fourth: the third card's row centred is 165 down (the end is 220).
    for (const Case& c : {Case{1004, 165.0f}, Case{1003, 0.0f}, Case{4242, 0.0f}}) {
        // Each case starts from the top again, so an offset does not carry over from the unit
        // before.
        p->scrollView->ResetPosition();
        const float origin = panel->transform()->localPosition().y;
        p->MoveToItem(c.unit);
        // After two frames nothing may have moved yet. The wait is part of the behaviour under
        // test, so the position is compared before the spring is given its 120 frames.
        RunFrames(2);
        EXPECT_FLOAT_EQ(panel->transform()->localPosition().y, origin) << c.unit << ": not before the third frame";
        RunFrames(120);
        EXPECT_NEAR(panel->transform()->localPosition().y, origin + c.offset, 0.5f) << c.unit;
    }
}

// The three columns slide in after the one column has slid out; a closing meanwhile keeps the
// one column, and opening twice builds the rows once.
TEST_F(UnitCollectionTest, TheThreeColumnsSlideInAfterTheOneColumnAndAnEarlyCloseKeepsTheOne) {
    UIUnitListPopup* p = Open();
    ASSERT_TRUE(p);
    // The method is called directly and no frame is run, so the checks see the very first moment:
    // both columns are on, and the three columns still stand at their starting place.
    p->OnClick_ScrollView_Line3_Open();
    EXPECT_TRUE(p->obj_Line1->activeSelf()) << "the one column is still sliding out";
    EXPECT_TRUE(p->obj_Line3->activeSelf());
    EXPECT_FLOAT_EQ(p->obj_Line3->transform()->localPosition().x, p->scrollView3Line_StartPos.x);
    // Closing in the middle of the opening must also cancel what the opening still had to do. The
    // 60 frames are long enough for that late part to have hidden the one column if it were still
    // pending.
    p->OnClick_ScrollView_Line3_Close();
    RunFrames(60);
    EXPECT_TRUE(p->obj_Line1->activeSelf()) << "the late half of the opening does not hide it";
    EXPECT_FALSE(p->obj_Line3->activeSelf());
    EXPECT_FLOAT_EQ(p->obj_Line1->transform()->localPosition().x, 0.0f);

    p->OnClick_ScrollView_Line3_Open();
    // The row is remembered so that the second opening can be compared by pointer: the same object
    // means that the rows were kept, not built again.
    engine::GameObject* firstRow = p->grid_3Line->transform()->GetChild(0)->gameObject();
    RunFrames(60);
    EXPECT_FALSE(p->obj_Line1->activeSelf());
    EXPECT_NEAR(p->obj_Line3->transform()->localPosition().x, 0.0f, 0.5f);
    p->OnClick_ScrollView_Line3_Close();
    // Coming back needs just these few frames, against the 60 given to the opening, and the one
    // column must already stand at x 0.
    RunFrames(5);
    ASSERT_TRUE(p->GetUnitListItem(1001));
    EXPECT_TRUE(p->GetUnitListItem(1001)->gameObject()->activeInHierarchy()) << "the one column is back";
    EXPECT_FLOAT_EQ(p->obj_Line1->transform()->localPosition().x, 0.0f);
    p->OnClick_ScrollView_Line3_Open();
    EXPECT_EQ(p->grid_3Line->transform()->GetChild(0)->gameObject(), firstRow) << "built once";
    EXPECT_TRUE(p->scrollview3Line_init);
    // A list built again refills its cards: no card of the last build stays behind.
    p->SetupScrollView();
    p->SetupScrollView();
    int32_t cards = 0;
    // Counts the active cards only, since a refill may leave spare cards in the grid switched off.
    // Two builds in a row must still show four, one for each unit.
    for (int32_t i = 0; i < p->grid_Units->transform()->childCount(); ++i)
        if (p->grid_Units->transform()->GetChild(i)->gameObject()->activeSelf()) ++cards;
    EXPECT_EQ(cards, 4);
    EXPECT_EQ(p->Line3RowCount(), 2);
}

// The lobby's HUD, which the voices ask for, until the guard goes.
struct LobbyHudForTest {
    // Puts a HUD object into the scene anchors, which makes the code under test believe it is in
    // the lobby. As a local in a test it lasts until the end of that test.
    LobbyHudForTest() {
        engine::GameObject* hud = engine::GameObject::Create("hud");
        hud->AddComponent<UIHud_Lobby>();
        CFunc::Scene.UIHUD = hud;
    }
    // Clears the anchor again, so a later test does not find a lobby it did not ask for.
    ~LobbyHudForTest() { CFunc::Scene.UIHUD.reset(); }
};

// The collection's auto buttons click on the lobby HUD's own sound source.
TEST_F(UnitCollectionTest, TheAutoButtonsClickOnTheLobbyHudsSoundSource) {
    managers->AddComponent<SoundManager>();
    Managers::I()->Awake();
    const LobbyHudForTest hud;
    UIHud_Lobby* lobby = UIHud_Lobby::Get();
    ASSERT_TRUE(lobby);
    // The HUD made for the test has no sound source, so one is added by hand; its saved clip then
    // tells what was played on it.
    lobby->tSound = lobby->gameObject()->AddComponent<qoPlaySound>();
    UIUnitListPopup* p = Open();
    ASSERT_TRUE(p);
    p->OnClick_Unit_(1001);
    TestAssets assets;
    // The clip gets a length of 0.2, and this length is how the test recognises it later on the
    // HUD's source.
    assets.AddSound("sound", "CLICK_skill", 0.2f);
    assets.Install();
    for (const char* button : {"auto equip", "take off all"}) {
        // The clip of the previous button would satisfy the check for the next one, so it is
        // dropped before each press.
        lobby->tSound->saveclip.reset();
        button == std::string("auto equip") ? p->OnClick_AutoEquip() : p->OnClick_AutoUnEquip();
        ASSERT_TRUE(lobby->tSound->saveclip) << button;
        EXPECT_FLOAT_EQ(lobby->tSound->saveclip->length, 0.2f) << button;
    }
    // The assets were installed into shared loaders, so both are reset to keep the made-up sound
    // out of other tests.
    ResourceLoader::ResetForTests();
    ResourceDataBase::ResetInstanceForTests();
}

// In the lobby the touch speaks (the voice's own log line names the unit); away from it only the
// pose plays.
TEST_F(UnitCollectionTest, ATouchOfThePictureSpeaksForAnOwnedUnitInALookThePlayerHas) {
    auto owned = std::make_shared<qoDB::CostumeInfo>();
    owned->CostumeId = 5001;
    t->Costumes.push_back(owned);
    const LobbyHudForTest hud;
    UIUnitListPopup* p = Open();
    ASSERT_TRUE(p);
    struct Case {
        int32_t unit, costume;
        const char* spoken;  // null: silent
    };
    // The first two speak: 1001 in the owned 5001, and 1002 in its own look. The other two stay
    // silent for different reasons: 5999 is a costume the player lacks, and 1004 is a unit the
    // player lacks.
    for (const Case& c : {Case{1001, 5001, "OnSpineClilck Voice : 1001"}, Case{1002, 0, "OnSpineClilck Voice : 1002, 0"},
                          Case{1001, 5999, nullptr}, Case{1004, 0, nullptr}}) {
        for (const auto& u : t->Units)
            if (u->UnitID == c.unit) u->costumeID = c.costume;
        p->OnClick_Unit_(c.unit);
        // Choosing the unit can log a voice line too. The log is cleared between the choice and
        // the touch so that only the touch is counted.
        ClearLogs();
        ASSERT_TRUE(UIDriver::Click(p->gameObject(), "btn_Spine"));
        // The spelling in this string is the one the code logs. It has to be matched letter for
        // letter, or the count would be 0 even for a unit that speaks.
        EXPECT_EQ(CountLogs(engine::LogType::Log, "OnSpineClilck Voice"), c.spoken ? 1 : 0) << c.unit << " in " << c.costume;
        if (c.spoken) {
            EXPECT_TRUE(Logged(engine::LogType::Log, c.spoken));
        }
    }
    // Takes the lobby away in the middle of the test while the guard still exists; its own reset
    // at the end then finds the anchor already empty. 1002 spoke a moment ago, so the silence now
    // is due to the missing lobby.
    CFunc::Scene.UIHUD.reset();
    ClearLogs();
    p->OnClick_Unit_(1002);
    ASSERT_TRUE(UIDriver::Click(p->gameObject(), "btn_Spine"));
    EXPECT_FALSE(Logged(engine::LogType::Log, "OnSpineClilck Voice")) << "no voice away from the lobby";
}

// In the lobby a newly drawn owned unit greets with its voice (the voice's own log line names the
// unit); an unowned unit and a redraw after a reply stay silent.
TEST_F(UnitCollectionTest, ANewlyDrawnOwnedUnitGreetsInTheLobby) {
    const LobbyHudForTest hud;
    // The voice needs the managers' sound manager, which this fixture's managers lack.
    managers->AddComponent<SoundManager>();
    Managers::I()->Awake();
    ASSERT_TRUE(Managers::CurrentSound());
    // The balloon the voice asks for names the unit that spoke.
    std::vector<int32_t> spoke;
    auto& hooks = SoundManager::hooks();
    const auto keep = hooks.showBalloon;
    hooks.showBalloon = [&spoke](int32_t unitId, const SoundManager::VoiceLine&, float, bool) { spoke.push_back(unitId); };
    // Restores the balloon hook before `spoke` goes out of scope, since the hook installed above
    // refers to it.
    struct Restore {
        SoundManager::Hooks& h;
        decltype(SoundManager::Hooks::showBalloon) keep;
        ~Restore() { h.showBalloon = keep; }
    } restore{hooks, keep};
    UIUnitListPopup* p = Open();
    ASSERT_TRUE(p);
    ASSERT_TRUE(p->ttVoice);
    struct Case {
        int32_t unit;
        bool greets;
    };
    // The opening selects 1003, so each of the three choices is a change of unit and is drawn
    // anew. The unowned 1004 stands in the middle to show that its silence does not carry over to
    // the next unit.
    for (const Case& c : {Case{1002, true}, Case{1004, false}, Case{1001, true}}) {
        spoke.clear();
        p->OnClick_Unit_(c.unit);
        EXPECT_EQ(spoke, c.greets ? std::vector<int32_t>{c.unit} : std::vector<int32_t>{}) << c.unit;
    }
    spoke.clear();
    // The same unit is drawn again as after a reply. It greeted when it was chosen and must not do
    // so a second time.
    p->ReInitialize(true, false, 0);
    EXPECT_TRUE(spoke.empty());
}

TEST_F(UnitCollectionTest, TheNeighbourStopsAtTheEndsAndAUnitMovesToItsPlace) {
    UIUnitListPopup* p = Open();
    ASSERT_TRUE(p);  // listed 1003, 1002, 1001, 1004
    // A missing neighbour is turned into 0, which is no unit's id here, so the comparison fails
    // plainly instead of reading through null.
    auto neighbour = [p](bool left) { return p->GetNextUnitMeataData(left) ? p->GetNextUnitMeataData(left)->ID : 0; };
    p->OnClick_Unit_(1004);
    // At either end the lookup gives back the unit itself. This differs from the arrow buttons,
    // which wrap from the last unit to the first, so one cannot stand in for the other.
    EXPECT_EQ(neighbour(false), 1004) << "no wrap past the last";
    EXPECT_EQ(neighbour(true), 1001);
    p->OnClick_Unit_(1003);
    EXPECT_EQ(neighbour(true), 1003) << "no wrap before the first";
    EXPECT_EQ(neighbour(false), 1002);

    // SetUnitsCustomSort changes the list in place, so the opening order is copied here and put
    // back before each case.
    const std::vector<int32_t> listed = Ids(p);
    struct Case {
        int32_t unit, pos;
        std::vector<int32_t> after;
    };
    // Position 0 is the front. 9 is past the end and puts 1003 last. For 1002 to 3 the unit is
    // taken out first, leaving 1003, 1001, 1004, and then set behind them. 9999 is not in the
    // list, so the list stays as it was.
    for (const Case& c : {Case{1004, 0, {1004, 1003, 1002, 1001}}, Case{1003, 9, {1002, 1001, 1004, 1003}},
                          Case{1002, 3, {1003, 1001, 1004, 1002}}, Case{9999, 0, listed}}) {
        p->units.clear();
        for (int32_t id : listed) p->units.push_back(*UnitDataBase::GetUnitMetaData(id));
        p->SetUnitsCustomSort(c.unit, c.pos);
        EXPECT_EQ(Ids(p), c.after) << c.unit << " to " << c.pos;
    }
}

// The stone and the powder counts stand after their items' pictures, taken from the item table the
// servers ship; without the table's rows they would be bare figures.
TEST_F(UnitCollectionTest, TheMaterialCountsStandAfterTheirItemsPicturesFromTheItemTable) {
    // Drops the shared item table on leaving, also after an early return from a failed assertion.
    struct DropItemTable {
        ~DropItemTable() { ExtraItemDataBase::ResetInstanceForTests(); }
    } dropItemTable;
    ExtraItemDataBase::I().InitDataTable(ReadTableFixture("item"));
    Texts({{"Item_UnitUp", "Unit material"}, {"Item_MysteryPowder", "Mystery powder"}, {"Item_Gold", "Gold"}});
    UIUnitListPopup* p = Open();
    ASSERT_TRUE(p);
    p->OnClick_Unit_(1001);
    p->OnClick_LvUp();
    ASSERT_TRUE(p->UnitInfoLevelUpCom);
    // Each of the pane's costs is named under its picture by the item's own name.
    for (const auto& [path, caption] :
         {std::pair{"obj_Material_2/spr_Gold_2_Caption", "Gold"},
          std::pair{"obj_Material_2/spr_UnitReinforce_2_Caption", "Unit material"},
          std::pair{"obj_Material_3/spr_UnitReinforce_3_Caption", "Unit material"},
          std::pair{"obj_Material_3/spr_MysteryPowder_3_Caption", "Mystery powder"}}) {
        engine::GameObject* found = UIDriver::Find(p->UnitInfoLevelUpCom->gameObject(), path);
        ASSERT_TRUE(found) << path;
        ASSERT_TRUE(found->GetComponent<engine::ui::UILabel>()) << path;
        EXPECT_EQ(found->GetComponent<engine::ui::UILabel>()->text(), caption) << path;
    }
    // The first two paths are the counters on the screen itself, the other two the costs inside
    // the level-up pane. Both places must draw the same picture for the same item.
    for (const auto& [path, sprite] :
         {std::pair{"spr_UnitReinforce", "Icon_Up"}, std::pair{"spr_MysteryPowder", "Icon_MysteryPowder"},
          std::pair{"growthPanes/UnitInfoLevelUpCom/obj_Material_2/spr_UnitReinforce_2", "Icon_Up"},
          std::pair{"growthPanes/UnitInfoLevelUpCom/obj_Material_3/spr_MysteryPowder_3", "Icon_MysteryPowder"}}) {
        engine::GameObject* found = UIDriver::Find(p->gameObject(), path);
        ASSERT_TRUE(found) << path;
        auto* picture = found->GetComponent<engine::ui::UISprite>();
        ASSERT_TRUE(picture) << path;
        EXPECT_EQ(picture->spriteName(), sprite) << path;
    }
}

// Every control and figure of the collection says what it is: the layout switches, the battle
// modes and the sort panel's close by their words, the growth panes' columns by their headings and
// rows by their captions, the elevate gains as gains.
TEST_F(UnitCollectionTest, TheControlsAndTheGrowthPanesFiguresCarryTheirWords) {
    Texts({{"Txt_Close", "Close"}, {"Txt_BattlePower", "Battle Power"}, {"Txt_Stat_AP", "Attack"},
           {"Txt_Stat_HP", "HP"}, {"Item_Gold", "Gold"}});
    UIUnitListPopup* p = Open();
    ASSERT_TRUE(p);
    // Looks for a label on the object itself and then below it, hidden children included. A
    // missing object or label comes back as a text naming the path, so the failed comparison says
    // what is wrong without a crash.
    const auto words = [](engine::GameObject* root, const std::string& path) -> std::string {
        engine::GameObject* found = UIDriver::Find(root, path);
        if (!found) return "(missing " + path + ")";
        auto* label = found->GetComponent<engine::ui::UILabel>();
        if (!label) label = found->GetComponentInChildren<engine::ui::UILabel>(true);
        return label ? label->text() : "(no words on " + path + ")";
    };
    engine::GameObject* root = p->gameObject();
    for (const auto& [path, text] :
         {std::pair{"btn_Line3Open", "Grid"}, std::pair{"btn_Line3Close", "List"}, std::pair{"toggle_ModeA", "Turn"},
          std::pair{"toggle_ModeB", "Real\ntime"}, std::pair{"popupList/btn_SortClose", "Close"}})
        EXPECT_EQ(words(root, path), text) << path;

    p->OnClick_Unit_(1001);
    p->OnClick_LvUp();
    ASSERT_TRUE(p->UnitInfoLevelUpCom);
    engine::GameObject* levelUp = p->UnitInfoLevelUpCom->gameObject();
    for (const auto& [path, text] :
         {std::pair{"obj_Stat/label_CurrentHeading", "Current"}, std::pair{"obj_Stat/label_NextHeading", "Next level"},
          std::pair{"obj_StatMax/label_MaxHeading", "Highest level"},
          std::pair{"obj_Stat/label_BattlePowerCaption", "Battle Power"}})
        EXPECT_EQ(words(levelUp, path), text) << path;

    // The level-up pane is closed before the elevate button is clicked, because the pane is opened
    // from the same detail and must not be in the way.
    p->UnitInfoLevelUpCom->OnClick_Exit();
    ASSERT_TRUE(UIDriver::Click(p->btn_Elevate.get()));
    UnitInfoElevateComponent* pane = p->UnitInfoElevateCom.get();
    ASSERT_TRUE(pane && pane->gameObject()->activeSelf());
    for (const auto& [path, text] :
         {std::pair{"obj_Stat/label_BattlePowerCaption", "Battle Power"}, std::pair{"obj_Stat/label_APCaption", "Attack"},
          std::pair{"obj_Stat/label_HPCaption", "HP"}, std::pair{"obj_StatMax/label_APCaption", "Attack"},
          std::pair{"label_NeedPieceCaption", "Pieces"}, std::pair{"label_NeedGoldCaption", "Gold"}})
        EXPECT_EQ(words(pane->gameObject(), path), text) << path;
    ASSERT_TRUE(UIDriver::Find(pane->gameObject(), "spr_Gold"));
    EXPECT_EQ(UIDriver::Find(pane->gameObject(), "spr_Gold")->GetComponent<engine::ui::UISprite>()->spriteName(), "Icon_Gold");
    // The gains carry their sign, up or down.
    for (engine::ui::UILabel* gain : {pane->label_Up_Ap.get(), pane->label_Up_Hp.get()}) {
        ASSERT_TRUE(gain);
        // The sign is checked and not the amount: the text has to begin with "(+" or "(-", so a
        // bare figure fails whatever its value.
        const std::string text = gain->text();
        EXPECT_TRUE(text.rfind("(+", 0) == 0 || text.rfind("(-", 0) == 0) << text;
    }
}

TEST_F(UnitCollectionTest, TheLevelUpPaneAtTheCapOrBoundRefusesWithItsText) {
    Texts({{"Txt_Max_Level_Message", "Highest level"},
           {"Txt_Ui_Msg_Bond_Knight_Cannot_Be_Levelup", "Bound knights level with the bond"}});
    for (const auto& u : t->Units)
        if (u->UnitID == 1001) u->Level = 30;  // grade 1 caps at 30
    UIUnitListPopup* p = Open();
    ASSERT_TRUE(p);
    p->OnClick_Unit_(1001);
    p->OnClick_LvUp();
    UnitInfoLevelUpComponent* pane = p->UnitInfoLevelUpCom.get();
    ASSERT_TRUE(pane);
    // At level 30 both marks show: the level can go no higher, and a higher grade is what would
    // lift the limit. The picture therefore shows grade 2, one above the unit's own.
    EXPECT_TRUE(pane->obj_LevelLimit->activeSelf());
    EXPECT_TRUE(pane->obj_GradeLimit->activeSelf());
    EXPECT_EQ(pane->spr_LimitNeedGrade->spriteName(), "Icon_GradeGage_02");
    EXPECT_FALSE(pane->btn_LevelUp->activeSelf());
    ASSERT_TRUE(UIDriver::Click(pane->btn_LevelUp_Dis.get()));
    EXPECT_EQ(toasts.back(), "Highest level");
    // The button is hidden, so its handler is called directly. The cap has to be checked there as
    // well, not just in the choice of which button is shown.
    pane->OnClick_LevelUp();
    EXPECT_TRUE(EmitsOf("lobby:unitreinforce").empty());

    for (const auto& u : t->Units)
        if (u->UnitID == 1001) {
            // Level 12 is well below the cap of 30, so the refusal that follows can come from the
            // bond alone, and its text must replace the one about the highest level.
            u->Level = 12;
            u->IsSync = true;
            u->syncLevel = 12;
        }
    p->ReInitialize();
    EXPECT_TRUE(pane->obj_KnightsBondLimit->activeSelf());
    EXPECT_FALSE(pane->btn_LevelUp->activeSelf());
    ASSERT_TRUE(UIDriver::Click(pane->btn_LevelUp_Dis.get()));
    EXPECT_EQ(toasts.back(), "Bound knights level with the bond");
    EXPECT_TRUE(EmitsOf("lobby:unitreinforce").empty());
}

TEST_F(UnitCollectionTest, TheElevatePaneShowsItsCostsAndSendsOnlyWhenBothSuffice) {
    Texts({{"Txt_Error_Unit_Upgrade_01", "Not enough to elevate"}});
    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gold, 500, 0);
    for (const auto& u : t->Units)
        if (u->UnitID == 1001) u->Piece(15);  // grade 1 asks 20 pieces and 200 gold
    UIUnitListPopup* p = Open();
    ASSERT_TRUE(p);
    p->OnClick_Unit_(1001);
    ASSERT_TRUE(UIDriver::Click(p->btn_Elevate.get()));
    UnitInfoElevateComponent* pane = p->UnitInfoElevateCom.get();
    ASSERT_TRUE(pane && pane->gameObject()->activeSelf());
    // 15 of 20 pieces is short and turns red, while 500 gold against 200 is enough and stays
    // white. One missing cost is enough to put up the disabled button.
    EXPECT_EQ(pane->label_NeedPiece->text(), "15/20");
    EXPECT_EQ(pane->label_NeedPiece->color(), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(pane->label_NeedGold->color(), engine::Color::white()) << "the gold label goes by the gold alone";
    EXPECT_FALSE(pane->btn_Elevate->activeSelf());
    EXPECT_TRUE(pane->btn_Elevate_Dis->activeSelf());
    ASSERT_TRUE(UIDriver::Click(pane->btn_Elevate_Dis.get()));
    EXPECT_TRUE(EmitsOf("lobby:unitreinforce").empty());
    ASSERT_TRUE(UICommonPopup::GetActive()) << "the refusal's message box";
    // The box is given time to finish opening before it is closed, and the closing is settled too,
    // so that it does not catch the clicks that follow.
    Settle();
    UICommonPopup::SetActive(false);
    Settle();

    for (const auto& u : t->Units)
        if (u->UnitID == 1001) u->Piece(20);
    // The pane stays open and is drawn again with 20 of 20 pieces. Exactly the amount asked is
    // enough, and the offer to exchange pieces goes away with the shortage.
    p->ReInitialize();
    ASSERT_TRUE(pane->btn_Elevate->activeSelf());
    EXPECT_FALSE(pane->btn_GlobalPiece->activeSelf()) << "no exchange offered when the pieces suffice";
    // The next grade's skill shows while its icon is held.
    pane->trigger_NextSkillTrigger->OnPress(true);
    EXPECT_TRUE(pane->UnitInfoSkillCom->gameObject()->activeSelf());
    pane->trigger_NextSkillTrigger->OnPress(false);
    EXPECT_FALSE(pane->UnitInfoSkillCom->gameObject()->activeSelf());
    ASSERT_TRUE(UIDriver::Click(pane->btn_Elevate.get()));
    const auto sent = EmitsOf("lobby:unitreinforce");
    ASSERT_EQ(sent.size(), 1u);
    // Elevation uses the same event as the level-up; type 2 is what marks it.
    EXPECT_NE(sent[0].find("\"type\":2"), std::string::npos) << sent[0];
}

// Short of pieces with a universal piece of the unit's rarity held, the exchange is offered; while
// the elevation result plays, neither the elevate nor the exchange button does anything.
TEST_F(UnitCollectionTest, TheElevatePaneOffersTheExchangeWhenShortAndWaitsForTheElevationResult) {
    // The item table gets a single universal piece. The pane offers the exchange because the
    // piece's rarity fits the unit's, so changing the rarity in this row or in the unit fixture
    // would take the offer away.
    ItemListDatabase::I().InitDataTable(SocketJSONObject::Create(
        R"({"globalPiece":[{"itemType":17,"itemId":1700013,"pieceType":1,"rarity":3,"nameId":"Item_GP_13",)"
        R"("descId":"","icon":"Icon_GP"}]})"));
    // Closes the popups this test may leave open and then drops the item table, in that order, so
    // that the screens are shut while their table is still loaded.
    struct Reset {
        ~Reset() {
            UIGlobalPieceExchangePopup::SetActive(false);
            UICharUpgradeDirCom::SetActive(false);
            ItemListDatabase::ResetInstanceForTests();
        }
    } reset;
    t->LocalSetItemCount(0, 1700013, EUtil::ItemType::GlobalPiece, 1, 0);
    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gold, 500, 0);
    for (const auto& u : t->Units)
        if (u->UnitID == 1001) u->Piece(15);  // grade 1 asks 20 pieces and 200 gold
    UIUnitListPopup* p = Open();
    ASSERT_TRUE(p);
    p->OnClick_Unit_(1001);
    ASSERT_TRUE(UIDriver::Click(p->btn_Elevate.get()));
    UnitInfoElevateComponent* pane = p->UnitInfoElevateCom.get();
    ASSERT_TRUE(pane && pane->gameObject()->activeSelf());
    EXPECT_TRUE(pane->btn_GlobalPiece->activeSelf());
    EXPECT_FALSE(pane->btn_GlobalPiece_Dis->activeSelf());

    for (const auto& u : t->Units)
        if (u->UnitID == 1001) u->Piece(20);
    p->ReInitialize();
    ASSERT_TRUE(pane->btn_Elevate->activeSelf());
    // The pane is now able to elevate, and the result screen is opened over it. Both handlers are
    // called directly, so that they themselves have to refuse and are not merely covered by the
    // screen on top.
    UICharUpgradeDirCom::SetActive(true);
    Settle();
    ASSERT_TRUE(UICharUpgradeDirCom::GetActive());
    pane->OnClick_Elevate();
    pane->OnClick_GlobalPieceExchange();
    EXPECT_TRUE(EmitsOf("lobby:unitreinforce").empty()) << "a tap during the elevation result";
    EXPECT_FALSE(UIGlobalPieceExchangePopup::GetActive());
    UICharUpgradeDirCom::SetActive(false);
    Settle();
    // The same call now goes through. This shows that the result screen was what held it back
    // before, not a missing cost.
    pane->OnClick_Elevate();
    EXPECT_EQ(EmitsOf("lobby:unitreinforce").size(), 1u);
}

// At grade 0 the current column has no stars; on the last grade only the highest column shows,
// with the skill's full description, no elevate or exchange button is offered and a tap does
// nothing.
TEST_F(UnitCollectionTest, TheElevatePaneAtGradeZeroAndAtTheLastGrade) {
    // Grade 1 made the last one, and the unit given a skill with state lines.
    std::string units = Fixture("unit.json")->Print();
    // The fixture is changed as text: nextGrade -1 makes grade 1 the last one, and the unit's
    // skill 502 becomes 301, whose full description differs from the short form.
    for (const auto& [from, to] : {std::pair<std::string, std::string>{R"("grade":1,"nextGrade":2)", R"("grade":1,"nextGrade":-1)"},
                                   {R"("skill":502)", R"("skill":301)"}}) {
        // Only the first match is replaced. If the fixture's wording changes, the assertion stops
        // here instead of letting the test run on unchanged data.
        const size_t at = units.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        units.replace(at, from.size(), to);
    }
    UnitDataBase::I().InitDataTable(SocketJSONObject::Create(units));
    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gold, 5000, 0);
    for (const auto& u : t->Units)
        if (u->UnitID == 1001) {
            u->Grade = 0;
            u->Piece(50);
        }
    UIUnitListPopup* p = Open();
    ASSERT_TRUE(p);
    p->OnClick_Unit_(1001);
    ASSERT_TRUE(UIDriver::Click(p->btn_Elevate.get()));
    UnitInfoElevateComponent* pane = p->UnitInfoElevateCom.get();
    ASSERT_TRUE(pane && pane->gameObject()->activeSelf());
    EXPECT_TRUE(pane->obj_Stat->activeSelf());
    // Grade 0 has no stars to draw in the current column, but the next column already shows grade
    // 1, and the elevation can be bought.
    EXPECT_FALSE(pane->CurrentElevateStat.gGrade->activeSelf()) << "no stars at grade 0";
    EXPECT_TRUE(pane->NextElevateStat.gGrade->activeSelf());
    EXPECT_EQ(pane->NextElevateStat.spr_Grade->spriteName(), "Icon_GradeGage_01");
    EXPECT_TRUE(pane->btn_Elevate->activeSelf());

    for (const auto& u : t->Units)
        if (u->UnitID == 1001) u->Grade = 1;
    p->ReInitialize();
    // Grade 1 is the last one in the edited table, so there is no next column to compare with and
    // the pane changes to its single highest column.
    EXPECT_TRUE(pane->obj_StatMax->activeSelf());
    EXPECT_FALSE(pane->obj_Stat->activeSelf());
    // All four are checked because each action has a live and a disabled button; at the end
    // neither form may be left over.
    for (const auto& button : {pane->btn_Elevate, pane->btn_Elevate_Dis, pane->btn_GlobalPiece, pane->btn_GlobalPiece_Dis})
        EXPECT_FALSE(button->activeSelf()) << button->name();
    const auto skill = CommonModel::SkillCommonData::Create(301, 1, 0, 0, qoDB::BattleMode::Turn);
    ASSERT_TRUE(skill);
    const std::string full = SkillDescText::GetSkillDesc(*skill);
    EXPECT_EQ(pane->MaxElevateStat.label_SkillName->text(), full);
    // Makes sure that the two forms of the text really differ. If they were alike, the check above
    // could not tell which one the pane had used.
    EXPECT_NE(full, SkillDescText::GetSkillDesc(*skill, false, true, 0, {}, GameMode::None))
        << "the fixture's skill tells the full description from the added-skill form";
    // The handler is called although no button shows. It must neither send a request nor open the
    // message box that a shortage would bring up.
    pane->OnClick_Elevate();
    EXPECT_TRUE(EmitsOf("lobby:unitreinforce").empty());
    EXPECT_FALSE(UICommonPopup::GetActive());
}



// The story and costume blocks stand in the info block's place: a growth pane left open closes
// with it, the growth buttons and equipment slots give way, the costume block's title is the only
// one shown, and coming back shows the plain detail of the selected unit.
TEST_F(UnitCollectionTest, AnotherModeClosesTheGrowthPanesAndHidesTheInfoSide) {
    Texts({{"Dat_Unit_1001_Desc", "A knight with a sword."}});
    UIUnitListPopup* p = Open();
    ASSERT_TRUE(p);
    p->OnClick_Unit_(1001);
    // Gathers what belongs to the info side: both growth buttons, both auto buttons and the
    // equipment slots. These must vanish and return together.
    const auto infoSide = [p] {
        std::vector<engine::GameObject*> out{p->btn_LvUp.get(), p->btn_Elevate.get(), p->obj_AutoEquip.get(),
                                             p->obj_AutoUnEquip.get()};
        for (const auto& slot : p->equipSlot) out.push_back(slot.get());
        return out;
    };
    // Asks for visibility in the whole hierarchy, since a block may be hidden through its parent
    // while its own flag stays on. Null counts as not shown.
    const auto shown = [](engine::GameObject* o) { return o && o->activeInHierarchy(); };
    const auto paneOpen = [p, shown] {
        return shown(p->UnitInfoLevelUpCom->gameObject()) || shown(p->UnitInfoElevateCom->gameObject());
    };
    // Counts the labels that are visible and hold the unit's title. Two places can show it, the
    // detail and the costume block, and exactly one of them may do so at a time.
    const auto titles = [p, shown] {
        int32_t n = 0;
        for (engine::ui::UILabel* l : {p->uCharName2.get(), p->label_CostumeName.get()})
            n += shown(l->gameObject()) && l->text() == "A knight with a sword." ? 1 : 0;
        return n;
    };
    struct Case {
        const char* toggle;
        bool costume;
    };
    // Two modes over two growth panes give four rounds. Each ends back in the info mode, which is
    // where the next one has to start for its growth button to be there.
    for (const Case c : {Case{"Toggle_Costume", true}, Case{"Toggle_Story", false}}) {
        for (const bool elevate : {false, true}) {
            SCOPED_TRACE(std::string(c.toggle) + (elevate ? " over the elevate pane" : " over the level-up pane"));
            ASSERT_TRUE(UIDriver::Click(elevate ? p->btn_Elevate.get() : p->btn_LvUp.get()));
            ASSERT_TRUE(paneOpen());
            ASSERT_TRUE(UIDriver::Click(p->gameObject(), c.toggle));
            EXPECT_FALSE(paneOpen());
            for (engine::GameObject* o : infoSide()) EXPECT_FALSE(shown(o)) << o->name();
            EXPECT_EQ(titles(), 1) << "the title once";
            // The story mode keeps the detail's own title, whereas the costume mode hides it in
            // favour of the title in its block.
            EXPECT_EQ(shown(p->uCharName2->gameObject()), !c.costume);
            // A redraw in that mode (a reply, another unit) keeps the info side away.
            p->ReInitialize();
            // Goes to another unit and back, because drawing a unit sets its buttons and slots
            // afresh and could bring them back into a mode where they do not belong.
            p->OnClick_Unit_(1002);
            p->OnClick_Unit_(1001);
            EXPECT_FALSE(paneOpen());
            for (engine::GameObject* o : infoSide()) EXPECT_FALSE(shown(o)) << o->name();

            ASSERT_TRUE(UIDriver::Click(p->gameObject(), "Toggle_Info"));
            // Coming back must not reopen the pane that was closed on leaving; the info side
            // returns without it.
            EXPECT_FALSE(paneOpen()) << "the plain detail";
            for (engine::GameObject* o : infoSide()) EXPECT_TRUE(shown(o)) << o->name();
            EXPECT_EQ(titles(), 1);
        }
    }
    // An unowned unit's obtain button comes back in its place, without the growth buttons.
    p->OnClick_Unit_(1003);
    // 1003 is not owned, so the way back must restore the obtain button and not the level-up
    // button. This catches a return that simply switches the whole info side on.
    ASSERT_TRUE(UIDriver::Click(p->gameObject(), "Toggle_Costume"));
    EXPECT_FALSE(shown(p->btn_Get.get()));
    ASSERT_TRUE(UIDriver::Click(p->gameObject(), "Toggle_Info"));
    EXPECT_TRUE(shown(p->btn_Get.get()));
    EXPECT_FALSE(shown(p->btn_LvUp.get()));
}

}  // namespace
}  // namespace unit_collection_test
