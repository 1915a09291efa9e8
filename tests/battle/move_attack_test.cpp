// Moves, move ends and attacks: what each spends, the counter-attack, the second attack and the
// attack of a charmed unit chosen by the charm AI.
#include <gtest/gtest.h>

#include "RulesFixture.h"
#include "battle/rules/CharmAI.h"

namespace rules_test {
namespace {

namespace SK = Skill;

// Keeps the reply's order, so a test can compare the whole sequence at once. The reply must carry
// an action list, as it is dereferenced unchecked.
std::vector<ActionType> Kinds(const ToClientBattleMessage& reply) {
    std::vector<ActionType> kinds;
    for (const auto& action : *reply.Actions) kinds.push_back(action->ActionType);
    return kinds;
}

// Picks out the attacks by their dynamic type and keeps their order, so a strike and its answer
// sit side by side. The returned pointers are raw and belong to the reply's action list, so they
// dangle once the reply is gone.
std::vector<const Action_Attack*> Attacks(const ToClientBattleMessage& reply) {
    std::vector<const Action_Attack*> attacks;
    for (const auto& action : *reply.Actions)
        if (auto* attack = dynamic_cast<const Action_Attack*>(action.get())) attacks.push_back(attack);
    return attacks;
}

// Knight on 13 facing the slime on 18 (the slime's own position 8, mirrored).
std::shared_ptr<GameStartInfo> FaceToFace() {
    // Starts from the standard set-up and replaces both decks, so the ids of the standard units do
    // not apply to a battle started from this.
    auto info = StandardStart();
    info->UserInfo[0]->UnitDeck = {Unit(kKnight, 13), Unit(kGuard, 1)};
    info->UserInfo[1]->UnitDeck = {Unit(kSlime, 8, true), Unit(kBoss, 1, true)};
    return info;
}
// Ids run in deck order, the first user's units and then the second's. Reordering or extending the
// decks in FaceToFace shifts them, and these values must follow.
enum : int32_t { kFaceKnight = 10, kFaceGuard = 11, kFaceSlime = 12, kFaceBoss = 13 };

// The lancer on 13 has the ogre in reach, so its move leaves all 3 points and keeps it selected.
// The point goes when the unit commits: 3 to 2 by the attack in one battle, and 3 to 2 by the move
// end in the other.
TEST(MoveAttack, MoveIntoReachSpendsNothingUntilTheAttackOrMoveEnd) {
    RulesBattle b;
    b.Start();
    auto move = b.Send(MoveReq(kFirstUser, kLancerID, 13));
    ASSERT_EQ(move->ErrorType, ErrorType::NoError);
    EXPECT_EQ(b.Data().CurrentActionPoint, 3);
    EXPECT_EQ(b.server->UISelectUnit(), &b.UnitByID(kLancerID));
    EXPECT_EQ(Kinds(*move),
              (std::vector<ActionType>{ActionType::Move, ActionType::ShowTarget, ActionType::UpdateGame}));
    ASSERT_EQ(b.Send(AttackReq(kFirstUser, kLancerID, kOgreID))->ErrorType, ErrorType::NoError);
    EXPECT_EQ(b.Data().CurrentActionPoint, 2);

    // A fresh battle, because the attack above has already spent the lancer's point.
    RulesBattle e;
    e.Start();
    e.Send(MoveReq(kFirstUser, kLancerID, 13));
    auto end = e.Send(MoveEndReq(kFirstUser, kLancerID));
    EXPECT_EQ(e.Data().CurrentActionPoint, 2);
    // The cast to a reference throws if the first action is of another type, so this line also
    // checks that the reply opens with the move end. LeftSP must agree with the battle's own count
    // of points.
    EXPECT_EQ(dynamic_cast<const Action_MoveEnd&>(*end->Actions->front()).LeftSP, 2);
    EXPECT_EQ(e.server->UISelectUnit(), nullptr);
    EXPECT_EQ(e.Cur(kLancerID).ActionCount(), 0);
}

// From 4 the knight can strike no one, so the move itself closes its turn: one point goes (3 to 2)
// and its action count drops to 0 without a move end request.
TEST(MoveAttack, MoveOutOfReachSpendsAPointAndTheAction) {
    RulesBattle b;
    b.Start();
    auto move = b.Send(MoveReq(kFirstUser, kKnightID, 4));
    ASSERT_EQ(move->ErrorType, ErrorType::NoError);
    EXPECT_EQ(b.Data().CurrentActionPoint, 2);
    EXPECT_EQ(b.Cur(kKnightID).ActionCount(), 0);
    EXPECT_EQ(b.Cur(kKnightID).Pos(), 4);
    // The knight started on 3. A move has to clear the old block as well as set the new position,
    // or two blocks would claim the same unit.
    EXPECT_EQ(b.Data().GetBlockInfo(3)->OnUnit(), nullptr);
    // These are the same kinds as for a move into reach, so the reply's sequence does not tell the
    // two apart; the points and the action count do.
    EXPECT_EQ(Kinds(*move),
              (std::vector<ActionType>{ActionType::Move, ActionType::ShowTarget, ActionType::UpdateGame}));
    // The unit has no action left.
    EXPECT_EQ(b.Send(MoveReq(kFirstUser, kKnightID, 5))->ErrorType, ErrorType::ERROR_CantMoveState);
}

// Here the move request itself asks for the end, and the reply closes with a MoveEnd. The lancer's
// move to 13 then leaves 3 points, while a separate move end request after the same move leaves 2.
// The action is gone in both cases.
TEST(MoveAttack, DirectMoveEndCosts) {
    struct Case {
        int32_t unit;
        int32_t block;
        int32_t pointsLeft;
    };
    // Into reach: nothing at all; out of reach: the move's one point.
    for (Case c : {Case{kLancerID, 13, 3}, Case{kKnightID, 4, 2}}) {
        // Built anew for each case, so that the cost of one does not carry over into the next.
        RulesBattle b;
        b.Start();
        auto reply = b.Send(MoveReq(kFirstUser, c.unit, c.block, true, true));
        ASSERT_EQ(reply->ErrorType, ErrorType::NoError);
        EXPECT_EQ(reply->Actions->back()->ActionType, ActionType::MoveEnd);
        EXPECT_EQ(b.Data().CurrentActionPoint, c.pointsLeft) << c.unit;
        EXPECT_EQ(b.Cur(c.unit).ActionCount(), 0) << c.unit;
    }
}

// The lancer already stands on 8, yet naming 8 as the block to attack from still puts a Move at
// the front of the reply and takes its move count from 1 to 0.
TEST(MoveAttack, AttackFromItsOwnBlockCountsAMove) {
    RulesBattle b;
    b.Start();
    ASSERT_EQ(b.Cur(kLancerID).MoveCount(), 1);
    auto reply = b.Send(AttackReq(kFirstUser, kLancerID, kOgreID, 8));
    ASSERT_EQ(reply->ErrorType, ErrorType::NoError);
    EXPECT_EQ(reply->Actions->front()->ActionType, ActionType::Move);
    EXPECT_EQ(b.Cur(kLancerID).MoveCount(), 0);
    // The two 260s are unrelated: the lancer's is its untouched starting HP, so the ogre did not
    // strike back, while the ogre's is 350 less the strike of 90.
    EXPECT_EQ(b.Cur(kLancerID).Stat().HP(), 260);
    EXPECT_EQ(b.Cur(kOgreID).Stat().HP(), 350 - 90);
    EXPECT_EQ(b.Data().CurrentActionPoint, 2);
}

// The knight's strike takes the slime from 150 to 50, and the slime's answer of 40 leaves the
// knight at 260. The one point spent (3 to 2) pays for the knight's attack; the answer adds no
// cost.
TEST(MoveAttack, CounterAttackSpendsNeitherPointNorAction) {
    RulesBattle b;
    b.Start(FaceToFace());
    auto reply = b.Send(AttackReq(kFirstUser, kFaceKnight, kFaceSlime));
    ASSERT_EQ(reply->ErrorType, ErrorType::NoError);
    auto attacks = Attacks(*reply);
    // Must stop the test on a mismatch, since the lines below index both entries.
    ASSERT_EQ(attacks.size(), 2u);
    EXPECT_EQ(attacks[0]->AttackID, kFaceKnight);
    EXPECT_EQ(attacks[0]->AttackValue, 100);
    // FollowReAttack on the strike announces that an answer comes next, and IsReattack marks the
    // answer itself. In this exchange each attack carries exactly one of the two.
    EXPECT_TRUE(attacks[0]->FollowReAttack);
    EXPECT_FALSE(attacks[0]->IsReattack);
    EXPECT_EQ(attacks[1]->AttackID, kFaceSlime);
    EXPECT_TRUE(attacks[1]->IsReattack);
    EXPECT_FALSE(attacks[1]->FollowReAttack);
    EXPECT_EQ(attacks[1]->AttackValue, 40);
    EXPECT_EQ(b.Cur(kFaceSlime).Stat().HP(), 50);
    EXPECT_EQ(b.Cur(kFaceKnight).Stat().HP(), 260);
    EXPECT_EQ(b.Data().CurrentActionPoint, 2);
    EXPECT_EQ(b.Cur(kFaceKnight).ActionCount(), 0);
    EXPECT_EQ(b.Cur(kFaceSlime).ActionCount(), 0);
}

// An attack worth 0 is still recorded and leaves the slime at its 150 HP. The answer depends on
// the slime surviving, not on it having been hurt.
TEST(MoveAttack, ZeroPowerStillAttacksAndIsAnswered) {
    RulesBattle b;
    b.Start(FaceToFace());
    b.Cur(kFaceKnight).SetAP(0);
    // The attacks point into the reply: keep it.
    auto reply = b.Send(AttackReq(kFirstUser, kFaceKnight, kFaceSlime));
    auto attacks = Attacks(*reply);
    ASSERT_EQ(attacks.size(), 2u);
    EXPECT_EQ(attacks[0]->AttackValue, 0);
    EXPECT_EQ(b.Cur(kFaceSlime).Stat().HP(), 150);
    EXPECT_TRUE(attacks[1]->IsReattack);
}

// IsReattack takes the unit that would answer first and the attacker second. It is asked directly
// here, without sending an attack, so the states can be piled up on one slime step by step.
TEST(MoveAttack, NoCounterAgainstImmunityOrFromASleeperUnderShield) {
    RulesBattle b;
    b.Start(FaceToFace());
    BattleUnitInfo& knight = b.UnitByID(kFaceKnight);
    BattleUnitInfo& slime = b.UnitByID(kFaceSlime);
    EXPECT_TRUE(GameLogic_Common::IsReattack(slime, knight, b.Info(), false));
    b.GiveState(kFaceSlime, SK::AddOption::Shield);
    EXPECT_TRUE(GameLogic_Common::IsReattack(slime, knight, b.Info(), false));
    // Added on top of the shield, which stays on. The shield alone left the answer in place, so
    // the change to false comes from the sleep.
    b.GiveState(kFaceSlime, SK::AddOption::Sleep);
    EXPECT_FALSE(GameLogic_Common::IsReattack(slime, knight, b.Info(), false));

    // Needs its own battle: the slime above is asleep and would not answer anyway. The immunity
    // sits on the attacker, and the strike then stands alone in the reply.
    RulesBattle c;
    c.Start(FaceToFace());
    c.GiveState(kFaceKnight, SK::AddOption::CounterAttackImmune);
    auto reply = c.Send(AttackReq(kFirstUser, kFaceKnight, kFaceSlime));
    EXPECT_EQ(Attacks(*reply).size(), 1u);
}

TEST(MoveAttack, AttackTwiceStrikesTwiceEachAnswered) {
    RulesBattle b;
    b.Start(FaceToFace());
    // Raised so that the slime outlives both strikes: 500 - 2 * 100 = 300. With its usual 150 HP
    // the second strike would kill it, and a killed unit gives no answer, so the fourth attack
    // would be absent.
    b.Cur(kFaceSlime).SetHP(500);
    b.GiveState(kFaceKnight, SK::AddOption::AttackTwice);
    // The attacks point into the reply: keep it.
    auto reply = b.Send(AttackReq(kFirstUser, kFaceKnight, kFaceSlime));
    auto attacks = Attacks(*reply);
    ASSERT_EQ(attacks.size(), 4u);
    EXPECT_FALSE(attacks[0]->IsReattack);
    EXPECT_TRUE(attacks[1]->IsReattack);
    EXPECT_FALSE(attacks[2]->IsReattack);
    EXPECT_TRUE(attacks[3]->IsReattack);
    EXPECT_EQ(b.Cur(kFaceSlime).Stat().HP(), 300);
    // Both strikes together cost the one point of a single attack.
    EXPECT_EQ(b.Data().CurrentActionPoint, 2);
}

TEST(MoveAttack, KillingBlowGetsNoAnswerAndQueuesTheDestroy) {
    RulesBattle b;
    b.Start(FaceToFace());
    // Far above the slime's 150 HP, so the first strike kills it.
    b.Cur(kFaceKnight).SetAP(1000);
    auto reply = b.Send(AttackReq(kFirstUser, kFaceKnight, kFaceSlime));
    EXPECT_EQ(Attacks(*reply).size(), 1u);
    EXPECT_TRUE(b.UnitByID(kFaceSlime).IsDie());
    EXPECT_TRUE(b.server->Events.empty());
    // The second side still has its boss, so losing the slime does not end the battle.
    EXPECT_FALSE(b.server->IsGameEnd());
}

TEST(MoveAttack, CharmedUnitAttacksItsAllyFromItsOwnBlock) {
    RulesBattle b;
    b.Start();
    // The knight on 3 reaches the lancer on 8; from 4 (its one free block) it reaches no one.
    auto command = b.server->CharmAI()->GetBestUnitCharmCommand(b.server->CharmAI()->ChamAIDataDict(),
                                                                b.UnitByID(kKnightID));
    // Gives null for any other kind of command. The pointer belongs to command, which has to stay
    // alive while it is used.
    auto* attack = dynamic_cast<AIAttackCharmCommand*>(command.get());
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->attackedUnit, &b.UnitByID(kLancerID));
    EXPECT_EQ(attack->moveBlock->ID, 3);

    // Read before the strike, to show that a charm attack leaves the unit's own action count as it
    // was.
    const int32_t actions = b.Cur(kKnightID).ActionCount();
    auto list = b.server->ActionCharmAttackAI(kKnightID);
    ASSERT_TRUE(list);
    ASSERT_FALSE(list->empty());
    // The chosen block is the one the knight stands on, and the list opens with the attack itself.
    // An attack request naming its own block opens with a Move instead.
    EXPECT_EQ(list->front()->ActionType, ActionType::Attack);
    const auto& hit = dynamic_cast<const Action_Attack&>(*list->front());
    EXPECT_EQ(hit.DefenceID, kLancerID);
    EXPECT_EQ(b.Cur(kLancerID).Stat().HP(), 260 - 100);
    EXPECT_EQ(b.Cur(kKnightID).ActionCount(), actions);
    EXPECT_EQ(b.Data().CurrentActionPoint, 3);
}

TEST(MoveAttack, CharmedUnitNeverTargetsItselfOrTheOtherSide) {
    RulesBattle b;
    b.Start(FaceToFace());
    // The knight on 13 sees only the slime; a charmed knight has no ally in reach.
    auto command = b.server->CharmAI()->GetBestUnitCharmCommand(b.server->CharmAI()->ChamAIDataDict(),
                                                                b.UnitByID(kFaceKnight));
    // The cast also gives null when there is no command at all, so this accepts either no command
    // or one that is not an attack.
    EXPECT_EQ(dynamic_cast<AIAttackCharmCommand*>(command.get()), nullptr);
    EXPECT_FALSE(b.server->ActionCharmAttackAI(kFaceKnight));
    // Unable to charm-attack: at most a move, which gives no action.
    RulesBattle c;
    // The standard set-up gives the knight an ally in reach, so the refusal below comes from the
    // stun and not from a lack of targets.
    c.Start();
    c.GiveState(kKnightID, SK::AddOption::Stun);
    EXPECT_FALSE(c.server->ActionCharmAttackAI(kKnightID));
    // Nor does a charmed unit that died before its turn to strike came.
    RulesBattle d;
    d.Start();
    d.Cur(kKnightID).SetHP(0);
    EXPECT_FALSE(d.server->ActionCharmAttackAI(kKnightID));
}

TEST(MoveAttack, WithoutACharmSetTheFirstVictimIsAttacked) {
    auto tables = MakeRulesTables();
    // Taken out before the battle is built from these tables, so its charm AI comes up with no
    // data set.
    tables->config.erase("Skill_Fascination_AI_Id");
    RulesBattle b(tables);
    b.Start();
    EXPECT_EQ(b.server->CharmAI()->ChamAIDataDict(), nullptr);
    // A null set must be accepted: the lancer is still chosen, with a priority of 0.
    auto command = b.server->CharmAI()->GetBestUnitCharmCommand(nullptr, b.UnitByID(kKnightID));
    auto* attack = dynamic_cast<AIAttackCharmCommand*>(command.get());
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->attackedUnit, &b.UnitByID(kLancerID));
    EXPECT_FLOAT_EQ(attack->PriorityPoint(), 0);
}

}  // namespace
}  // namespace rules_test

namespace rules_test {
namespace {

TEST(MoveAttack, TrapOnTheWayStopsTheAttackWithAMoveEnd) {
    // The enemy trap's hit also stuns here, so the lancer cannot attack once it stands on it.
    auto tables = MakeRulesTables();
    // Changed before the battle is built, so the trap data fetched from its database below already
    // carries the stun.
    tables->abStates[3514].AddOption = Skill::AddOption::Stun;
    tables->abStates[3514].Duration = 2;
    RulesBattle b(tables);
    b.Start();
    auto trap = b.server->DataBase->GetCommonSkillData(kStunTrap, 1, 1)->groupCommonData->abStateData.front();
    b.server->AddAbstateBlock(trap, *b.Data().GetBlockInfo(13), TeamIndex::Second, 0);
    // Read before the request, so that the comparison at the end shows the ogre was not hit.
    const int64_t ogre = b.Cur(kOgreID).Stat().HP();
    auto reply = b.Send(AttackReq(kFirstUser, kLancerID, kOgreID, 13));
    ASSERT_EQ(reply->ErrorType, ErrorType::NoError);
    EXPECT_EQ(reply->Actions->front()->ActionType, ActionType::Move);
    EXPECT_EQ(reply->Actions->back()->ActionType, ActionType::MoveEnd);
    for (const auto& action : *reply->Actions) EXPECT_NE(action->ActionType, ActionType::Attack);
    EXPECT_EQ(b.Cur(kLancerID).Pos(), 13);
    EXPECT_TRUE(b.Cur(kLancerID).IsCantAttackState());
    EXPECT_EQ(b.Cur(kOgreID).Stat().HP(), ogre);
    // The stopped attack costs as much as a move end: one point, 3 to 2.
    EXPECT_EQ(b.Data().CurrentActionPoint, 2);
}

// A portal on the move block carries the attacker away from its target: the reply keeps the move
// and shows the attacker again for a new choice, and nothing is spent.
TEST(MoveAttack, PortalAwayFromTheTargetLeavesTheAttackerSelected) {
    RulesBattle b;
    b.Start();
    auto portal = b.server->DataBase->GetCommonSkillData(kPortal, 1, 1)->groupCommonData->abStateData.front();
    // The two portals form a pair: stepping on 13 brings the lancer out on 11, out of reach of the
    // ogre.
    b.server->AddAbstateBlock(portal, *b.Data().GetBlockInfo(13), TeamIndex::First, 0);
    b.server->AddAbstateBlock(portal, *b.Data().GetBlockInfo(11), TeamIndex::First, 0);
    const int64_t ogre = b.Cur(kOgreID).Stat().HP();
    auto reply = b.Send(AttackReq(kFirstUser, kLancerID, kOgreID, 13));
    ASSERT_EQ(reply->ErrorType, ErrorType::NoError);
    EXPECT_EQ(b.Cur(kLancerID).Pos(), 11);
    EXPECT_EQ(reply->Actions->front()->ActionType, ActionType::Move);
    // Ends in ShowTarget where the trap case ends in MoveEnd. The lancer can still act, so its
    // turn stays open and the 3 points are kept.
    EXPECT_EQ(reply->Actions->back()->ActionType, ActionType::ShowTarget);
    for (const auto& action : *reply->Actions) EXPECT_NE(action->ActionType, ActionType::Attack);
    EXPECT_EQ(b.server->UISelectUnit(), &b.UnitByID(kLancerID));
    EXPECT_EQ(b.Data().CurrentActionPoint, 3);
    EXPECT_EQ(b.Cur(kOgreID).Stat().HP(), ogre);
}

}  // namespace
}  // namespace rules_test
