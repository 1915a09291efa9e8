/*
 * Checks the states laid on blocks and units, the row and direction arithmetic of the map, and the
 * user and card objects built from start data or delta records. The block tests put their own rows
 * into the fake tables, let the battle's database turn a row into a state, lay it on a block and
 * then query the block or the state. Removal often only marks a state as deleted, so several tests
 * look at both the mark and the container. The map, user and card tests build a small battle or
 * context of their own where they need one.
 */
#include <gtest/gtest.h>

#include <limits>

#include "battle/rules/AbStateInfo.h"
#include "battle/rules/BattleBlockInfo.h"
#include "battle/rules/BattleUserInfo.h"
#include "battle/rules/ChangeGameData.h"
#include "battle/rules/GameData.h"
#include "battle_test_tables.h"

namespace ab_state_block_test {

namespace {

using namespace BattleCommon;
using namespace battle_test;
using Skill::AddOption;

// Each test gets fresh tables and a fresh battle with one unit a side, so states laid or switches
// set in one test don't reach the next.
class BlockStateTest : public ::testing::Test {
protected:
    // The rows are in the tables before MakeBattle receives them, so the battle is built with them
    // present. Their numbers are chosen for the edge cases: 2.9 for truncation, 99 for a permanent
    // tile, 1 for a tile that ends at the first subtraction.
    void SetUp() override {
        tables = StandardTables();
        AddRow(7001, AddOption::StunTrap, 3, 0);
        AddRow(7002, AddOption::MyTeamUnit_TileUp, 1, 0);
        AddRow(7003, AddOption::AllTeamUnit_TileUp, 99, 0);
        AddRow(7004, AddOption::CantStayJumpAttack, 2, 0);
        AddRow(7005, AddOption::Shield, 2.9f, 3);
        AddRow(7006, AddOption::Portal, 2, 0);
        battle = MakeBattle({1}, {1}, tables);
    }
    // Assigns by key, so a second call with the same id replaces the row.
    void AddRow(int32_t id, AddOption option, float duration, int32_t count) {
        SkillAbStateData row;
        row.ID = id;
        row.AddOption = option;
        row.Duration = duration;
        row.DurationCount = count;
        tables->abStates[id] = row;
    }
    // Takes the state through the database lookup as a skill would, with a new origin id each time
    // and 2 as its active turn. The block and the caller share the object, so a test can edit
    // fields after laying it.
    std::shared_ptr<BlockAbStateInfo> Lay(int32_t blockId, int32_t abId, TeamIndex team = TeamIndex::First) {
        auto ab = std::make_shared<BlockAbStateInfo>(
            next++, battle.database->GetCommonSkillAbStateData(abId, 1, 1, {}), 2, 0, 0, team, true);
        battle.info->GetBlockInfo(blockId)->AddAbStates(ab);
        return ab;
    }
    std::shared_ptr<FakeTables> tables;
    TestBattle battle;
    int32_t next = 1;
};

TEST_F(BlockStateTest, RowNumbersBecomeCountsAndDurations) {
    auto counted = Lay(8, 7005);
    EXPECT_EQ(counted->ShieldCount, 3);
    EXPECT_EQ(counted->Duration, 2);  // 2.9 truncated
    // A row count of 0 becomes -1, not 0.
    EXPECT_EQ(Lay(8, 7001)->ShieldCount, -1);
    EXPECT_EQ(counted->ActiveTurn, 2);
}

// Duration is counted in half-turns and the result in full turns, rounded up: with start 6 and
// duration 4, turn 7 leaves 3 half-turns and gives 2, turn 9 leaves 1 and gives 1, turn 11 is past
// the end and gives 0, not a negative number.
TEST_F(BlockStateTest, LeftDurationCountsFullTurns) {
    auto ab = Lay(8, 7001);
    ab->StartTurn = 6;
    ab->Duration = 4;
    const int32_t expected[] = {2, 2, 1, 1, 0, 0};
    for (int32_t turn = 6; turn < 12; ++turn)
        EXPECT_EQ(ab->GetLeftDuration(turn), expected[turn - 6]) << turn;
}

TEST_F(BlockStateTest, CycleFiresAtTheRowsCycle) {
    auto ab = std::make_shared<UnitAbStateInfo>(1, battle.database->GetCommonSkillAbStateData(3001, 1, 1, {}),
                                                0, 5, TeamIndex::First, nullptr, true);
    // The state stays active past its cycle as well: both 2 and 3 hold, so the check is "at
    // least", not "equal".
    const bool expected[] = {false, false, true, true};
    for (int32_t cycle = 0; cycle < 4; ++cycle) {
        ab->NowDurationCycle = cycle;
        EXPECT_EQ(ab->IsDurationActive(), expected[cycle]);
    }
    // Row 7001 sets no cycle, and such a state never becomes active however far the counter runs.
    auto noCycle = Lay(8, 7001);
    noCycle->NowDurationCycle = 10;
    EXPECT_FALSE(noCycle->IsDurationActive());
}

TEST_F(BlockStateTest, TrapsSpringOnLivingEnemiesOnly) {
    auto trap = Lay(8, 7001, TeamIndex::First);
    // Units are numbered from 10, first side first, so 11 is the second side's unit and 10 shares
    // the trap's side.
    BattleUnitInfo* enemy = battle.info->GetUnitInfo(11);
    BattleUnitInfo* own = battle.info->GetUnitInfo(10);
    EXPECT_TRUE(trap->IsTrapActiveState(enemy));
    EXPECT_FALSE(trap->IsTrapActiveState(own));
    EXPECT_FALSE(trap->IsTrapActiveState(nullptr));
    enemy->CurrentInfo->SetHP(0);
    EXPECT_FALSE(trap->IsTrapActiveState(enemy));
}

TEST_F(BlockStateTest, BlockQueries) {
    BattleBlockInfo& block = *battle.info->GetBlockInfo(8);
    // One state of this option closes the block to staying, attacking and jumping at once, which
    // also makes it unmovable.
    Lay(8, 7004);
    EXPECT_TRUE(block.CantStay());
    EXPECT_TRUE(block.CantAttack());
    EXPECT_TRUE(block.CantJump());
    EXPECT_FALSE(block.IsMovableBlock());
    auto trap = Lay(9, 7001, TeamIndex::First);
    BattleBlockInfo& trapBlock = *battle.info->GetBlockInfo(9);
    // HasTrap sees the removal at once, while GetTrap still returns the old pointer; code that
    // needs a live trap has to ask HasTrap.
    trapBlock.RemoveTrap(TeamIndex::First);
    EXPECT_FALSE(trapBlock.HasTrap(TeamIndex::First));
    EXPECT_EQ(trapBlock.GetTrap(TeamIndex::First), trap.get());  // until the next change of side
    Lay(10, 7002);
    BattleBlockInfo& tile = *battle.info->GetBlockInfo(10);
    EXPECT_TRUE(tile.HasTileUp(TeamIndex::First));
    EXPECT_FALSE(tile.HasTileUp(TeamIndex::Second));
    EXPECT_TRUE(battle.info->GetBlockInfo(1)->IsUnitOnBlock());
}

// The tile with duration 1 reaches 0 and is marked deleted, the 99 is left as it is, and the
// portal goes from 2 to 1 and stays.
TEST_F(BlockStateTest, TileUpsAndPortalsLoseDurationUnlessPermanent) {
    auto shortTile = Lay(10, 7002);
    auto permanent = Lay(10, 7003);
    auto portal = Lay(11, 7006);
    battle.info->GetBlockInfo(10)->SubtractTileUp(TeamIndex::First);
    EXPECT_TRUE(shortTile->IsDelete());
    EXPECT_EQ(permanent->Duration, 99);
    EXPECT_FALSE(permanent->IsDelete());
    battle.info->GetBlockInfo(11)->SubtractPortalUp(TeamIndex::First);
    EXPECT_EQ(portal->Duration, 1);
    EXPECT_FALSE(portal->IsDelete());
}

// Block 6 is the first of the second row of five, block 7 its neighbour inside. The switch is read
// at each query, so it takes effect on a battle that is already built.
TEST_F(BlockStateTest, ScuffleTestClosesTheEdgeColumns) {
    EXPECT_FALSE(battle.info->GetBlockInfo(6)->CantStay());
    battle.database->Context().ScuffleTest = true;
    EXPECT_TRUE(battle.info->GetBlockInfo(6)->CantStay());
    EXPECT_FALSE(battle.info->GetBlockInfo(7)->CantStay());
}

TEST_F(BlockStateTest, ClonesAndDeltaRecordsOfBuffBlocks) {
    auto buff = Lay(13, 9001);
    EXPECT_TRUE(buff->IsBuffBlock);
    buff->ActiveBuffBlock = true;
    // Marks the state deleted, so that the clone can be shown not to inherit the mark.
    battle.info->GetBlockInfo(13)->RemoveAbState(*buff);
    auto clone = buff->Clone();
    EXPECT_FALSE(clone->IsDelete());
    EXPECT_TRUE(clone->IsBuffBlock);
    // The mark is taken off again so that the delta record below describes a live state.
    buff->SetIsDelete(false);
    ChangeNewAbStateInfo record;
    record.Init(*buff);
    BlockAbStateInfo fromDelta(record, *battle.database);
    EXPECT_TRUE(fromDelta.IsBuffBlock);
    EXPECT_EQ(fromDelta.ActiveTurn, 2);
    EXPECT_TRUE(fromDelta.ActiveBuffBlock);
    EXPECT_FALSE(fromDelta.HasChangeSet());
    // The buff is active on turn 2, its active turn, but not yet on turn 1.
    EXPECT_TRUE(fromDelta.IsBlockBuffActive(2));
    EXPECT_FALSE(fromDelta.IsBlockBuffActive(1));
}

TEST(MapDataTest, RowBounds) {
    MapData map;
    EXPECT_EQ(map.LineFirstCheck(13), 11);
    EXPECT_EQ(map.LineLastCheck(13), 15);
    // Valid ids are 1 to 25; the ids just outside give -1 instead of a row bound.
    for (int32_t outside : {0, 26}) {
        EXPECT_EQ(map.LineFirstCheck(outside), -1);
        EXPECT_EQ(map.LineLastCheck(outside), -1);
    }
    EXPECT_EQ(map.AbsDistanceF(nullptr, nullptr), -1);
}

TEST(MapDataTest, DirectionPrioritiesOfTheFourNeighbours) {
    TestBattle battle = MakeBattle({1}, {1});
    // Ids run along x in rows of five, z * 5 + x + 1, so block 13 is (2, 2) and the four
    // neighbours are 18, 14, 8 and 12.
    auto* S = battle.info->GetBlockInfo(13);
    auto at = [&](float x, float z) { return battle.info->GetBlockInfo(x, z); };
    EXPECT_EQ(MapData::GetDirectionPriority(*S, *at(2, 3), true), 0);
    EXPECT_EQ(MapData::GetDirectionPriority(*S, *at(3, 2), true), 0);
    EXPECT_EQ(MapData::GetDirectionPriority(*S, *at(2, 1), true), -1000);
    // A zero divisor gives int.MinValue, and negating it leaves it so.
    EXPECT_EQ(MapData::GetDirectionPriority(*S, *at(1, 2), true), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(MapData::GetDirectionPriority(*S, *at(1, 2), false), std::numeric_limits<int32_t>::min());
    // The enemy variant gives four distinct values, so neighbours at equal distance have a strict
    // order.
    EXPECT_EQ(MapData::GetDirectionPriorityEnemy(*S, *at(2, 3), true), 1000000);
    EXPECT_EQ(MapData::GetDirectionPriorityEnemy(*S, *at(1, 2), true), 10000);
    EXPECT_EQ(MapData::GetDirectionPriorityEnemy(*S, *at(2, 1), true), 2000);
    EXPECT_EQ(MapData::GetDirectionPriorityEnemy(*S, *at(3, 2), true), 100);
}

TEST(MapDataTest, SortByRangeForTheSecondSide) {
    TestBattle battle = MakeBattle({1}, {1});
    auto at = [&](float x, float z) { return battle.info->GetBlockInfo(x, z); };
    auto ids = [](const std::vector<BattleBlockInfo*>& blocks) {
        std::vector<int32_t> out;
        for (auto* b : blocks) out.push_back(b->ID);
        return out;
    };
    MapData& map = battle.info->MapData;
    std::vector<BattleBlockInfo*> blocks = {at(3, 2), at(2, 1), at(0, 0), at(1, 2), at(2, 3)};
    map.SortBlocksByRange(blocks, at(2, 2), true, TeamIndex::Second);
    // Distance decides first, which puts the corner block 1 last; the four neighbours tie and are
    // ordered by direction. Passing false below swaps only the two sideways blocks, 12 and 14.
    EXPECT_EQ(ids(blocks), (std::vector<int32_t>{18, 12, 8, 14, 1}));
    map.SortBlocksByRange(blocks, at(2, 2), false, TeamIndex::Second);
    EXPECT_EQ(ids(blocks), (std::vector<int32_t>{18, 14, 8, 12, 1}));
    const auto before = ids(blocks);
    // Without a centre block the list keeps its order.
    map.SortBlocksByRange(blocks, nullptr, true, TeamIndex::First);
    EXPECT_EQ(ids(blocks), before);
}

TEST(UserCommonInfoTest, ScuffleTestKeepsFourCards) {
    for (bool scuffle : {false, true}) {
        auto context = std::make_shared<BattleContext>(StandardTables(), 1);
        context->ScuffleTest = scuffle;
        GameData data(context);
        auto start = UserStart(7, TeamIndex::First, {}, 1001);
        // Fills the deck to eight with copies of its first card, so the cut to four comes from the
        // switch alone.
        start->SkillDeck.resize(8, start->SkillDeck[0]);
        auto user = BattleUserInfo::Init(*start, &data, true);
        EXPECT_EQ(user->CurrentUser->SkillDeck.size(), scuffle ? 4u : 8u);
    }
}

TEST(UserCommonInfoTest, ClonesDropSideStatesAndTheQueue) {
    TestBattle battle = MakeBattle({1}, {1});
    UserCommonInfo& user = *battle.Data().GetUserInfo(int64_t{7})->CurrentUser;
    for (int32_t id : {1, 2})
        user.AddAbStateToUnit(
            std::make_shared<UnitAbStateInfo>(id, battle.database->GetCommonSkillAbStateData(3001, 1, 1, {}),
                                              0, 0, TeamIndex::First, &battle.Data(), true));
    user.UseSkillQ = {1201, 1202, 1203};
    // Only marks the state: the list still holds both entries, and the clone drops the live one as
    // well as the marked one.
    user.RemoveAbState(*user.UnitAbStates[0]);
    EXPECT_EQ(user.UnitAbStates.size(), 2u);
    EXPECT_TRUE(user.UnitAbStates[0]->IsDelete());
    auto clone = user.Clone();
    EXPECT_TRUE(clone->UnitAbStates.empty());
    EXPECT_TRUE(clone->UseSkillQ.empty());
    EXPECT_EQ(clone->TurnActionPoint, user.TurnActionPoint);
}

TEST(UserCommonInfoTest, DeltaRecordWithoutActionPointsKeepsTheList) {
    TestBattle battle = MakeBattle({1}, {1});
    UserCommonInfo& user = *battle.Data().GetUserInfo(int64_t{7})->CurrentUser;
    const auto before = user.TurnActionPoint;
    ChangeUserInfo record;
    record.UserID = 7;
    // An unset list in the record means "unchanged"; a set one replaces the whole list.
    user.SetChangeInfo(record, *battle.database, false);
    EXPECT_EQ(user.TurnActionPoint, before);
    record.TurnActionPoint = std::vector<int32_t>{2, 3, 4};
    user.SetChangeInfo(record, *battle.database, false);
    EXPECT_EQ(user.TurnActionPoint, (std::vector<int32_t>{2, 3, 4}));
}

TEST(CardSkillInfoTest, CardsFromDeltasHaveNoStateLink) {
    TestBattle battle = MakeBattle({1}, {1});
    // Empties the battle's change record first, so the IsChange check below can only be answered
    // by what the card does.
    battle.Data().ClearChange();
    ChangeCardSkillInfo record;
    record.OriginID = 20;
    record.SkillID = 1201;
    record.Level = 1;
    record.Grade = 1;
    CardSkillInfo card(record, *battle.database);
    EXPECT_TRUE(card.HasChangeSet());
    // The card marks itself deleted in its own change set, but the battle's data hears nothing of
    // it.
    card.OnChange(ChangeValue::Skill_Delete);
    EXPECT_TRUE(card.IsDelete());
    EXPECT_FALSE(battle.Data().IsChange());
    ASSERT_TRUE(card.Skill);
    EXPECT_EQ(card.Skill->skillID, 1201);
}

}  // namespace

}  // namespace ab_state_block_test
