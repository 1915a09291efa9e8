// The skill side of the rules server: one skill-group activation, card and unit skills, the
// stacking of ab-states, the tick, passives, the immune effect and a failing skill request.
#include <gtest/gtest.h>

#include "RulesFixture.h"
#include "battle/rules/GameLogic_Server.h"

namespace rules_test {
namespace {

// Runs a skill's group straight on the server: no card is needed, no action point is paid and no
// request is checked. Events raised on the way stay queued until a test calls
// AdditionalBattleEvent.
std::shared_ptr<Action_SkillGroup> Use(RulesBattle& b, int32_t skillID, int32_t block, TeamIndex team) {
    auto origin = std::make_shared<ActiveGroupOrigin>();
    origin->Skill = b.server->DataBase->GetCommonSkillData(skillID, 1, 1);
    return b.server->UseSkillGroup(origin->Skill->groupCommonData, block, team, origin, SK::AddOption::None,
                                   0);
}

// Puts a card into a side's hand without drawing it. The id comes from the server's own counter,
// so it can't clash with cards dealt later. The returned value is this OriginID, which CardReq
// expects, and not the skill id.
int32_t GiveCard(RulesBattle& b, int32_t skillID, TeamIndex team) {
    BattleSkillCardStartInfo entry;
    entry.SkillID = skillID;
    entry.Level = 1;
    entry.Grade = 1;
    auto card = std::make_shared<CardSkillInfo>(b.server->OriginID_CardSkill++, entry, *b.server->DataBase,
                                                &b.Data());
    // Set before AddCardSkill, which receives nothing but the card and so has no other way to
    // learn the side.
    card->TeamIndex = team;
    b.Info().AddCardSkill(card);
    return card->OriginID;
}

int64_t HP(RulesBattle& b, int32_t origin) {
    return b.Cur(origin).Stat().HP();
}

// Removed states can remain in the list with their delete mark, so counting without the IsDelete
// test would include states that no longer act.
int CountGroup(RulesBattle& b, int32_t origin, SK::AbStateGroup group) {
    int n = 0;
    for (const auto& ab : b.Cur(origin).AbStates) n += !ab->IsDelete() && ab->Row().Group() == group;
    return n;
}

TEST(SkillUse, SpreadsDivideAndRepeat) {
    RulesBattle b;
    b.Start();
    // The ogre on 18 with its allies on 23 and 24: 100 divided over three is 33 each.
    auto split = Use(b, kSplit, 18, TeamIndex::First);
    ASSERT_TRUE(split->SkillGroupEffects.ContainsKey(1));
    const auto& effects = split->SkillGroupEffects.At(1);
    ASSERT_EQ(effects.size(), 3u);
    for (const auto& e : effects) {
        // Whole-number division: 100 / 3 gives 33 and the remaining 1 is dropped. Damage is
        // carried as a negative value.
        EXPECT_EQ(e->SkillValue, -33);
        EXPECT_EQ(e->DamageType, DamageType::Damage);
        EXPECT_EQ(e->SelectTarget, split->SelectTarget);
        EXPECT_TRUE(e->FinalGameData);
    }
    EXPECT_EQ(effects[0]->TargetPos->SelectTargetID, kOgreID);

    // Three hits per target, the first target's hits first, one value per target.
    auto triple = Use(b, kTriple, 18, TeamIndex::First);
    const auto& hits = triple->SkillGroupEffects.At(1);
    // Three targets with three hits make nine entries, grouped by target: 0 to 2 belong to the
    // ogre and 3 starts the slime's.
    ASSERT_EQ(hits.size(), 9u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(hits[static_cast<std::size_t>(i)]->TargetPos->SelectTargetID, kOgreID);
    EXPECT_EQ(hits[3]->TargetPos->SelectTargetID, kSlimeID);
    // The ogre starts with 350, loses 33 to the divided skill and 30 to the three hits together,
    // which leaves 287.
    EXPECT_EQ(HP(b, kOgreID), 350 - 33 - 30);

    // No target: the group still answers, with no effects.
    auto none = Use(b, kStrike, 13, TeamIndex::First);
    EXPECT_TRUE(none->SkillGroupEffects.Empty());
    EXPECT_EQ(none->ActionType, ActionType::SkillGroup);
}

TEST(SkillUse, CardRequestPaysRemovesAndComesFirst) {
    RulesBattle b;
    b.Start();
    const int32_t card = GiveCard(b, kStrike, TeamIndex::First);
    // Read before the request, because the cost of 1 is taken while the server handles it.
    const int32_t ap = b.Data().CurrentActionPoint;
    auto reply = b.Send(CardReq(kFirstUser, card, 18));
    ASSERT_EQ(reply->ErrorType, ErrorType::NoError);
    EXPECT_EQ(b.Data().CurrentActionPoint, ap - 1);
    // The hand is searched by OriginID, while the queue of used skills below keeps the SkillID.
    EXPECT_EQ(b.Info().GetCardSkillInfo(card), nullptr);
    EXPECT_EQ(b.Info().GetUserInfo(TeamIndex::First)->CurrentUser->UseSkillQ.back(), kStrike);
    // Stops the test before the two indexed reads below if the reply is too short.
    ASSERT_GE(reply->Actions->size(), 2u);
    EXPECT_EQ((*reply->Actions)[0]->ActionType, ActionType::UseCardSkill);
    EXPECT_EQ((*reply->Actions)[1]->ActionType, ActionType::SkillGroup);
    EXPECT_EQ(HP(b, kOgreID), 350 - 40);
}

TEST(SkillUse, UnitSkillWithPlusActionAnswersOnUpUnitWhileApLasts) {
    RulesBattle b;
    b.Start();
    UnitCommonInfo& knight = b.Cur(kKnightID);
    // The knight's own skill is replaced by the haste skill, since the OnUpUnit answer belongs to
    // a skill that grants a further action.
    knight.UnitSkill->Skill = b.server->DataBase->GetCommonSkillData(kHaste, 1, 1);
    knight.UnitSkillActive = true;
    auto actions = b.server->ActionUseUnitSkill(kKnightID);
    ASSERT_TRUE(actions);
    EXPECT_EQ(actions->front()->ActionType, ActionType::UseUnitSkill);
    EXPECT_EQ(actions->back()->ActionType, ActionType::OnUpUnit);
    EXPECT_FALSE(knight.UnitSkillActive);
    // With no action points left the same skill ends in ShowTarget instead. The active flag is
    // already off from the first use, and the call still answers.
    b.Data().CurrentActionPoint = 0;
    actions = b.server->ActionUseUnitSkill(kKnightID);
    EXPECT_EQ(actions->back()->ActionType, ActionType::ShowTarget);
}

TEST(SkillUse, ShowTargetsOfUnitsAndCards) {
    RulesBattle b;
    b.Start();
    auto show = b.server->ActionUIShow(std::make_shared<TargetInfo>(SelectTargetType::Unit, kLancerID), true);
    ASSERT_TRUE(show->Blocks);
    // A row holds five blocks, so 13 lies directly ahead of the lancer on 8, and 18 one row
    // further.
    EXPECT_EQ(show->Blocks->At(13), ShowBlockType::Move);
    // The ogre on 18 is in reach from 8 and from 13: it maps to the start block.
    EXPECT_EQ(show->Blocks->At(18), ShowBlockType::Attack);
    // The maps read the other way round from their names. MoveToAttackBlock goes from a target
    // block to the block to strike from (18 to 8); AttackToMoveBlock goes from a standing block to
    // the targets it reaches (13 to 18).
    EXPECT_EQ(show->MoveToAttackBlock->At(18), 8);
    EXPECT_EQ(show->AttackToMoveBlock->At(13), std::vector<int32_t>{18});
    // No action left: only the unit-skill mark.
    b.Cur(kLancerID).SetActionCount(0);
    // The flag is what brings the mark on the unit's own block 8; the action count of 0 takes away
    // the move and attack marks.
    b.Cur(kLancerID).UnitSkillActive = true;
    show = b.server->ActionUIShow(std::make_shared<TargetInfo>(SelectTargetType::Unit, kLancerID), true);
    EXPECT_EQ(show->Blocks->Count(), 1);
    EXPECT_EQ(show->Blocks->At(8), ShowBlockType::UseUnitSkill);
    // Both values are put back because the next case goes on with the same battle and needs a
    // lancer that can act.
    b.Cur(kLancerID).SetActionCount(1);
    b.Cur(kLancerID).UnitSkillActive = false;
    // Moves left 0: only attack blocks from the start block, which is marked MoveEnd.
    b.Info().OnBlock_(kOgreID, 13);
    b.Cur(kLancerID).SetMoveCount(0);
    show = b.server->ActionUIShow(std::make_shared<TargetInfo>(SelectTargetType::Unit, kLancerID), true);
    EXPECT_EQ(show->Blocks->At(8), ShowBlockType::MoveEnd);
    EXPECT_EQ(show->Blocks->At(13), ShowBlockType::Attack);
    EXPECT_EQ(show->MoveToAttackBlock->At(13), 8);
    // An enemy unit: its moves, never attacks.
    show = b.server->ActionUIShow(std::make_shared<TargetInfo>(SelectTargetType::Unit, kSlimeID), true);
    for (const auto& [block, mark] : *show->Blocks) EXPECT_EQ(mark, ShowBlockType::EnemyMove);
    // A missing unit answers only the select target.
    show = b.server->ActionUIShow(std::make_shared<TargetInfo>(SelectTargetType::Unit, 999), true);
    // The map exists but is empty, so a caller can go through it without a special case for an
    // unknown unit.
    EXPECT_TRUE(show->Blocks->Empty());
    const int32_t card = GiveCard(b, kStrike, TeamIndex::First);
    show = b.server->ActionUIShow(std::make_shared<TargetInfo>(SelectTargetType::SkillCard, card), false);
    ASSERT_TRUE(show->Blocks);
    EXPECT_EQ(show->Blocks->Count(), 3);  // the three enemies
}

TEST(AbStateStacking, FireRefreshesAndDrivesOutIce) {
    RulesBattle b;
    b.Start();
    Use(b, kIce, 23, TeamIndex::First);
    // Checked first, so that the count of 0 after the fire proves a removal and not an ice state
    // that was never there.
    ASSERT_EQ(CountGroup(b, kSlimeID, SK::AbStateGroup::ICE), 1);
    Use(b, kFire, 23, TeamIndex::First);
    EXPECT_EQ(CountGroup(b, kSlimeID, SK::AbStateGroup::ICE), 0);
    // The turn is moved by hand so that a refreshed fire can be told from the old one by its
    // StartTurn.
    b.Data().CurrentTurn = 3;
    auto again = Use(b, kFire, 23, TeamIndex::First);
    // The second fire doesn't pile up on the first: one state remains, now dated from turn 3, and
    // the effect reports the duration of 4.
    EXPECT_EQ(CountGroup(b, kSlimeID, SK::AbStateGroup::FIRE), 1);
    EXPECT_EQ(b.Cur(kSlimeID).GetAbStates(SK::AbStateGroup::FIRE)->StartTurn, 3);
    EXPECT_EQ(again->SkillGroupEffects.At(1).front()->Duration, 4);
}

TEST(AbStateStacking, ShieldKeepsMoreChargesAndSameGroupKeepsLongerState) {
    RulesBattle b;
    b.Start();
    Use(b, kShield3, 3, TeamIndex::First);
    // The address is kept because two shields of three charges look alike; comparing pointers
    // tells whether the state was kept or replaced.
    UnitAbStateInfo* first = b.Cur(kKnightID).GetAbStates(SK::AbStateGroup::SHIELD);
    ASSERT_NE(first, nullptr);
    Use(b, kShield2, 3, TeamIndex::First);  // 3 charges left beat 2: nothing changes
    EXPECT_EQ(b.Cur(kKnightID).GetAbStates(SK::AbStateGroup::SHIELD), first);
    Use(b, kShield3, 3, TeamIndex::First);  // 3 does not beat 3: replaced
    // The replaced shield is marked as deleted, not freed on the spot, and this read through the
    // old pointer depends on that.
    EXPECT_TRUE(first->IsDelete());
    EXPECT_EQ(CountGroup(b, kKnightID, SK::AbStateGroup::SHIELD), 1);

    Use(b, kAddAp, 3, TeamIndex::First);  // 4 half-turns: 2 full turns left
    UnitAbStateInfo* buff = b.Cur(kKnightID).GetAbStates(SK::AbStateGroup::ATTACK_POWER_BUFF);
    // The weakening state shares the group ATTACK_POWER_BUFF with the bonus, although it comes
    // from the other side. That shared group is what makes the two compete.
    Use(b, kWeaken, 3, TeamIndex::Second);  // 1 is below 2: the old state stays
    EXPECT_EQ(b.Cur(kKnightID).GetAbStates(SK::AbStateGroup::ATTACK_POWER_BUFF), buff);
    EXPECT_FALSE(buff->IsDelete());
}

TEST(AbStateStacking, SameGroupWithoutDurationRemovesTheOldState) {
    auto tables = MakeRulesTables();
    // The test tables keep a skill's ab-state under the skill id plus 2000. The edit must come
    // before the battle is built from the tables.
    tables->abStates[kWeaken + 2000].Duration = 0;
    RulesBattle b(tables);
    b.Start();
    Use(b, kAddAp, 3, TeamIndex::First);
    ASSERT_EQ(CountGroup(b, kKnightID, SK::AbStateGroup::ATTACK_POWER_BUFF), 1);
    Use(b, kWeaken, 3, TeamIndex::Second);
    // Zero means that neither state is left: the bonus is removed and the weakening state, having
    // no duration, isn't kept in its place.
    EXPECT_EQ(CountGroup(b, kKnightID, SK::AbStateGroup::ATTACK_POWER_BUFF), 0);
}

TEST(AbStateStacking, DelayedRecordLeavesNothingButItsRemovals) {
    auto tables = MakeRulesTables();
    // A start turn of 1 instead of an immediate start turns the ice record into a delayed one.
    tables->abStates[kIce + 2000].StartTurn = 1;
    RulesBattle b(tables);
    b.Start();
    Use(b, kFire, 23, TeamIndex::First);
    auto ice = Use(b, kIce, 23, TeamIndex::First);
    EXPECT_TRUE(ice->SkillGroupEffects.Empty());
    // The fire goes although the ice never settles, so the removal happens before the delay is
    // considered.
    EXPECT_EQ(CountGroup(b, kSlimeID, SK::AbStateGroup::FIRE), 0);
    EXPECT_EQ(CountGroup(b, kSlimeID, SK::AbStateGroup::ICE), 0);
}

TEST(AbStateEffects, CardsActionsAndBuffs) {
    RulesBattle b;
    b.Start();
    // These three make up the second side's hand. The discard takes two, which leaves the one
    // counted below.
    for (int i = 0; i < 3; ++i) GiveCard(b, 1301, TeamIndex::Second);
    Use(b, kDiscard, 18, TeamIndex::First);
    EXPECT_EQ(b.Info().GetCardSkillInfos(TeamIndex::Second).size(), 1u);
    // A hit of 0 does nothing; +2 draws two (a hand holds three at most).
    ASSERT_EQ(b.Info().GetCardSkillInfos(TeamIndex::First).size(), 3u);
    Use(b, kDiscard, 3, TeamIndex::Second);
    EXPECT_EQ(b.Info().GetCardSkillInfos(TeamIndex::First).size(), 1u);
    // The hand goes from 1 to 3, which just reaches the limit, so both drawn cards fit.
    Use(b, kDrawTwo, 3, TeamIndex::First);
    EXPECT_EQ(b.Info().GetCardSkillInfos(TeamIndex::First).size(), 3u);

    // One more action, up to the unit's own limit (no extra action: 1 and 1).
    Use(b, kHaste, 3, TeamIndex::First);
    EXPECT_EQ(b.Cur(kKnightID).ActionCount(), 1);
    EXPECT_EQ(b.Cur(kKnightID).MoveCount(), 1);

    Use(b, kAddAp, 23, TeamIndex::Second);
    ASSERT_EQ(CountGroup(b, kSlimeID, SK::AbStateGroup::ATTACK_POWER_BUFF), 1);
    // The cut comes from the side opposing the slime, while the bonus was given by the slime's own
    // side.
    Use(b, kBuffCut, 23, TeamIndex::First);
    EXPECT_EQ(CountGroup(b, kSlimeID, SK::AbStateGroup::ATTACK_POWER_BUFF), 0);
}

TEST(AbStateTick, BurnFiresEverySecondHalfTurnAndExpiredStatesGo) {
    RulesBattle b;
    b.Start();
    Use(b, kBurn, 23, TeamIndex::First);
    Use(b, kDefence, 3, TeamIndex::First);
    // Read after the skills are used, so a hit dealt by laying the burn itself isn't counted as a
    // tick.
    const int64_t hp = HP(b, kSlimeID);
    // The turn number isn't advanced by the test between the two calls: it is the second tick that
    // sets off the burn, not a later turn.
    b.server->GetCalSkillGroupInfoTurn();
    EXPECT_EQ(HP(b, kSlimeID), hp);
    auto second = b.server->GetCalSkillGroupInfoTurn();
    EXPECT_EQ(HP(b, kSlimeID), hp - 1);  // the stock burn group's hit
    ASSERT_TRUE(second);
    bool burnGroup = false;
    // The list mixes several kinds of action, so the cast picks out the skill groups and skips the
    // rest.
    for (const auto& a : *second)
        if (auto* g = dynamic_cast<Action_SkillGroup*>(a.get())) burnGroup |= g->Group->groupID == 1010;
    EXPECT_TRUE(burnGroup);
    // The defence position (4 half-turns) runs out.
    b.Data().CurrentTurn += 4;
    b.server->GetCalSkillGroupInfoTurn();
    EXPECT_FALSE(b.Cur(kKnightID).ContainsAbStates(SK::AddOption::DefensePosition));
}

TEST(AbStateTick, SideWideStateCostsItsSideActionPointsAtItsHalfTurns) {
    RulesBattle b;
    b.Start();
    auto group = Use(b, kSideDebuff, 18, TeamIndex::First);  // kept on the side, not the unit
    EXPECT_FALSE(group->SkillGroupEffects.Empty());
    UserCommonInfo& second = *b.Info().GetUserInfo(TeamIndex::Second)->CurrentUser;
    // The state lies in the side's own list, and the ogre it was aimed at carries nothing.
    ASSERT_EQ(second.UnitAbStates.size(), 1u);
    EXPECT_TRUE(b.Cur(kOgreID).AbStates.empty());
    const int32_t full = b.Data().CurrentHalfTurn();
    // The turn value counts from 1 and the list from 0, hence the minus one.
    const int32_t before = second.TurnActionPoint[static_cast<std::size_t>(full - 1)];
    // Only at the half-turn of the state's own side.
    b.server->GetCalSkillGroupInfoTurn();
    EXPECT_EQ(second.TurnActionPoint[static_cast<std::size_t>(full - 1)], before);
    // The side is switched directly instead of by a turn-end request, so no other turn step can
    // change the points being compared.
    b.Data().CurrentTeamIndex = TeamIndex::Second;
    b.server->GetCalSkillGroupInfoTurn();
    EXPECT_EQ(second.TurnActionPoint[static_cast<std::size_t>(full - 1)], before - 1);
}

TEST(AbStatePassives, OwnPassiveIsExcludedFromCharmedTriggers) {
    auto tables = MakeRulesTables();
    // Changed before the battle is built, so the knight enters it with the passive already on him.
    // The assertion on AttackGroup below confirms that.
    tables->units[kKnight].nSkill = kPassive;
    RulesBattle b(tables);
    b.Start();
    BattleUnitInfo& knight = b.UnitByID(kKnightID);
    ASSERT_TRUE(knight.CurrentInfo->ContainsAbStates(SK::AddOption::AttackGroup));
    // The last argument set to true leaves out the unit's own passive, and nothing is returned.
    // The same call with false yields one action.
    EXPECT_FALSE(b.server->CalPassiveGroupUnit(&knight, &knight, SK::AddOption::AttackGroup, true));
    auto actions = b.server->CalPassiveGroupUnit(&knight, &knight, SK::AddOption::AttackGroup, false);
    ASSERT_TRUE(actions);
    EXPECT_EQ(actions->size(), 1u);
}

TEST(AbStatePassives, AttackTriggersTheAttackersPassiveThroughTheQueue) {
    auto tables = MakeRulesTables();
    tables->units[kLancer].nSkill = kPassive;
    RulesBattle b(tables);
    b.Start();
    // Brings the ogre directly in front of the lancer on 8, so the attack needs no move first.
    b.Info().OnBlock_(kOgreID, 13);
    auto reply = b.Send(AttackReq(kFirstUser, kLancerID, kOgreID));
    ASSERT_EQ(reply->ErrorType, ErrorType::NoError);
    // The passive is raised as an event and reaches the reply when the queue is drained. Counting
    // to exactly one also catches a passive that fires twice.
    int passives = 0;
    for (const auto& a : *reply->Actions)
        if (auto* g = dynamic_cast<Action_SkillGroup*>(a.get()))
            passives += g->Group && g->Group->groupID == 2531;
    EXPECT_EQ(passives, 1);
}

TEST(AbStatePassives, CounterStateAnswersOnceAndBossResists) {
    RulesBattle b;
    b.Start();
    Use(b, kCounter, 3, TeamIndex::First);
    // Draining the queue is what plays the counter and uses it up; before this call the state
    // would still be on the knight.
    auto drained = b.server->AdditionalBattleEvent(0);
    ASSERT_TRUE(drained);
    EXPECT_FALSE(b.Cur(kKnightID).ContainsAbStates(SK::AddOption::TargetUseAbStateGroup));

    Use(b, kBossImmune, 24, TeamIndex::Second);
    // Taken after the immunity is laid, so the comparison measures the weakening skill alone.
    const int32_t ap = b.Cur(kBossID).Stat().AP();
    auto weaken = Use(b, kWeaken, 24, TeamIndex::First);
    EXPECT_EQ(b.Cur(kBossID).Stat().AP(), ap);
    EXPECT_EQ(CountGroup(b, kBossID, SK::AbStateGroup::ATTACK_POWER_BUFF), 0);
    // The resisted state is answered by a separate group that waits in the queue, so it comes from
    // the drain and not from the result of the skill itself.
    auto immune = b.server->AdditionalBattleEvent(0);
    ASSERT_TRUE(immune);
    auto* group = dynamic_cast<Action_SkillGroup*>(immune->front().get());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Group->groupID, 2450611);
}

TEST(SkillUse, TutorialAndDevelopmentHooksSendTheirMessages) {
    RulesBattle b;
    b.Start();
    std::vector<std::shared_ptr<ToClientBattleMessage>> sent;
    // Stands in for the local client: messages the server sends outside a reply land in this list,
    // in the order they were sent.
    b.server->LocalClient = [&sent](std::shared_ptr<ToClientBattleMessage> m) {
        sent.push_back(std::move(m));
    };
    b.server->SetUnitSkillActive(b.UnitByID(kKnightID));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->MessageType, MessageType::UpdateGame);
    EXPECT_TRUE(b.Cur(kKnightID).UnitSkillActive);
    b.server->Test_ActionSkill(TeamIndex::First, kStrike, 1, 18);
    // The size is checked before the index, and it also shows that the call sent exactly one
    // message.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1]->MessageType, MessageType::CardSkill);
    EXPECT_EQ(b.Cur(kOgreID).Stat().HP(), 350 - 40);
    b.server->Test_ActionUnitSkill(TeamIndex::First, kUnitSkill);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[2]->MessageType, MessageType::UnitSkill);
}

TEST(SkillUse, FailingSkillRequestChangesNothing) {
    auto tables = MakeRulesTables();
    // A card on the stock burn group: a sample step without a starting ab-state is a fault.
    tables->skills[1499] = battle_test::MakeSkill(1499, 1010);
    // The card has a price of 1, so an undone payment is part of what the comparison of states
    // covers.
    tables->skills[1499].SkillAP = 1;
    RulesBattle b(tables);
    auto info = StandardStart();
    // The three cards are the same, so whichever one is first in the hand leads to the failing
    // group.
    info->UserInfo[0]->SkillDeck = Deck({1499, 1499, 1499});
    b.Start(info);
    const int32_t card = b.Info().GetCardSkillInfos(TeamIndex::First).front()->OriginID;
    // A text of the whole battle state is compared, so a half-applied change to points, hand or
    // units would show up, not just one to a chosen value.
    const std::string before = b.StateJson();
    auto reply = b.Send(CardReq(kFirstUser, card, 18));
    EXPECT_EQ(reply->ErrorType, ErrorType::ERROR_Exception);
    EXPECT_EQ(b.StateJson(), before);
}

// The console's HP and AP settings: HP through the rules' change (a shield still takes the hit),
// a unit brought to 0 raises its destroy event (played at once), AP on every unit, the dead included.
TEST(SkillUse, DevelopmentHpAndApSettingsGoThroughTheRules) {
    RulesBattle b;
    b.Start();
    std::vector<std::shared_ptr<ToClientBattleMessage>> sent;
    b.server->LocalClient = [&sent](std::shared_ptr<ToClientBattleMessage> m) { sent.push_back(std::move(m)); };
    b.GiveState(kKnightID, SK::AddOption::Shield);
    // Read before the setting, because the shield should take the change and leave this value as
    // it is.
    const int64_t knight = b.Cur(kKnightID).Stat().HP();
    b.server->Test_SetUnitsHp(30);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->MessageType, MessageType::UpdateGame);
    EXPECT_EQ(b.Cur(kKnightID).Stat().HP(), knight);
    for (int32_t id : {kLancerID, kOgreID, kBossID}) EXPECT_EQ(b.Cur(id).Stat().HP(), 30) << id;

    const int32_t block = b.Cur(kOgreID).Pos();
    b.server->Test_SetBlockUnitAp(4, block);
    EXPECT_EQ(b.Cur(kOgreID).Stat().AP(), 4);
    b.server->Test_SetBlockUnitAp(4, 999);  // no such block: nothing, no message
    // The first call sent the second message and the one for block 999 sent none, so the count
    // stays at 2.
    EXPECT_EQ(sent.size(), 2u);

    b.server->Test_SetUnitsHp(0);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_TRUE(b.UnitByID(kOgreID).IsDie());
    // The destroy events were played with the change, none is left for the next request.
    EXPECT_TRUE(b.server->Events.empty());
    b.server->Test_SetUnitsAp(9);
    // The ogre and the boss were brought to 0 above and still receive the new value.
    for (int32_t id : {kKnightID, kOgreID, kBossID}) EXPECT_EQ(b.Cur(id).Stat().AP(), 9) << id;
}

}  // namespace
}  // namespace rules_test
