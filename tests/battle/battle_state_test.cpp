/*
 * Exercises the running battle state: turn and phase arithmetic, action points, change flags,
 * board neighbours, unit placement and the sweep of deleted records. Most tests start from
 * MakeBattle, which gives a battle with two users and six units, then set CurrentTurn or edit a
 * record directly and read the derived value back. Changes travel upwards, from an ab-state to the
 * GameData it was given. Deletion takes two steps, a mark and then ClearDelete.
 */
#include <gtest/gtest.h>

#include "battle/rules/BattleInfo.h"
#include "battle/rules/GameData.h"
#include "battle_test_tables.h"

namespace battle_state_test {

namespace {

using namespace BattleCommon;
using namespace battle_test;

TEST(GameDataTest, CurrentHalfTurnCountsFullTurns) {
    GameData data;
    // The values fit (turn + 1) / 2 in whole numbers, with a minimum of 1: turn 0 gives 1, turn 2
    // gives 1 and turn 3 gives 2.
    const int32_t expected[] = {1, 1, 1, 2, 2, 3};
    for (int32_t turn = 0; turn < 6; ++turn) {
        data.CurrentTurn = turn;
        EXPECT_EQ(data.CurrentHalfTurn(), expected[turn]) << turn;
    }
}

TEST(GameDataTest, ActionPointsNeverGoNegative) {
    GameData data;
    data.CurrentActionPoint = 4;
    // 4 - 10 is stored as 0, not as -6, so the 3 points added next count in full instead of paying
    // off a debt.
    data.AddActionPoint(-10);
    EXPECT_EQ(data.CurrentActionPoint, 0);
    data.AddActionPoint(3);
    EXPECT_EQ(data.CurrentActionPoint, 3);
}

TEST(GameDataTest, StartActionPointReadsTheEntryOfTheFullTurn) {
    TestBattle battle = MakeBattle();
    battle.Data().GetUserInfo(int64_t{7})->StartUser->TurnActionPoint = {10, 20, 30};
    // Turns 0 to 2 read entry 0, turns 3 and 4 entry 1, and turn 5 entry 2. Turn 9 is full turn 5,
    // past the end of the three entries, and falls back to the last one.
    const std::pair<int32_t, int32_t> cases[] = {{0, 10}, {1, 10}, {2, 10}, {3, 20},
                                                 {4, 20}, {5, 30}, {9, 30}};
    for (const auto& [turn, points] : cases) {
        battle.Data().CurrentTurn = turn;
        EXPECT_EQ(battle.Data().GetStartActionPoint(TeamIndex::First, 0), points) << turn;
    }
}

TEST(GameDataTest, ChangeFlagsRaiseCategories) {
    TestBattle battle = MakeBattle();
    GameData& data = battle.Data();
    EXPECT_TRUE(data.ContainChange(GameDataChangeValue::Block));  // All recorded at creation
    // A new battle starts with everything flagged, so the flags are cleared first to make later
    // changes visible.
    data.ClearChange();
    EXPECT_FALSE(data.IsChange());
    UnitCommonInfo& unit = battle.Unit(10);
    auto ab = std::make_shared<UnitAbStateInfo>(1, battle.database->GetCommonSkillAbStateData(3001, 1, 1, {}),
                                                0, 5, TeamIndex::Second, &data, true);
    EXPECT_FALSE(data.IsChange());  // creating an ab-state raises nothing
    // The ab-state was given &data, so its own change shows up there as Units, and no other
    // category such as Block is raised with it.
    ab->OnChange(ChangeValue::AbState_Add);
    EXPECT_TRUE(data.ContainChange(GameDataChangeValue::Units));
    EXPECT_FALSE(data.ContainChange(GameDataChangeValue::Block));
    unit.ClearChange();
    EXPECT_FALSE(unit.IsChange());
    unit.SetIsDelete(true);
    // The deletion mark counts as a change of the unit itself, seen here because the unit's flags
    // were cleared just before.
    EXPECT_TRUE(unit.IsChange());
}

TEST(GameDataTest, RecordsWithoutAChangeSetRecordNothing) {
    TestBattle battle = MakeBattle();
    // A clone carries no change set, so OnChange has nowhere to record. Even the deleted state
    // stays false, and nothing reaches the cloned GameData.
    auto clone = battle.Data().Clone();
    UnitCommonInfo& unit = *clone->GetUnitInfo(10)->CurrentInfo;
    unit.OnChange(ChangeValue::Unit_Delete);
    EXPECT_FALSE(unit.IsDelete());
    EXPECT_FALSE(unit.IsChange());
    EXPECT_FALSE(clone->IsChange());
}

TEST(GameDataTest, NeighboursAndDirections) {
    TestBattle battle = MakeBattle();
    GameData& data = battle.Data();
    const auto* corner = data.GetNearBlocks(1);
    ASSERT_TRUE(corner);
    std::vector<int32_t> ids;
    for (const auto* b : *corner) ids.push_back(b->ID);
    // Ids run along X in rows of five from 1, so the block at (x, z) is z * 5 + x + 1; (1, 1) is
    // 7. The comparison fixes the order of the neighbours as well as their set.
    EXPECT_EQ(ids, (std::vector<int32_t>{6, 7, 2}));  // (0,1), (1,1), (1,0)
    EXPECT_EQ(data.GetNearBlocks(13)->size(), 8u);
    // Pointer equality: the second call returns the same list rather than building a new one.
    EXPECT_EQ(data.GetNearBlocks(13), data.GetNearBlocks(13));
    EXPECT_EQ(data.GetNearBlocks(99), nullptr);
    // Left is towards larger X: from (2, 2), which is block 13, it leads to (3, 2), block 14. A
    // step off the board gives null.
    EXPECT_EQ(data.GetBlockInfo(2, 2, BlockPosType::Left)->ID, 14);
    EXPECT_EQ(data.GetBlockInfo(2, 2, BlockPosType::Right)->ID, 12);
    EXPECT_EQ(data.GetBlockInfo(0, 0, BlockPosType::Back), nullptr);
}

TEST(BattleInitTest, PlacesUnitsFromTheirOwnSide) {
    TestBattle battle = MakeBattle({1, 2, 3}, {1, 13, 7});
    BattleInfo& info = *battle.info;
    EXPECT_EQ(info.GetUnitInfo(10)->CurrentInfo->Pos(), 1);
    // Second's positions are counted from its own side, so the board block is 26 - pos: 1 becomes
    // 25, 7 becomes 19, and the centre 13 stays 13.
    EXPECT_EQ(info.GetUnitInfo(13)->CurrentInfo->Pos(), 25);
    EXPECT_EQ(info.GetBlockInfo(25)->OnUnit(), info.GetUnitInfo(13));
    EXPECT_EQ(info.GetUnitInfo(14)->CurrentInfo->Pos(), 13);
    EXPECT_EQ(info.GetUnitInfo(15)->CurrentInfo->Pos(), 19);
    EXPECT_EQ(info.GetBlockInfo(19)->onUnitGameID, 15);
    EXPECT_EQ(info.Data->Blocks.Count(), 25);
    EXPECT_EQ(info.GetBlockInfo(13)->X, 2);
    EXPECT_EQ(info.GetBlockInfo(13)->Z, 2);
    // The per-full-turn tables come from the turn table by side.
    EXPECT_EQ(info.MaxTurn, 6);
    // One entry per full turn, not per turn of a single side.
    EXPECT_EQ(info.TurnPhase, (std::vector<int32_t>{1, 1, 2, 2, 3, 3}));
    const auto& first = info.GetUserInfo(int64_t{7})->CurrentUser->TurnActionPoint;
    const auto& second = info.GetUserInfo(int64_t{8})->CurrentUser->TurnActionPoint;
    EXPECT_EQ(first, (std::vector<int32_t>{3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(second, (std::vector<int32_t>{4, 5, 6, 7, 8, 9}));
    // Units keep their deck order in the unit map.
    std::vector<int32_t> order;
    for (const auto& unit : info.Data->UnitList()) order.push_back(unit->OriginID);
    EXPECT_EQ(order, (std::vector<int32_t>{10, 11, 12, 13, 14, 15}));
}

TEST(BattleInitTest, RandomTeamsAndTheActionPointCap) {
    auto tables = StandardTables();
    auto db = std::make_shared<BattleDataBase>(std::make_shared<BattleContext>(tables, 1));
    GameStartInfo start;
    start.UserInfo.push_back(UserStart(7, TeamIndex::Random, {}, 1001));
    start.UserInfo.push_back(UserStart(8, TeamIndex::Random, {}, 1001));
    start.UserInfo[1]->TurnActionPoint = std::vector<int32_t>{9};
    start.RuleInfo.MaxActionCount = 5;
    auto info = GameLogic_Common::InitBattleInfo(start, *db);
    // InitBattleInfo writes the chosen teams and the filled lists back into start, so the caller's
    // object changes.
    EXPECT_EQ(start.UserInfo[0]->TeamIndex, TeamIndex::First);
    EXPECT_EQ(start.UserInfo[1]->TeamIndex, TeamIndex::Second);
    // The turn table gives First 3, 4, 5, 6, 7, 8, and the limit of 5 cuts the last three. The
    // list the second user brought along is kept as it is, neither extended nor cut to 5.
    EXPECT_EQ(*start.UserInfo[0]->TurnActionPoint, (std::vector<int32_t>{3, 4, 5, 5, 5, 5}));
    EXPECT_EQ(*start.UserInfo[1]->TurnActionPoint, (std::vector<int32_t>{9}));
    EXPECT_EQ(start.UserInfo[1]->TurnGetCard.size(), 6u);
}

TEST(BattleInfoTest, PhasesAndCounts) {
    TestBattle battle = MakeBattle();
    BattleInfo& info = *battle.info;
    struct Case {
        int32_t turn, current, before, next;
    };
    // Turn 7 is full turn 4, in phase 2; full turn 3 is also in phase 2 and full turn 5 is in
    // phase 3. Turn 17 is full turn 9, beyond the six rows, so all three answers stay at the last
    // phase.
    const Case cases[] = {{1, 1, 1, 1}, {7, 2, 2, 3}, {17, 3, 3, 3}};
    for (const Case& c : cases) {
        info.Data->CurrentTurn = c.turn;
        EXPECT_EQ(info.CurrentPhase(), c.current) << c.turn;
        EXPECT_EQ(info.BeforePhase(), c.before) << c.turn;
        EXPECT_EQ(info.NextPhase(), c.next) << c.turn;
    }
    info.Data->CurrentTurn = 7;
    // Phase 2 covers full turns 3 and 4, so full turn 4 is the second one in it.
    EXPECT_EQ(info.GetCurrentPhaseTurn(), 2);
    info.Data->CurrentTurn = 17;
    EXPECT_TRUE(info.IsMaxTurn());
    EXPECT_EQ(info.GetUnitCount(true, TeamIndex::Second), 3);
    battle.Unit(13).SetHP(0);
    battle.Unit(13).TeamIndex = TeamIndex::First;  // counted by the starting team
    // The first argument picks living units when true and dead ones when false: of three, one now
    // has no HP.
    EXPECT_EQ(info.GetUnitCount(true, TeamIndex::Second), 2);
    EXPECT_EQ(info.GetUnitCount(false, TeamIndex::Second), 1);
}

TEST(GameDataTest, ClearDeleteSweepsDeletedRecordsAndKeepsOrder) {
    TestBattle battle = MakeBattle();
    BattleInfo& info = *battle.info;
    for (int32_t id : {50, 51, 52}) {
        auto card = std::make_shared<CardSkillInfo>(id, *battle.start->UserInfo[0]->SkillDeck[0],
                                                    *battle.database, info.Data.get());
        card->TeamIndex = TeamIndex::First;
        info.AddCardSkill(card);
    }
    info.RemoveCardSkill(51);
    // A removed card disappears from lookups at once, though its record is only swept out by
    // ClearDelete.
    EXPECT_EQ(info.GetCardSkillInfo(51), nullptr);
    EXPECT_EQ(info.GetCardSkillInfos(TeamIndex::First).size(), 2u);
    BattleBlockInfo& block = *info.GetBlockInfo(8);
    SkillAbStateData trapRow;
    trapRow.ID = 7001;
    trapRow.AddOption = Skill::AddOption::StunTrap;
    // The database reads this same table object, so the row has to be in place before the first
    // lookup of 7001 below.
    battle.tables->abStates[7001] = trapRow;
    for (int32_t id : {1, 2, 3})
        block.AddAbStates(std::make_shared<BlockAbStateInfo>(
            id, battle.database->GetCommonSkillAbStateData(7001, 1, 1, {}), 1, 0, 0, TeamIndex::First, true));
    block.RemoveAbState(*block.AbStates[1]);
    // The traps were made for First, so asking on behalf of Second finds none.
    EXPECT_FALSE(block.HasTrap(TeamIndex::Second));
    info.Data->ClearDelete();
    std::vector<int32_t> cards;
    for (const auto& [id, card] : info.Data->CardSkills) cards.push_back(id);
    EXPECT_EQ(cards, (std::vector<int32_t>{50, 52}));
    ASSERT_EQ(block.AbStates.size(), 2u);
    EXPECT_EQ(block.AbStates[0]->OriginID, 1);
    EXPECT_EQ(block.AbStates[1]->OriginID, 3);
}

}  // namespace

}  // namespace battle_state_test
