// The battle event queue: null for nothing queued, events consumed in order, the depth limit
// dropping what is left, and missing units as faults.
#include <gtest/gtest.h>

#include "RulesFixture.h"

namespace rules_test {
namespace {

TEST(EventQueue, EmptyQueueGivesNothing) {
    RulesBattle b;
    b.Start();
    EXPECT_FALSE(b.server->AdditionalBattleEvent(0));
}

TEST(EventQueue, EventsWithoutEffectAreConsumed) {
    RulesBattle b;
    b.Start();
    b.server->AddEvent(BattleEventCheckType::Passive_Unit_Target, kKnightID, 3, kSlimeID);
    b.server->AddEvent(BattleEventCheckType::PlusActionCount, kKnightID, 3, 0);
    auto actions = b.server->AdditionalBattleEvent(0);
    ASSERT_TRUE(actions);
    EXPECT_TRUE(actions->empty());
    EXPECT_TRUE(b.server->Events.empty());
}

TEST(EventQueue, EventsRunInQueueOrder) {
    RulesBattle b;
    b.Start();
    // Two charmed units (the archer on 2 and the knight on 8) strike their allies, in queue order.
    b.Place(kLancerID, 13);
    b.Place(kKnightID, 8);
    b.server->AddEvent(BattleEventCheckType::CharmAttack, kArcherID, 2, 0);
    b.server->AddEvent(BattleEventCheckType::CharmAttack, kKnightID, 8, 0);
    auto actions = b.server->AdditionalBattleEvent(0);
    ASSERT_TRUE(actions);
    std::vector<int32_t> attackers;
    for (const auto& action : *actions)
        if (auto* attack = dynamic_cast<const Action_Attack*>(action.get()); attack && !attack->IsReattack)
            attackers.push_back(attack->AttackID);
    ASSERT_EQ(attackers.size(), 2u);
    EXPECT_EQ(attackers[0], kArcherID);
    EXPECT_EQ(attackers[1], kKnightID);
}

TEST(EventQueue, DrainPastItsDepthDropsTheRest) {
    RulesBattle b;
    b.Start();
    b.server->AddEvent(BattleEventCheckType::PlusActionCount, kKnightID, 3, 0);
    EXPECT_FALSE(b.server->AdditionalBattleEvent(11));
    EXPECT_TRUE(b.server->Events.empty());
    b.server->AddEvent(BattleEventCheckType::PlusActionCount, kKnightID, 3, 0);
    EXPECT_TRUE(b.server->AdditionalBattleEvent(10));
}

TEST(EventQueue, MissingUnitIsAFault) {
    RulesBattle b;
    b.Start();
    b.server->AddEvent(BattleEventCheckType::MoveBlock, 999, 3, 0);
    EXPECT_THROW(b.server->AdditionalBattleEvent(0), BattleRuleError);
    // A block left that is not on the board is allowed.
    b.server->AddEvent(BattleEventCheckType::MoveBlock, kKnightID, 3, 0);
    EXPECT_TRUE(b.server->AdditionalBattleEvent(0));
}

}  // namespace
}  // namespace rules_test

namespace rules_test {
namespace {

TEST(EventQueue, DestroyedHolderReleasesTheBuffBlockInTheSameDrain) {
    RulesBattle b;
    auto info = StandardStart();
    info->RuleInfo.BuffBlockIndex = static_cast<BuffBlockIndex>(13);
    b.Start(info);
    BattleBlockInfo* buff = b.Data().GetBuffBlockInfo();
    ASSERT_NE(buff, nullptr);
    ASSERT_EQ(buff->ID, 13);
    b.Data().CurrentTurn = 9;  // full turn 5: the block holds from here
    b.server->UpdateBlockActiveAbstate(*buff);
    b.server->MoveUnit(b.UnitByID(kLancerID), *buff, true);
    b.server->AdditionalBattleEvent(0);
    auto holdOf = [&] {
        for (const auto& ab : buff->AbStates)
            if (ab->IsBuffBlock && !ab->IsDelete()) return ab->OnUnitGameID;
        return -1;
    };
    ASSERT_EQ(holdOf(), kLancerID);
    b.server->SetHP(b.UnitByID(kLancerID), -10000, false, false);
    auto actions = b.server->AdditionalBattleEvent(0);
    ASSERT_TRUE(actions);
    EXPECT_EQ(holdOf(), 0);
    EXPECT_TRUE(b.server->Events.empty());
}

}  // namespace
}  // namespace rules_test
