// The symbol tower: the list's next floors, the tower's floor column and its end at the tower's
// own top floor, a missing progress entry, the floor taps, the story lock and the hand-over.
#include <gtest/gtest.h>

#include "PveTestSupport.h"
#include "data/ConfigDataBase.h"
#include "data/CostumeDataBase.h"
#include "data/MonsterDataBase.h"
#include "ui/framework/UI.h"
#include "ui/widgets/ContentLocks.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/pve/UISymbolTower.h"
#include "state/LobbyEvents.h"

namespace symbol_tower_test {

namespace {

using engine::ui::UIDriver;
using SDT = EUtil::SymbolDungeonType;

// Each test sets the cleared floors first, then opens a screen and checks what it derived from
// them. The usual rule is that the current floor is the cleared floor plus one, held at the
// tower's own top floor.
class SymbolTowerTest : public PveScreenTest {
protected:
    // The base set-up runs first because the lines after it already use the shared state it
    // prepares.
    void SetUp() override {
        PveScreenTest::SetUp();
        // The texts keep their {0} and {1} slots, so an expected string such as "Floor 2" proves
        // both the key and the number filled in. Ruin and Tower of Ruin differ on purpose: a test
        // can then tell the symbol's name from the tower's.
        Texts({{"Txt_Symbol_Tower_Current_Floor", "Floor {0}"}, {"Txt_Floor", "{0}F"},
               {"Txt_Condition_Spell_Level", "spells {0} x{1}"}, {"Txt_None_Condition", "none"},
               {"Txt_Monster_9101", "Forest Goblin"}, {"Txt_Symbol_Tower_Destroy", "Tower of Ruin"},
               {"Txt_Symbol_Destory", "Ruin"}});
        // Story progress stops one stage short of 1010003, which the story lock test relies on.
        t->Userinfo->clearNormalStoryPvEId = 1010002;
        MonsterDataBase::I().InitDataTable(PeerTable("monster.json"));
    }
    // The monster table and the screens are reached through static calls and would carry over into
    // the next test. The frame runs after the screens are switched off and before the base fixture
    // is torn down.
    void TearDown() override {
        MonsterDataBase::ResetInstanceForTests();
        UISymbolTower::SetActive(false);
        UISymbolTowerEnter::SetActive(false);
        UIContentsLock::SetActive(false);
        Frame();
        PveScreenTest::TearDown();
    }
    // Replaces all earlier progress, so a tower left out of the list has no entry at all, which is
    // a different case from an entry of 0.
    void Floors(std::initializer_list<std::pair<SDT, int32_t>> floors) {
        t->Userinfo->LastSymbolTowerFloor.emplace();
        for (auto [type, floor] : floors) t->Userinfo->LastSymbolTowerFloor->Set(type, floor);
    }
    // Call Floors before this: the tests expect the current floor to be settled once this returns.
    // The screen is activated before GetInst, and one frame runs after Init.
    UISymbolTower* Open(SDT type) {
        UISymbolTower::SetActive(true);
        UISymbolTower* s = UISymbolTower::GetInst();
        s->Init(type);
        Frame();
        return s;
    }
};

// Three cases of the next floor: Destory has cleared 1 and shows 2, Holy has cleared 2 and stays
// at 2, and Dark shows 0 rather than 1.
TEST_F(SymbolTowerTest, TheListOpensFromTheContentsAndShowsEachTowersNextFloor) {
    Floors({{SDT::Destory, 1}, {SDT::Holy, 2}});
    LobbyNavigation::GoContents(EUtil::UserContents::SymbolTower);
    Frame();
    ASSERT_TRUE(UISymbolTowerEnter::GetActive());
    auto* list = UISymbolTowerEnter::GetInst();
    EXPECT_EQ(list->GetSymbolDungeon(SDT::Destory)->label_Floor->text(), "Floor 2");
    EXPECT_EQ(list->GetSymbolDungeon(SDT::Holy)->label_Floor->text(), "Floor 2");   // the top: no next row
    EXPECT_EQ(list->GetSymbolDungeon(SDT::Dark)->label_Floor->text(), "Floor 0");   // no entry: none cleared
    // The tap goes through the UI driver, so it also proves that the list entry can be clicked and
    // passes its own tower on.
    ASSERT_TRUE(UIDriver::Click(list->GetSymbolDungeon(SDT::Destory)->gameObject()));
    Frame();
    ASSERT_TRUE(UISymbolTower::GetActive());
    EXPECT_EQ(UISymbolTower::GetInst()->currentFloor, 2);
}

// With floor 3 cleared the next would be 4. That is still below the table's five rows, so a check
// against the row count would miss the end; the tower's own highest floor has to decide.
TEST_F(SymbolTowerTest, ATowerEndsAtItsOwnTopFloorNotAtTheRowCountOfAllTowers) {
    // Tower 0 has three floors of the table's five rows.
    Floors({{SDT::Destory, 3}});
    UISymbolTower* s = Open(SDT::Destory);
    EXPECT_EQ(s->uTitle->text(), "Tower of Ruin");  // the tower's name, not its symbol's
    EXPECT_TRUE(s->isEnd);
    EXPECT_EQ(s->currentFloor, 3);
    ASSERT_TRUE(s->tData);
    EXPECT_EQ(s->tData->Floor, 3);
    EXPECT_FALSE(Shown(s->btnOK));
    EXPECT_TRUE(Shown(s->btnDisable_Complete));
    // Reaching the end must not come from a failed search for a fourth floor, which would leave
    // this error in the log.
    EXPECT_FALSE(Logged(engine::LogType::Error, "SymbolDungeonData == null"));
    // The battle button is hidden here, so the handler is called directly: it has to refuse a
    // finished tower by itself.
    s->OnClick_Battle();
    EXPECT_EQ(Toast(), qoLocalization::Get("Txt_TowerDungeon_Error_Already_Clear"));
    EXPECT_FALSE(UIFormation::GetActive());
}

// Here the whole progress record is absent, not just one tower's entry. It must read as no floor
// cleared, giving 0 + 1 = 1.
TEST_F(SymbolTowerTest, AMissingProgressEntryOpensAtTheFirstFloor) {
    t->Userinfo->LastSymbolTowerFloor.reset();
    UISymbolTower* s = Open(SDT::Holy);
    EXPECT_FALSE(s->isEnd);
    EXPECT_EQ(s->currentFloor, 1);
    // Column slots count from 0 and floors from 1, so slot 0 is floor 1 and slot 3 is floor 4. The
    // last slot keeps its number even though this tower's rows end at floor 2.
    EXPECT_EQ(s->gTower[0]->floorCnt, 1);
    EXPECT_EQ(s->gTower[3]->floorCnt, 4);
    EXPECT_TRUE(Shown(s->btnOK));
}

// With floor 1 cleared, floor 2 is current, and the taps go to one floor on each side of it.
TEST_F(SymbolTowerTest, FloorTapsShowDoneAndLockedFloorsAndTheDisabledButtonSaysWhy) {
    Floors({{SDT::Destory, 1}});
    UISymbolTower* s = Open(SDT::Destory);
    ASSERT_EQ(s->currentFloor, 2);
    ASSERT_TRUE(UIDriver::Click(s->gTower[0]->gameObject()));  // floor 1, cleared
    EXPECT_EQ(s->selectFloor, 1);
    EXPECT_TRUE(Shown(s->btnDisable_Complete));
    EXPECT_NE(s->rewardGrid->transform()->childCount(), -1);
    // The same handler gives two different messages in this test; the selected floor decides
    // which.
    s->OnClick_BattleDis();
    EXPECT_EQ(Toast(), qoLocalization::Get("Txt_TowerDungeon_Error_Already_Clear"));
    ASSERT_TRUE(UIDriver::Click(s->gTower[2]->gameObject()));  // floor 3, not reached
    EXPECT_FALSE(Shown(s->btnDisable_Complete));
    EXPECT_TRUE(Shown(s->gTower[2]->obj_Lock));
    s->OnClick_BattleDis();
    EXPECT_EQ(Toast(), qoLocalization::Get("Txt_TowerDungeon_Error_NotReached_Stage"));
}

// A floor's enemies are monsters: named from their monster rows, never shown by their bare id.
TEST_F(SymbolTowerTest, AFloorsEnemiesAreNamedFromTheirMonsterRows) {
    Floors({{SDT::Holy, 1}});
    UISymbolTower* s = Open(SDT::Holy);
    ASSERT_TRUE(s);
    ASSERT_TRUE(Shown(s->stageNormal));
    // Without this check an empty list would make the index below invalid and let the loop pass
    // without testing anything.
    ASSERT_FALSE(s->gEnemyName.empty());
    EXPECT_EQ(s->gEnemyName[0]->text(), "Forest Goblin");
    for (const auto& name : s->gEnemyName) EXPECT_EQ(name->text().find("9101"), std::string::npos);
}

// A normal floor shows each enemy's portrait and the floor's symbol; the hand points at the
// battle button of the current floor only up to the configured floor.
TEST_F(SymbolTowerTest, AFloorShowsItsEnemiesPortraitsItsSymbolAndTheHandUpToTheConfiguredFloor) {
    UI::neighbours().loadTexture = [](std::string_view category, std::string_view name) {
        auto texture = std::make_shared<engine::Texture>();
        texture->name = std::string(category) + "/" + std::string(name);
        return texture;
    };
    // The table is reset before each load, so the guide limit comes from the single row given
    // here.
    ConfigDataBase::ResetInstanceForTests();
    ConfigDataBase::I().InitDataTable(
        SocketJSONObject::Create(R"({"configClient": [{"config": "HANDGUIDE_ENDTOWER", "value": 2}]})"));
    SymbolDataBase::I().InitDataTable(PeerTable("symbol.json"));
    Floors({{SDT::Holy, 1}});
    UISymbolTower* s = Open(SDT::Holy);
    ASSERT_TRUE(s && Shown(s->stageNormal));
    auto* portrait = s->gEnemy[0]->transform()->Find("Icon_Ch_L");
    auto* tex = portrait ? portrait->gameObject()->GetComponent<engine::ui::UITexture>() : nullptr;
    ASSERT_TRUE(tex && tex->mainTexture);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test for the icon category.
    EXPECT_EQ(tex->mainTexture->name.rfind("icon/", 0), 0u) << tex->mainTexture->name;
    EXPECT_EQ(tex->mainTexture->name.substr(tex->mainTexture->name.size() - 2), "_L");
    ASSERT_TRUE(s->texNormalSymbol->mainTexture);
    // Checked first, because two empty labels would also satisfy the comparison that follows.
    EXPECT_FALSE(s->uNormalSymbol->text().empty());
    EXPECT_EQ(s->uNormalSymbol->text(), s->uTitle->text());
    // Floor 2 is current and within the guide: the hand shows; floor 1 (cleared) hides it.
    EXPECT_TRUE(s->tutorialAlarm->activeSelf());
    s->InitData(1);
    EXPECT_FALSE(s->tutorialAlarm->activeSelf());
    // A current floor past the configured one shows no hand.
    ConfigDataBase::ResetInstanceForTests();
    ConfigDataBase::I().InitDataTable(
        SocketJSONObject::Create(R"({"configClient": [{"config": "HANDGUIDE_ENDTOWER", "value": 1}]})"));
    // Returning to floor 2, the current one, leaves the limit as the sole reason for a hidden
    // hand: 2 is past 1.
    s->InitData(2);
    EXPECT_FALSE(s->tutorialAlarm->activeSelf());
    // The loader and both tables outlive the test and the fixture's TearDown does not reset them,
    // so they are cleared here.
    UI::neighbours().loadTexture = nullptr;
    ConfigDataBase::ResetInstanceForTests();
    SymbolDataBase::ResetInstanceForTests();
}

// Floor 3 of the first tower is a boss floor without conditions.
TEST_F(SymbolTowerTest, ABossFloorShowsTheBossByItsDisplayRowAndNoConditionText) {
    Floors({{SDT::Destory, 2}});
    UISymbolTower* s = Open(SDT::Destory);
    ASSERT_EQ(s->currentFloor, 3);
    EXPECT_TRUE(Shown(s->stageBoss));
    EXPECT_FALSE(Shown(s->stageNormal));
    EXPECT_EQ(s->uBossName->text(), "Forest Goblin");
    EXPECT_EQ(s->uBossSubName->text(), "");  // the goblin's row has no title
    EXPECT_EQ(s->uBossConditionDescs->text(), "none");
    // The boss panel's symbol label carries the tower's name, not the shorter Ruin.
    EXPECT_EQ(s->uBossSymbol->text(), "Tower of Ruin");
    EXPECT_FALSE(s->uBossPower->text().empty());
}

// The first part calls the static text builder with hand-made rows and needs no open screen; the
// second opens a tower to check the symbol's description.
TEST_F(SymbolTowerTest, AConditionTextNamesTheRarityByItsGradeTextAndANormalFloorItsTowersSymbol) {
    Texts({{"Txt_Cond_Rarity", "{0} x{1}"}, {"Lab_Grade_Normal", "Common"}, {"Lab_Grade_Hero", "Heroic"},
           {"Dat_Symbol_Name_02", "Light"}, {"Txt_Tower_Symbol_Desc", "earn {0}"}});
    struct Case {
        int32_t type, value1, value2;
        std::string text;
    };
    // Type 1 turns its first value into a grade text: 3 gives Heroic, while 7 falls back to
    // Common. Types 2 and 3 print the number itself, so 3 and 5 become "3 x5". The unknown type 9
    // gives an empty text even though its row has a description key.
    for (const Case& c : {Case{1, 3, 2, "Heroic x2"}, Case{1, 7, 1, "Common x1"}, Case{2, 3, 5, "3 x5"},
                          Case{3, 4, 6, "4 x6"}, Case{9, 1, 1, ""}}) {
        ChallengeConditionData row;
        row.Type = c.type;
        row.Value1 = c.value1;
        row.Value2 = c.value2;
        row.Desc = "Txt_Cond_Rarity";
        EXPECT_EQ(UISymbolTower::GetValueByType(row), c.text) << "type " << c.type << " value " << c.value1;
    }
    Floors({{SDT::Holy, 0}});
    UISymbolTower* s = Open(SDT::Holy);
    ASSERT_TRUE(Shown(s->stageNormal));
    EXPECT_EQ(s->gNormalInfoDesc->text(), "earn Light");
}

TEST_F(SymbolTowerTest, TheStoryLockOpensTheLockScreenInsteadOfTheFormation) {
    Floors({{SDT::Destory, 1}});  // floor 2 needs stage 1010003
    UISymbolTower* s = Open(SDT::Destory);
    EXPECT_TRUE(Shown(s->Lock_Story));
    // These texts are set after the tower opens but before the tap that needs them. The {0} slot
    // receives the stage as chapter and number, so 1010003 reads 1-3.
    Texts({{"Txt_UserContentOpen_openDesc", "clear {0} first"}, {"Txt_UserContentOpen_Title_Tower", "Tower"}});
    s->OnClick_Battle();
    Frame();
    ASSERT_TRUE(UIContentsLock::GetActive());
    EXPECT_EQ(UIContentsLock::GetInst()->label_OpenDesc->text(), "clear 1-3 first");
    EXPECT_EQ(UIContentsLock::GetInst()->label_Title->text(), "Tower");
    EXPECT_FALSE(UIFormation::GetActive());
}

TEST_F(SymbolTowerTest, TheCurrentFloorGoesToTheFormationOnTheTowersSlotWithItsConditions) {
    Floors({{SDT::Destory, 0}});
    // The deck is cached under the symbol dungeon mode at slot 0, the number of this tower, so the
    // formation has a deck to start with.
    CacheDeck(EUtil::BattleSlotMode::SymbolDungeon, 0, {{1, 1001}});
    UISymbolTower* s = Open(SDT::Destory);
    EXPECT_EQ(s->gNormalConditionDescs[0]->text(), "spells 3 x5");
    EXPECT_EQ(s->gNormalConditionDescs[1]->text(), "");  // a condition type without a text
    s->OnClick_Battle();
    Frame();
    ASSERT_TRUE(UIFormation::GetActive());
    // The hand-over is read from the shared state: the tap has to leave the mode, the slot mode
    // and the floor's row there for the formation.
    const auto& info = *t->RecentFormationInfo;
    EXPECT_EQ(info.SlotMode, EUtil::BattleSlotMode::SymbolDungeon);
    EXPECT_EQ(info.Mode, ::GameMode::SymbolDungeon);
    ASSERT_TRUE(info.Extra->SymbolDungeonData);
    EXPECT_EQ(info.Extra->SymbolDungeonData->Floor, 1);
    // The floor's second condition can never be met by a deck: the start shows the conditions'
    // panel and sends nothing.
    UIFormation::GetInst()->OnBattleStart();
    Frame();
    EXPECT_TRUE(UIFormation::GetInst()->popup_ConditionDesc->activeSelf());
    EXPECT_TRUE(requests.empty());
}

// The step receives the tower as a plain number and must open both screens. The floor comes from
// the stored progress: 1 cleared gives floor 2.
TEST_F(SymbolTowerTest, TheStepAfterASymbolBattleOpensTheListAndTheTowerJustPlayed) {
    Floors({{SDT::Holy, 1}});
    GoToSymbolDungeon step(static_cast<int32_t>(SDT::Holy));
    step.Show();
    Frame();
    EXPECT_TRUE(UISymbolTowerEnter::GetActive());
    ASSERT_TRUE(UISymbolTower::GetActive());
    EXPECT_EQ(UISymbolTower::GetInst()->symbol, SDT::Holy);
    EXPECT_EQ(UISymbolTower::GetInst()->currentFloor, 2);
}

}  // namespace

}  // namespace symbol_tower_test
