// The formation's editing tools without a server: the automatic formation on the screen, drag and
// drop of cards, saved teams (import, export, rename), the mayhem formation and placement info.
#include <gtest/gtest.h>

#include "engine/ui/UIDriver.h"
#include "screens/units/ListItem_Ch_S_SS_Nopanel.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "FormationTestSupport.h"
#include "enums/UiEnums.h"
#include "data/AutoBattleDataBase.h"
#include "data/CostumeDataBase.h"
#include "data/PveTables.h"
#include "engine/Texture.h"
#include "ui/widgets/ContentLocks.h"
#include "screens/formation/UIListItem_Skill.h"
#include "screens/shop/UISliderBuyPopup.h"
#include "ui/framework/UICommon2Popup.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "core/CFunc.h"
#include "data/qoLocalization.h"
#include "engine/ui/UIPanel.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "screens/formation/FormationDrag.h"
#include "screens/formation/FormationInfoRows.h"
#include "screens/formation/StorymodeFormationComponent.h"
#include "screens/formation/FormationTeams.h"
#include "screens/units/UIUnitList.h"
#include "state/UnitStat.h"
#include "ui/framework/UI.h"
#include "ui/widgets/UICommon.h"
#include "ui/widgets/UnitIconWidgets.h"
#include "base/EnumNames.h"
#include "screens/formation/UIFormationMayhem.h"
#include "screens/adventure/UIGoodsComponent.h"
#include "data/ItemTables.h"
#include "screens/formation/FormationInfoRows.h"
#include "data/ArenaDataBase.h"
#include "data/WorldRaidDataBase.h"
#include "state/ArenaRecords.h"
#include "screens/formation/UIPlaceInfo.h"
#include "ui/framework/UIScrollView3.h"
#include "screens/formation/UIListItem_PlaceInfoChar.h"
#include "screens/formation/UIListItem_PlaceInfoContents.h"
#include "screens/units/UIListItem_Ch_S_Simple.h"
#include "screens/formation/UIListItem_Ch_S.h"

namespace formation_tools_test {

namespace {

using EUtil::BattleSlotMode;

// Exercises the editing tools with no server behind them: a test caches decks, opens the formation
// screen or a popup, acts on it, and then reads the outcome from the screen's working deck, the
// recorded requests and the recorded popups or toasts. Where an action needs an answer, the test
// feeds it with Recv, so it can look at the state before and after the reply. Settle comes between
// an action and checks on redrawn cards. Tables, texts and hooks are shared by the whole process,
// so whatever a test installs has to be dropped again.
class FormationToolsTest : public FormationTest {
protected:
    // The next story stage is set past the early gates. With 1010002 in its place the automatic
    // formation turns to the tutorial deck and drops on the board are refused; the tests of those
    // two rules set that value themselves.
    void SetUp() override {
        FormationTest::SetUp();
        t->Userinfo->nextNormalStoryPvEId = 1020001;
    }
    // Runs after a failed ASSERT too, so popups, tables and hooks are cleared here even where a
    // test also does it. Some hooks capture a test's local variables by reference and must not
    // outlive it. The base fixture comes last, once this class's popups are closed.
    void TearDown() override {
        UISelectDeckPopup::SetActive(false);
        UISelectTeamPopup::SetActive(false);
        UITeamnameChangePopup::SetActive(false);
        UIFormationMayhem::SetActive(false);
        UIPlaceInfoContentsPopup::SetActive(false);
        UIPlaceInfoCharPopup::SetActive(false);
        CostumeDataBase::ResetInstanceForTests();
        ResetPveTablesForTests();
        UIChInfoShowPopup::SetActive(false);
        FormationLinks::Get().tutorialSubCustomParam = nullptr;
        UICommon::neighbours() = {};
        FormationTest::TearDown();
    }
    // The main-story formation of the cached deck, in edit mode.
    UIFormation* OpenEdit(std::vector<std::pair<int32_t, int32_t>> units) {
        // The cached record is kept so that a test can compare it with the screen's working copy,
        // which is what the tools edit.
        saved = CacheDeck(BattleSlotMode::MainStory, 0, std::move(units));
        FormationEntry::OnFormation(BattleSlotMode::MainStory, 0, nullptr, 0);
        Settle();
        UIFormation* f = Screen();
        EXPECT_TRUE(f);
        // ASSERT macros work only in functions that return void, so this helper records a failure
        // and returns the pointer as it is. Callers therefore assert on the result before using
        // it.
        if (f) engine::ui::UIDriver::Click(f->btn_MakeTeam.get());
        return f;
    }
    // What the toolkit does with a drag: start on the card, release over surface.
    static void DragDrop(FormationDeckCard* card, engine::GameObject* surface) {
        // A failed ASSERT in here ends this helper and not the calling test, so the caller's
        // checks of the deck still run. The surface given decides the outcome: an empty slot, a
        // placed card's body, a list card's body, or an object the board does not know.
        ASSERT_TRUE(card);
        auto* drag = card->Body()->GetComponent<UIDragDropItemSlot>();
        ASSERT_TRUE(drag);
        ASSERT_TRUE(drag->StartDragging()) << "the card did not start a drag";
        drag->StopDragging(surface);
    }
    // Set by OpenEdit; stays null in tests that open the screen or a popup by another way.
    std::shared_ptr<qoDB::UserDeckSlot> saved;
};

// ---- automatic formation --------------------------------------------------------------------------

TEST_F(FormationToolsTest, AutomaticFormationTakesTheStrongestUnitsByRowAndSavesNothing) {
    UIFormation* f = OpenEdit({{1, 1001}});
    ASSERT_TRUE(f);
    // 1001 and 1003 are warriors, 1004 a berserker, 1002 the leader kind.
    const int32_t powers[] = {400, 300, 200, 100};
    // Falling powers make the choice predictable: the first unit held gets 400 and the fourth,
    // 1004, gets 100, so 1004 is the one to go whenever a limit bites.
    for (size_t i = 0; i < 4; ++i) t->Units[i]->powerPointA = powers[i];
    f->AutoFormation_OnClick();
    // The button only asks. The deck is built when the popup's ok callback runs, so the test calls
    // that callback by hand.
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].desc, "Txt_Auto_Form");
    popups[0].ok();
    Settle();
    ASSERT_EQ(f->currentSlot->Units.size(), 4u);
    for (const auto& u : f->currentSlot->Units) {
        EXPECT_GE(u->Pos, 6) << "no long-range unit: all stand in the near row";
        EXPECT_LE(u->Pos, 10);
    }
    EXPECT_TRUE(f->_slotChange);
    EXPECT_TRUE(Emits().empty()) << "the automatic formation does not save";
    // Four units on ten positions leave six free, and the empty marker has to show on those alone.
    // A marker left under a placed unit would raise the count above six.
    int32_t shownEmpty = 0;
    for (const auto& m : f->MySlots_EmptyAble) shownEmpty += m->activeSelf() ? 1 : 0;
    EXPECT_EQ(shownEmpty, 6);
}

// Two branches of the same early rule are run on one screen: first with none of the four tutorial
// units held, then with all four added to the player's units.
TEST_F(FormationToolsTest, BeforeTheThirdStageTheAutomaticFormationIsTheTutorialDeckOfTheUnitsHeld) {
    UIFormation* f = OpenEdit({{1, 1001}});
    ASSERT_TRUE(f);
    // Changed after the screen is open, so the opening itself ran under the later stage and the
    // calls to SetUnitSort below meet the early one.
    t->Userinfo->nextNormalStoryPvEId = 1010002;
    // Without the tutorial's units the deck is chosen from the units held: no card of a unit the
    // player lacks (such a card has no picture and its save is refused).
    f->SetUnitSort();
    const std::string own = UnitsOf(*f->currentSlot);
    EXPECT_EQ(own.find("1050009"), std::string::npos) << own;
    // The search text holds the colon and the closing space, so it matches a whole unit id and
    // neither a position nor part of a longer number.
    EXPECT_NE(own.find(":1001 "), std::string::npos) << own;
    for (const auto& u : f->currentSlot->Units)
        EXPECT_TRUE(std::any_of(t->Units.begin(), t->Units.end(), [&u](const auto& h) { return h->UnitID == u->UnitID; }))
            << own;
    // Holding them all, the fixed tutorial deck.
    for (int32_t id : {1050009, 1040009, 1020003, 1010002}) {
        auto u = std::make_shared<qoDB::Unitinfo>();
        u->UnitID = id;
        u->Level = 1;
        t->Units.push_back(u);
    }
    f->SetUnitSort();
    // UnitsOf prints units in the order the deck holds them, not by position: here 2, 8, 7, 9. The
    // text therefore fixes both the places and the order of filling.
    EXPECT_EQ(UnitsOf(*f->currentSlot), "2:1050009 8:1040009 7:1020003 9:1010002 ");
}

// The hook stands in for the tutorial and names one unit that must be in the deck. Four units are
// held and three may stand, so without the hook the weakest drops out, and with it that same unit
// has to displace a stronger one.
TEST_F(FormationToolsTest, TheConfirmSummonTutorialUnitJoinsTheAutomaticFormationAtItsRangePosition) {
    UIFormation* f = OpenEdit({{1, 1001}});
    ASSERT_TRUE(f);
    const int32_t powers[] = {400, 300, 200, 100};
    for (size_t i = 0; i < 4; ++i) t->Units[i]->powerPointA = powers[i];
    // One less than the four units held, which forces a choice. With room for all of them the
    // second half of the test could not tell the two cases apart.
    f->MaxUnitCount = 3;
    // One pattern for every team: the long range in front, the short range behind.
    AutoFormationDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"autoFormation": [{"groupId": 1, "seq": 1, "classA": 5, "classB": 5, "pos1": "B_ALL", "pos2": "B_ALL",
            "pos3": "B_ALL", "pos4": "B_ALL", "pos5": "B_ALL", "pos6": "A_ALL", "pos7": "A_ALL", "pos8": "A_ALL",
            "pos9": "A_ALL", "pos10": "A_ALL"}]})"));
    std::vector<EUtil::TutorialSubCustomCheck> asked;
    // Records the question as well as answering it, so the test can prove that AutoOk asked once
    // and about this check alone. The lambda holds a reference to the local list, hence the reset
    // right after the call.
    FormationLinks::Get().tutorialSubCustomParam = [&asked](EUtil::TutorialSubCustomCheck check) {
        asked.push_back(check);
        return std::optional<int32_t>(1004);
    };
    f->AutoOk();
    FormationLinks::Get().tutorialSubCustomParam = nullptr;  // the tutorial is over
    EXPECT_EQ(asked, std::vector<EUtil::TutorialSubCustomCheck>{EUtil::TutorialSubCustomCheck::ConfirmGachaCharSave});
    // The weakest unit, a short-range berserker, stands at 7; the deck stays at its limit.
    ASSERT_EQ(f->currentSlot->Units.size(), 3u);
    // Looked up by position because the place of the added unit in the deck's list is not part of
    // the rule; its standing at 7 is.
    const auto at7 = std::find_if(f->currentSlot->Units.begin(), f->currentSlot->Units.end(),
                                  [](const auto& u) { return u->Pos == 7; });
    ASSERT_NE(at7, f->currentSlot->Units.end()) << UnitsOf(*f->currentSlot);
    EXPECT_EQ((*at7)->UnitID, 1004);

    // Without the tutorial the weakest unit is left out.
    f->AutoOk();
    EXPECT_EQ(UnitsOf(*f->currentSlot).find("1004"), std::string::npos) << UnitsOf(*f->currentSlot);
}

// ---- drag and drop --------------------------------------------------------------------------------

TEST_F(FormationToolsTest, DragsPlaceSwapAndRemoveUnitsAndTheSaveGoesOnce) {
    // One chain of drags in which each step starts from the board the step before left behind. A
    // new step has to go where its starting board fits, and the expected texts after it have to be
    // worked out again.
    UIFormation* f = OpenEdit({{1, 1001}});
    ASSERT_TRUE(f);
    // From the list onto the empty slot 7.
    DragDrop(f->GetListItemInScroll(1003), f->GetSlot(7)->gameObject());
    Settle();
    EXPECT_EQ(UnitsOf(*f->currentSlot), "1:1001 7:1003 ");
    // From the list onto the placed card at 7: replaced.
    DragDrop(f->GetListItemInScroll(1004), BoardCard(7)->Body());
    Settle();
    EXPECT_EQ(UnitsOf(*f->currentSlot), "1:1001 7:1004 ");
    // Slot onto slot: the two exchange.
    DragDrop(BoardCard(1), BoardCard(7)->Body());
    Settle();
    EXPECT_EQ(UnitsOf(*f->currentSlot), "1:1004 7:1001 ");
    // Slot onto an empty slot: moved.
    DragDrop(BoardCard(7), f->GetSlot(3)->gameObject());
    Settle();
    EXPECT_EQ(UnitsOf(*f->currentSlot), "1:1004 3:1001 ");
    // A drop on nothing known puts the card back.
    DragDrop(BoardCard(3), f->label_MyBattlePower.get());
    Settle();
    EXPECT_EQ(UnitsOf(*f->currentSlot), "1:1004 3:1001 ");
    // The deck text alone would not show a card lost on the way back, so the card itself is looked
    // up at its old position.
    ASSERT_TRUE(BoardCard(3));
    EXPECT_EQ(UnitsOf(*saved), "1:1001 ") << "drags edit the working copy only";

    ASSERT_TRUE(engine::ui::UIDriver::Click(f->btn_SaveTeam.get()));
    // One request after five drags and one click on save: the drags sent nothing, and the save
    // carries the end state, 1004 at position 1 and 1001 at 3.
    ASSERT_EQ(Emits().size(), 1u);
    EXPECT_NE(Emits()[0].find(R"("units":[{"pos":1,"unit":1004},{"pos":3,"unit":1001}])"), std::string::npos)
        << Emits()[0];
}

// Goes through the driver's simulated finger instead of calling the drag component directly, so
// that finding the card under the touch and the slot under the release are tested as well.
TEST_F(FormationToolsTest, AFingerDragFromTheListOntoASlotPlacesTheUnit) {
    UIFormation* f = OpenEdit({{1, 1001}});
    ASSERT_TRUE(f);
    FormationDeckCard* card = f->GetListItemInScroll(1004);
    ASSERT_TRUE(card);
    const auto from = engine::ui::UIDriver::ScreenPointOf(card->Body());
    const auto to = engine::ui::UIDriver::ScreenPointOf(f->GetSlot(8)->gameObject());
    // The driver takes a distance and not a target, so the drag is the difference of the two
    // screen points.
    engine::ui::UIDriver::Drag(card->Body(), engine::Vector2(to.x - from.x, to.y - from.y));
    Settle();
    EXPECT_EQ(UnitsOf(*f->currentSlot), "1:1001 8:1004 ");
}

TEST_F(FormationToolsTest, ADragOntoTheListRemovesAndTheStoryGateHoldsEveryDrop) {
    UIFormation* f = OpenEdit({{1, 1001}, {6, 1003}});
    ASSERT_TRUE(f);
    // The unit under the finger at release, 1002, is not on the board. Its list card merely marks
    // the drop as one onto the list, so 1003 leaves position 6 and 1002 is not put in its place.
    DragDrop(BoardCard(6), f->GetListItemInScroll(1002)->Body());
    Settle();
    EXPECT_EQ(UnitsOf(*f->currentSlot), "1:1001 ");

    // The stage changes while the screen is open, so the gate has to be read at the time of the
    // drop. The card can still be picked up; it is the drop that is refused, with a toast and an
    // unchanged deck.
    t->Userinfo->nextNormalStoryPvEId = 1010002;
    DragDrop(f->GetListItemInScroll(1004), f->GetSlot(2)->gameObject());
    Settle();
    EXPECT_EQ(UnitsOf(*f->currentSlot), "1:1001 ");
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), "Txt_Unit_Move_Impossible");
}

// The cards draw just above the screen's panel; a dragged card is raised over the others while
// it moves and no longer once it is dropped, so that it stays under the popups opened later.
TEST_F(FormationToolsTest, CardsDrawAboveTheScreenAndADraggedCardIsRaisedOnlyWhileItMoves) {
    UIFormation* f = OpenEdit({{1, 1001}});
    ASSERT_TRUE(f);
    const auto* screen = f->GetComponent<engine::ui::UIPanel>();
    ASSERT_TRUE(screen);
    auto* listed = dynamic_cast<UIListItem_Ch_S*>(f->GetListItemInScroll(1003));
    ASSERT_TRUE(listed);
    // Depths are compared with the screen's own depth and not with fixed numbers, so the check
    // still holds when the screen opens at another depth.
    EXPECT_EQ(listed->pPanel->depth(), screen->depth() + 1);
    EXPECT_EQ(listed->Depth_HighPanel->depth(), screen->depth() + 4);
    EXPECT_EQ(listed->pCh->sortingLayerName, screen->sortingLayerName);

    // Counts the panels with a sorting order of 6 or more over all unit cards under the screen.
    // Six is the lowest order a dragged card gets, as the four values below show, so any hit after
    // a drop is a card that was left raised.
    auto raisedPanels = [f] {
        int n = 0;
        for (auto* card : f->gameObject()->GetComponentsInChildren<UIListItem_Ch_S>(true))
            for (engine::ui::UIPanel* p : card->Panels())
                if (p && p->sortingOrder >= 6) ++n;
        return n;
    };
    auto* drag = listed->Body()->GetComponent<UIDragDropItemSlot>();
    ASSERT_TRUE(drag && drag->StartDragging());
    // The four layers of the card are raised together and keep their order among themselves, 6 to
    // 9. Lifting them all to one number would lose which part covers which.
    EXPECT_EQ(listed->pCh->sortingOrder, 6);
    EXPECT_EQ(listed->pPanel->sortingOrder, 7);
    EXPECT_EQ(listed->pNoScrollViewPanel->sortingOrder, 8);
    EXPECT_EQ(listed->Depth_HighPanel->sortingOrder, 9);
    drag->StopDragging(f->GetSlot(7)->gameObject());
    Settle();
    EXPECT_EQ(UnitsOf(*f->currentSlot), "1:1001 7:1003 ");
    // Counted over the whole screen and not on the dragged card alone, because the drop puts a
    // card on the board and redraws the list, so the card to look at may be another object.
    EXPECT_EQ(raisedPanels(), 0);
    // Slot onto an empty slot: the moved card keeps its place among the others too.
    DragDrop(BoardCard(7), f->GetSlot(3)->gameObject());
    Settle();
    EXPECT_EQ(UnitsOf(*f->currentSlot), "1:1001 3:1003 ");
    EXPECT_EQ(raisedPanels(), 0);
}

// A pause in the middle of a drag has to end it cleanly: no unit placed, and the list card
// available again.
TEST_F(FormationToolsTest, AReleaseAfterAPauseDoesNothing) {
    UIFormation* f = OpenEdit({{1, 1001}});
    ASSERT_TRUE(f);
    FormationDeckCard* card = f->GetListItemInScroll(1003);
    // Centring the card brings out its join button. Without this step the button would be hidden
    // from the start and the later check that the drag hides it would prove nothing.
    f->OnCenterObj(card);
    ASSERT_TRUE(card->btn_Join->activeSelf());
    auto* drag = card->Body()->GetComponent<UIDragDropItemSlot>();
    ASSERT_TRUE(drag->StartDragging());
    // Taken from the list, the card shows its board layout without its join button.
    auto* unit = dynamic_cast<UIListItem_Ch_S*>(card);
    ASSERT_TRUE(unit);
    EXPECT_TRUE(unit->NotScrollView->activeSelf());
    EXPECT_FALSE(unit->btn_Join->activeSelf());
    drag->OnApplicationPause(true);  // the card is gone and the board drawn again
    Settle();
    EXPECT_EQ(UnitsOf(*f->currentSlot), "1:1001 ");
    // The card is searched again by its unit id, since the pointer taken before the pause belongs
    // to a card that is gone.
    EXPECT_TRUE(f->GetListItemInScroll(1003));
}

// Needs no screen, as LockText is called on the class. Slot 3 gives an empty text, and slot 5
// gives the key itself because no text is installed for it here.
TEST(FormationSlotLockTest, LockedSpellSlotsNameTheStageThatOpensThem) {
    EXPECT_EQ(UIListItem_Slot::LockText(3), "");
    EXPECT_EQ(UIListItem_Slot::LockText(5), "Txt_Edit_Spell_NotEnough");  // without its text: the bare key
}

// A spell taken from the list drops its list frame and its join buttons for the whole drag; a
// drop over the spell slots' grid that is no slot row puts it back without asking the screen.
TEST_F(FormationToolsTest, ASpellTakenFromTheListHidesItsJoinButtonsAndAMissedSlotPutsItBack) {
    // The deck is cached by hand and not through OpenEdit, because the test needs a deck that
    // already holds spells: 301 in the first place and 302 in the second.
    CacheDeck(BattleSlotMode::MainStory, 0, {{1, 1001}}, {{1, 301}, {2, 302}});
    FormationEntry::OnFormation(BattleSlotMode::MainStory, 0, nullptr, 0);
    Settle();
    UIFormation* f = Screen();
    ASSERT_TRUE(f);
    ASSERT_TRUE(engine::ui::UIDriver::Click(f->btn_MakeTeam.get()));
    RunFrames(30);  // the spell list fills a moment after the screen
    ASSERT_FALSE(f->SkillItems.empty());
    auto* spell = f->SkillItems.front()->GetComponent<UIListItem_Skill>();
    ASSERT_TRUE(spell);
    spell->SetDragEnabled(true);  // every listed spell of the symbol is in the deck here
    auto* drag = spell->gameObject()->GetComponent<UIDragDropItemSlot>();
    ASSERT_TRUE(drag);
    // Taken before the drag, so the final check compares with the deck as it stood and does not
    // depend on which spells the screen loaded.
    const std::string before = SkillsOf(*f->currentSlot);
    ASSERT_TRUE(drag->StartDragging());
    EXPECT_TRUE(drag->isSkillParent);
    EXPECT_FALSE(spell->rarityScrollView->activeSelf());
    EXPECT_TRUE(spell->rarityNoScrollView->activeSelf());
    EXPECT_FALSE(spell->btn_Join->activeSelf());
    // A redraw may switch the button on again while the card is held. Hiding it once at the start
    // would not be enough, so the next drag movement has to hide it again.
    spell->btn_Join->SetActive(true);  // a redraw of the list under the drag
    drag->OnDrag(engine::Vector2(5, 0));
    EXPECT_FALSE(spell->btn_Join->activeSelf());

    // A bare object under the slots' grid: its parent is the one a slot row would have, but it
    // carries no slot component. This is the gap between two rows a finger may hit.
    engine::GameObject* gap = engine::GameObject::Create("gap");
    gap->transform()->SetParent(f->grid_SkillSlot->transform(), false);
    drag->StopDragging(gap);
    Settle();
    // The screen logs this text when it is asked about a drop it cannot place. Its absence tells
    // that the card went back by itself, which the unchanged spells alone could not show.
    EXPECT_FALSE(LogContains("DragSlot Not")) << "no slot row: straight back, as a missed drop";
    EXPECT_EQ(SkillsOf(*f->currentSlot), before);
    engine::Object::DestroyImmediate(gap);
}

// The lock of a spell slot tells the content lock of the step of slots that opens it; slots 5 to 8
// with the stage that opens them in place of the row's own opening text.
TEST_F(FormationToolsTest, ALockedSpellSlotsButtonTellsTheStepThatOpensIt) {
    // Two content rows are made for the spell slots, with Param 4 and 6 and none for 8. Their
    // opening texts carry the number, so the shown text tells which row was found.
    std::vector<UserContentsOpenData> rows;
    for (int32_t param : {4, 6}) {
        UserContentsOpenData row;
        row.ID = param;
        row.Contents = EUtil::UserContents::SpellCount;
        row.Param = param;
        row.OpenDesc = "Opens_" + std::to_string(param);
        rows.push_back(row);
    }
    UserDataBase::I().ReplaceRowsForTests(std::move(rows));
    TextStore::EnsureLoaded();
    // A text entry needs one string for each language of the table, so the same sentence is
    // repeated that many times and the test does not depend on the language in use.
    TextStore::Install({{"Txt_Edit_Spell_NotEnough",
                         std::vector<std::string>(TextStore::TableLanguages().size(), "Clear {0} first")}});
    engine::GameObject* go = engine::Object::Instantiate(UIListItem_Slot::kSkillSlotTemplate, nullptr);
    ASSERT_TRUE(go);
    auto* slot = go->GetComponent<UIListItem_Slot>();
    ASSERT_TRUE(slot);
    // Gives "none" when no lock popup is open, which lets cases with and without a popup share one
    // comparison.
    const auto openDesc = [] {
        return UIContentsLock::GetActive() ? UIContentsLock::GetInst()->label_OpenDesc->text() : std::string("none");
    };
    // Slot 3 is opened by the row with Param 4 and shows that row's text. Slot 5 belongs to the
    // step of 6 but shows the stage sentence, filled with 2-10. Slot 7 looks for Param 8, finds no
    // row and opens nothing, and slot 9 opens nothing either.
    struct Case {
        int32_t slot;
        std::string shown;
    } cases[] = {{5, "Clear 2-10 first"}, {3, "Opens_4"}, {9, "none"}, {7, "none"}};
    for (const Case& c : cases) {
        slot->Lock(c.slot);
        slot->OnClick_BtnLock();
        EXPECT_EQ(openDesc(), c.shown) << "slot " << c.slot;
        // Closed after each case; otherwise the text of an earlier case would still be showing
        // where "none" is expected.
        UIContentsLock::SetActive(false);
    }
    EXPECT_TRUE(LogContains("Content : SpellCount  Param : 8")) << "slot 7's step has no row";
    EXPECT_TRUE(toasts.empty()) << "no toast beside the lock";
    engine::Object::DestroyImmediate(go);
    TextStore::ResetForTests();
}

// ---- tickets and start conditions ----------------------------------------------------------------

TEST_F(FormationToolsTest, MissingTicketsAreChargedAndTheStartGoesOnAfterTheChargeReply) {
    UIFormation* f = OpenEdit({{1, 1001}});
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->isTicketMode);
    // The player holds one charge ticket and was given no entry ticket, which is the state in
    // which the check answers false and sends a charge request for one ticket instead of starting.
    GiveTickets(f->chargeTicketId, 1);
    EXPECT_FALSE(f->CheckStartTickets());
    ASSERT_EQ(Emits().size(), 1u);
    EXPECT_EQ(Emits()[0], R"(lobby:ticketcharge {"ticketId":8000005,"type":1,"count":1})");

    // The charge reply: the mark shows the used charge ticket and the start runs again a second later.
    ExtraItemDataBase::I().InitDataTable(Fixture("../../peers/fixtures/tables/item.json"));
    // Stands for what the server's reply would have added. AfterChargeTicketStart is called
    // directly, and the start it repeats later needs this ticket in hand.
    GiveTickets(f->ticketId, 1);
    f->AfterChargeTicketStart();
    ExtraItemDataBase::ResetInstanceForTests();
    EXPECT_TRUE(f->obj_ChargeTicketUse->activeSelf());
    EXPECT_EQ(f->spr_ChargeTicketUse->spriteName(), "Icon_ChargeTicket_Story");
    // The repeated start is on a delay: nothing may have happened after 30 frames, and exactly one
    // start must have happened after 90. The wide gap between the two checks leaves room for the
    // exact frame.
    RunFrames(30);
    EXPECT_TRUE(starts.empty());
    RunFrames(60);
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_TRUE(f->CheckStartTickets()) << "with the ticket in hand the start goes on";
}

// The type picks what is counted and value1 its bound. Type 2 counts spells by level: all three
// for 5, none for 6. Type 3 adds the levels up, 3 times 5 being 15. Type 9 finds nothing in this
// deck.
TEST_F(FormationToolsTest, ChallengeConditionsCountTheDecksSpells) {
    UIFormation* f = OpenEdit({{1, 1001}});
    ASSERT_TRUE(f);
    // The deck holds 301, 302 and 306, each at level 5.
    struct Case {
        int32_t type, value1, want;
    };
    for (const Case c : {Case{2, 5, 3}, Case{2, 6, 0}, Case{3, 0, 15}, Case{9, 1, 0}})
        EXPECT_EQ(f->GetValueByType(c.type, c.value1), c.want) << c.type << "/" << c.value1;
}

// ---- saved teams ----------------------------------------------------------------------------------

TEST_F(FormationToolsTest, EightTeamRowsAndAnEmptyOneReadsItsNumber) {
    CacheDeck(BattleSlotMode::Common, 0, {{1, 1001}})->Name = "Alpha";
    UISelectTeamPopup::InitUI();
    UISelectTeamPopup* p = UISelectTeamPopup::GetInst();
    ASSERT_TRUE(p);
    // Rows are numbered from zero, so eight rows end at 7 and asking for row 8 gives null. Row 2
    // has no deck and reads "Team 3", its number plus one, with a power of 0.
    ASSERT_TRUE(p->Row(7));
    EXPECT_FALSE(p->Row(8));
    EXPECT_EQ(p->Row(0)->TeamName(), "Alpha");
    EXPECT_EQ(p->Row(2)->TeamName(), "Team 3");
    EXPECT_EQ(p->Row(2)->PowerText(), "0");
}

// Plays the rename twice, first refused and then accepted. The name must not change when the
// request goes out, because after a refusal nothing would put the old one back.
TEST_F(FormationToolsTest, ARenameShowsTheNewNameOnlyOnceTheServerTookIt) {
    auto team = CacheDeck(BattleSlotMode::Common, 1, {{1, 1001}});
    team->Name = "Old";
    UISelectTeamPopup::InitUI();
    UITeamnameChangePopup::InitUI(team);
    UITeamnameChangePopup* r = UITeamnameChangePopup::GetInst();
    ASSERT_TRUE(r);
    r->input_Teamname->GetComponent<engine::ui::UIInput>()->set_value("New");
    r->OnClick_Change();
    ASSERT_EQ(Emits().size(), 1u);
    EXPECT_NE(Emits()[0].find(R"("mode":0,"slot":1,"name":"New")"), std::string::npos) << Emits()[0];
    EXPECT_EQ(team->Name, "Old") << "unchanged while the request is out";
    // A result other than 0 is a refusal. Both the record and the open list row are checked, since
    // either could have taken the new name early.
    Recv("deck:save", R"({"res":5,"data":{}})");
    Settle();
    EXPECT_EQ(t->GetDeckSlot(BattleSlotMode::Common, 1)->Name, "Old");
    EXPECT_EQ(UISelectTeamPopup::GetInst()->Row(1)->TeamName(), "Old");

    // The popup is opened again for the second try, and the name typed anew, so this attempt does
    // not lean on what the refused one left in the input.
    UITeamnameChangePopup::InitUI(team);
    UITeamnameChangePopup::GetInst()->input_Teamname->GetComponent<engine::ui::UIInput>()->set_value("New");
    UITeamnameChangePopup::GetInst()->OnClick_Change();
    Recv("deck:save", R"({"res":0,"data":{"deck":{"id":50,"mode":0,"slot":1,"name":"New","skillSymbolId":1000001,
        "units":[{"pos":1,"unit":1001}],"skills":[]}}})");
    Settle();
    EXPECT_EQ(t->GetDeckSlot(BattleSlotMode::Common, 1)->Name, "New");
    EXPECT_EQ(UISelectTeamPopup::GetInst()->Row(1)->TeamName(), "New");
}

TEST_F(FormationToolsTest, ImportAndExportShowInShowModeOnlyOnceSavedTeamsAreOpen) {
    UIFormation* f = OpenEdit({{1, 1001}});
    ASSERT_TRUE(f);
    // Asks whether the button is visible in the end, parents included. A button that is switched
    // on below a hidden parent counts as not shown.
    auto shown = [](const engine::Ref<engine::GameObject>& b) { return b.get() && b->activeInHierarchy(); };
    EXPECT_FALSE(shown(f->btn_LoadTeam));  // editing: the deck is being changed
    EXPECT_FALSE(shown(f->btn_ExportTeam));
    f->OnClick_CancelSaveTeam();
    EXPECT_TRUE(shown(f->btn_LoadTeam));
    EXPECT_TRUE(shown(f->btn_ExportTeam));
    // Saved teams locked until a later stage: neither button.
    OpenContents({{EUtil::UserContents::MakeTeamSave, 1}}, {999999999});
    // Edit mode is entered and left again so that the buttons are drawn anew under the changed
    // lock; changing the content table alone does not redraw the open screen.
    f->OnClick_MakeTeam();
    f->OnClick_CancelSaveTeam();
    EXPECT_FALSE(shown(f->btn_LoadTeam));
    EXPECT_FALSE(shown(f->btn_ExportTeam));
}

// Import and export share one chooser but treat an empty row differently: import refuses it as
// soon as it is tapped, while export takes it and names the new team after its slot.
TEST_F(FormationToolsTest, ImportKeepsTheDecksIdentityAndExportNamesANewTeamByItsSlot) {
    auto team = CacheDeck(BattleSlotMode::Common, 0, {{2, 1002}, {7, 1004}});
    team->Name = "Alpha";
    UIFormation* f = OpenEdit({{1, 1001}});
    ASSERT_TRUE(f);
    f->OnClick_LoadTeam();
    UISelectDeckPopup* chooser = UISelectDeckPopup::GetInst();
    ASSERT_TRUE(chooser);
    // Confirming with no row chosen brings a popup and leaves the chooser open, so the same
    // chooser object can be used for the next steps.
    chooser->OnClick_Confirm();
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(popups.back().desc, "Txt_Team_Setting_Error_None");
    chooser->Row(3)->OnClick_Select();
    EXPECT_EQ(popups.back().desc, "Txt_NoTeam_Info");
    chooser->Row(0)->OnClick_Select();
    chooser->OnClick_Confirm();
    EXPECT_FALSE(UISelectDeckPopup::GetActive());
    ASSERT_EQ(Emits().size(), 1u);
    // The request carries the story deck's own mode 10, slot 0 and name "Deck" together with the
    // units of team "Alpha". Sending the team's identity would save over the team instead.
    EXPECT_NE(Emits()[0].find(R"({"mode":10,"slot":0,"name":"Deck")"), std::string::npos) << Emits()[0];
    EXPECT_NE(Emits()[0].find(R"("units":[{"pos":2,"unit":1002},{"pos":7,"unit":1004}])"), std::string::npos);
    Recv("deck:save", R"({"res":0,"data":{"deck":{"id":60,"mode":10,"slot":0,"name":"Deck","skillSymbolId":1000001,
        "units":[{"pos":2,"unit":1002},{"pos":7,"unit":1004}],"skills":[]}}})");
    Settle();
    EXPECT_EQ(UnitsOf(*f->currentSlot), "2:1002 7:1004 ");
    // The accepted import also ends edit mode, which is why the test has to click the edit button
    // again before it can export.
    EXPECT_FALSE(f->isMakeTeamClick);
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), "Txt_Msg_Import_Complete");

    engine::ui::UIDriver::Click(f->btn_MakeTeam.get());
    f->OnClick_ExportTeam();
    chooser = UISelectDeckPopup::GetInst();
    // Slot 2 holds no team, yet the export may choose it. The row already reads "Team 3", and the
    // same name has to appear in the request.
    chooser->Row(2)->OnClick_Select();
    EXPECT_EQ(chooser->Row(2)->TeamName(), "Team 3");
    chooser->OnClick_Confirm();
    ASSERT_EQ(Emits().size(), 2u);
    EXPECT_NE(Emits()[1].find(R"({"mode":0,"slot":2,"name":"Team 3")"), std::string::npos) << Emits()[1];
}

TEST_F(FormationToolsTest, AWeeklyDungeonImportKeepsTheDungeonsSymbolAndSpellsAfterTheQuestion) {
    // The team uses symbol 1000002 with spell 303, while the dungeon's row below allows 1000001.
    // This mismatch is what brings up the question; with equal symbols the test would have nothing
    // to ask about.
    auto team = CacheDeck(BattleSlotMode::Common, 0, {{2, 1002}}, {{1, 303}}, EUtil::SkillDeckType(1000002));
    team->Name = "Holy";
    CacheDeck(BattleSlotMode::WeeklyDungeon, 0, {{1, 1001}});
    auto extra = std::make_shared<qoDB::ExtraBattleInfo>();
    WeeklyDungeonData row;
    row.DayWeek = 1;
    row.AbleSymbol = 1000001;
    // The dungeon's row travels with the battle information handed to the screen, so it has to be
    // filled before the formation is opened.
    extra->WeeklyDungeonInfo = row;
    FormationEntry::OnFormation(BattleSlotMode::WeeklyDungeon, 0, extra, 0);
    Settle();
    UIFormation* f = Screen();
    ASSERT_TRUE(f);
    f->OnClick_MakeTeam();
    f->OnClick_LoadTeam();
    UISelectDeckPopup::GetInst()->Row(0)->OnClick_Select();
    UISelectDeckPopup::GetInst()->OnClick_Confirm();
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(popups.back().desc, "Txt_WeeklyDungeon_Unavailable_Symbol_Call_Knight_Info");
    EXPECT_TRUE(Emits().empty());
    EXPECT_TRUE(UISelectDeckPopup::GetActive()) << "the chooser waits for the answer";
    // Agreeing closes the chooser and sends the save in one go. The result is a mix: unit 1002 at
    // position 2 from the team, but the symbol and the spells 301, 302 and 306 of the dungeon's
    // deck, with 303 left behind.
    popups.back().ok();
    EXPECT_FALSE(UISelectDeckPopup::GetActive());
    ASSERT_EQ(Emits().size(), 1u);
    EXPECT_EQ(Emits()[0],
              R"(deck:save {"mode":40,"slot":0,"name":"Deck","skillSymbolId":1000001,)"
              R"("units":[{"pos":2,"unit":1002}],"skills":[{"pos":1,"skill":301},{"pos":2,"skill":302},)"
              R"({"pos":3,"skill":306}]})");
}

TEST_F(FormationToolsTest, TwoSavesInFlightKeepTheirOwnAfterSaveActions) {
    auto team = CacheDeck(BattleSlotMode::Common, 1, {{1, 1001}});
    team->Name = "Old";
    UIFormation* f = OpenEdit({{1, 1001}});
    ASSERT_TRUE(f);
    UISelectTeamPopup::InitUI();
    // The export goes out first and the rename second, with no reply in between. If the action to
    // run after a save were kept in one shared place, the rename would overwrite the export's and
    // the first reply would act on the wrong team.
    f->OnExportTeam(3, "Ex");
    UITeamnameChangePopup::InitUI(team);
    UITeamnameChangePopup::GetInst()->input_Teamname->GetComponent<engine::ui::UIInput>()->set_value("New");
    UITeamnameChangePopup::GetInst()->OnClick_Change();
    ASSERT_EQ(Emits().size(), 2u);
    Recv("deck:save", R"({"res":0,"data":{"deck":{"id":70,"mode":0,"slot":3,"name":"Ex","skillSymbolId":1000001,
        "units":[{"pos":1,"unit":1001}],"skills":[]}}})");
    // Checked between the two replies, so the export's toast is tied to the first reply. The
    // second one then has to bring the new name into the open list.
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), "Txt_Msg_Export_Complete");
    Recv("deck:save", R"({"res":0,"data":{"deck":{"id":50,"mode":0,"slot":1,"name":"New","skillSymbolId":1000001,
        "units":[{"pos":1,"unit":1001}],"skills":[]}}})");
    EXPECT_EQ(UISelectTeamPopup::GetInst()->Row(1)->TeamName(), "New");
}

// ---- mayhem ---------------------------------------------------------------------------------------

class MayhemTest : public FormationToolsTest {
protected:
    // Adds units 1005 to 1011 to the four already held, which makes eleven for a board of ten. A
    // fatal failure here makes GoogleTest skip the test body, so tests may use m without checking
    // it.
    void SetUp() override {
        FormationToolsTest::SetUp();
        for (int32_t id = 1005; id <= 1011; ++id) {
            auto u = std::make_shared<qoDB::Unitinfo>();
            u->UnitID = id;
            u->Level = 5;
            t->Units.push_back(u);
        }
        int32_t p = 2000;
        // The power falls by 100 from unit to unit: 1900 for the first, 1000 for the tenth and 900
        // for the eleventh. The order in which the units are held is therefore the order of
        // strength, with 1011 the weakest.
        for (auto& u : t->Units) u->powerPointB = p -= 100;
        UIFormationMayhem::SetActive(true);
        m = UIFormationMayhem::GetInst();
        ASSERT_TRUE(m);
        m->Initialize(nullptr);
    }
    std::string Board() const { return UnitsOf(*m->Deck()); }
    // Positions count from 1 and the array from 0, hence the subtraction; position 0 is not a
    // valid argument. The result is the parent of the model's holder, because the drag component
    // sits on the parent and the placed model below the holder.
    engine::GameObject* Position(int32_t pos) const {
        return m->pos_Units[static_cast<size_t>(pos - 1)]->transform()->parent()->gameObject();
    }
    // Cards are named after their unit id and searched anew on each call, so a card rebuilt by a
    // refill is still found. Null means that the list shows no card for the unit, for example
    // under a filter.
    UIListItem_Ch_Mayhem* Card(int32_t unitId) const {
        auto* tr = m->grid_Ch->transform()->Find(std::to_string(unitId));
        return tr ? tr->gameObject()->GetComponent<UIListItem_Ch_Mayhem>() : nullptr;
    }
    // Owned by the popup and fetched again in SetUp for each test; this class must not delete it.
    UIFormationMayhem* m = nullptr;
};

TEST_F(MayhemTest, ListCardsPlaceAndBoardDragsMoveSwapAndRemove) {
    UIListItem_Ch_Mayhem* card = Card(1003);
    ASSERT_TRUE(card);
    ASSERT_TRUE(card->StartDragging());
    card->StopDragging(Position(4));
    EXPECT_EQ(Board(), "4:1003 ");
    EXPECT_TRUE(Card(1003)->IsEquip());
    // The placed mark also blocks a second drag. Without that the same unit could be dropped on
    // another position while it still stands at 4.
    EXPECT_FALSE(Card(1003)->StartDragging()) << "a placed unit's card does not drag";
    ASSERT_EQ(m->pos_Units[3]->transform()->childCount(), 1) << "the model";
    EXPECT_TRUE(m->pos_Units[3]->transform()->GetChild(0)->Find("tex_Unit")) << "its portrait travels with it";

    m->AddFormation(5, 1001);
    m->AddFormation(4, 1002);  // replaces 1003 at 4
    // Replacing keeps the place in the record: 1002 takes over the entry of 1003 and stays in
    // front of 1001, which came first in time.
    EXPECT_EQ(Board(), "4:1002 5:1001 ");
    EXPECT_FALSE(Card(1003)->IsEquip());

    auto* drag = Position(4)->GetComponent<UnitDragDropMayhem>();
    ASSERT_TRUE(drag->OnDragDropStart());
    drag->OnDragDropRelease(Position(5));
    EXPECT_EQ(Board(), "4:1001 5:1002 ") << "swapped";
    // The drag component belongs to the position and not to the unit. After the swap the same
    // object at 4 carries 1001, so the second drag moves 1001 to 9 although the first one moved
    // 1002.
    ASSERT_TRUE(drag->OnDragDropStart());
    drag->OnDragDropRelease(Position(9));
    // The record is not sorted by position: 9 stands before 5 because the moved unit keeps its
    // entry. The save puts the units in order, as the test of the start shows.
    EXPECT_EQ(Board(), "9:1001 5:1002 ") << "moved";
    auto* empty = Position(4)->GetComponent<UnitDragDropMayhem>();
    EXPECT_FALSE(empty->OnDragDropStart()) << "an empty position does not drag";
    auto* at9 = Position(9)->GetComponent<UnitDragDropMayhem>();
    ASSERT_TRUE(at9->OnDragDropStart());
    at9->OnDragDropRelease(m->grid_Ch.get());
    EXPECT_EQ(Board(), "5:1002 ") << "onto the list: removed";
    EXPECT_TRUE(Emits().empty()) << "edits are not sent";
}

// A finger on the board carries the position's unit (its portrait with it) and drops it where it
// is let go: on another position the two swap.
TEST_F(MayhemTest, AFingerDragsABoardUnitOntoAnotherPosition) {
    m->AddFormation(4, 1001);
    m->AddFormation(5, 1002);
    // A frame is run first so that the layout is settled before screen points are read from it.
    Frame();
    const engine::Vector2 from = engine::ui::UIDriver::ScreenPointOf(Position(4));
    const engine::Vector2 to = engine::ui::UIDriver::ScreenPointOf(Position(5));
    // Guards the test itself: with equal points the drag would have no length across the screen
    // and could pass for a tap.
    ASSERT_NE(from.x, to.x);
    EXPECT_TRUE(engine::ui::UIDriver::Drag(Position(4), {to.x - from.x, to.y - from.y}));
    Frame();
    EXPECT_EQ(Board(), "4:1002 5:1001 ");
    auto* drag = Position(4)->GetComponent<UnitDragDropMayhem>();
    // A finished drag has to give its touch back and switch the collider on again. Left as they
    // are during the drag, the position would ignore the next finger.
    EXPECT_EQ(drag->mTouchID, UnitDragDropMayhem::kNoTouch);
    ASSERT_TRUE(drag->mCollider);
    EXPECT_TRUE(drag->mCollider->enabled()) << "the position takes touches again";
}

// The board shows each placed unit as its model (the worn costume's when there is one) on the
// models' layer; a dragged list card shows the model in place of its face until it is dropped.
TEST_F(MayhemTest, PlacedUnitsShowTheirModelsAndADraggedCardShowsItsOwn) {
    CostumeDataBase::I().InitDataTable(Fixture("costume.json"));
    t->GetUnit(1001)->costumeID = 5001;
    m->AddFormation(1, 1001);
    m->AddFormation(2, 1002);
    // The holder's first child is an object named after the unit, and the model hangs one level
    // below it. That is why the checks read the unit id on one level and the model's name on the
    // next.
    const auto model = [this](int32_t pos) { return m->pos_Units[static_cast<size_t>(pos - 1)]->transform()->GetChild(0); };
    EXPECT_EQ(model(1)->gameObject()->name(), "1001");
    EXPECT_EQ(model(1)->GetChild(0)->gameObject()->name(), "Ch_1001_C1");
    EXPECT_EQ(model(2)->GetChild(0)->gameObject()->name(), "Ch_1002");
    EXPECT_EQ(model(2)->GetChild(0)->gameObject()->layer(), UIFormationMayhem::kModelLayer);
    EXPECT_EQ(Position(1)->GetComponent<UnitDragDropMayhem>()->szPath, "Ch_1001_C1");
    // Beside the model, drawn with the board, the portrait of the unit as it is dressed.
    std::vector<std::string> asked;
    // Answers each request with a fresh texture that bears the requested name, so the test can
    // read from the picture on the board which icon was asked for without loading a file.
    UI::neighbours().loadTexture = [&asked](std::string_view, std::string_view name) {
        asked.emplace_back(name);
        auto texture = std::make_shared<engine::Texture>();
        texture->name = std::string(name);
        return texture;
    };
    // The board was drawn before the hook was in place, so it is drawn once more to fetch the
    // portraits. The hook is then removed, as it refers to a local list.
    m->SetFormationSlot(false);
    UI::neighbours().loadTexture = nullptr;
    // Goes down step by step and gives "none" for an empty position, a missing portrait or one
    // without a texture, so position 3 can be checked like the others.
    const auto portrait = [this](int32_t pos) {
        engine::Transform* holder = m->pos_Units[static_cast<size_t>(pos - 1)]->transform();
        engine::Transform* tr = holder->childCount() > 0 ? holder->GetChild(0)->Find("tex_Unit") : nullptr;
        auto* tex = tr ? tr->gameObject()->GetComponent<engine::ui::UITexture>() : nullptr;
        return tex && tex->mainTexture ? tex->mainTexture->name : std::string("none");
    };
    EXPECT_EQ(portrait(2), "Icon_1002_S") << "the small icon of the row's icon";
    EXPECT_NE(portrait(1).find("_S"), std::string::npos) << portrait(1);
    EXPECT_EQ(portrait(3), "none");
    EXPECT_TRUE(Card(1001)->equip->activeSelf() && !Card(1003)->equip->activeSelf()) << "the placed mark";

    UIListItem_Ch_Mayhem* card = Card(1003);
    ASSERT_TRUE(card && card->StartDragging());
    // While it is dragged the card hides its face and holds one model, named after the unit. After
    // the drop the face is back and the model gone; a model left behind would add up with each
    // drag.
    EXPECT_FALSE(card->obj_MainPanel->activeSelf());
    ASSERT_EQ(card->obj_MeshChar->transform()->childCount(), 1);
    EXPECT_EQ(card->obj_MeshChar->transform()->GetChild(0)->gameObject()->name(), "1003");
    card->StopDragging(m->grid_Ch.get());  // back onto the list: nothing placed
    EXPECT_TRUE(card->obj_MainPanel->activeSelf());
    EXPECT_EQ(card->obj_MeshChar->transform()->childCount(), 0);
    EXPECT_EQ(Board(), "1:1001 2:1002 ");
}

// A tap on a list card pages through the list's units; a tap on a board unit through the placed
// units by position. Units without a table row (1005-1011 here) are not paged through.
TEST_F(MayhemTest, TapsOpenTheUnitDetailWithTheirPageList) {
    // What the open detail popup shows and pages through, then closes it.
    auto shown = [] {
        // Without an open popup the result is unit 0 and an empty list. The popup is closed after
        // reading, so the next call cannot take an old popup for the answer to a new tap.
        std::pair<int32_t, std::vector<int32_t>> seen;
        UIChInfoShowPopup* p = UIChInfoShowPopup::GetActive() ? UIChInfoShowPopup::GetInst() : nullptr;
        if (!p) return seen;
        seen.first = p->SelectUnit() ? p->SelectUnit()->UnitID : 0;
        for (const auto& u : p->BrowseUnits()) seen.second.push_back(u->UnitID);
        EXPECT_EQ(p->CurrentGameMode(), ::GameMode::None);
        UIChInfoShowPopup::SetActive(false);
        return seen;
    };
    // Position 7 is filled before position 2 on purpose: the page list of the board has to come
    // out as 1001, 1004, by position and not in the order of placing.
    m->AddFormation(7, 1004);
    m->AddFormation(2, 1001);
    Card(1003)->OnClick();
    const auto fromList = shown();
    EXPECT_EQ(fromList.first, 1003);
    std::vector<int32_t> listed;
    // The expected list is read from the grid itself, so it follows whatever order the cards are
    // shown in. Ids above 1004 are left out, since those units have no table row and cannot be
    // paged to.
    for (int32_t i = 0; i < m->grid_Ch->transform()->childCount(); ++i) {
        const int32_t id = std::stoi(m->grid_Ch->transform()->GetChild(i)->gameObject()->name());
        if (id <= 1004) listed.push_back(id);
    }
    EXPECT_EQ(fromList.second, listed);
    Position(7)->GetComponent<UnitDragDropMayhem>()->OnClick();
    const auto fromBoard = shown();
    EXPECT_EQ(fromBoard.first, 1004);
    EXPECT_EQ(fromBoard.second, (std::vector<int32_t>{1001, 1004}));
    Position(5)->GetComponent<UnitDragDropMayhem>()->OnClick();  // empty: nothing
    EXPECT_FALSE(UIChInfoShowPopup::GetActive());
}

TEST_F(MayhemTest, TheRewardsCarryTheMayhemArenasCollectionDrops) {
    auto& n = UICommon::neighbours();
    std::vector<EUtil::EventDropBattleType> asked;
    n.collectEventDropRewardID = [&asked](EUtil::EventDropBattleType type) {
        asked.push_back(type);
        return std::optional<std::vector<int32_t>>(std::vector<int32_t>{5});
    };
    n.itemGroup = [](int32_t group) {
        // The first and third values of the row differ on purpose. For group 5 they are 50 and 5,
        // so the name "item_5" at the end proves that the icon was made from the third value, the
        // item's id.
        return std::vector<UICommon::ItemRow>{{group * 10, EUtil::ItemType::Currency, group, 1}};
    };
    n.makeIcon = [](engine::Transform* parent, std::shared_ptr<qoDB::ItemInfo> item, bool) {
        return engine::ui::Build::Child(parent->gameObject(), "item_" + std::to_string(item->ItemID));
    };
    m->Initialize();
    // The hooks are dropped before the checks, because one of them refers to the local list and a
    // failed ASSERT would leave the test early.
    n = {};
    EXPECT_EQ(asked, std::vector<EUtil::EventDropBattleType>{EUtil::EventDropBattleType::MayhemArena});
    ASSERT_EQ(m->grid_Items->transform()->childCount(), 1);
    EXPECT_EQ(m->grid_Items->transform()->GetChild(0)->gameObject()->name(), "item_5");
}

// The filter's toggles are captioned with their counts; a tap on the first job's shows that job's
// owned units, a tap on all shows every one, and the close button folds the filter row away.
TEST_F(MayhemTest, TheJobFilterShowsThatJobsOwnedUnitsAndCountsAllItsRecords) {
    Settle();
    // The captions are what the popup exposes; the toggle that takes the tap is two levels above
    // its caption.
    const auto toggleOf = [](const engine::Ref<engine::GameObject>& caption) {
        return caption->transform()->parent()->parent()->gameObject();
    };
    ASSERT_TRUE(engine::ui::UIDriver::Click(toggleOf(m->label_Jobs[0])));
    ASSERT_EQ(m->grid_Ch->transform()->childCount(), 2);
    EXPECT_TRUE(Card(1001));
    EXPECT_TRUE(Card(1003));
    // Two warriors are held, 1001 and 1003, of two in the table. The units without a table row
    // have no job to be counted under, yet they are part of the eleven behind the toggle for all.
    EXPECT_EQ(engine::ui::UIDriver::LabelText(m->label_Jobs[0].get(), ""), "Dat_Cha_Job_Warrior\n(2/2)");
    EXPECT_EQ(engine::ui::UIDriver::LabelText(m->label_All.get(), ""), "Txt_All\n(11/11)");
    ASSERT_TRUE(engine::ui::UIDriver::Click(toggleOf(m->label_All)));
    EXPECT_EQ(m->grid_Ch->transform()->childCount(), 11);
    ASSERT_TRUE(m->totalToggle_Unit->gameObject()->activeInHierarchy());
    ASSERT_TRUE(engine::ui::UIDriver::Click(m->totalToggle_Unit->gameObject(), "btn_SortClose"));
    EXPECT_FALSE(m->popupList->value());
    EXPECT_FALSE(m->totalToggle_Unit->gameObject()->activeInHierarchy());
}

// The ticket counter: the mayhem arena's entry tickets over their maximum and its charge tickets,
// redrawn by the ticket list reply; a charge that continues the start shows the charge ticket by
// the start button. The counter's "+" stops at the purchase limit.
TEST_F(MayhemTest, TheTicketCounterShowsTheMayhemTicketsAndFollowsTheTicketReplies) {
    ExtraItemDataBase::I().InitDataTable(Fixture("../../peers/fixtures/tables/item.json"));
    ItemListDatabase::I().InitDataTable(Fixture("../../peers/fixtures/tables/itemlist.json"));
    GiveTickets(UIFormationMayhem::kEnterTicket, 2);
    GiveTickets(UIFormationMayhem::kChargeTicket, 1);
    m->Initialize();
    ASSERT_TRUE(m->com_Goods);
    UIGoodsComponent& goods = *m->com_Goods;
    EXPECT_EQ(goods.TicketID, UIFormationMayhem::kEnterTicket);
    EXPECT_EQ(goods.ChargeTicketID, UIFormationMayhem::kChargeTicket);
    EXPECT_TRUE(goods.ShowChargeTime);
    EXPECT_EQ(goods.icon_Ticket->spriteName(), "Icon_Ticket_Mayhem");
    EXPECT_EQ(goods.icon_ChargeTicket->spriteName(), "Icon_ChargeTicket_Mayhem");
    const auto text = [](const engine::Ref<engine::GameObject>& go) {
        return go->GetComponent<engine::ui::UILabel>()->text();
    };
    EXPECT_EQ(text(goods.label_Ticket), "[2E2825]2[-][2E2825]/5[-]");
    // The count is changed in the player's data alone, which does not touch the label. The label
    // goes from 2 to 0 only when the ticket list reply has been handled.
    GiveTickets(UIFormationMayhem::kEnterTicket, 0);
    Recv("lobby:ticketlist", R"({"res":0,"data":{}})");
    EXPECT_EQ(text(goods.label_Ticket), "[2E2825]0[-][2E2825]/5[-]") << "the reply redraws the counter";

    EXPECT_FALSE(m->obj_ChargeTicketUse->activeSelf());
    // Requests recorded up to here are forgotten, so that the single one expected next is known to
    // come from the start button.
    manager->savedEmits.clear();
    m->OnClick_BattleStart();  // no entry ticket: the charge ticket goes first
    ASSERT_EQ(Emits().size(), 1u);
    EXPECT_NE(Emits()[0].find(R"("ticketId":8000007,"type":1,"count":1)"), std::string::npos) << Emits()[0];
    Recv("lobby:ticketcharge", R"({"res":0,"data":{"gem_freeAmount":0,"gem_paidAmount":0,"tickets":[]}})");
    // The mark was off before the request and comes on with the charge reply, although that reply
    // lists no tickets: it tells that a charge ticket was used, not how many are left.
    EXPECT_TRUE(m->obj_ChargeTicketUse->activeSelf());
    EXPECT_EQ(m->spr_ChargeTicketUse->spriteName(), "Icon_ChargeTicket_Mayhem");

    (*t->TicketInfo)[UIFormationMayhem::kEnterTicket]->buyCount = 5;
    ASSERT_TRUE(engine::ui::UIDriver::Click(goods.btn_PlayCnt->gameObject()));
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(popups.back().desc, qoLocalization::Get("Lab_Buy_Limit"));
    ExtraItemDataBase::ResetInstanceForTests();
    ItemListDatabase::ResetInstanceForTests();
}

// Without entry or charge tickets the start offers one entry ticket for gems at the next
// purchase's price, until the purchase limit; the counter's "+" offers the slider with its texts.
TEST_F(MayhemTest, WithoutTicketsTheStartOffersOneEntryForGemsUntilTheLimit) {
    ItemListDatabase::I().InitDataTable(Fixture("../../peers/fixtures/tables/itemlist.json"));  // 50, then 100
    TextStore::EnsureLoaded();
    const auto text = [](const char* v) { return std::vector<std::string>(TextStore::TableLanguages().size(), v); };
    TextStore::Install({{"Txt_Mayhem_Entrance", text("Mayhem Entrance")},
                        {"Txt_Ticket_Purchase_Question", text("Buy {0} ticket(s)?")},
                        {"Txt_Ticket_Recharge", text("Recharge Tickets")},
                        {"Txt_Ticket_Recharge_Jam_Question", text("Buy {0} for {1}?")}});
    GiveTickets(UIFormationMayhem::kEnterTicket, 0);
    GiveTickets(UIFormationMayhem::kChargeTicket, 0);
    (*t->TicketInfo)[UIFormationMayhem::kEnterTicket]->buyCount = 1;
    // 500 gems cover the price of 100, so the offer is not cut short for lack of gems. One
    // purchase already made is what moves the price from the first step, 50, to the second.
    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gem, 500, 0);
    // Fills all ten positions first, so that an incomplete board cannot be the reason why the
    // start goes no further.
    m->Auto_OK();
    manager->savedEmits.clear();
    m->OnClick_BattleStart();
    UICommon2Popup* box = UICommon2Popup::GetInst();
    ASSERT_TRUE(UICommon2Popup::GetActive() && box);
    EXPECT_EQ(box->label_Title->text(), "Mayhem Entrance");
    EXPECT_EQ(box->label_Desc->text(), "Buy 1 ticket(s)?");
    EXPECT_EQ(box->label_Currency->text(), "100") << "the second purchase's price";
    EXPECT_TRUE(Emits().empty());
    // The offer alone sends nothing; the request follows the confirmation. It differs from the
    // charge with a ticket in its type, 2 instead of 1, and in the ticket id it names.
    box->OnClick_Confirm();
    ASSERT_EQ(Emits().size(), 1u);
    EXPECT_NE(Emits()[0].find(R"({"ticketId":8000107,"type":2,"count":1})"), std::string::npos) << Emits()[0];
    UICommon2Popup::SetActive(false);

    ASSERT_TRUE(engine::ui::UIDriver::Click(m->com_Goods->btn_PlayCnt->gameObject()));
    ASSERT_TRUE(UISliderBuyPopup::GetActive());
    EXPECT_EQ(UISliderBuyPopup::GetInst()->label_Title->text(), "Recharge Tickets");
    UISliderBuyPopup::SetActive(false);

    (*t->TicketInfo)[UIFormationMayhem::kEnterTicket]->buyCount = 5;
    // The same button is pressed again with the five purchases used up: a plain notice takes the
    // place of the offer, and no request goes out.
    manager->savedEmits.clear();
    m->OnClick_BattleStart();
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(popups.back().desc, qoLocalization::Get("Txt_MayhemArena_Ticket_Not_Enough"));
    EXPECT_FALSE(UICommon2Popup::GetActive());
    EXPECT_TRUE(Emits().empty());
    TextStore::ResetForTests();
    ItemListDatabase::ResetInstanceForTests();
}

TEST_F(MayhemTest, ACardShowsTheLevelUpMarkWithRoomBelowTheCapForAnUnsyncedUnit) {
    ASSERT_TRUE(Card(1001));
    EXPECT_TRUE(Card(1001)->obj_LevelUp->activeSelf()) << "level 11 of a cap of 30";
    // A synced unit takes its level from elsewhere, so it cannot be levelled by itself and its
    // card must not show the mark, even with room below the cap.
    t->GetUnit(1003)->IsSync = true;
    t->GetUnit(1003)->syncLevel = 12;
    // The cards keep what they were drawn with, so the change of the unit becomes visible only
    // with this refresh.
    m->RefreshUnitSlot();
    EXPECT_FALSE(Card(1003)->obj_LevelUp->activeSelf());
    EXPECT_FALSE(Card(1001)->obj_UpGrade->activeSelf()) << "no pieces";
}

// A card shows the unit's attack and health at full strength.
TEST_F(MayhemTest, ACardShowsTheUnitsAttackAndHealthWithItsEquipment) {
    UIListItem_Ch_Mayhem* card = Card(1001);
    ASSERT_TRUE(card);
    const auto shown = [&card] {
        return card->label_Stat_Attack->GetComponent<engine::ui::UILabel>()->text() + "/" +
               card->label_Stat_Hp->GetComponent<engine::ui::UILabel>()->text();
    };
    // The expected values are computed from the unit's current level and grade, not written as
    // numbers, so a change in the stat table does not break the test.
    const auto base = UnitStat::GetStatValue(1001, false, t->GetUnit(1001)->SyncLevel(), t->GetUnit(1001)->Grade, 0,
                                             1.0f, 1.0f);
    ASSERT_TRUE(base);
    // The card shows whole numbers, so the fractions are cut off here before the comparison. The
    // check that attack is above zero then keeps a card of zeros from passing.
    const int32_t ap = static_cast<int32_t>(base->ap), hp = static_cast<int32_t>(base->hp);
    ASSERT_GT(ap, 0);
    EXPECT_EQ(shown(), std::to_string(ap) + "/" + std::to_string(hp)) << "nothing worn";
    // The rarity frame: the row's variant alone.
    std::string frames;
    // Collects the names of the frames that are switched on. Equality with a single name proves
    // both that the right frame shows and that no second one lies over it.
    for (engine::GameObject* f : UnitIconWidgets::RarityObjsOf(card->rarity.get()))
        if (f->activeSelf()) frames += f->name() + " ";
    const auto row = UnitDataBase::GetUnitMetaData(1001);
    ASSERT_TRUE(row);
    EXPECT_EQ(frames, std::string("Rarity_") + std::string(base::EnumName(row->Rarity)) + " ");
}

// The season's buffs: one row per buff of the season row's group, with no effect marker; no row
// without a season.
TEST_F(MayhemTest, TheSeasonsBuffsAreListedOneRowEach) {
    EXPECT_EQ(m->grid_Buff->transform()->childCount(), 0);
    // The season row ties season group 1 and seq 1 to buff group 1. The arena record given next
    // names the same season and seq; that match is how the buff group is found.
    ArenaDataBase::I().InitDataTable(SocketJSONObject::Create(std::string_view(
        R"({"mayhemArenaSeason":[{"seasonGroupId":1,"seq":1,"seasonStart":"2024-01-01 00:00:00",)"
        R"("seasonEnd":"2024-02-01 00:00:00","myahamArenaBuffGroupId":1}]})")));
    m->Initialize(std::make_shared<qoDB::MayhemArenaData>(
        *SocketJSONObject::Create(R"({"season":1,"seasonSeq":1,"point":0,"win":0,"lose":0,"totalWin":0,)"
                                  R"("totalLose":0,"winStack":0,"ranking":0,"tier":1,"bestTier":1,"rate":0,)"
                                  R"("remainTime":[0,0],"timeReward":{"amount":0,"limit":0,)"
                                  R"("updateTime":"2024-01-01 00:00:00"}})")));
    // A real check of the count comes before the first child is read, so a missing row ends the
    // test instead of reaching into an empty grid.
    ASSERT_EQ(m->grid_Buff->transform()->childCount(), 2) << "buff group 1 of the spell table has two rows";
    auto* row = m->grid_Buff->transform()->GetChild(0)->gameObject()->GetComponent<UIListItem_WeeklyBuff_Formation>();
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->fxBuff->activeSelf());
    ArenaDataBase::ResetInstanceForTests();
}

TEST_F(MayhemTest, AutomaticFormationTakesTheTenStrongestAndTheStartSavesThemInPositionOrder) {
    // Eleven units are held for ten positions, so 1011 with the lowest power is left out. The
    // first and last entries checked below mark both ends of that choice.
    m->Auto_OK();
    ASSERT_EQ(m->Deck()->Units.size(), 10u);
    EXPECT_EQ(m->Deck()->Units.front()->UnitID, 1001);
    EXPECT_EQ(m->Deck()->Units.back()->UnitID, 1010);
    // Leaves a hole in the middle of the board. An entry ticket is given as well, so the refusal
    // that follows is due to the missing unit and not to a missing ticket.
    m->RemoveFormation(3);
    GiveTickets(UIFormationMayhem::kEnterTicket, 1);
    m->OnClick_BattleStart();
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(popups.back().desc, "Txt_Super_Mayhem_FormationPopup_Start_Error");
    EXPECT_TRUE(Emits().empty());

    m->AddFormation(3, 1011);  // appended last in the record
    m->OnClick_BattleStart();
    ASSERT_EQ(Emits().size(), 1u);
    // The record now ends with 1011, but the request has to list it between positions 2 and 4. The
    // save sorts by position and does not send the order of editing.
    EXPECT_NE(Emits()[0].find(R"({"mode":130,"slot":0,)"), std::string::npos);
    EXPECT_NE(Emits()[0].find(R"({"pos":2,"unit":1002},{"pos":3,"unit":1011},{"pos":4,"unit":1004})"),
              std::string::npos)
        << Emits()[0];
    // The save's reply goes on to the battle request (here without an arena record: refused).
    EXPECT_FALSE(LogContains("no arena record"));
    Recv("deck:save", R"({"res":0,"data":{"deck":{"id":9,"mode":130,"slot":0,"name":"","skillSymbolId":0,
        "units":[{"pos":1,"unit":1001}],"skills":[]}}})");
    // The text was absent before the reply and is there after it. Together the two checks show
    // that the battle request waits for the save instead of going out beside it.
    EXPECT_TRUE(LogContains("no arena record"));
}

// ---- placement info -------------------------------------------------------------------------------

TEST_F(FormationToolsTest, PlacementRemovalChangesTheDeckOnlyWithTheReply) {
    // Decks that hold 1001 are cached in a mixed order: team slot 2 before team slot 1, and the
    // coliseum deck last. The list has to put the content decks first and the saved teams after
    // them by slot.
    auto story = CacheDeck(BattleSlotMode::MainStory, 0, {{1, 1001}, {2, 1002}});
    CacheDeck(BattleSlotMode::Common, 2, {{1, 1001}})->Name = "Two";
    CacheDeck(BattleSlotMode::Common, 1, {{1, 1001}, {3, 1003}})->Name = "One";
    CacheDeck(BattleSlotMode::Colloseum, 1, {{1, 1001}, {4, 1004}});
    UIPlaceInfoCharPopup::SetActive(true);
    UIPlaceInfoCharPopup* p = UIPlaceInfoCharPopup::GetInst();
    ASSERT_TRUE(p);
    p->Initialize(1001);
    ASSERT_EQ(p->unitDecks.size(), 4u);
    EXPECT_EQ(p->unitDecks[0]->Mode, BattleSlotMode::MainStory);
    EXPECT_EQ(p->unitDecks[1]->Mode, BattleSlotMode::Colloseum);
    EXPECT_EQ(p->unitDecks[2]->Name, "One");
    EXPECT_EQ(p->unitDecks[3]->Name, "Two");
    // The unit popup's rows: the content's name, a saved team's own name, no banner for a team.
    Settle();
    // Its header: the unit's own card, without its stats; a second fill leaves one card.
    ASSERT_TRUE(p->tr_CharListItem);
    auto* unitCard = p->tr_CharListItem->gameObject()->GetComponentInChildren<ListItem_Ch_S_SS_Nopanel>();
    ASSERT_TRUE(unitCard);
    EXPECT_EQ(unitCard->UnitID(), 1001);
    ASSERT_TRUE(unitCard->label_Stat_Attack);
    EXPECT_FALSE(unitCard->label_Stat_Attack->gameObject()->activeInHierarchy());
    // Draws the popup a second time on purpose. The header card of the first fill has to be
    // replaced, or two cards would lie on top of each other.
    p->Reset();
    Settle();
    EXPECT_EQ(p->tr_CharListItem->childCount(), 1);
    EXPECT_EQ(p->Row(0)->label_ContentName->text(), qoLocalization::Get("Txt_Adventure"));
    EXPECT_EQ(p->Row(2)->label_ContentName->text(), "One");
    EXPECT_FALSE(p->Row(2)->tex_Content->gameObject()->activeSelf());
    EXPECT_FALSE(engine::ui::UIDriver::Find(p->Row(0)->gameObject(), "label_Power"));

    p->Row(0)->OnClick_UnitRemove(1002);
    ASSERT_EQ(Emits().size(), 1u);
    EXPECT_NE(Emits()[0].find(R"("units":[{"pos":1,"unit":1001}],)"), std::string::npos) << Emits()[0];
    EXPECT_NE(Emits()[0].find(R"("callFrom":"UIPlaceInfoChar")"), std::string::npos);
    // The request already carries the deck without 1002 while the stored deck still has it. The
    // shortened list is therefore built on a copy, and a refusal needs no undoing.
    EXPECT_EQ(UnitsOf(*story), "1:1001 2:1002 ") << "the record waits for the reply";
    Recv("deck:save", R"({"res":4,"data":{}})");
    // After the refusal the same removal is asked for again, so the failed try must not leave the
    // row blocked or the unit gone from it.
    Settle();
    EXPECT_EQ(UnitsOf(*t->GetDeckSlot(BattleSlotMode::MainStory, 0)), "1:1001 2:1002 ");

    p->Row(0)->OnClick_UnitRemove(1002);
    Recv("deck:save", R"({"res":0,"data":{"deck":{"id":60,"mode":10,"slot":0,"name":"Deck","skillSymbolId":1000001,
        "units":[{"pos":1,"unit":1001}],"skills":[]}}})");
    Settle();
    EXPECT_EQ(UnitsOf(*t->GetDeckSlot(BattleSlotMode::MainStory, 0)), "1:1001 ");
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), "Txt_Altar_Unit_Exit");

    // Unit 1234 stands in no deck here. The count stays at the two requests made for 1002, so a
    // removal that changes nothing is not sent.
    p->Row(0)->OnClick_UnitRemove(1234);
    EXPECT_EQ(Emits().size(), 2u) << "nothing removed, nothing sent";
}

TEST_F(FormationToolsTest, PlacementRowsShowSimpleCardsWhoseRemoveButtonsWork) {
    CacheDeck(BattleSlotMode::Common, 1, {{1, 1001}, {3, 1002}})->Name = "One";
    CacheDeck(BattleSlotMode::Common, 2, {{1, 1001}})->Name = "Two";
    UIPlaceInfoCharPopup::SetActive(true);
    UIPlaceInfoCharPopup* p = UIPlaceInfoCharPopup::GetInst();
    ASSERT_TRUE(p);
    p->Initialize(1001);
    Settle();
    // A row's cards are named after their units. The lookup gives null when the row has no such
    // card, so callers assert on the result.
    auto card = [&](int32_t row, int32_t unit) -> UIListItem_Ch_S_Simple* {
        engine::Transform* at = p->Row(row)->grid_Unit->transform()->Find(std::to_string(unit));
        return at ? at->gameObject()->GetComponent<UIListItem_Ch_S_Simple>() : nullptr;
    };
    // The last unit of a deck: only the disabled button, which answers with the refusal.
    UIListItem_Ch_S_Simple* last = card(1, 1001);
    ASSERT_TRUE(last);
    // A deck may not be emptied, so the card of its last unit swaps the working button for the
    // disabled one. That button still takes the tap, in order to tell why nothing happens.
    EXPECT_FALSE(last->gRemove->activeSelf());
    ASSERT_TRUE(last->gRemove_Dis->activeSelf());
    engine::ui::UIDriver::Click(last->gRemove_Dis.get());
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), "Err_Popup_Cha_1Under");
    EXPECT_TRUE(Emits().empty());
    // A deck of two: the card shows the player's level and its button removes that unit.
    UIListItem_Ch_S_Simple* second = card(0, 1002);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->uLevel->text(), std::to_string(t->GetUnit(1002)->Level));
    // The card carries the unit's place in this deck, 3, and not merely its id, while the level
    // next to it comes from the player's own unit.
    EXPECT_EQ(second->ChInfo()->Pos, 3);
    ASSERT_TRUE(engine::ui::UIDriver::Click(second->gRemove.get()));
    ASSERT_EQ(Emits().size(), 1u);
    // Removing 1002 from the pair leaves 1001 at its old position 1; the remaining units are not
    // moved together.
    EXPECT_NE(Emits()[0].find(R"("units":[{"pos":1,"unit":1001}],)"), std::string::npos) << Emits()[0];
}

TEST_F(FormationToolsTest, SavedTeamsFollowTheContentDecksInSlotOrder) {
    CacheDeck(BattleSlotMode::Common, 3, {{1, 1001}});
    CacheDeck(BattleSlotMode::OtherStory, 0, {{1, 1001}});
    CacheDeck(BattleSlotMode::Common, 1, {{2, 1001}});
    UIPlaceInfoContentsPopup::SetActive(true);
    UIPlaceInfoContentsPopup* p = UIPlaceInfoContentsPopup::GetInst();
    ASSERT_TRUE(p);
    p->Initialize();
    Settle();
    std::vector<std::pair<BattleSlotMode, int32_t>> order;
    for (const auto& d : p->totalDeckSlot) order.emplace_back(d->Mode, d->Slot);
    // The slots were cached as 3, then the content deck, then 1. The expected order follows
    // neither that nor the slot number alone: the content deck leads, and the teams follow by
    // slot.
    EXPECT_EQ(order, (std::vector<std::pair<BattleSlotMode, int32_t>>{
                         {BattleSlotMode::OtherStory, 0}, {BattleSlotMode::Common, 1}, {BattleSlotMode::Common, 3}}));
}

// Both placement popups stand on a dimmed window over the screen that opened them, and their
// exit closes them.
TEST_F(FormationToolsTest, ThePlacementPopupsStandOnAWindowAndTheirExitClosesThem) {
    CacheDeck(BattleSlotMode::Common, 1, {{1, 1001}});
    UIPlaceInfoContentsPopup::SetActive(true);
    UIPlaceInfoContentsPopup* contents = UIPlaceInfoContentsPopup::GetInst();
    ASSERT_TRUE(contents);
    contents->Initialize();
    Settle();
    EXPECT_TRUE(contents->transform()->Find("BG"));
    // Clicks the button itself rather than calling a method, so the test also notices an exit that
    // is drawn but not wired up or that lies under the dimmed window.
    ASSERT_TRUE(engine::ui::UIDriver::Click(contents->transform()->Find("btn_Exit")->gameObject()));
    EXPECT_FALSE(UIPlaceInfoContentsPopup::GetActive());
    UIPlaceInfoCharPopup::SetActive(true);
    UIPlaceInfoCharPopup* unit = UIPlaceInfoCharPopup::GetInst();
    ASSERT_TRUE(unit);
    unit->Initialize(1001);
    Settle();
    EXPECT_TRUE(unit->transform()->Find("BG"));
    ASSERT_TRUE(engine::ui::UIDriver::Click(unit->transform()->Find("btn_Exit")->gameObject()));
    EXPECT_FALSE(UIPlaceInfoCharPopup::GetActive());
}

// Twelve saved teams scroll through fewer rows than decks: a row scrolled past comes back bound to
// a later deck, with that deck's name and cards.
TEST_F(FormationToolsTest, ManyDecksScrollThroughAPoolOfRowsEachShowingItsOwnDeck) {
    for (int32_t slot = 1; slot <= 12; ++slot)
        CacheDeck(BattleSlotMode::Common, slot, {{1, 1001}})->Name = "Team " + std::to_string(slot);
    UIPlaceInfoContentsPopup::SetActive(true);
    UIPlaceInfoContentsPopup* p = UIPlaceInfoContentsPopup::GetInst();
    ASSERT_TRUE(p);
    p->Initialize();
    Settle();
    UIScrollView3* list = p->scrollView_Place.get();
    ASSERT_TRUE(list);
    // Guards the purpose of the test: with a row for each of the twelve decks nothing would be
    // reused, and the checks after scrolling would pass without proving anything.
    ASSERT_LT(list->Items().size(), 12u);
    // A deck index that has no row bound to it at the moment reads "no row", so the same helper
    // tells a wrong name from a missing row.
    const auto name = [&](int32_t index) {
        UIListItem_PlaceInfoContents* row = p->Row(index);
        return row ? row->label_ModeName->text() : std::string("no row");
    };
    EXPECT_EQ(name(0), "Team 1");
    EXPECT_EQ(name(11), "no row") << "beyond the pool until scrolled to";
    // Moves the content by 1560 units, which brings the last deck into reach in one step. The rows
    // are bound anew on the way, and Settle lets them fill before they are read.
    list->ScrollView->MoveRelative(engine::Vector3(0.0f, 130.0f * 12, 0.0f));
    Settle();
    EXPECT_EQ(name(11), "Team 12");
    ASSERT_TRUE(p->Row(11));
    EXPECT_TRUE(p->Row(11)->grid_Unit->transform()->Find("1001"));
    // The first deck has lost its row to a later one. If row 0 still answered, the pool would have
    // grown instead of being reused.
    EXPECT_EQ(name(0), "no row");
}

TEST_F(FormationToolsTest, ACharacterStoryDeckIsRefusedAndTheMayhemDeckShowsItsOwnContent) {
    CacheDeck(BattleSlotMode::OtherStory, 0, {{1, 1001}, {2, 1002}});
    CacheDeck(BattleSlotMode::MayhemArena, 0, {{1, 1001}, {2, 1003}});
    UIPlaceInfoContentsPopup::SetActive(true);
    UIPlaceInfoContentsPopup* p = UIPlaceInfoContentsPopup::GetInst();
    ASSERT_TRUE(p);
    p->Initialize();
    Settle();  // the rows fill their cards and labels at the end of the frame
    ASSERT_EQ(p->totalDeckSlot.size(), 2u);
    UIListItem_PlaceInfoContents* story = p->Row(0);
    UIListItem_PlaceInfoContents* mayhem = p->Row(1);
    ASSERT_EQ(story->userDeckSlot->Mode, BattleSlotMode::OtherStory);
    // The deck holds two units, so the rule about the last unit does not apply here. What refuses
    // the removal is the kind of deck, and no request is made.
    story->OnClick_UnitRemove(1002);
    EXPECT_TRUE(Emits().empty());
    EXPECT_EQ(toasts.back(), "Txt_Unit_Move_Impossible");
    EXPECT_EQ(story->userDeckSlot->Units.size(), 2u);

    EXPECT_EQ(mayhem->userContents, EUtil::UserContents::MayhemArena);
    EXPECT_EQ(engine::ui::UIDriver::LabelText(mayhem->gameObject(), "label_ModeName"), "Txt_Mayhem_Entrance");
    // The contents popup's rows show the deck's power beside its name.
    const std::string power = mayhem->label_Power->text();
    EXPECT_TRUE(power == CFunc::T(mayhem->userDeckSlot->GetPowerPoint(qoDB::BattleMode::Turn), true) ||
                power == CFunc::T(mayhem->userDeckSlot->GetPowerPoint(qoDB::BattleMode::Real), true))
        << power;
    // Two missing or unread powers could agree with each other as zero, so the shown power must
    // also be something other than 0.
    EXPECT_NE(power, "0");
    // Its move button leads to the mayhem arena (through the content information), not the guild.
    mayhem->OnClick_Move();
    ASSERT_EQ(Emits().size(), 1u);
    // Compares the name of the request alone, its first 13 characters, and leaves the data after
    // it open. Where the player goes afterwards is checked through the value the manager keeps.
    EXPECT_EQ(Emits()[0].substr(0, 13), "contents:info");
    EXPECT_EQ(manager->SendContentsInfo_GoContents, 84);
}

// A saved team's move button closes the popups and opens the saved teams from the unit hub,
// which gives the player back to the altar when it closes.
TEST_F(FormationToolsTest, ASavedTeamsMoveOpensTheSavedTeamsFromTheHubThatLeadsBackToTheAltar) {
    // Saved teams have to be open as content; the row reads this when it is filled, so it is set
    // before the popup. The row's open flag is asserted before the tap because a locked row would
    // not lead on.
    OpenContents({{EUtil::UserContents::MakeTeamSave, 1}});
    CacheDeck(BattleSlotMode::Common, 1, {{1, 1001}})->Name = "Team 1";
    UIPlaceInfoContentsPopup::SetActive(true);
    UIPlaceInfoContentsPopup* p = UIPlaceInfoContentsPopup::GetInst();
    ASSERT_TRUE(p);
    p->Initialize();
    Settle();
    UIListItem_PlaceInfoContents* row = p->Row(0);
    ASSERT_TRUE(row && row->isContensOpen);
    row->OnClick_Move();
    Settle();
    EXPECT_FALSE(UIPlaceInfoContentsPopup::GetActive());
    ASSERT_TRUE(UIUnitList::GetActive());
    EXPECT_EQ(UIUnitList::GetInst()->beforeContents, EUtil::UserContents::Altar);
    EXPECT_TRUE(UISelectTeamPopup::GetActive());
    // The hub is not among the popups this fixture's TearDown closes, so the test that opened it
    // closes it.
    UIUnitList::SetActive(false);
}

}  // namespace

// ---- information rows -----------------------------------------------------------------------------

namespace {

TEST_F(FormationToolsTest, InformationRowsFollowTheirData) {
    engine::GameObject* parent = engine::GameObject::Create("rows");
    auto* symbol = UIListItem_SymbolInfo::Make(parent);
    ASSERT_TRUE(symbol);
    symbol->SetSymbolInfo(0);
    EXPECT_EQ(symbol->iconName, "Icon_Spell_PVPEnemy");
    auto* desc = symbol->label_SymbolDesc->GetComponent<engine::ui::UILabel>();
    // Eight lines do not fit the description's fixed height, so the label grows with its text. The
    // short text afterwards has to bring back both the shrinking mode and the fixed height, since
    // the same row is used again for other symbols.
    symbol->SetSybolInfo("i", "n", "1\n2\n3\n4\n5\n6\n7\n8");
    EXPECT_EQ(desc->overflowMethod(), engine::ui::UILabel::Overflow::ResizeHeight);
    symbol->SetSybolInfo("i", "n", "short");
    EXPECT_EQ(desc->overflowMethod(), engine::ui::UILabel::Overflow::ShrinkContent);
    EXPECT_EQ(desc->height(), UIListItem_SymbolInfo::descHeight);

    auto* relic = UIListItem_WorldRaid_Relic::Make(parent, 304, "Relic_Desc", 3);
    ASSERT_TRUE(relic);
    EXPECT_EQ(engine::ui::UIDriver::LabelText(relic->gameObject(), "uLv"), "Lv. 1");
    EXPECT_TRUE(relic->gActive->activeSelf());
    EXPECT_FALSE(relic->gPassive->activeSelf());
    EXPECT_TRUE(relic->Btn_Equip_Ing->activeSelf());
    EXPECT_FALSE(relic->uSkillTex->mainTexture) << "a skill without an icon name leaves the picture empty";

    // The pictures of the symbol, the relic's skill and the raid's gimmick come from the icons.
    UI::neighbours().loadTexture = [](std::string_view category, std::string_view name) {
        auto texture = std::make_shared<engine::Texture>();
        texture->name = std::string(category) + "/" + std::string(name);
        return name.empty() ? nullptr : texture;
    };
    symbol->SetSymbolInfo(0);
    const auto* symbolTex = symbol->tex_Symbol->GetComponent<engine::ui::UITexture>();
    ASSERT_TRUE(symbolTex->mainTexture);
    EXPECT_EQ(symbolTex->mainTexture->name, "icon/Icon_Spell_PVPEnemy");
    TextStore::EnsureLoaded();
    // Only the real-time text of level 3 is installed, and the relic is made with level 3. A row
    // that looked for another level or for the turn text would show something that does not begin
    // with "lasts".
    TextStore::Install({{"Dat_Skill_301_RT_Lv03",
                         std::vector<std::string>(TextStore::TableLanguages().size(), "lasts {0} s at level 3")}});
    auto* fired = UIListItem_WorldRaid_Relic::Make(parent, 301, "Relic_Desc", 3);
    ASSERT_TRUE(fired && fired->uSkillTex->mainTexture);
    EXPECT_EQ(fired->uSkillTex->mainTexture->name, "icon/Icon_301");
    EXPECT_EQ(engine::ui::UIDriver::LabelText(fired->gameObject(), "uSkillName"), qoLocalization::Get("Dat_Skill_301"));
    EXPECT_EQ(engine::ui::UIDriver::LabelText(fired->gameObject(), "uSkillDesc1"), qoLocalization::Get("Relic_Desc"));
    EXPECT_EQ(engine::ui::UIDriver::LabelText(fired->gameObject(), "uSkillDesc2").rfind("lasts", 0), 0u)
        << "the real-time text of the relic's level, not the turn one nor its key";
    EXPECT_EQ(engine::ui::UIDriver::LabelText(fired->gameObject(), "uLv"), "Lv. 1") << "the label reads 1 at any level";
    WorldRaidEnvGimmick env;
    env.nameKey = "Env_N";
    env.descKey = "Env_D";
    env.textureName = "Icon_Env";
    auto* gimmick = UIListItem_WorldRaid_Gimmick::Make(parent, env);
    ASSERT_TRUE(gimmick && gimmick->uSkillTex->mainTexture);
    EXPECT_EQ(gimmick->uSkillTex->mainTexture->name, "icon/Icon_Env");
    EXPECT_EQ(engine::ui::UIDriver::LabelText(gimmick->gameObject(), "uSkillName"), qoLocalization::Get("Env_N"));
    UI::neighbours().loadTexture = nullptr;

    // A gimmick without name and description has nothing to tell, so a tap leaves its box closed.
    // With texts the same tap works as a switch: the first opens the box and the second closes it.
    auto* plain = UIListItem_Gimmick::Make(parent, "", "");
    plain->OnClick_Gimmick();
    EXPECT_FALSE(plain->UIBlockInfo->activeSelf());
    auto* tip = UIListItem_Gimmick::Make(parent, "Tip_Name", "Tip_Desc");
    tip->OnClick_Gimmick();
    EXPECT_TRUE(tip->UIBlockInfo->activeSelf());
    tip->OnClick_Gimmick();
    EXPECT_FALSE(tip->UIBlockInfo->activeSelf());

    auto* panel = parent->AddComponent<RaidMonsterInfoPopupComponent>();
    panel->grid_Skills = engine::GameObject::Create("grid");
    TextStore::EnsureLoaded();
    TextStore::Install({{"Dat_Skill_301_RT_Lv00",
                         std::vector<std::string>(TextStore::TableLanguages().size(), "lasts {0} s in real time")}});
    // Three entries give two rows, because "x" is not a number and is passed over without stopping
    // the ones after it. The texts are those of level 0 in real time, as installed above.
    panel->Initialize({"301", "x", "302"}, ::GameMode::GuildRaid);
    EXPECT_EQ(panel->grid_Skills->transform()->childCount(), 2);
    EXPECT_EQ(engine::ui::UIDriver::LabelText(panel->grid_Skills->transform()->GetChild(0)->gameObject(), "label_SkillDesc"),
              "lasts 7 s in real time")
        << "the guild raid is fought in real time; the level's text is filled, not shown as its key, and ends "
           "without a line break that would push it up into the name";
    panel->Initialize({"303"}, ::GameMode::GuildRaid);
    // A second call with another list adds nothing and replaces nothing. Whoever needs other
    // skills in this panel cannot get them by calling Initialize again.
    EXPECT_EQ(panel->grid_Skills->transform()->childCount(), 2) << "filled once";
    // The grid was created on its own and not below the parent, so destroying the parent would not
    // take it along.
    engine::Object::Destroy(panel->grid_Skills.get());
    engine::Object::Destroy(parent);
}

TEST_F(FormationToolsTest, TheStoryPanelShowsTheLimitLeftAndTheGuildWarsBuffs) {
    engine::GameObject* go = engine::GameObject::Create("panel");
    auto* p = StorymodeFormationComponent::BuildInto(*go);
    // Seven rewards taken with a limit of five would leave minus two. The label has to stop at
    // zero and read "(0/5)".
    p->SetRewardType(true, 7, 5);
    EXPECT_EQ(engine::ui::UIDriver::LabelText(go, "obj_Reward/obj_LimitReward/label_Limit"), "(0/5)");
    // The limited header shows the mode's reward text in place of the plain one.
    p->Initialize(::GameMode::GuildRaid, "", "", 0, 0, {});
    EXPECT_EQ(engine::ui::UIDriver::LabelText(go, "obj_Reward/obj_LimitReward/label_GetLimitRewardText"),
              qoLocalization::Get("Txt_Acquire_Possibility_Reward"));
    EXPECT_FALSE(p->label_GetRewardText->activeSelf());
    p->SetRewardType(false, 0, 0);
    EXPECT_TRUE(p->label_GetRewardText->activeSelf());
    EXPECT_FALSE(p->obj_LimitReward->activeSelf());
    p->Initialize(::GameMode::StoryPvE, "", "", 0, 0, {});
    EXPECT_FALSE(p->label_StoryDesc->activeSelf()) << "no summary without a story key";
    EXPECT_TRUE(p->obj_LockSymbol->activeSelf());
    p->Initialize(::GameMode::GuildBattle, "", "", 0, 0, {11, 12});
    EXPECT_FALSE(p->obj_Reward->activeSelf());
    // Two buffs are given, so the places 0 and 1 are filled and place 2, the first without a buff,
    // has to be hidden.
    EXPECT_TRUE(p->guildbattleBuffs[1]->activeSelf());
    EXPECT_FALSE(p->guildbattleBuffs[2]->activeSelf());
    p->OnClick_EnemySymbolInfo(true);
    ASSERT_TRUE(p->listItem_EnemySymbolInfo);
    EXPECT_TRUE(p->listItem_EnemySymbolInfo->activeSelf());
    p->OnClick_EnemySymbolInfo(false);
    EXPECT_FALSE(p->listItem_EnemySymbolInfo->activeSelf());
    engine::Object::Destroy(go);
}

TEST_F(FormationToolsTest, ASymbolAlreadyInUseChangesNothingAndANewOneTakesItsDefaultSpells) {
    UIFormation* f = OpenEdit({{1, 1001}});
    ASSERT_TRUE(f);
    f->_symbolMaxId = 1000002;
    // Cleared first, so that the mark found later can only come from the symbol change itself.
    f->_slotChange = false;
    // Symbol 1000001 is already the deck's own, so the call answers false and leaves the deck
    // unmarked. Otherwise a tap on the current symbol would reset its spells and ask for a save.
    EXPECT_FALSE(f->OnDeckClick(1000001));
    EXPECT_FALSE(f->_slotChange);
    EXPECT_FALSE(f->OnDeckClick(1000003)) << "above the unlocked symbols";
    // Toggles count from zero, so index 1 is the second symbol, 1000002, which is just within the
    // maximum set above. The old spells do not fit it and are replaced by its default, 303 in the
    // first place.
    f->OnClick_Toggle(1);
    Settle();
    EXPECT_EQ(f->currentSlot->Symbol, EUtil::SkillDeckType(1000002));
    EXPECT_EQ(SkillsOf(*f->currentSlot), "1:303 ");
    EXPECT_TRUE(f->_slotChange);
}

}  // namespace

namespace {

TEST_F(FormationToolsTest, ATeamOfTheListIsEditedInOnlyEditModeAndTheSaveClosesTheScreen) {
    CacheDeck(BattleSlotMode::Common, 0, {{1, 1001}})->Name = "Alpha";
    UISelectTeamPopup::InitUI();
    UISelectTeamPopup::GetInst()->Row(0)->OnClick_Select();
    Settle();
    UIFormation* f = Screen();
    ASSERT_TRUE(f);
    // Opened from the list of teams, the screen starts in edit mode without a click on the edit
    // button, and there is no show mode to fall back to. That is why the save has to close it.
    EXPECT_TRUE(f->OnlyEditMode());
    EXPECT_TRUE(f->isMakeTeamClick);
    f->OnEquipSlot_Ch(1003, 6, 0, nullptr);
    Settle();
    ASSERT_TRUE(engine::ui::UIDriver::Click(f->btn_SaveTeam.get()));
    ASSERT_EQ(Emits().size(), 1u);
    EXPECT_NE(Emits()[0].find(R"({"mode":0,"slot":0,"name":"Alpha")"), std::string::npos) << Emits()[0];
    // The screen closes on this accepted reply and not on the click. The list row then reads the
    // new units from the saved deck, 1003 at position 6 included.
    Recv("deck:save", R"({"res":0,"data":{"deck":{"id":50,"mode":0,"slot":0,"name":"Alpha","skillSymbolId":1000001,
        "units":[{"pos":1,"unit":1001},{"pos":6,"unit":1003}],"skills":[]}}})");
    Settle();
    EXPECT_FALSE(UIFormation::GetActive());
    ASSERT_TRUE(UISelectTeamPopup::GetActive());
    EXPECT_EQ(UnitsOf(*UISelectTeamPopup::GetInst()->Row(0)->Slot()), "1:1001 6:1003 ");
}

}  // namespace

}  // namespace formation_tools_test
