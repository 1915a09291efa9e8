// Board queries: movable blocks from the move grids with their shadows, attack lines and their
// mirroring, charm attack blocks, phases and counts.
#include <gtest/gtest.h>

#include <algorithm>

#include "RulesFixture.h"

namespace rules_test {
namespace {

namespace SK = Skill;

std::vector<int32_t> Ids(const std::vector<BattleBlockInfo*>& blocks) {
    std::vector<int32_t> ids;
    for (const BattleBlockInfo* block : blocks) ids.push_back(block->ID);
    return ids;
}

// One first-side knight, and second-side units placed where a case wants them.
struct Board : RulesBattle {
    Board() {
        auto info = StandardStart();
        info->UserInfo[0]->UnitDeck = {Unit(kKnight, 1)};
        info->UserInfo[1]->UnitDeck = {Unit(kSlime, 1, true), Unit(kSlime, 2, true), Unit(kSlime, 3, true)};
        Start(info);
    }
    UnitCommonInfo& Knight() { return Cur(10); }
    void Grid(std::initializer_list<std::pair<int, int>> cells) {
        for (auto& row : Knight().moveP01) row.fill(0);
        for (auto [r, c] : cells)
            Knight().moveP01[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = 1;
    }
    std::vector<int32_t> Movable() { return Ids(Info().GetMovableBlock(UnitByID(10), true)); }
};

TEST(BoardQueries, GridCellsGiveTheirBlocks) {
    Board b;
    b.Place(10, 13);
    b.Grid({{1, 0}});
    EXPECT_EQ(b.Movable(), std::vector<int32_t>{18});
    b.Grid({{4, 0}});
    EXPECT_EQ(b.Movable(), std::vector<int32_t>{8});
    // A column step never wraps into the next row.
    b.Place(10, 15);
    b.Grid({{0, 4}});
    EXPECT_TRUE(b.Movable().empty());
}

TEST(BoardQueries, UnitsShadowTheBlocksBehindThem) {
    Board b;
    b.Place(10, 11);
    b.Grid({{0, 4}, {0, 5}, {0, 6}});
    b.Place(11, 12);
    b.Place(12, 21);
    b.Place(13, 22);
    EXPECT_EQ(b.Movable(), std::vector<int32_t>{14});
    b.Place(12, 13);
    EXPECT_TRUE(b.Movable().empty());
    // A dead unit's block is free, and what stands behind it is judged on its own.
    b.Cur(11).SetHP(0);
    b.Place(12, 21);
    EXPECT_EQ(b.Movable(), (std::vector<int32_t>{12, 13, 14}));
}

TEST(BoardQueries, NoJumpBlockIsClosedButShadowsNothing) {
    Board b;
    b.Place(10, 11);
    b.Grid({{0, 4}, {0, 5}, {0, 6}});
    b.Place(11, 21);
    b.Place(12, 22);
    b.Place(13, 23);
    b.GiveBlockState(12, SK::AddOption::CantStayJump);
    EXPECT_EQ(b.Movable(), (std::vector<int32_t>{13, 14}));
}

TEST(BoardQueries, JumpersAndFreeMovers) {
    Board b;
    b.Place(10, 11);
    b.Grid({{0, 4}, {0, 5}, {0, 6}});
    b.Place(11, 12);
    b.Knight().UnitData.MoveJump = true;
    EXPECT_EQ(b.Movable(), (std::vector<int32_t>{13, 14}));
    b.GiveState(10, SK::AddOption::FreeMove);
    // Every free block of the board: 25 less the four units.
    EXPECT_EQ(b.Movable().size(), 21u);
    EXPECT_TRUE(b.Info().GetMovableBlock(b.UnitByID(10), false).size() == 2u);
}

TEST(BoardQueries, AttackLinesAndTheirMirror) {
    Board b;
    BattleInfo& info = b.Info();
    BattleBlockInfo* b8 = info.GetBlockInfo(8);
    BattleBlockInfo* b18 = info.GetBlockInfo(18);
    EXPECT_EQ(Ids(info.GetUnitAreaAttackLine(b8, 2, 0b1, false, true, TeamIndex::First)),
              (std::vector<int32_t>{13, 18}));
    EXPECT_EQ(Ids(info.GetUnitAreaAttackLine(b18, 2, 0b1, true, true, TeamIndex::Second)),
              (std::vector<int32_t>{13, 8}));
    EXPECT_EQ(Ids(info.GetUnitAreaAttackLine(b18, 2, 0b1, false, true, TeamIndex::Second)),
              std::vector<int32_t>{23});
    // Two directions reaching one block list it twice.
    EXPECT_EQ(Ids(info.GetUnitAreaAttackLine(info.GetBlockInfo(13), 1, 0b11, false, true, TeamIndex::First)),
              (std::vector<int32_t>{18, 19}));
}

TEST(BoardQueries, LineStopsAtTheFirstEnemyUnlessItJumps) {
    Board b;
    b.Place(10, 3);
    b.Place(11, 8);
    b.Place(12, 13);
    // The archer's kind: three ahead. The knight stands in for it with its attack widened.
    BattleInfo& info = b.Info();
    EXPECT_EQ(Ids(info.GetUnitAreaAttackLine(info.GetBlockInfo(3), 3, 0b1, false, true, TeamIndex::First)),
              std::vector<int32_t>{8});
    EXPECT_EQ(Ids(info.GetUnitAreaAttackLine(info.GetBlockInfo(3), 3, 0b1, false, false, TeamIndex::First)),
              (std::vector<int32_t>{8, 13, 18}));
    b.GiveBlockState(13, SK::AddOption::CantStayAttack);
    EXPECT_EQ(Ids(info.GetUnitAreaAttackLine(info.GetBlockInfo(3), 3, 0b1, false, false, TeamIndex::First)),
              (std::vector<int32_t>{8, 13}));
    // The knight's own attack (one ahead) finds the enemy on 8.
    EXPECT_EQ(Ids(info.GetAttackBlock(b.UnitByID(10), nullptr, true)), std::vector<int32_t>{8});
    EXPECT_EQ(Ids(info.GetAttacPossiblekBlock(b.UnitByID(10), nullptr, true, TeamIndex::First)),
              std::vector<int32_t>{8});
}

TEST(BoardQueries, AttackBlocksOfTheSecondSideDependOnWhereTheBattleRuns) {
    for (bool onServer : {false, true}) {
        Board b;
        b.context->IsServerPvP = onServer;
        // The slime of the second side on 18, the knight on 13 and another slime on 23.
        b.Place(11, 18);
        b.Place(10, 13);
        b.Place(12, 23);
        b.Cur(11).SetActionCount(1);
        const auto blocks = Ids(b.Info().GetAttackBlock(b.UnitByID(11), nullptr, true));
        EXPECT_EQ(blocks, onServer ? std::vector<int32_t>{} : std::vector<int32_t>{13}) << onServer;
    }
}

TEST(BoardQueries, CharmAttackBlocksKeepOnlyTheOwnSide) {
    RulesBattle b;
    b.Start();
    // The knight on 3 faces the lancer on 8; move the ogre in front of the lancer too.
    EXPECT_EQ(Ids(b.Info().GetCharmAttackBlock(b.UnitByID(kKnightID), nullptr, true)),
              std::vector<int32_t>{8});
    EXPECT_TRUE(b.Info().GetAttackBlock(b.UnitByID(kKnightID), nullptr, true).empty());
}

TEST(BoardQueries, PhasesOfTheTurnList) {
    Board b;
    b.Info().TurnPhase = {1, 1, 2, 2, 3, 3};
    b.Info().MaxTurn = 6;
    struct Case {
        int32_t fullTurn, current, before, next, phaseTurn;
        bool maxTurn;
    };
    for (Case c : {Case{1, 1, 1, 1, 1, false}, Case{4, 2, 2, 3, 2, false}, Case{9, 3, 3, 3, 2, true}}) {
        b.Data().CurrentTurn = c.fullTurn * 2;
        EXPECT_EQ(b.Info().CurrentPhase(), c.current) << c.fullTurn;
        EXPECT_EQ(b.Info().BeforePhase(), c.before) << c.fullTurn;
        EXPECT_EQ(b.Info().NextPhase(), c.next) << c.fullTurn;
        EXPECT_EQ(b.Info().GetCurrentPhaseTurn(), c.phaseTurn) << c.fullTurn;
        EXPECT_EQ(b.Info().IsMaxTurn(), c.maxTurn) << c.fullTurn;
    }
    EXPECT_EQ(b.Info().GetPhaseMaxTurn(2), 2);
}

TEST(BoardQueries, CountsAndFinishedUnits) {
    RulesBattle b;
    b.Start();
    // A unit counts for the side it started on, whatever side it stands for now.
    b.Cur(kSlimeID).TeamIndex = TeamIndex::First;
    EXPECT_EQ(b.Info().GetUnitCount(true, TeamIndex::Second), 3);
    EXPECT_EQ(b.Info().GetExistActiveUnitCount(), 3);
    b.Cur(kSlimeID).TeamIndex = TeamIndex::Second;
    EXPECT_FALSE(b.Info().IsFinishAction(b.UnitByID(kKnightID)));
    EXPECT_TRUE(b.Info().IsFinishAction(b.UnitByID(kOgreID)));
    b.Data().ResetActionPoint(0);
    EXPECT_TRUE(b.Info().IsFinishAction(b.UnitByID(kKnightID)));
    EXPECT_EQ(Ids(b.Info().GetBlockInfos(TeamIndex::First, false)).size(), 7u);
    EXPECT_EQ(Ids(b.Info().GetBlockInfoHorizonVertical({0.0f, 2.0f}, true)),
              (std::vector<int32_t>{11, 12, 13, 14, 15}));
}

}  // namespace
}  // namespace rules_test
