// The skill rows of the rules-server fixture: cards, unit skills, ab-states, traps, tile-ups,
// portals, lingering areas, the buff block, the magnetic field, passives and the stock groups.
//
// Numbering: skill s (14nn) uses group s + 1000 (24nn), whose one step adds ab-state s + 2000
// (34nn) with stat row s + 3000 (44nn). Add-option groups (fired by traps, ticks, blocks and
// passives) are 25nn with ab-state 35nn and stat 45nn.
#pragma once

#include "RulesFixture.h"

namespace rules_test {

namespace SK = BattleCommon::Skill;

inline constexpr int32_t kEnemyBit = static_cast<int32_t>(SK::TargetType::Enemy);
inline constexpr int32_t kMyTeamBit = static_cast<int32_t>(SK::TargetType::MyTeam);
inline constexpr int32_t kBlockBit = static_cast<int32_t>(SK::TargetType::Block);
inline constexpr int32_t kSelfBit = static_cast<int32_t>(SK::TargetType::Self);

// Skill ids of the fixture.
enum : int32_t {
    kStrike = 1401,        // 40 damage to the unit on the select block
    kMend = 1402,          // heal 50 of the unit on the select block
    kSplit = 1403,         // 100 damage divided over the select unit and its allies 1 around it
    kTriple = 1404,        // 10 damage three times on the select unit and its allies 1 around it
    kFire = 1405,          // FIRE group, 4 half-turns, 10 damage
    kIce = 1406,           // ICE group, 4 half-turns
    kShield2 = 1407,       // SHIELD group, 2 charges
    kShield3 = 1408,       // SHIELD group, 3 charges
    kWeaken = 1409,        // attack-power group, 1 half-turn, AP -10 (boss immune)
    kDiscard = 1410,       // the target's side loses two random cards
    kHaste = 1411,         // one more action
    kBurn = 1412,          // burn every second half-turn (5 damage through the stock burn group)
    kPushCard = 1413,      // pushes the target one row away
    kStunTrap = 1414,      // a trap on a free block: 30 damage to the enemy who steps on it
    kTileUp = 1415,        // a tile-up for first-side units: heal 20, two charges
    kPortal = 1416,        // a portal
    kLinger = 1417,        // a lingering area firing 15 damage every half-turn for 4 half-turns
    kDrawTwo = 1418,       // the target's side draws two cards
    kBuffCut = 1419,       // removes the target's buffs
    kCounter = 1420,       // the target answers its next hit with 25 damage to the caster
    kPoison = 1421,        // POISON group: the stock poison group acts when the unit is moved
    kDefence = 1422,       // defence position for 4 half-turns
    kTimeBomb = 1423,      // after 2 half-turns: 60 damage around the holder
    kDoubleAction = 1424,  // action and move counts become 1
    kCharm = 1425,         // queues a charm attack of the target
    kSkillCount = 1426,    // adds a unit-skill charge (-(-1))
    kHealAll = 1427,       // heal 10 to the caster's side, board-wide
    kLowHp = 1428,         // 15 damage to the enemy with the lowest HP
    kRow = 1429,           // 12 damage to the unbroken row through the select unit
    kBehind = 1430,        // 8 damage to the select enemy and the enemies behind it
    kPassive = 1431,       // a passive unit skill: lays an AttackGroup state (heal 5 on attack)
    kBossImmune = 1432,    // boss immunity
    kAddAp = 1433,         // AP +10 (a buff)
    kSideDebuff = 1434,    // the target's side loses 1 action point at each of its half-turns
};

inline constexpr int32_t kImmuneAbState = 2450611 + 2000;

// One step of a fixture group: the shape and the ab-state it adds.
inline SkillAbStateGroupData FixtureStep(int32_t group, int32_t ab, int32_t targetAI, int32_t targetType,
                                         int32_t range = 0, int32_t direction = 0) {
    SkillAbStateGroupData step;
    step.GroupID = group;
    step.Seq = 1;
    step.AddAbState = ab;
    step.TargetAI = targetAI;
    step.TargetType = targetType;
    step.Range = range;
    step.AttackDirection = direction;
    step.DamageType = SK::DamageType::AllSameDamage;
    step.AddAbStateConType = SK::AddAbstateConditionType::None;
    return step;
}

struct FixtureAb {
    SK::AddOption option = SK::AddOption::None;
    SK::AbStateGroup group = SK::AbStateGroup::NONE;
    float duration = 0;
    int32_t count = 0;
    float cycle = 0;
    SK::SkillType stat = SK::SkillType::None;
    float value = 0;
    int32_t optionGroup = 0;
    SK::BuffType buff = SK::BuffType::Buff;
};

inline void AddAb(RulesTables& t, int32_t id, const FixtureAb& a) {
    SkillAbStateData row;
    row.ID = id;
    row.AddOption = a.option;
    row.Group = a.group;
    row.Duration = a.duration;
    row.DurationCount = a.count;
    row.DurationCycle = a.cycle;
    row.BuffType = a.buff;
    row.AddOptionAbStateGroup = a.optionGroup;
    row.StatID = a.stat == SK::SkillType::None ? 0 : id + 1000;
    t.abStates[id] = row;
    if (row.StatID) {
        SkillStatData stat;
        stat.ID = row.StatID;
        stat.Type = a.stat;
        stat.Value = a.value;
        t.stats[stat.ID] = stat;
    }
}

// A card or unit skill whose group has one step.
inline void AddFixtureSkill(RulesTables& t, int32_t id, SK::SelectType select, SkillAbStateGroupData step,
                            const FixtureAb& ab, int32_t skillAp = 1) {
    SkillData skill = battle_test::MakeSkill(id, id + 1000);
    skill.SkillAP = skillAp;
    skill.SelectType = select;
    t.skills[id] = skill;
    step.GroupID = id + 1000;
    step.AddAbState = id + 2000;
    t.groups[step.GroupID] = {step};
    AddAb(t, id + 2000, ab);
}

// A group fired by an ab-state: one step on the block it is fired at.
inline void AddOptionGroup(RulesTables& t, int32_t group, int32_t targetAI, int32_t targetType,
                           const FixtureAb& ab, int32_t range = 0, int32_t direction = 0) {
    t.groups[group] = {FixtureStep(group, group + 1000, targetAI, targetType, range, direction)};
    AddAb(t, group + 1000, ab);
}

inline void AddSkillRows(RulesTables& t) {
    using A = SK::TargetAI;
    using O = SK::AddOption;
    using G = SK::AbStateGroup;
    using T = SK::SkillType;
    using S = SK::SelectType;
    const int32_t all = static_cast<int32_t>(A::TargetAllByRange);
    const int32_t board = static_cast<int32_t>(A::TargetAll);

    // Cards 1301..1308: one step each (group 2300 + n) without an ab-state; SkillAP 1 or 2.
    for (int32_t n = 1; n <= 8; ++n) {
        const int32_t id = 1300 + n;
        SkillData card = battle_test::MakeSkill(id, 2300 + n);
        card.SkillAP = n % 2 == 0 ? 2 : 1;
        card.SelectType = Skill::SelectType::None;
        t.skills[id] = card;
        SkillAbStateGroupData step;
        step.GroupID = 2300 + n;
        step.Seq = 1;
        t.groups[step.GroupID] = {step};
    }
    // Every unit's own skill (201, group 1201): heal 10 to itself.
    t.groups[1201] = {FixtureStep(1201, 3201, all, kSelfBit)};
    AddAb(t, 3201, {.stat = T::TargetUnit_HP_ValueHeal, .value = 10});

    const auto self = FixtureStep(0, 0, all, kSelfBit);
    const auto around = FixtureStep(0, 0, all, kSelfBit | kMyTeamBit, 1, 0xFF);
    AddFixtureSkill(t, kStrike, S::Enemy, self, {.stat = T::TargetUnit_HP_ValueDamage, .value = 40});
    AddFixtureSkill(t, kMend, S::MyTeam, self, {.stat = T::TargetUnit_HP_ValueHeal, .value = 50});
    auto split = around;
    split.DamageType = SK::DamageType::DivideSameDamange;
    AddFixtureSkill(t, kSplit, S::Enemy, split, {.stat = T::TargetUnit_HP_ValueDamage, .value = 100}, 2);
    auto triple = around;
    triple.DamageType = SK::DamageType::SameTargetSeqeunceDamage;
    triple.DamageCount = 3;
    AddFixtureSkill(t, kTriple, S::Enemy, triple, {.stat = T::TargetUnit_HP_ValueDamage, .value = 10}, 2);
    AddFixtureSkill(t, kFire, S::Enemy, self,
                    {.group = G::FIRE,
                     .duration = 4,
                     .stat = T::TargetUnit_HP_ValueDamage,
                     .value = 10,
                     .buff = SK::BuffType::Debuff});
    AddFixtureSkill(t, kIce, S::Enemy, self, {.group = G::ICE, .duration = 4, .buff = SK::BuffType::Debuff});
    AddFixtureSkill(t, kShield2, S::MyTeam, self,
                    {.option = O::Shield, .group = G::SHIELD, .duration = 6, .count = 2});
    AddFixtureSkill(t, kShield3, S::MyTeam, self,
                    {.option = O::Shield, .group = G::SHIELD, .duration = 6, .count = 3});
    AddFixtureSkill(t, kWeaken, S::Enemy, self,
                    {.group = G::ATTACK_POWER_BUFF,
                     .duration = 1,
                     .stat = T::TargetUnit_AP_ValueVary,
                     .value = -10,
                     .buff = SK::BuffType::Debuff});
    AddFixtureSkill(t, kDiscard, S::Enemy, self, {.stat = T::Leader_SkillCard_Get, .value = -2});
    AddFixtureSkill(t, kDrawTwo, S::MyTeam, self, {.stat = T::Leader_SkillCard_Get, .value = 2});
    AddFixtureSkill(t, kHaste, S::MyTeam, self, {.option = O::PlusActionCount});
    AddFixtureSkill(t, kDoubleAction, S::MyTeam, self, {.option = O::DoubleAction});
    AddFixtureSkill(t, kCharm, S::Enemy, self, {.option = O::Charm, .group = G::CHARM, .duration = 2});
    AddFixtureSkill(t, kSkillCount, S::MyTeam, self,
                    {.option = O::AddUnitSkillCount, .stat = T::TargetUnit_AddUnitSkillCount, .value = -1});
    AddFixtureSkill(t, kBurn, S::Enemy, self,
                    {.option = O::Burn,
                     .duration = 6,
                     .cycle = 2,
                     .stat = T::TargetUnit_HP_ValueDamage,
                     .value = 5,
                     .buff = SK::BuffType::Debuff});
    AddFixtureSkill(t, kPoison, S::Enemy, self,
                    {.option = O::Poison,
                     .group = G::POISON,
                     .duration = 6,
                     .stat = T::TargetUnit_HP_ValueDamage,
                     .value = 7,
                     .buff = SK::BuffType::Debuff});
    AddFixtureSkill(t, kPushCard, S::Enemy, self, {.option = O::PushTarget});
    AddFixtureSkill(t, kBuffCut, S::Enemy, self, {.option = O::DeleteBuff});
    AddFixtureSkill(t, kDefence, S::MyTeam, self, {.option = O::DefensePosition, .duration = 4});
    AddFixtureSkill(
        t, kAddAp, S::MyTeam, self,
        {.group = G::ATTACK_POWER_BUFF, .duration = 4, .stat = T::TargetUnit_AP_ValueVary, .value = 10});
    AddFixtureSkill(t, kSideDebuff, S::Enemy, self,
                    {.option = O::LeaderSpDebuff,
                     .duration = 4,
                     .cycle = 1,
                     .stat = T::TargetUnitTeam_SP_Vary,
                     .value = -1,
                     .buff = SK::BuffType::Debuff});
    AddFixtureSkill(t, kBossImmune, S::MyTeam, self, {.option = O::BossImmune, .duration = 99});
    AddFixtureSkill(t, kCounter, S::MyTeam, self,
                    {.option = O::TargetUseAbStateGroup, .duration = 4, .optionGroup = 2520});
    AddFixtureSkill(t, kTimeBomb, S::Enemy, self,
                    {.option = O::TimeBomb, .duration = 4, .cycle = 2, .optionGroup = 2523});
    AddFixtureSkill(t, kHealAll, S::MyTeam, FixtureStep(0, 0, board, kMyTeamBit | kSelfBit),
                    {.stat = T::TargetUnit_HP_ValueHeal, .value = 10});
    AddFixtureSkill(t, kLowHp, S::None,
                    FixtureStep(0, 0, static_cast<int32_t>(A::TargetOneLowHealthAllRange), kEnemyBit),
                    {.stat = T::TargetUnit_HP_ValueDamage, .value = 15});
    AddFixtureSkill(t, kRow, S::Enemy,
                    FixtureStep(0, 0, static_cast<int32_t>(A::TargetAllHorizon), kMyTeamBit),
                    {.stat = T::TargetUnit_HP_ValueDamage, .value = 12});
    AddFixtureSkill(t, kBehind, S::Enemy,
                    FixtureStep(0, 0, static_cast<int32_t>(A::TargetAndBehind), kEnemyBit),
                    {.stat = T::TargetUnit_HP_ValueDamage, .value = 8});
    AddFixtureSkill(t, kPassive, S::None, self,
                    {.option = O::AttackGroup, .duration = 99, .optionGroup = 2531});
    t.skills[kPassive].ActionType = SK::ActionType::Passive;

    // Block states: laid on a free block (the Block bit makes the block the target).
    const auto onBlock = FixtureStep(0, 0, all, kBlockBit);
    AddFixtureSkill(t, kStunTrap, S::Block, onBlock, {.option = O::StunTrap, .optionGroup = 2514});
    AddFixtureSkill(t, kTileUp, S::Block, onBlock,
                    {.option = O::MyTeamUnit_TileUp, .duration = 2, .optionGroup = 2515});
    AddFixtureSkill(t, kPortal, S::Block, onBlock,
                    {.option = O::Portal, .duration = 99, .optionGroup = 2516});
    AddFixtureSkill(t, kLinger, S::Block, onBlock,
                    {.option = O::DurationStayGroup_Block, .duration = 4, .cycle = 1, .optionGroup = 2517});

    // The groups those states fire.
    AddOptionGroup(t, 2514, all, kSelfBit | kEnemyBit | kMyTeamBit,
                   {.stat = T::TargetUnit_HP_ValueDamage, .value = 30});
    AddOptionGroup(t, 2515, all, kSelfBit, {.stat = T::TargetUnit_HP_ValueHeal, .value = 20});
    AddOptionGroup(t, 2516, all, kSelfBit, {.option = O::MoveTile});
    AddOptionGroup(t, 2517, all, kSelfBit, {.stat = T::TargetUnit_HP_ValueDamage, .value = 15});
    AddOptionGroup(t, 2520, all, kSelfBit, {.stat = T::TargetUnit_HP_ValueDamage, .value = 25});
    AddOptionGroup(t, 2523, all, kSelfBit | kMyTeamBit, {.stat = T::TargetUnit_HP_ValueDamage, .value = 60},
                   1, 0xFF);
    AddOptionGroup(t, 2531, all, kSelfBit, {.stat = T::TargetUnit_HP_ValueHeal, .value = 5});

    // The stock burn (1010) and poison (1100) groups: each hit re-applies the starting state.
    t.groups[1010] = {FixtureStep(1010, 3510, all, kSelfBit)};
    t.groups[1100] = {FixtureStep(1100, 3510, all, kSelfBit)};
    AddAb(t, 3510, {.stat = T::TargetUnit_HP_ValueDamage, .value = 1});

    // The buff block (9001): its group gives AP +10 to the holder's side while held.
    t.groups[9001] = {FixtureStep(9001, 9001, all, kBlockBit)};
    AddAb(t, 9001,
          {.option = O::BuffBlockTeam, .duration = 99, .optionGroup = 2590, .buff = SK::BuffType::BlockBuff});
    t.groups[2590] = {FixtureStep(2590, 3590, board, kMyTeamBit | kSelfBit)};
    AddAb(t, 3590,
          {.option = O::StatTemporary, .duration = 99, .stat = T::TargetUnit_AP_ValueVary, .value = 10});

    // The magnetic field (skill 9000005): every field block gets a field state that hurts the
    // unit standing there by 20.
    t.skills[9000005] = battle_test::MakeSkill(9000005, 9000005);
    t.groups[9000005] = {FixtureStep(9000005, 900000511, all, kBlockBit)};
    AddAb(t, 900000511, {.option = O::Magnetic_Field, .duration = 99, .optionGroup = 2595});
    AddOptionGroup(t, 2595, all, kSelfBit, {.stat = T::TargetUnit_HP_ValueDamage, .value = 20});

    // The immune effect (skill 2450611): a mark on the resisting unit.
    t.skills[2450611] = battle_test::MakeSkill(2450611, 2450611);
    t.groups[2450611] = {FixtureStep(2450611, kImmuneAbState, all, kSelfBit)};
    AddAb(t, kImmuneAbState, {.stat = T::Immune_Effect});
}

}  // namespace rules_test
