// The replay record row: when its play button shows, which mode a record replays in, the
// out-of-date toast, and the descriptor a record's replay starts from.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../adventure/AdventureTestSupport.h"
#include "battle/rules/GameStartInfo.h"
#include "data/MonsterDataBase.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "screens/arena/ArenaRecordRow.h"
#include "screens/arena/UIFairArenaPopup.h"
#include "screens/formation/FormationEntry.h"
#include "screens/lobby/UIUserInfoPopup.h"
#include "state/ArenaOpponents.h"
#include "state/BattleStartRecords.h"
#include "state/OtherUsers.h"
#include "state/User.h"
#include "state/UnitAndSkillDeckData.h"
#include "state/UnitFormulas.h"
#include "state/Unitinfo.h"
#include "core/CFunc.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UINotice_Popup.h"
#include "ui/framework/UIScrollView3.h"

namespace arena_record_row_test {

namespace {

// Builds one side with only an ID and a mode; name, guild, profile and units stay at their
// defaults until Fill sets them. StartInfo is a new object on each call, so two sides never share
// one, and the pointer comparison in the descriptor test relies on it being non-null.
std::shared_ptr<qoDB::ArenaRecordPlayerInfo> Side(int64_t id, EUtil::BattleSlotMode mode) {
    auto side = std::make_shared<qoDB::ArenaRecordPlayerInfo>();
    side->StartInfo = std::make_shared<BattleCommon::BattleUserStartInfo>();
    side->StartInfo->UserID = id;
    side->mode = mode;
    return side;
}

// Makes a record whose two sides differ only by ID, 10 on the left and 20 on the right. Despite
// its name, leftMode goes to both sides. My, WinType, AddPoint and the scores are left alone, so a
// test that checks them must set them first.
std::shared_ptr<qoDB::UserArenaRecordData> Record(std::string version, std::string name,
                                                  EUtil::BattleSlotMode leftMode = EUtil::BattleSlotMode::Common) {
    auto r = std::make_shared<qoDB::UserArenaRecordData>();
    r->Version = std::move(version);
    r->ReplayCategory = "arena";
    r->ReplayName = std::move(name);
    r->Left = Side(10, leftMode);
    r->Right = Side(20, leftMode);
    return r;
}

}  // namespace

// Each case changes one thing against the first, playable one. The last case has equal version
// strings, both empty, and a file name, yet must be refused: a match alone is not enough when
// nothing is configured.
TEST(ArenaRecordRowTest, PlayableOnlyWithTheConfiguredVersionAndAFileName) {
    struct Case {
        const char* configured;
        const char* version;
        const char* name;
        bool playable;
    } cases[] = {
        {"3", "3", "r1", true},
        {"3", "3.0", "r1", false},  // compared as text, as the number prints
        {"3", "2", "r1", false},
        {"3", "3", "", false},
        {"", "", "r1", false},  // no configured version: nothing replays
    };
    for (const auto& c : cases) {
        // Names the failing case in the output, for example "3/3.0/r1", since all cases share one
        // expectation.
        SCOPED_TRACE(std::string(c.configured) + "/" + c.version + "/" + c.name);
        EXPECT_EQ(UIListItem_ArenaRecord::IsPlayable(*Record(c.version, c.name), c.configured), c.playable);
    }
}

// Both sides of each record carry the same mode, so this fixes the mapping from slot mode to game
// mode but not which side it is read from.
TEST(ArenaRecordRowTest, AFairArenaRecordReplaysAsTheFairArenaOtherRecordsAsRealTimePvp) {
    EXPECT_EQ(UIListItem_ArenaRecord::ReplayMode(*Record("3", "r", EUtil::BattleSlotMode::FairArena)), GameMode::FairArena);
    EXPECT_EQ(UIListItem_ArenaRecord::ReplayMode(*Record("3", "r", EUtil::BattleSlotMode::AdvanceArena)),
              GameMode::RealTimePvP);
}

TEST(ArenaRecordRowTest, TheDescriptorHoldsLeftThenRightAsCopiesAndNeedsBothSides) {
    auto record = Record("3", "r1");
    auto info = FormationEntry::ReplayStartInfo(GameMode::RealTimePvP, *record);
    // The ASSERT forms end the test at once, here before a null descriptor is dereferenced and
    // below before UserInfo is indexed.
    ASSERT_TRUE(info);
    EXPECT_EQ(info->GameMode, GameMode::RealTimePvP);
    ASSERT_EQ(info->UserInfo.size(), 2u);
    EXPECT_EQ(info->UserInfo[0]->UserID, 10);
    EXPECT_EQ(info->UserInfo[1]->UserID, 20);
    // The replay sets team indexes on its copy; the shown record keeps its own.
    EXPECT_NE(info->UserInfo[0].get(), record->Left->StartInfo.get());
    // The same record gave a descriptor a moment ago, so the missing right side is the only reason
    // for the empty result.
    record->Right = nullptr;
    EXPECT_FALSE(FormationEntry::ReplayStartInfo(GameMode::RealTimePvP, *record));
}

// Adds to the adventure fixture a way to build a row, a way to fill a side, and the closing of the
// popups these tests open.
class ArenaRecordRowScreenTest : public AdventureTest {
protected:
    // The popups are switched through static calls and not held by the fixture, so they are closed
    // here, which also covers a test that stopped early at an ASSERT. The frame runs after the
    // closing and before the base class tears down what it set up.
    void TearDown() override {
        UINotice_Popup::SetActive(false);
        UIUserInfoPopup::SetActive(false);
        UIUserInfoShowPopup::SetActive(false);
        Frame();
        AdventureTest::TearDown();
    }

    // Starts from a bare object and lets Build make the row on it, so no row template is loaded.
    static UIListItem_ArenaRecord* Row() {
        return UIListItem_ArenaRecord::Build(*engine::GameObject::Create("ListItem_ArenaRecord"));
    }

    // Needs a side whose StartInfo exists, as Side makes it. Units are numbered from 1001 and
    // placed from position 1: units = 3 gives IDs 1001 to 1003 at positions 1 to 3, and 0 leaves
    // the list as it is. Units are appended, so filling the same side twice adds up, while the
    // profile is replaced.
    static void Fill(qoDB::ArenaRecordPlayerInfo& side, const char* name, const char* guild, int units) {
        side.StartInfo->CommonInfo.NickName = name;
        side.GuildName = guild;
        side.UserProfile = std::make_shared<qoDB::TotalUserProfile>();
        for (int i = 0; i < units; ++i) {
            auto u = std::make_shared<qoDB::BattleUserUnit>();
            u->unitSlots.ID = 1001 + i;
            u->unitSlots.Pos = i + 1;
            side.battleUserUnits.push_back(u);
        }
    }
};

// Each side's panel shows its own player (left the record's left), names as typed.
TEST_F(ArenaRecordRowScreenTest, TheRowShowsEachSideInItsOwnPanel) {
    auto record = Record("3", "r1", EUtil::BattleSlotMode::AdvanceArena);
    // The two sides get different names and unit counts, 3 and 5, so swapped panels would fail the
    // checks.
    Fill(*record->Left, "[b]me", "[ff0000]G", 3);
    Fill(*record->Right, "you", "H", 5);
    record->My = true;
    record->AddPoint = -12;
    record->Left->Score = 2;
    record->Right->Score = 1;
    record->WinType = EUtil::MultiPlayWinType::Win;
    UIListItem_ArenaRecord* row = Row();
    row->Initialize(record);
    // The expected text comes from the label's own escaping, so the test holds no copy of the
    // escaped form.
    EXPECT_EQ(row->comLeft->label_NickName->text(), engine::ui::UILabel::EscapeSymbols("[b]me"));
    EXPECT_EQ(row->comLeft->label_GuildName->text(), engine::ui::UILabel::EscapeSymbols("[ff0000]G"));
    EXPECT_EQ(row->comLeft->grid_Chs->transform()->childCount(), 3);
    EXPECT_EQ(row->comRight->label_NickName->text(), "you");
    EXPECT_EQ(row->comRight->grid_Chs->transform()->childCount(), 5);
    EXPECT_EQ(row->label_Result->text(), "2 : 1 Win");
    EXPECT_EQ(row->label_Trophy->text(), "-12");
    // A recycled row shows the next record's players only.
    auto next = Record("3", "r2", EUtil::BattleSlotMode::AdvanceArena);
    Fill(*next->Left, "other", "", 1);
    Fill(*next->Right, "third", "", 0);
    // The card counts must fall from 3 to 1 and from 5 to 0. Adding the new cards without removing
    // the old ones would give 4 and 5. No frame runs in between, so the old cards must be out of
    // the grid when Initialize returns.
    row->Initialize(next);
    EXPECT_EQ(row->comLeft->label_NickName->text(), "other");
    EXPECT_EQ(row->comLeft->grid_Chs->transform()->childCount(), 1);
    EXPECT_EQ(row->comRight->grid_Chs->transform()->childCount(), 0);
}

// The player's own battles show their result; another player's battle only the neutral mark.
TEST_F(ArenaRecordRowScreenTest, TheResultMarksFollowWhoseBattleItIs) {
    struct Case {
        bool my;
        EUtil::MultiPlayWinType win;
        bool winShown, loseShown, drawShown, resultShown;
    } cases[] = {
        {true, EUtil::MultiPlayWinType::Win, true, false, false, true},
        {true, EUtil::MultiPlayWinType::Lose, false, true, false, true},
        {true, EUtil::MultiPlayWinType::Draw, false, false, true, true},
        {false, EUtil::MultiPlayWinType::Win, false, false, true, false},
    };
    // One row serves all cases, so Initialize has to switch marks off as well as on: the win mark
    // shown by the first case must be gone in the second.
    UIListItem_ArenaRecord* row = Row();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.my) + "/" + std::to_string(static_cast<int>(c.win)));
        auto record = Record("3", "r1");
        record->My = c.my;
        record->WinType = c.win;
        row->Initialize(record);
        EXPECT_EQ(row->obj_Win->activeSelf(), c.winShown);
        EXPECT_EQ(row->obj_Lose->activeSelf(), c.loseShown);
        EXPECT_EQ(row->obj_Draw->activeSelf(), c.drawShown);
        // The trophy reward depends only on whose battle it is, so it also shows for a loss or a
        // draw of the player's own.
        EXPECT_EQ(row->obj_TrophyReward->activeSelf(), c.my);
        EXPECT_EQ(row->label_Result->gameObject()->activeSelf(), c.resultShown);
    }
}

// A side opens the own profile popup for the player and the other player's popup otherwise.
TEST_F(ArenaRecordRowScreenTest, ASideOpensThatPlayersProfile) {
    auto record = Record("3", "r1");
    Fill(*record->Left, "me", "", 0);
    Fill(*record->Right, "you", "", 0);
    // Makes the left side the player while the right keeps ID 20, so the two clicks must lead to
    // different popups. This counts on the player's own ID not being 20.
    record->Left->StartInfo->UserID = t->Userinfo->ObjectID;
    UIListItem_ArenaRecord* row = Row();
    row->Initialize(record);
    row->OnClick_RightUser();
    EXPECT_TRUE(UIUserInfoShowPopup::GetActive());
    EXPECT_FALSE(UIUserInfoPopup::GetActive());
    // Closed before the second click, so that the last check speaks of that click and not of the
    // popup left from the first.
    UIUserInfoShowPopup::SetActive(false);
    row->OnClick_LeftUser();
    EXPECT_TRUE(UIUserInfoPopup::GetActive());
    EXPECT_FALSE(UIUserInfoShowPopup::GetActive());
}

TEST_F(ArenaRecordRowScreenTest, ARecordWithoutAFileShowsTheOutOfDateToastAndStartsNothing) {
    // The component is added directly, without Build, so Initialize and the click handlers run
    // here on a row that Build has not prepared.
    auto* row = engine::GameObject::Create("ListItem_ArenaRecord")->AddComponent<UIListItem_ArenaRecord>();
    row->Initialize(Record("3", ""));
    row->OnClick_Play();
    EXPECT_TRUE(UINotice_Popup::GetActive());
    // Clears the first toast, otherwise the next check would find it still active.
    UINotice_Popup::SetActive(false);
    Frame();
    // The disabled button of a record that names its file (an older version) says nothing.
    row->Initialize(Record("1", "r1"));
    row->OnClick_Play_Dis();
    EXPECT_FALSE(UINotice_Popup::GetActive());
    // A row may be given no record at all; its disabled button then shows the toast, as opposed to
    // the older record just before.
    row->Initialize(nullptr);
    row->OnClick_Play_Dis();
    EXPECT_TRUE(UINotice_Popup::GetActive());
}

}  // namespace arena_record_row_test

namespace arena_record_row_test {

// The fair arena's ranking row shows the player, guild, points in the short form, the rank and
// one card per deck unit; the own row is marked.
TEST_F(ArenaRecordRowScreenTest, TheFairArenaRankingRowShowsThePlayerAndTheDeck) {
    auto data = std::make_shared<qoDB::FairArenaUserChacheData>();
    data->UserID = 77;
    data->Name = "you[b]";  // a name is shown as typed, not as mark-up
    data->GuildName = "guild";
    // The expected text is made with the same CFunc::T call for 1500, so the test follows the
    // short form without spelling it out.
    data->Point = 1500;
    data->Rank = 2;
    data->Deck = std::make_shared<qoDB::UnitAndSkillDeckData>();
    for (int i = 0; i < 3; ++i) {
        auto u = std::make_shared<qoDB::BattleUserUnit>();
        u->unitSlots.ID = 1001 + i;
        u->unitSlots.Pos = i + 1;
        data->Deck->Units.push_back(u);
    }
    struct Case {
        bool my;
    } cases[] = {{false}, {true}};
    for (const Case& c : cases) {
        // A new row is built for each case and destroyed at its end, so the own-row mark cannot
        // carry over between cases.
        auto* row = UIListItem_CommonArenaRanking::Build(*engine::GameObject::Create("ListItem_CommonArenaRanking"));
        row->Initialize(c.my, false, data);
        EXPECT_EQ(row->label_UserName->text(), engine::ui::UILabel::EscapeSymbols("you[b]"));
        // Proves that escaping changes this name; if EscapeSymbols returned its input, the check
        // above would pass for a raw name too.
        EXPECT_NE(row->label_UserName->text(), "you[b]");
        EXPECT_EQ(row->label_GuildName->text(), "guild");
        EXPECT_EQ(row->label_ArenaPoint->text(), CFunc::T(1500, true));
        EXPECT_EQ(row->label_Rank->text(), "2");
        EXPECT_EQ(row->gMy->activeSelf(), c.my);
        EXPECT_EQ(row->Mine(), c.my);
        EXPECT_EQ(row->grid_ChS->transform()->childCount(), 3);
        engine::Object::DestroyImmediate(row->gameObject());
    }
}

// A unit the unit table lacks leaves the unit row empty and without a table row.
TEST_F(ArenaRecordRowScreenTest, TheUnitRowOfAnUnknownUnitStaysEmpty) {
    auto* row = UIListItem_ArenaCh::Build(*engine::GameObject::Create("ListItem_ArenaCh"));
    qoDB::Unitinfo unit;
    // The test depends on this ID being absent from the unit table.
    unit.UnitID = 987654;
    unit.syncLevel = 5;
    row->InitInfo(unit);
    EXPECT_EQ(row->Character(), nullptr);
    EXPECT_EQ(row->label_name->text(), "");
    engine::Object::DestroyImmediate(row->gameObject());
}

// A monster (no unit row) shows its monster model row: its small icon, grade, sync level and name.
TEST_F(ArenaRecordRowScreenTest, TheUnitRowOfAMonsterShowsItsModelRow) {
    MonsterDataBase::I().InitDataTable(Fixture("pve/monster.json"));
    // A precondition of the test: if the unit table had 9001, the row could be filled from there
    // and the monster path would go untested.
    ASSERT_FALSE(UnitDataBase::GetUnitMetaData(9001));
    auto* row = UIListItem_ArenaCh::Build(*engine::GameObject::Create("ListItem_ArenaCh"));
    qoDB::Unitinfo unit;
    unit.UnitID = 9001;
    unit.syncLevel = 7;
    row->InitInfo(unit);
    ASSERT_NE(row->Character(), nullptr);
    EXPECT_EQ(row->Character()->Icon, "Icon_9001");
    EXPECT_EQ(row->label_name->text(), qoLocalization::Get("Txt_Monster_9001"));
    EXPECT_EQ(row->label_Level->text(), "Lv.7");
    // The grade sprite is derived from the Rarity of the row that was found, so the check holds
    // whatever rarity the fixture gives.
    EXPECT_EQ(row->sprite_Grade->spriteName(), UnitFormulas::GetRaritySpriteName(row->Character()->Rarity));
    engine::Object::DestroyImmediate(row->gameObject());
    // Drops the table loaded above so that later tests do not see the fixture's monsters.
    MonsterDataBase::ResetInstanceForTests();
}

// The fair arena's history: a recycling list of record rows, the empty message only without records.
TEST_F(ArenaRecordRowScreenTest, TheFairHistoryListsItsRecordsOrShowsItsEmptyMessage) {
    UIFairArenaHistoryPopup::SetActive(true);
    UIFairArenaHistoryPopup* h = UIFairArenaHistoryPopup::GetInst();
    ASSERT_TRUE(h);
    // The empty list comes first on the same popup, so the second Initialize must also hide the
    // message again.
    h->Initialize({});
    EXPECT_TRUE(h->obj_EmptyMessage->activeSelf());
    EXPECT_EQ(h->svView->totalSize, 0);

    auto first = Record("3", "r1"), second = Record("3", "r2");
    Fill(*first->Left, "one", "", 1);
    Fill(*second->Left, "two", "", 2);
    // The null entry is dropped, not kept as a gap: three entries go in, two records remain, and
    // "two" moves from index 2 to index 1.
    h->Initialize({first, nullptr, second});
    EXPECT_FALSE(h->obj_EmptyMessage->activeSelf());
    ASSERT_EQ(h->recordDatas.size(), 2u);
    EXPECT_EQ(h->svView->totalSize, 2);
    // The test makes an item and calls OnItemUpdate itself, so filling a row is checked without
    // scrolling the list.
    engine::GameObject* go = engine::Templates::Instantiate("listitem/ListItem_ArenaRecord");
    auto* item = go ? go->GetComponent<UIScrollView3Item>() : nullptr;
    ASSERT_TRUE(item);
    // Index picks the record and also gives the object's name its ending: 1 selects "two" and
    // yields "ListItem_ArenaRecord_1".
    item->Index = 1;
    h->OnItemUpdate(item);
    auto* row = go->GetComponent<UIListItem_ArenaRecord>();
    ASSERT_TRUE(row && row->comLeft);
    EXPECT_EQ(row->comLeft->label_NickName->text(), "two");
    EXPECT_EQ(go->name(), "ListItem_ArenaRecord_1");
    // The test created this item, so it destroys it before closing the popup.
    engine::Object::DestroyImmediate(go);
    UIFairArenaHistoryPopup::SetActive(false);
    Frame();
}

}  // namespace arena_record_row_test
