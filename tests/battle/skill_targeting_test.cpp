// Where a skill group lands: reach and mirroring, the line and behind shapes, random and
// board-wide choices, the job rule, conditions shared between steps, and the magnetic moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "SkillTestRecords.h"
#include "battle/rules/GameLogic_Server.h"
#include "battle/rules/SkillTargeting.h"

namespace skill_targeting_test {

namespace {

using namespace skill_test;
// The client's global tables reuse these names: the battle rules' own are the ones meant here.
using BattleCommon::SkillAbStateGroupData;
using BattleCommon::SkillData;
namespace GC = BattleCommon::GameLogic_Common;
using A = SK::TargetAI;

// A null block becomes 0, so the result keeps the length and order of the input and a gap shows up
// in the comparison.
std::vector<int32_t> Ids(const std::vector<BattleBlockInfo*>& blocks) {
    std::vector<int32_t> ids;
    for (auto* b : blocks) ids.push_back(b ? b->ID : 0);
    return ids;
}

// The targets of a one-step group as (kind, id) pairs.
std::vector<std::pair<SelectTargetType, int32_t>> Targets(
    battle_test::TestBattle& b, SkillAbStateGroupData step, int32_t select, TeamIndex team,
    std::shared_ptr<AbStateCommonData> record = nullptr) {
    // A record is attached only when one is given; the other tests here pass just a step and
    // depend on targeting alone.
    auto group = record ? Group({step}, {record}) : Group({step});
    std::vector<std::pair<SelectTargetType, int32_t>> out;
    // The targets of all the infos are joined in the order returned, so tests can check the order
    // of choice as well as membership.
    for (const auto& info : GC::GetGroupTargetInfos(*group, select, team, *b.info, false))
        for (const auto& t : info.Targets) out.emplace_back(t->SelectTarget, t->SelectTargetID);
    return out;
}

int32_t UnitId(battle_test::TestBattle& b, int32_t block) {
    return On(b, block)->OriginID;
}

TEST(SkillTargeting, ReachAlongTheMaskAndItsMirrorForTheSecondSide) {
    auto b = Board({8}, {13, 18});
    // Range 2 counts the blocks past the select block, and bit 0 steps by 5 for the first side: 8
    // + 5 = 13, then 13 + 5 = 18.
    const auto step = Step(1, A::TargetAllByRange, kEnemy, 2, 0b1);
    // The reach is 8, 13, 18; 8 is the select block and so no enemy.
    EXPECT_EQ(Targets(b, step, 8, TeamIndex::First),
              (std::vector<std::pair<SelectTargetType, int32_t>>{{SelectTargetType::Unit, UnitId(b, 13)},
                                                                 {SelectTargetType::Unit, UnitId(b, 18)}}));
    // The same mask walks the other way for the second side: 18 - 5 = 13, then 13 - 5 = 8. The
    // expected order runs outward from the select block, not by ascending block ID.
    auto c = Board({13, 8}, {18});
    EXPECT_EQ(Targets(c, step, 18, TeamIndex::Second),
              (std::vector<std::pair<SelectTargetType, int32_t>>{{SelectTargetType::Unit, UnitId(c, 13)},
                                                                 {SelectTargetType::Unit, UnitId(c, 8)}}));
}

TEST(SkillTargeting, MirroredDirectionSwapsFrontAndBackOnly) {
    // Bits 0 and 4, 1 and 3, and 5 and 7 trade places, while bits 2 and 6 stay. A mask holding
    // both bits of a pair, such as 0b10001, therefore comes back unchanged.
    const std::pair<int32_t, int32_t> cases[] = {{0b1, 0b10000},
                                                 {0b10, 0b1000},
                                                 {0b100000, 0b10000000},
                                                 {0b100, 0b100},
                                                 {0b1000000, 0b1000000},
                                                 {0b10001, 0b10001},
                                                 {0x1FF, 0x1FF},
                                                 {360, GC::GetOppentSkillDirection(360)},
                                                 {0, 0}};
    for (auto [in, out] : cases) EXPECT_EQ(GC::GetOppentSkillDirection(in), out) << in;
    EXPECT_EQ(GC::GetOppentSkillDirection(0b10), 0b1000);  // (+1,+1) -> (+1,-1), not (-1,-1)
    // Bit 8 takes no part in the swap and must survive it: 257 becomes 272.
    EXPECT_EQ(GC::GetOppentSkillDirection(256 | 1), 256 | 16);
    // The mask 5 is made of bits 4 and 1, so it holds direction 4 but not direction 2.
    EXPECT_TRUE(GC::DirectionCheck(0b101, 0b100));
    EXPECT_FALSE(GC::DirectionCheck(0b101, 0b10));
}

TEST(SkillTargeting, LineAcrossTheBoardStopsAtTheFirstGap) {
    // Blocks 11 to 15 form one row across the board. With 13 empty, the unit on 14 is on the right
    // team but is cut off from 12.
    auto b = Board({11, 12, 14}, {20});
    std::vector<int32_t> ids;
    for (auto [kind, id] : Targets(b, Step(1, A::TargetAllVertical, kMyTeam | kSelf), 12, TeamIndex::First)) {
        EXPECT_EQ(kind, SelectTargetType::Unit);
        ids.push_back(id);
    }
    // The select block's own unit comes first, then its neighbour on the side that is not broken.
    EXPECT_EQ(ids, (std::vector<int32_t>{UnitId(b, 12), UnitId(b, 11)}));
}

TEST(SkillTargeting, TargetAndBehindListsTheFarthestFirst) {
    // The three enemies stand one behind the other, 5 blocks apart, with the aimed one on 13 in
    // front.
    auto b = Board({8}, {13, 18, 23});
    std::vector<int32_t> ids;
    for (auto [kind, id] : Targets(b, Step(1, A::TargetAndBehind, kEnemy), 13, TeamIndex::First))
        ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<int32_t>{UnitId(b, 23), UnitId(b, 18), UnitId(b, 13)}));
    // A unit of the caster's own team on 18 breaks the run, so the enemy on 23 is not taken and
    // only the aimed unit on 13 remains.
    auto c = Board({8, 18}, {13, 23});
    EXPECT_EQ(Targets(c, Step(1, A::TargetAndBehind, kEnemy), 13, TeamIndex::First).size(), 1u);
}

TEST(SkillTargeting, RandomTargetsDrawFromACopyOfTheBlockList) {
    auto b = Board({8}, {13, 18});
    // The IDs are copied out before any draw. Comparing them later shows a reordering that a
    // second look at the same list alone could not.
    const auto before = Ids([&] {
        std::vector<BattleBlockInfo*> v;
        for (const auto& blk : b.Data().BlockList()) v.push_back(blk.get());
        return v;
    }());
    const int32_t removePrev = static_cast<int32_t>(SK::TargetAICon::RemovePrevTarget);
    // Three draws are asked for, but RemovePrevTarget takes each drawn unit out of the pool, so
    // the two enemies run out after two.
    auto unique =
        Targets(b, Step(1, A::TargetRandomByTargetValue, kEnemy, 0, 0, 3, removePrev), 8, TeamIndex::First);
    EXPECT_EQ(unique.size(), 2u);
    EXPECT_NE(unique[0].second, unique[1].second);
    // Without the flag a drawn unit stays in the pool, so all three draws succeed and some unit
    // must come up twice.
    auto repeats = Targets(b, Step(1, A::TargetRandomByTargetValue, kEnemy, 0, 0, 3, 0), 8, TeamIndex::First);
    EXPECT_EQ(repeats.size(), 3u);
    std::set<int32_t> distinct;
    for (auto& t : repeats) distinct.insert(t.second);
    // Only an upper bound can be checked, since chance may pick the same enemy all three times.
    EXPECT_LE(distinct.size(), 2u);
    // The battle's own block list keeps its order.
    std::vector<BattleBlockInfo*> after;
    for (const auto& blk : b.Data().BlockList()) after.push_back(blk.get());
    EXPECT_EQ(Ids(after), before);
}

TEST(SkillTargeting, BoardWideChoices) {
    auto b = Board({8}, {13, 18, 23});
    // Equal HP on all three leaves the lowest-HP choice to the tie rule; the differing AP values
    // set next serve the two AP choices.
    for (int32_t block : {13, 18, 23}) On(b, block)->CurrentInfo->SetHP(100);
    On(b, 13)->CurrentInfo->SetAP(30);
    On(b, 18)->CurrentInfo->SetAP(50);
    On(b, 23)->CurrentInfo->SetAP(40);
    // Equal lowest HP: the first met in block order.
    auto low = Targets(b, Step(1, A::TargetOneLowHealthAllRange, kEnemy), 8, TeamIndex::First);
    ASSERT_EQ(low.size(), 1u);
    EXPECT_EQ(low[0].second, UnitId(b, 13));
    // The value 2 asks for the two highest, listed in descending order: 50 on block 18, then 40 on
    // block 23.
    auto high =
        Targets(b, Step(1, A::TargetOneHighAttackPointAllRange, kEnemy, 0, 0, 2), 8, TeamIndex::First);
    ASSERT_EQ(high.size(), 2u);
    EXPECT_EQ(high[0].second, UnitId(b, 18));
    EXPECT_EQ(high[1].second, UnitId(b, 23));
    // With no value given a single unit is chosen, here the one with the lowest AP, 30 on block
    // 13.
    auto lowAp = Targets(b, Step(1, A::TargetOneRowAttackPointAllRange, kEnemy), 8, TeamIndex::First);
    ASSERT_EQ(lowAp.size(), 1u);
    EXPECT_EQ(lowAp[0].second, UnitId(b, 13));
    // Only the HP of 23 changes, and its AP is neither the highest nor the lowest, so this choice
    // must follow HP.
    On(b, 23)->CurrentInfo->SetHP(10);
    auto missing = Targets(b, Step(1, A::TargetOneHighDamageAllRange, kEnemy), 8, TeamIndex::First);
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].second, UnitId(b, 23));
    EXPECT_EQ(Targets(b, Step(1, A::TargetAll, kEnemy), 8, TeamIndex::First).size(), 3u);
}

TEST(SkillTargeting, JobRuleKeepsAtMostTheValuePerJob) {
    auto tables = battle_test::StandardTables();
    // The jobs are written before the board is built, so the board starts from the changed tables.
    for (int32_t id : {1006, 1007, 1008}) tables->units[id].JobType = UnitJobType::Archer;
    tables->units[1009].JobType = UnitJobType::Wizard;
    auto b = Board({8}, {13, 18, 23, 22}, tables);
    const int32_t archer = static_cast<int32_t>(SK::TargetAICon::Target_Archer);
    // The value 1 is the limit here: the archers are cut to one, while the wizard stays although
    // the flag names archers.
    auto kept = Targets(b, Step(1, A::TargetAll, kEnemy, 0, 0, 1, archer), 8, TeamIndex::First);
    ASSERT_EQ(kept.size(), 2u);
    int archers = 0, wizards = 0;
    for (auto& t : kept) {
        // A target carries only an ID, so the job is looked up through the unit. Which archer was
        // kept is left open.
        const auto job = b.info->GetUnitInfo(t.second)->CurrentInfo->UnitData.JobType;
        archers += job == UnitJobType::Archer;
        wizards += job == UnitJobType::Wizard;
    }
    EXPECT_EQ(archers, 1);
    EXPECT_EQ(wizards, 1);
}

TEST(SkillTargeting, ConditionsAreSharedBetweenSteps) {
    auto b = Board({8}, {13, 18});
    // A maximum of 100 makes each HP figure read directly as a percentage.
    On(b, 13)->CurrentInfo->Stat().SetMaxHP(100);
    On(b, 13)->CurrentInfo->SetHP(50);
    On(b, 18)->CurrentInfo->Stat().SetMaxHP(100);
    On(b, 18)->CurrentInfo->SetHP(80);
    auto first = Step(1, A::TargetAllByRange, kEnemy, 2, 0b1);
    // This kind of condition is tested for each target in turn. The limit is inclusive: 50 of 100
    // HP passes a value of 50, and 80 fails.
    first.AddAbStateConType = SK::AddAbstateConditionType::TargetType;
    first.AddAbStateCon = SK::AddAbstateCondition::LowerHPPercent;
    first.AddAbStateConValue = 50;
    auto second = Step(2, A::TargetAllByRange, kEnemy, 2, 0b1);
    // This condition is decided once for the whole step by the result of the latest test, so step
    // 2 takes both enemies or none.
    second.AddAbStateConType = SK::AddAbstateConditionType::SelectType;
    second.AddAbStateCon = SK::AddAbstateCondition::BeforeStateActive;
    auto group = Group({first, second});
    auto infos = GC::GetGroupTargetInfos(*group, 8, TeamIndex::First, *b.info, false);
    // Step 1 keeps the half-HP unit; the last test (on 18) failed, so step 2 yields nothing.
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].Targets.size(), 1u);
    EXPECT_EQ(infos[0].Targets[0]->SelectTargetID, UnitId(b, 13));
    // At 40 percent the unit on 18 now passes. As it is tested last, step 2 becomes active and
    // takes both units with no HP test of its own.
    On(b, 18)->CurrentInfo->SetHP(40);
    infos = GC::GetGroupTargetInfos(*group, 8, TeamIndex::First, *b.info, false);
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[1].Targets.size(), 2u);
}

TEST(SkillTargeting, PrevTargetReusesTheLastListAfterAFailedCondition) {
    auto b = Board({8}, {13, 18});
    auto first = Step(1, A::TargetAllByRange, kEnemy, 2, 0b1);
    // Range 1 would reach only 13. The different length shows which list the third step reuses:
    // one target from here, two from step 1.
    auto failing = Step(2, A::TargetAllByRange, kEnemy, 1, 0b1);
    failing.AddAbStateConType = SK::AddAbstateConditionType::SelectType;
    failing.AddAbStateCon = SK::AddAbstateCondition::LowerHPPercent;
    // The select unit on 8 is above 1 percent HP, so the whole step fails and adds no info.
    failing.AddAbStateConValue = 1;
    auto prev = Step(3, A::PrevTarget, kEnemy);
    auto infos = GC::GetGroupTargetInfos(*Group({first, failing, prev}), 8, TeamIndex::First, *b.info, false);
    ASSERT_EQ(infos.size(), 2u);
    // A failed step leaves no placeholder, so an index into the infos is not a step number: index
    // 1 holds step 3.
    EXPECT_EQ(infos[1].Seq, 3);
    EXPECT_EQ(infos[1].Targets.size(), 2u);
}

TEST(SkillTargeting, SwapAndPushWithEnemyDropTheFirstOfTwoOrMore) {
    auto b = Board({8}, {13});
    std::vector<BattleBlockInfo*> two = {b.info->GetBlockInfo(8), b.info->GetBlockInfo(13)};
    // The list is edited in place. The select block 8 stands first and is dropped, which leaves
    // the enemy's block 13.
    GC::SetTargetBlockChargeOption(SK::AddOption::PushTargetAndEnemy, two, b.info->GetBlockInfo(8));
    EXPECT_EQ(Ids(two), (std::vector<int32_t>{13}));
    // A list of one is left as it is, so the option cannot empty it.
    std::vector<BattleBlockInfo*> one = {b.info->GetBlockInfo(13)};
    GC::SetTargetBlockChargeOption(SK::AddOption::ChangeLocation, one, b.info->GetBlockInfo(8));
    EXPECT_EQ(Ids(one), (std::vector<int32_t>{13}));
    // The same two blocks under plain PushTarget keep both entries, so the drop depends on the
    // option and not just on the length.
    std::vector<BattleBlockInfo*> pushOnly = {b.info->GetBlockInfo(8), b.info->GetBlockInfo(13)};
    GC::SetTargetBlockChargeOption(SK::AddOption::PushTarget, pushOnly, b.info->GetBlockInfo(8));
    EXPECT_EQ(pushOnly.size(), 2u);
}

TEST(SkillTargeting, WhereACardMayBeAimed) {
    auto b = Board({8}, {13});
    SkillCommonData skill;
    auto data = std::make_shared<SkillData>();
    data->SelectType = SK::SelectType::Enemy;
    // The skill shares this object with the local pointer, so the later change of SelectType
    // reaches it without rebuilding the skill.
    skill.skillData = data;
    skill.groupCommonData =
        Group({Step(1, A::TargetOneByRange, kEnemy, 0, 0)}, {Record(AbRow(1, SK::AddOption::PushTarget))});
    auto blocks = GC::GetSkillTargetBlock(skill, TeamIndex::First, *b.info);
    // The block list comes back as a pointer, so it is checked before it is read.
    ASSERT_TRUE(blocks);
    EXPECT_EQ(Ids(*blocks), (std::vector<int32_t>{13}));
    // Without the flag the add-option rows are not looked at.
    EXPECT_TRUE(GC::IsAddOptionValid(skill, *b.info->GetBlockInfo(13), TeamIndex::First, *b.info));
    data->SelectType = SK::SelectType::Block;
    // Aiming at a block offers the free ones: 25 blocks less the two occupied by units.
    EXPECT_EQ(GC::GetSkillTargetBlock(skill, TeamIndex::First, *b.info)->size(), 23u);
}

TEST(SkillTargeting, MagneticFieldLandingBlocks) {
    auto b = Board({7, 8}, {20});
    // In the row 6 to 10, block 7 lies nearer to the left end, and 6 is free to land on.
    EXPECT_EQ(GC::GetNearMagneticMoveBlockEdge(*b.info->GetBlockInfo(7), *b.info)->ID, 6);
    // Block 8 is the middle of the row and gets no edge. Null is a normal answer here, so a caller
    // has to test for it.
    EXPECT_EQ(GC::GetNearMagneticMoveBlockEdge(*b.info->GetBlockInfo(8), *b.info), nullptr);
    auto c = Board({8}, {20});
    // Either end is a valid landing, so the call is repeated to sample the choice. The loop does
    // not require that both ends turn up.
    for (int i = 0; i < 6; ++i) {
        const int32_t id = GC::GetNearMagneticMoveBlockCenter(*c.info->GetBlockInfo(8), *c.info)->ID;
        EXPECT_TRUE(id == 6 || id == 10) << id;
    }
    // With both ends of the row taken, the landing moves one block inward, to 7 or 9.
    auto d = Board({8, 6, 10}, {20});
    for (int i = 0; i < 6; ++i) {
        const int32_t id = GC::GetNearMagneticMoveBlockCenter(*d.info->GetBlockInfo(8), *d.info)->ID;
        EXPECT_TRUE(id == 7 || id == 9) << id;
    }
}

}  // namespace

}  // namespace skill_targeting_test
