// Displacement and block effects: pushes and their refusals, swaps, random and portal jumps,
// the trap limit, traps, tile-ups and portals on entering, the buff block's hold, lingering
// areas and the magnetic field.
#include <gtest/gtest.h>

#include "RulesFixture.h"
#include "battle/rules/GameLogic_Common.h"
#include "battle/rules/GameLogic_Server.h"

namespace rules_test {
namespace {

namespace GC = BattleCommon::GameLogic_Common;

std::shared_ptr<AbStateCommonData> RecordOf(RulesBattle& b, int32_t skillID) {
    return b.server->DataBase->GetCommonSkillData(skillID, 1, 1)->groupCommonData->abStateData.front();
}

int32_t Pos(RulesBattle& b, int32_t origin) {
    return b.Cur(origin).Pos();
}

BattleBlockInfo& Block(RulesBattle& b, int32_t id) {
    return *b.Info().GetBlockInfo(id);
}

// Moves a unit with its block event and drains the queue.
std::optional<ActionList> Step(RulesBattle& b, int32_t origin, int32_t block) {
    b.server->MoveUnit(b.UnitByID(origin), Block(b, block), true);
    return b.server->AdditionalBattleEvent(0);
}

int LiveTraps(RulesBattle& b, int32_t block, TeamIndex team) {
    int n = 0;
    for (const auto& ab : Block(b, block).AbStates)
        n += !ab->IsDelete() && GC::IsTrapState(ab->Row().AddOption()) && ab->UseSkillTeamIndex == team;
    return n;
}

TEST(Displacement, PushesNeedAFreeBlockThatAllowsStaying) {
    RulesBattle b;
    b.Start();
    bool ok = true;
    b.Info().OnBlock_(kKnightID, 22);
    b.server->PushTarget(b.UnitByID(kKnightID), TeamIndex::First, ok);  // row 4 has no front
    EXPECT_FALSE(ok);
    EXPECT_EQ(Pos(b, kKnightID), 22);
    // The lancer on 8 pushed toward the second side: 13 is free.
    b.server->PushTarget(b.UnitByID(kLancerID), TeamIndex::First, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(Pos(b, kLancerID), 13);
    // Onto the ogre on 18: refused.
    b.server->PushTarget(b.UnitByID(kLancerID), TeamIndex::First, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(Pos(b, kLancerID), 13);
    // A pull moves one row toward the pulling side.
    b.server->Pull(b.UnitByID(kLancerID), nullptr, TeamIndex::First, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(Pos(b, kLancerID), 8);
}

TEST(Displacement, PushTargetAndEnemyMovesBothOrNobody) {
    RulesBattle b;
    b.Start();
    b.Info().OnBlock_(kOgreID, 13);
    b.Info().OnBlock_(kSlimeID, 19);
    bool ok = false;
    b.server->PushTargetAndEnemy(b.UnitByID(kOgreID), b.UnitByID(kLancerID), ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(Pos(b, kOgreID), 18);
    EXPECT_EQ(Pos(b, kLancerID), 13);
    // The follower not right behind: its block ahead (12) is taken, so nobody moves.
    RulesBattle c;
    c.Start();
    c.Info().OnBlock_(kOgreID, 13);
    c.Info().OnBlock_(kKnightID, 7);
    c.Info().OnBlock_(kArcherID, 12);
    c.Info().OnBlock_(kSlimeID, 20);
    c.server->PushTargetAndEnemy(c.UnitByID(kOgreID), c.UnitByID(kKnightID), ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(Pos(c, kOgreID), 13);
    EXPECT_EQ(Pos(c, kKnightID), 7);
    EXPECT_EQ(c.Data().GetBlockInfo(12)->OnUnit()->OriginID, kArcherID);
}

TEST(Displacement, PushAroundSwapAndRandomMoves) {
    RulesBattle b;
    b.Start();
    b.Info().OnBlock_(kKnightID, 7);
    b.Info().OnBlock_(kOgreID, 13);
    bool ok = false;
    b.server->PushTargetAround(b.UnitByID(kOgreID), b.UnitByID(kKnightID), TeamIndex::First, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(Pos(b, kOgreID), 19);

    b.server->SwapMove(&b.UnitByID(kKnightID), &b.UnitByID(kOgreID), ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(Pos(b, kKnightID), 19);
    EXPECT_EQ(Pos(b, kOgreID), 7);
    b.Cur(kOgreID).SetHP(0);
    b.server->SwapMove(&b.UnitByID(kKnightID), &b.UnitByID(kOgreID), ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(Pos(b, kKnightID), 19);

    for (int i = 0; i < 5; ++i) {
        b.server->RandomMove(b.UnitByID(kLancerID), SK::AddOption::RandomMoveEnemyArea, ok);
        EXPECT_TRUE(ok);
        EXPECT_GE(Pos(b, kLancerID), 16);
        EXPECT_EQ(b.Data().GetBlockInfo(Pos(b, kLancerID))->OnUnit()->OriginID, kLancerID);
    }
}

TEST(Displacement, MagneticMovesAndPortalJump) {
    RulesBattle b;
    b.Start();
    bool ok = false;
    b.Info().OnBlock_(kKnightID, 6);  // already on a field block
    b.server->MoveNearMagneticField(b.UnitByID(kKnightID), SK::AddOption::MoveNearMagneticFieldEdge, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(Pos(b, kKnightID), 6);
    b.Info().OnBlock_(kKnightID, 7);
    b.server->MoveNearMagneticField(b.UnitByID(kKnightID), SK::AddOption::MoveNearMagneticFieldEdge, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(Pos(b, kKnightID), 6);

    // A portal jump lands on the other portal and does not spring the enemy trap there.
    b.server->AddAbstateBlock(RecordOf(b, kPortal), Block(b, 12), TeamIndex::First, 0);
    b.server->AddAbstateBlock(RecordOf(b, kPortal), Block(b, 14), TeamIndex::First, 0);
    b.server->AddAbstateBlock(RecordOf(b, kStunTrap), Block(b, 14), TeamIndex::Second, 0);
    const int64_t hp = b.Cur(kLancerID).Stat().HP();
    Step(b, kLancerID, 12);
    EXPECT_EQ(Pos(b, kLancerID), 14);
    EXPECT_EQ(LiveTraps(b, 14, TeamIndex::Second), 1);
    EXPECT_EQ(b.Cur(kLancerID).Stat().HP(), hp);
    // Stepping on it later springs it.
    Step(b, kLancerID, 13);
    Step(b, kLancerID, 14);
    EXPECT_EQ(LiveTraps(b, 14, TeamIndex::Second), 0);
    EXPECT_EQ(b.Cur(kLancerID).Stat().HP(), hp - 30);
}

TEST(BlockEffects, TrapLimitTakesTheFirstTrappedBlockInBlockOrder) {
    RulesBattle b;
    b.Start();
    b.Data().Rule->CurrentRule->LimitTrapNumber = 2;
    auto trap = RecordOf(b, kStunTrap);
    b.server->AddAbstateBlock(trap, Block(b, 12), TeamIndex::First, 0);  // the older trap
    b.server->AddAbstateBlock(trap, Block(b, 4), TeamIndex::First, 0);
    // The same block again replaces its trap and does not count against the limit.
    b.server->AddAbstateBlock(trap, Block(b, 12), TeamIndex::First, 0);
    EXPECT_EQ(LiveTraps(b, 12, TeamIndex::First), 1);
    EXPECT_EQ(LiveTraps(b, 4, TeamIndex::First), 1);
    // A third trap: block 4 comes first in block order, whatever the ages.
    b.server->AddAbstateBlock(trap, Block(b, 14), TeamIndex::First, 0);
    EXPECT_EQ(LiveTraps(b, 4, TeamIndex::First), 0);
    EXPECT_EQ(LiveTraps(b, 12, TeamIndex::First), 1);
    EXPECT_EQ(LiveTraps(b, 14, TeamIndex::First), 1);
    // The other side's traps do not count.
    b.server->AddAbstateBlock(trap, Block(b, 16), TeamIndex::Second, 0);
    EXPECT_EQ(LiveTraps(b, 12, TeamIndex::First), 1);
}

TEST(BlockEffects, TrapsSpringOnEnemiesOnlyAndBeforeATileUp) {
    RulesBattle b;
    b.Start();
    b.server->AddAbstateBlock(RecordOf(b, kStunTrap), Block(b, 13), TeamIndex::First, 0);
    const int64_t lancer = b.Cur(kLancerID).Stat().HP();
    Step(b, kLancerID, 13);
    EXPECT_EQ(LiveTraps(b, 13, TeamIndex::First), 1);
    EXPECT_EQ(b.Cur(kLancerID).Stat().HP(), lancer);
    Step(b, kLancerID, 8);
    const int64_t ogre = b.Cur(kOgreID).Stat().HP();
    Step(b, kOgreID, 13);
    EXPECT_EQ(LiveTraps(b, 13, TeamIndex::First), 0);
    EXPECT_EQ(b.Cur(kOgreID).Stat().HP(), ogre - 30);

    // An enemy trap and a tile-up of the unit's side: only the trap.
    b.server->AddAbstateBlock(RecordOf(b, kStunTrap), Block(b, 12), TeamIndex::Second, 0);
    b.server->AddAbstateBlock(RecordOf(b, kTileUp), Block(b, 12), TeamIndex::First, 0);
    b.Cur(kLancerID).SetHP(100);
    Step(b, kLancerID, 12);
    EXPECT_EQ(b.Cur(kLancerID).Stat().HP(), 70);
    // The tile-up fires on the next entry, two charges in all.
    Step(b, kLancerID, 7);
    Step(b, kLancerID, 12);
    EXPECT_EQ(b.Cur(kLancerID).Stat().HP(), 90);
    Step(b, kLancerID, 7);
    Step(b, kLancerID, 12);
    EXPECT_EQ(b.Cur(kLancerID).Stat().HP(), 110);
    // Spent: a third entry heals no more.
    Step(b, kLancerID, 7);
    Step(b, kLancerID, 12);
    EXPECT_EQ(b.Cur(kLancerID).Stat().HP(), 110);
}

TEST(BlockEffects, PoisonActsWhenTheUnitIsMovedBetweenBlocks) {
    RulesBattle b;
    b.Start();
    auto origin = std::make_shared<ActiveGroupOrigin>();
    origin->Skill = b.server->DataBase->GetCommonSkillData(kPoison, 1, 1);
    b.server->UseSkillGroup(origin->Skill->groupCommonData, 18, TeamIndex::First, origin, SK::AddOption::None,
                            0);
    const int64_t hp = b.Cur(kOgreID).Stat().HP();  // the poison's own hit: 7
    auto actions = Step(b, kOgreID, 13);
    ASSERT_TRUE(actions);
    auto* group = dynamic_cast<Action_SkillGroup*>(actions->front().get());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Group->groupID, GC::PositionEffectGroupID);
    EXPECT_EQ(b.Cur(kOgreID).Stat().HP(), hp - 1);  // the stock poison group's hit
}

TEST(BlockEffects, BuffBlockHoldFollowsTheSides) {
    auto info = StandardStart();
    info->RuleInfo.BuffBlockIndex = BuffBlockIndex::Use_13;
    RulesBattle b;
    b.Start(info);
    BattleBlockInfo& buff = Block(b, 13);
    ASSERT_TRUE(buff.IsBuffBlock());
    // Four phase-1 full turns: the block works from full turn 5.
    EXPECT_EQ(buff.AbStates.front()->ActiveTurn, 5);
    b.Data().CurrentTurn = 9;
    b.server->UpdateBlockActiveAbstate(buff);
    EXPECT_TRUE(buff.IsBuffBlockActive());
    const int32_t knightAp = b.Cur(kKnightID).Stat().AP();
    Step(b, kLancerID, 13);
    EXPECT_EQ(b.Cur(kKnightID).Stat().AP(), knightAp + 10);
    EXPECT_EQ(buff.AbStates.front()->OnUnitGameID, kLancerID);
    // The holder jumps away without a block event (as by a portal); a unit of the same side
    // entering then changes nothing.
    b.server->MoveUnit(b.UnitByID(kLancerID), Block(b, 8), false);
    Step(b, kArcherID, 12);
    Step(b, kArcherID, 13);
    EXPECT_EQ(b.Cur(kKnightID).Stat().AP(), knightAp + 10);
    EXPECT_EQ(buff.AbStates.front()->OnUnitGameID, kLancerID);
    // Leaving takes the bonus from every unit.
    Step(b, kArcherID, 12);
    EXPECT_EQ(b.Cur(kKnightID).Stat().AP(), knightAp);
    EXPECT_EQ(buff.AbStates.front()->OnUnitGameID, 0);
    // An enemy takes it from the holder's side: the bonus goes to its own side.
    Step(b, kLancerID, 13);
    ASSERT_EQ(b.Cur(kKnightID).Stat().AP(), knightAp + 10);
    b.server->MoveUnit(b.UnitByID(kLancerID), Block(b, 8), false);
    const int32_t ogreAp = b.Cur(kOgreID).Stat().AP();
    Step(b, kOgreID, 13);
    EXPECT_EQ(b.Cur(kOgreID).Stat().AP(), ogreAp + 10);
    EXPECT_EQ(b.Cur(kKnightID).Stat().AP(), knightAp);
}

// A unit standing on the buff block when a half-turn begins enters it again: a tile-up of its
// side there fires once more, at each half-turn, until its charges are spent.
TEST(BlockEffects, StandingOnTheBuffBlockEntersItAgainAtEachHalfTurn) {
    auto info = StandardStart();
    info->RuleInfo.BuffBlockIndex = BuffBlockIndex::Use_13;
    RulesBattle b;
    b.Start(info);
    b.server->AddAbstateBlock(RecordOf(b, kTileUp), Block(b, 13), TeamIndex::First, 0);
    b.Place(kLancerID, 13);
    b.Cur(kLancerID).SetHP(50);
    for (int64_t hp : {70, 90, 90}) {
        const int64_t user = b.Data().CurrentTeamIndex == TeamIndex::First ? kFirstUser : kSecondUser;
        ASSERT_EQ(b.Send(TurnEndReq(user))->ErrorType, ErrorType::NoError);
        EXPECT_EQ(b.Cur(kLancerID).Stat().HP(), hp) << b.Data().CurrentTurn;
    }
}

TEST(BlockEffects, LingeringAreaFiresEachCycleUntilItEnds) {
    RulesBattle b;
    b.Start();
    b.Data().CurrentTurn = 0;  // laid areas start at the active turn given (0)
    b.server->AddAbstateBlock(RecordOf(b, kLinger), Block(b, 18), TeamIndex::First, 0);
    const int64_t hp = b.Cur(kOgreID).Stat().HP();
    b.Data().CurrentTurn = 1;
    b.server->GetCalSkillGroupInfoTurn();
    EXPECT_EQ(b.Cur(kOgreID).Stat().HP(), hp - 15);
    b.Data().CurrentTurn = 5;
    b.server->GetCalSkillGroupInfoTurn();
    EXPECT_EQ(b.Cur(kOgreID).Stat().HP(), hp - 30);
    EXPECT_TRUE(Block(b, 18).AbStates.front()->IsDelete());
}

TEST(BlockEffects, MagneticFieldFromTheFirstSidesFifthFullTurn) {
    struct Case {
        GameMode mode;
        int32_t aiID;
        int32_t turn;
        TeamIndex team;
        bool queued;
    };
    const Case cases[] = {
        {GameMode::StoryPvE, GC::MagneticFieldStartAiID, 9, TeamIndex::First, true},
        {GameMode::StoryPvE, GC::MagneticFieldStartAiID - 1, 9, TeamIndex::First, false},
        {GameMode::StoryPvE, GC::MagneticFieldStartAiID, 10, TeamIndex::Second, false},
        {GameMode::StoryPvE, GC::MagneticFieldStartAiID, 7, TeamIndex::First, false},
        {GameMode::TutorialPvE, GC::MagneticFieldStartAiID, 9, TeamIndex::First, false},
        {GameMode::DailyDungeon, 0, 9, TeamIndex::First, true},
    };
    for (const Case& c : cases) {
        RulesBattle b;
        b.Start(StandardStart(c.mode, c.aiID));
        b.server->Events.clear();
        b.Data().CurrentTurn = c.turn;
        b.Data().CurrentTeamIndex = c.team;
        b.server->AddMagneticField();
        const bool queued = !b.server->Events.empty() &&
                            b.server->Events.back()->CheckType == BattleEventCheckType::Use_MagneticField;
        EXPECT_EQ(queued, c.queued) << static_cast<int>(c.mode) << " " << c.aiID << " " << c.turn;
    }
    RulesBattle b;
    b.Start();
    auto groups = b.server->InitMagneticField();
    ASSERT_TRUE(groups);
    EXPECT_EQ(groups->size(), 10u);
    for (int32_t id : GC::MageneticFieldBlockIds) EXPECT_TRUE(Block(b, id).HasMagneticField()) << id;
    EXPECT_FALSE(Block(b, 13).HasMagneticField());
    // The archer on 2 stands inside the field... (2 is not a field block); put the knight on 1.
    b.Info().OnBlock_(kKnightID, 1);
    b.server->Events.clear();
    b.server->CheckMagneticFieldUnit();
    const int64_t hp = b.Cur(kKnightID).Stat().HP();
    b.server->AdditionalBattleEvent(0);
    EXPECT_EQ(b.Cur(kKnightID).Stat().HP(), hp - 20);
}

TEST(BlockEffects, MagneticFieldLaidByTheTurnFlow) {
    RulesBattle b;
    b.Start(StandardStart(GameMode::DailyDungeon, 0));
    auto field = [&b] {
        int n = 0;
        for (int32_t id : GC::MageneticFieldBlockIds) n += Block(b, id).HasMagneticField();
        return n;
    };
    while (b.Data().CurrentTurn < 8) {
        const int64_t user = b.Data().CurrentTeamIndex == TeamIndex::First ? kFirstUser : kSecondUser;
        ASSERT_EQ(b.Send(TurnEndReq(user))->ErrorType, ErrorType::NoError);
        EXPECT_EQ(field(), 0) << b.Data().CurrentTurn;
    }
    b.Send(TurnEndReq(kSecondUser));
    EXPECT_EQ(b.Data().CurrentTurn, 9);
    EXPECT_EQ(field(), 10);
}

}  // namespace
}  // namespace rules_test
