// The infinity tower: the four floors around the current one, the cleared and unreached marks,
// a tower cleared to the top, the refusals of the battle button, the story lock, the friends on a
// floor, and the hand-over of the current floor to the formation.
#include <gtest/gtest.h>

#include "DispatchPveSupport.h"
#include "data/DungeonDataBase.h"
#include "data/ItemTables.h"
#include "data/MonsterDataBase.h"
#include "data/StoryDataBase.h"
#include "data/qoLocalization.h"
#include "net/BattleContentRequests.h"
#include "screens/adventure/AdventureUi.h"
#include "screens/pve/UITower.h"
#include "ui/widgets/ContentLocks.h"
#include "ui/widgets/UIListItem_Item.h"
#include "state/UserDeckSlot.h"
#include "tutorial/TutorialFunc.h"

namespace tower_test {

namespace {

using engine::ui::UIDriver;

// Every test here plays the server: it feeds a `towerBattle:info` reply through Open, takes the
// UITower instance that comes up, and then calls its handlers directly or clicks its buttons.
// Results are read back from the floor entries in `gTower`, the last toast, the recorded emits and
// `RecentFormationInfo`. The tables are process-wide singletons, so SetUp fills them and TearDown
// empties them again.
class TowerTest : public DispatchPveTest {
protected:
    void SetUp() override {
        DispatchPveTest::SetUp();
        MonsterDataBase::I().InitDataTable(PeerTable("monster.json"));
        std::string rows;
        // Twelve floors with ids 1 to 12, each with its own reward group, 9000 plus the floor, so
        // floor 10 pays group 9010. Only floor 11 carries a story stage, 1020001; the others have
        // 0 and are free of the story lock.
        for (int32_t f = 1; f <= 12; ++f) {
            if (!rows.empty()) rows += ",";
            rows += "{\"id\":" + std::to_string(f) + ",\"aiMonsterId\":1010001,\"rewardGroupId\":" +
                    std::to_string(9000 + f) + ",\"rewardExp\":10,\"storyIndex\":" + (f == 11 ? "1020001" : "0") + "}";
        }
        BattleDataBase::I().InitDataTable(SocketJSONObject::Create("{\"towerDungeon\":[" + rows + "]}"));
        // The cleared story stage lies before 1020001, which is what keeps floor 11 locked.
        // Raising it to that stage or beyond would take away the ground of the story lock test.
        t->Userinfo->clearNormalStoryPvEId = 1010005;
    }
    // The popup and the tower are closed and a frame is run while the tables are still filled; the
    // resets come after that, and the base fixture goes down last.
    void TearDown() override {
        UITowerFloorInfoPopup::SetActive(false);
        UITower::SetActive(false);
        Frame();
        BattleDataBase::ResetInstanceForTests();
        MonsterDataBase::ResetInstanceForTests();
        StoryDataBase::ResetInstanceForTests();
        TextStore::ResetForTests();
        DispatchPveTest::TearDown();
    }
    // `friends` is pasted into the reply as raw JSON, so it must be a complete array. The reply
    // alone brings the tower up, after one frame. If a tower is already open, the reply leaves it
    // as it is and the returned instance still shows the earlier floor.
    UITower* Open(int32_t floor, const std::string& friends = "[]") {
        Recv("towerBattle:info", "{\"res\":0,\"data\":{\"floor\":" + std::to_string(floor) +
                                     ",\"lastskillindex\":2,\"friendRanks\":" + friends + "}}");
        Frame();
        return UITower::GetInst();
    }
    // Lists the floor numbers in the order of `gTower`, so a comparison checks the order of the
    // entries as well as their numbers.
    static std::vector<int32_t> Floors(UITower* p) {
        std::vector<int32_t> out;
        for (const auto& f : p->gTower) out.push_back(f->floorCnt);
        return out;
    }
};

TEST_F(TowerTest, TheFloorsAroundTheCurrentOne) {
    struct Case {
        int32_t current;
        std::vector<int32_t> floors;
    };
    // The four floors start two below the current one but not below 1: floor 10 gives 8 to 11,
    // while floors 1 and 2 both give 1 to 4. The tests below index `gTower` by this rule, so for
    // floor 10, index 0 is floor 8 and index 2 is the current floor.
    for (const Case& c : {Case{1, {1, 2, 3, 4}}, Case{2, {1, 2, 3, 4}}, Case{10, {8, 9, 10, 11}}}) {
        SCOPED_TRACE(c.current);
        UITower* p = Open(c.current);
        ASSERT_TRUE(p);
        EXPECT_EQ(Floors(p), c.floors);
        for (const auto& f : p->gTower) {
            EXPECT_EQ(Shown(f->gSelect), f->floorCnt == c.current);
            EXPECT_EQ(Shown(f->gLock), f->floorCnt > c.current);
            if (f->floorCnt < c.current) {
                EXPECT_TRUE(Shown(f->gClear));
            }
        }
        // The floor from the reply is also kept in local memory under `TowerLevel`. The first case
        // equals the default of 1 passed here, so it is the cases 2 and 10 that prove the value
        // was written.
        EXPECT_EQ(CFunc::GetLocalMemoryInt("TowerLevel", 1, true), c.current);
        // The tower has to be closed before the next case, since a reply that arrives while it is
        // open does not change its floor.
        UITower::SetActive(false);
        Frame();
    }
}

TEST_F(TowerTest, ATowerClearedToTheTopOpensOnTheTopFloorWithNoBattle) {
    // Floor 13 is one past the last row of the table, which is how the reply says that all twelve
    // are cleared. The current floor then falls back to 12 and `isEnd` is set.
    UITower* p = Open(13);
    EXPECT_TRUE(p->isEnd);
    EXPECT_EQ(p->currentFloor, 12);
    // The window still follows the 13 of the reply, not the 12 kept in `currentFloor`: 13 - 2 = 10
    // gives 10 to 13. Index 2 is therefore the cleared floor 12 and index 3 a floor with no row.
    EXPECT_EQ(Floors(p), (std::vector<int32_t>{10, 11, 12, 13}));
    EXPECT_TRUE(Shown(p->gTower[2]->gClear));
    EXPECT_TRUE(p->rewardsGreyed);
    EXPECT_TRUE(Shown(p->btnDisable));
    p->OnClick_BattleDis();
    EXPECT_EQ(Toast(), "Txt_TowerDungeon_Error_Already_Clear");
    p->OnClick_Floor(p->gTower[3].get());
    EXPECT_EQ(Toast(), "Txt_Trial_Tower_Coming");
    // Pressing floor 13 finds no data, so `tData` stays on floor 12. The selection has moved all
    // the same, because the disabled button now answers with the "coming" text instead of "already
    // clear".
    ASSERT_TRUE(p->tData);
    EXPECT_EQ(p->tData->ID, 12);
    p->OnClick_BattleDis();
    EXPECT_EQ(Toast(), "Txt_Trial_Tower_Coming");
}

TEST_F(TowerTest, LowerAndHigherFloorsRefuseTheBattleAndTheSameFloorDoesNothing) {
    UITower* p = Open(10);
    p->OnClick_Floor(p->gTower[0].get());  // floor 8
    EXPECT_TRUE(p->rewardsGreyed);
    EXPECT_TRUE(Shown(p->btnDisable_Complete));
    p->OnBattle_Click();
    EXPECT_EQ(Toast(), "Txt_TowerDungeon_Error_Already_Clear");
    p->OnClick_Floor(p->gTower[3].get());  // floor 11
    EXPECT_FALSE(Shown(p->btnDisable_Complete));
    p->OnBattle_Click();
    EXPECT_EQ(Toast(), "Txt_TowerDungeon_Error_NotReached_Stage");
    // The last toast is closed first, so the empty text expected below shows that the second press
    // on floor 11 raised no new one.
    UINotice_Popup::SetActive(false);
    Frame();
    p->OnClick_Floor(p->gTower[3].get());
    EXPECT_EQ(Toast(), "");  // pressed again: nothing
}

// The floor's rewards are item icons; the tutorial's point for them is their middle.
TEST_F(TowerTest, TheFloorsRewardsAreIconsAndTheirPointIsTheirMiddle) {
    // Group 9010 is the one SetUp gives to floor 10, so these rows become that floor's icons. Item
    // 1 appears twice with different amounts. The table must be in place before Open, which builds
    // the grid.
    ItemDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"rewardPreview": [
        {"rewardGroupId": 9010, "itemType": 1, "itemId": 1, "freeAmount": 100, "paidAmount": 0},
        {"rewardGroupId": 9010, "itemType": 1, "itemId": 2, "freeAmount": 5, "paidAmount": 0},
        {"rewardGroupId": 9010, "itemType": 1, "itemId": 1, "freeAmount": 300, "paidAmount": 0}]})"));
    UITower* p = Open(10);
    ASSERT_TRUE(p->rewardGrid && p->tr_RewardGrid);
    engine::Transform* grid = p->rewardGrid->transform();
    ASSERT_GT(grid->childCount(), 0);
    for (int32_t i = 0; i < grid->childCount(); ++i)
        EXPECT_TRUE(grid->GetChild(i)->gameObject()->GetComponent<UIListItem_Item>());
    p->SetPos();
    const engine::Vector3 first = grid->GetChild(0)->position();
    const engine::Vector3 last = grid->GetChild(grid->childCount() - 1)->position();
    // The point is halfway between the first and the last icon on both axes; icons at x 0 and 200,
    // for example, would put it at 100.
    EXPECT_FLOAT_EQ(p->tr_RewardGrid->position().x, (first.x + last.x) / 2);
    EXPECT_FLOAT_EQ(p->tr_RewardGrid->position().y, (first.y + last.y) / 2);
    // Without rewards the point stays where it was.
    const engine::Vector3 before = p->tr_RewardGrid->position();
    AdventureUi::ClearChildren(p->rewardGrid.get());
    Frame();
    p->SetPos();
    EXPECT_FLOAT_EQ(p->tr_RewardGrid->position().x, before.x);
    // This test fills the item table itself and the fixture's TearDown does not name it, so it is
    // emptied here.
    ItemDataBase::ResetInstanceForTests();
}

TEST_F(TowerTest, TheCurrentFloorIsHandedToTheFormationWithTheCurrentFloorAndTheLastSlot) {
    // The slot is set to 3 while the reply made by Open says `lastskillindex` 2. The 3 expected at
    // the end thus shows that the hand-over takes the slot from the user info and not from the
    // reply.
    t->Userinfo->LastSlotIndex(3);
    UITower* p = Open(10);
    EXPECT_TRUE(Shown(p->btnOK));
    EXPECT_FALSE(p->rewardsGreyed);
    p->OnBattle_Click();
    ASSERT_TRUE(t->RecentFormationInfo);
    EXPECT_EQ(t->RecentFormationInfo->SlotMode, EUtil::BattleSlotMode::InfinityTower);
    EXPECT_EQ(t->RecentFormationInfo->Mode, ::GameMode::InfinityTower);
    ASSERT_TRUE(t->RecentFormationInfo->Extra && t->RecentFormationInfo->Extra->TowerDungeonData);
    EXPECT_EQ(t->RecentFormationInfo->Extra->TowerDungeonData->Floor, 10);
    EXPECT_EQ(t->RecentFormationInfo->Extra->TowerDungeonData->SlotIndex, 3);
}

// A tutorial step on the tower points at its floor column, its reward grid and its battle button,
// each a shown control; its battle step hands the floor to the formation as the button does.
TEST_F(TowerTest, ATutorialStepsTargetsResolveOnTheOpenTower) {
    using Tutorial::AlarmPosition;
    using Tutorial::TutorialFunc;
    UITower* p = Open(10);
    ASSERT_TRUE(p);
    for (AlarmPosition pos : {AlarmPosition::UITower_FloorTower, AlarmPosition::UITower_RewardGrid,
                              AlarmPosition::UITower_BattleReady}) {
        engine::GameObject* go = TutorialFunc::GetAlarmTransform(pos, 0);
        // The position is asked for its side effect: the call leaves in `posCheck` whether the
        // target was resolved, and its return value is not needed.
        TutorialFunc::GetAlarmPosition(pos, 0);
        EXPECT_TRUE(TutorialFunc::posCheck) << static_cast<int32_t>(pos);
        EXPECT_TRUE(go && go->activeInHierarchy()) << static_cast<int32_t>(pos);
    }
    TutorialFunc::AlarmClickNext(AlarmPosition::UITower_BattleReady, 0);
    ASSERT_TRUE(t->RecentFormationInfo);
    EXPECT_EQ(t->RecentFormationInfo->SlotMode, EUtil::BattleSlotMode::InfinityTower);
}

TEST_F(TowerTest, TheFloorIsEnteredAsABattleThroughTheFormation) {
    // A deck for the tower's slot mode is cached before the battle button is pressed, so that the
    // formation has members to start with.
    CacheDeck(EUtil::BattleSlotMode::InfinityTower, 0, {{1, 1001}, {2, 1002}});
    UITower* p = Open(10);
    p->OnBattle_Click();
    Frame();
    ASSERT_TRUE(UIFormation::GetActive()) << "the formation did not open";
    Settle();
    ASSERT_TRUE(UIDriver::Click(Screen()->Btn_Start.get()));
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].mode, ::GameMode::InfinityTower);
}

TEST_F(TowerTest, AnInfoAskedForTheBattleGoesStraightToTheFormationAndAReplyWhileOpenChangesNothing) {
    // The `true` is remembered until the reply comes in. That reply then opens the formation by
    // itself, which is why no battle button is pressed before `RecentFormationInfo` is checked.
    BattleContent::SendTowerBattleInfo(*manager, true);
    UITower* p = Open(10);
    ASSERT_TRUE(t->RecentFormationInfo);
    EXPECT_EQ(t->RecentFormationInfo->Extra->TowerDungeonData->Floor, 10);
    BattleContent::SendTowerBattleInfo(*manager, false);
    // The second reply names floor 5 while the tower is still open on 10, and the open tower keeps
    // its floor.
    Open(5);
    EXPECT_EQ(p->currentFloor, 10);
}

TEST_F(TowerTest, AStoryLockedFloorShowsTheLockAndIsNotHandedOver) {
    UITower* p = Open(11);  // floor 11 needs stage 1020001
    EXPECT_TRUE(Shown(p->Lock_Story));
    EXPECT_TRUE(Shown(p->gTower[2]->gLock_Story));
    TextStore::EnsureLoaded();
    std::unordered_map<std::string, std::vector<std::string>> texts;
    // The same text is installed for each table language, so the vector has one entry per language
    // and the lookup does not depend on the order of the languages.
    for (const auto& [k, v] : {std::pair{"Txt_UserContentOpen_openDesc", "clear {0} first"},
                               std::pair{"Txt_UserContentOpen_Title_Tower", "Tower"},
                               std::pair{"Txt_UserContentOpen_Desc_Tower", "climb"}})
        texts[k] = std::vector<std::string>(TextStore::TableLanguages().size(), v);
    TextStore::Install(std::move(texts));
    TextStore::SetLanguage("English");
    // The story table turns the stage id 1020001 into the name "2-1", which then fills the {0} of
    // the installed text and gives "clear 2-1 first".
    StoryDataBase::I().InitDataTable(PeerTable("storyPve.json"));
    p->OnBattle_Click();
    EXPECT_FALSE(t->RecentFormationInfo);
    // The tower's own lock texts naming the stage, not a content row's (the tower has none).
    UIContentsLock* lock = UIContentsLock::GetActive() ? UIContentsLock::GetInst() : nullptr;
    ASSERT_TRUE(lock);
    EXPECT_EQ(lock->label_OpenDesc->text(), "clear 2-1 first");
    EXPECT_EQ(lock->label_Title->text(), "Tower");
    EXPECT_EQ(lock->label_Desc->text(), "climb");
    UIContentsLock::SetActive(false);
}

// A friend's user id above 32 bits (2^32 + 501) reaches the profile request whole.
TEST_F(TowerTest, FriendsOnAFloorOpenAProfileOrTheListInServerOrder) {
    UITower* p = Open(10, R"([{"floor":9,"userId":4294967797,"name":"A","exp":0,"portrait":7,"guildId":0},
        {"floor":10,"userId":502,"name":"B","exp":0,"portrait":8,"guildId":3,"guildName":"G"},
        {"floor":10,"userId":503,"name":"C","exp":0,"portrait":9,"guildId":0}])");
    UITowerFloor* nine = p->gTower[1].get();
    UITowerFloor* ten = p->gTower[2].get();
    EXPECT_TRUE(Shown(nine->gFriend));
    EXPECT_FALSE(nine->gFriendLabel->gameObject()->activeSelf());  // one friend: no count
    EXPECT_EQ(ten->gFriendLabel->text(), "2");
    // User 503 has guild id 0 and no guild name in the reply, so the entry gets the text key for
    // "no guild" in its place.
    EXPECT_EQ(ten->friendInfo[1].guildName, "Txt_UserInfo_Guild_None");
    // The press depends on the number of friends on the floor: with one, as on floor 9, the
    // profile is requested at once; with two, as on floor 10, the list popup opens and sends no
    // request of its own.
    nine->OnClickFriend();
    ASSERT_EQ(EmitsOf("lobby:getProfile").size(), 1u);
    EXPECT_NE(EmitsOf("lobby:getProfile")[0].find("\"userId\":4294967797"), std::string::npos)
        << EmitsOf("lobby:getProfile")[0];
    ten->OnClickFriend();
    UITowerFloorInfoPopup* list = UITowerFloorInfoPopup::GetInst();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->friendInfo.size(), 2u);
    EXPECT_EQ(list->friendInfo[0].userId, 502);
    EXPECT_EQ(list->friendInfo[1].userId, 503);
    // Each friend is a row that keeps its user; the second row's press asks for that user.
    auto rows = list->uGrid->GetComponentsInChildren<UIListItem_TowerFloorInfo>(true);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->userName->text(), "B");
    EXPECT_EQ(rows[0]->guildName->text(), "G");
    rows[1]->OnClick_User();
    // The count goes from one to two only through the row's press, so opening the list in between
    // asked for no profile.
    ASSERT_EQ(EmitsOf("lobby:getProfile").size(), 2u);
    EXPECT_NE(EmitsOf("lobby:getProfile")[1].find("\"userId\":503"), std::string::npos);
}

}  // namespace

}  // namespace tower_test
