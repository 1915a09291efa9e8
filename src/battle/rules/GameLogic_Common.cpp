/*
 * Classifies game modes, skill options and state rows, and turns skill types into broader stat
 * kinds. Most of the option predicates search a small constant table through IsAddOptionState, so
 * changing a rule usually means editing a table. CheckAbstateCondition is the exception that reads
 * live battle state: it evaluates one condition and passes its outcome on to the next call through
 * a flag. The last functions scale values by level or by PvP revision rows, leaving them as they
 * are when no row exists.
 */
#include "battle/rules/GameLogic_Common.h"

#include <algorithm>

#include "base/BaseLog.h"
#include "base/CSharpMath.h"
#include "battle/rules/BattleDataBase.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/SkillModels.h"

namespace BattleCommon::GameLogic_Common {

using Skill::AddOption;

namespace {

template <class T, std::size_t N>
bool Contains(const std::array<T, N>& values, T value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// The written size must match the number of entries. Extra entries fail to compile, but missing
// ones would be filled with the option whose value is 0, and the predicate would then match that
// option.
template <std::size_t N>
using Options = std::array<AddOption, N>;

constexpr Options<1> kMoveTile = {AddOption::MoveTile};
constexpr Options<5> kTrap = {AddOption::BurnTrap, AddOption::FreezeTrap, AddOption::PoisonTrap,
                              AddOption::SleepTrap, AddOption::StunTrap};
constexpr Options<4> kSample = {AddOption::AttackAbsorb, AddOption::DamageAbsorb, AddOption::Burn,
                                AddOption::Poison};
constexpr Options<12> kPassive = {AddOption::AttackedGroup,
                                  AddOption::AttackedGroup_AttackTarget,
                                  AddOption::AttackGroup,
                                  AddOption::AttackGroup_AttackedTarget,
                                  AddOption::MoveGroup,
                                  AddOption::TurnGroup,
                                  AddOption::MyLeaderSkillGroup,
                                  AddOption::EnemyLeaderSkillGRoup,
                                  AddOption::EnemyTeamDestroyGroup,
                                  AddOption::MyTeamDestroyGroup,
                                  AddOption::DestroyGroup,
                                  AddOption::AttackGroup_AttackedTarget_SelectUnitFix};
constexpr Options<1> kTargetUseAbStateGroup = {AddOption::TargetUseAbStateGroup};
constexpr Options<3> kTileUp = {AddOption::MyTeamUnit_TileUp, AddOption::EnemyTeamUnit_TileUp,
                                AddOption::AllTeamUnit_TileUp};
constexpr Options<1> kPortal = {AddOption::Portal};
constexpr Options<1> kMagneticField = {AddOption::Magnetic_Field};
// Differs from kCantAttack only by Binding: a bound unit cannot move but is not barred from
// attacking.
constexpr Options<4> kCantMove = {AddOption::Sleep, AddOption::Stun, AddOption::Freeze, AddOption::Binding};
constexpr Options<3> kCantAttack = {AddOption::Sleep, AddOption::Stun, AddOption::Freeze};
constexpr Options<5> kHitBack = {AddOption::PushTargetAndEnemy, AddOption::PushTarget, AddOption::Pull,
                                 AddOption::TargetAroundPush, AddOption::Push_LookDistance};
constexpr Options<1> kIncreaseDamage = {AddOption::DamageIncrease};
// Freeze is listed here as well as among the states that stop a unit, so a frozen unit counts as
// both disabled and taking reduced damage.
constexpr Options<3> kReduceDamage = {AddOption::Freeze, AddOption::DefensePosition,
                                      AddOption::DefensePositionOfCount};
constexpr Options<2> kContinueDamage = {AddOption::Burn, AddOption::Poison};
// Overlaps kHitBack only in part: Pull, PushTarget and PushTargetAndEnemy are in both, while
// TargetAroundPush and Push_LookDistance are only there.
constexpr Options<10> kCharge = {AddOption::ChangeLocation,
                                 AddOption::Pull,
                                 AddOption::PushTarget,
                                 AddOption::PushTargetAndEnemy,
                                 AddOption::RandomMoveAll,
                                 AddOption::MoveAttackRange,
                                 AddOption::RandomMoveEnemyArea,
                                 AddOption::RandomMoveMyArea,
                                 AddOption::MoveNearMagneticFieldEdge,
                                 AddOption::MoveNearMagneticFieldCenter};
// Repeats the entries of kTrap, kTileUp, kPortal and kMagneticField. An option added to one of
// those must be added here too, or IsBlockState will not recognise it.
constexpr Options<24> kBlock = {AddOption::BurnTrap,
                                AddOption::FreezeTrap,
                                AddOption::PoisonTrap,
                                AddOption::SleepTrap,
                                AddOption::StunTrap,
                                AddOption::MyTeamUnit_TileUp,
                                AddOption::EnemyTeamUnit_TileUp,
                                AddOption::AllTeamUnit_TileUp,
                                AddOption::Portal,
                                AddOption::Magnetic_Field,
                                AddOption::BuffBlockTeam,
                                AddOption::BuffBlockTeamAwayDelete,
                                AddOption::BuffBlockTeamOrUnit,
                                AddOption::BuffBlockTeamOrUnitAwayDelete,
                                AddOption::BuffBlockUnitAwayDelete,
                                AddOption::BuffBlockUnit,
                                AddOption::CantStay,
                                AddOption::CantStayAttack,
                                AddOption::CantStayJump,
                                AddOption::CantStayJumpAttack,
                                AddOption::DeleteBlockBuff,
                                AddOption::DeleteSystemBuff,
                                AddOption::DurationStayGroup_Block,
                                AddOption::DurationStayGroup_OnTarget};
constexpr Options<2> kGroggyAnimation = {AddOption::Stun, AddOption::Sleep};
constexpr Options<1> kStopAnimation = {AddOption::Freeze};
constexpr Options<1> kCharm = {AddOption::Charm};
// These options match outright; IsBossImmuneAddOption adds one more case that depends on the stat
// value.
constexpr Options<7> kBossImmune = {AddOption::Freeze, AddOption::Sleep,  AddOption::Stun, AddOption::Binding,
                                    AddOption::Burn,   AddOption::Poison, AddOption::Charm};

// The skill type -> stat kind table, indexed by the skill type 0..59.
constexpr std::array<Skill::SkillTypeStat, 60> kSkillTypeStat = [] {
    using S = Skill::SkillTypeStat;
    std::array<S, 60> t{};
    // The fill has to come before the assignments below, which overwrite it. Types they do not
    // name, such as 14 and 16, therefore stay ETC.
    t.fill(S::ETC);
    t[0] = S::None;
    // The same numbers appear as Damage in GetStatType, so a new damage type has to be entered in
    // both places.
    for (int i : {1, 3, 17, 19, 24, 25, 27, 51}) t[i] = S::HPDown;
    for (int i : {5, 6, 7, 11, 12, 20, 22, 23, 52, 53}) t[i] = S::HPUp;
    for (int i : {2, 18, 21}) t[i] = S::AP;
    for (int i : {8, 9}) t[i] = S::DP;
    t[10] = S::RP;
    t[4] = S::DamageStack;
    for (int i : {13, 26, 31, 32, 33}) t[i] = S::SP;
    t[15] = S::SkillCard;
    t[57] = S::Summon;
    t[59] = S::Immune_Effect;
    t[29] = S::AddUnitSkillCount;
    return t;
}();

}  // namespace

bool IsScuffleNoUseBlock(int32_t blockId) {
    return Contains(ScuffleNoUseBlocks, blockId);
}

bool IsRealTimePvp(GameMode mode) {
    return mode == GameMode::RealTimePvP || mode == GameMode::FairArena || mode == GameMode::NoSpellArena ||
           mode == GameMode::RelationArena;
}

// The union of the live and the AI modes. Any mode added to either predicate is picked up here,
// and through IsStatRevisionPvpMode as well.
bool IsRealTimeReadyMode(GameMode mode) {
    return IsRealTimePvp(mode) || IsRealTimeAIMode(mode);
}

bool IsRealTimeAIMode(GameMode mode) {
    return mode == GameMode::RealTimeAsyncPvP || mode == GameMode::FairArenaAsync ||
           mode == GameMode::NoSpellArnea_AI;
}

// Not the same set as IsRealTimeAIMode: AsyncPvpAttack is included and NoSpellArnea_AI is not.
bool IsReplayPveMode(GameMode mode) {
    return mode == GameMode::RealTimeAsyncPvP || mode == GameMode::FairArenaAsync ||
           mode == GameMode::AsyncPvpAttack;
}

bool IsStatRevisionPvpMode(GameMode mode) {
    return IsRealTimeReadyMode(mode);
}

// A value that is neither First nor Second has no opposite and comes back unchanged.
TeamIndex GetReverseTeamIndex(TeamIndex team) {
    if (team == TeamIndex::First) return TeamIndex::Second;
    if (team == TeamIndex::Second) return TeamIndex::First;
    return team;
}

// Mirrors a one-based position for any team other than First. With a maximum of 25, position 1
// becomes 25, 25 becomes 1 and 13 stays 13. The arithmetic wraps on overflow.
int32_t GetReversePos(int32_t pos, int32_t maxPos, TeamIndex teamIndex) {
    if (teamIndex == TeamIndex::First) return pos;
    return base::WrapAdd(base::WrapSub(maxPos, pos), 1);
}

bool IsAddOptionState(AddOption compareOption, std::span<const AddOption> options) {
    return std::find(options.begin(), options.end(), compareOption) != options.end();
}

// One matching state is enough. A null group gives false and null entries are passed over.
bool IsAddOptionState(const AbStateGroupCommonData* group, std::span<const AddOption> options) {
    if (!group) return false;
    for (const auto& ab : group->abStateData)
        if (ab && IsAddOptionState(ab->AddOption(), options)) return true;
    return false;
}

bool IsUseSkillTileUpState(AddOption addOption, std::span<const AddOption> footTileList) {
    return IsAddOptionState(addOption, footTileList);
}

bool IsMoveTileState(AddOption o) {
    return IsAddOptionState(o, kMoveTile);
}
bool IsTrapState(AddOption o) {
    return IsAddOptionState(o, kTrap);
}
bool IsSampleState(AddOption o) {
    return IsAddOptionState(o, kSample);
}
// Both conditions are needed: an option from the passive table does not count when its buff type
// is something else.
bool IsPassiveState(AddOption o, Skill::BuffType buffType) {
    return buffType == Skill::BuffType::Passive && IsAddOptionState(o, kPassive);
}
bool IsTargetUseAbStateGroup(AddOption o) {
    return IsAddOptionState(o, kTargetUseAbStateGroup);
}
bool IsTileUpState(AddOption o) {
    return IsAddOptionState(o, kTileUp);
}
bool IsPortalState(AddOption o) {
    return IsAddOptionState(o, kPortal);
}
bool IsMagneticFieldState(AddOption o) {
    return IsAddOptionState(o, kMagneticField);
}
bool IsCantMoveState(AddOption o) {
    return IsAddOptionState(o, kCantMove);
}
bool IsCantAttackState(AddOption o) {
    return IsAddOptionState(o, kCantAttack);
}
bool IsHitBackState(AddOption o) {
    return IsAddOptionState(o, kHitBack);
}
bool IsIncreaseDamageState(AddOption o) {
    return IsAddOptionState(o, kIncreaseDamage);
}
bool IsReduceDamageState(AddOption o) {
    return IsAddOptionState(o, kReduceDamage);
}
bool IsContinueDamageState(AddOption o) {
    return IsAddOptionState(o, kContinueDamage);
}
bool IsChargeState(AddOption o) {
    return IsAddOptionState(o, kCharge);
}
bool IsBlockState(AddOption o) {
    return IsAddOptionState(o, kBlock);
}
bool IsModelUnitGroggyAnimationState(AddOption o) {
    return IsAddOptionState(o, kGroggyAnimation);
}
bool IsModelUnitStopAnimationState(AddOption o) {
    return IsAddOptionState(o, kStopAnimation);
}
bool IsCharmState(AddOption o) {
    return IsAddOptionState(o, kCharm);
}

bool IsCantUnitSkillActiveAbstate(Skill::AbStateGroup group) {
    using G = Skill::AbStateGroup;
    return group == G::ICE || group == G::STUN || group == G::SLEEP || group == G::CHARM;
}

bool IsIgnoreDefencePosition(Skill::AbStateGroup group) {
    return group == Skill::AbStateGroup::FIRE || group == Skill::AbStateGroup::POISON;
}

// A row that works at once is one without a repeat cycle, except AttackAbsorb, which is excluded
// whatever its cycle. This is independent of IsAddAbstate: a row with Duration 2 and DurationCycle
// 0 satisfies both unless its option is AttackAbsorb.
bool IsDirectActive(const SkillAbStateData& row) {
    return row.AddOption != AddOption::AttackAbsorb && row.DurationCycle <= 0;
}

// Traps count even with a Duration of 0, because the duration test alone would leave them out.
bool IsAddAbstate(const SkillAbStateData& row) {
    return row.Duration > 0 || IsTrapState(row.AddOption);
}

// Goes from the state's id to its group row, then from that group to a state row, and judges the
// option of that last row instead of the one on the given state. A missing row is logged and
// treated as not a trap.
bool IsTrapActiveState(const AbStateCommonData* ab, const IBattleTables& tables) {
    if (!ab) return false;
    const auto groupRow = tables.GetSkillAbStateGroupDataByAbID(ab->ID());
    if (!groupRow) {
        base::WriteLog(base::LogLevel::Log,
                       "[GetSkillAbStateGroupData] group null, id : " + std::to_string(ab->ID()));
        return false;
    }
    const auto abRow = tables.GetSkillAbstateGroupDataByAddoptionAbstateGroup(groupRow->GroupID);
    if (!abRow) {
        base::WriteLog(base::LogLevel::Log,
                       "[GetSkillAbstateGroupDataByAddoptionAbstateGroup] group null, id : " +
                           std::to_string(groupRow->GroupID));
        return false;
    }
    return IsTrapState(abRow->AddOption);
}

bool IsBossImmuneAddOption(const AbStateCommonData& ab) {
    if (IsAddOptionState(ab.AddOption(), kBossImmune)) return true;
    // Lowering AP also counts. Skill type 2 maps to AP, so a statValue of -10 gives true and +10
    // gives false.
    return GetSkillTypeStat(ab.statType) == Skill::SkillTypeStat::AP && ab.statValue < 0;
}

// Only Poison and Burn have a group here. The other two options accepted by IsSampleState,
// AttackAbsorb and DamageAbsorb, yield null, so callers must test the result.
std::shared_ptr<AbStateGroupCommonData> GetSampleGroup(AddOption addOption, BattleDataBase& database) {
    if (addOption == AddOption::Poison)
        return database.GetCommonSkillGroupData(PositionEffectGroupID, 1, 1, 0);
    if (addOption == AddOption::Burn) return database.GetCommonSkillGroupData(BurnEffectGroupID, 1, 1, 0);
    return nullptr;
}

// PositionEffectGroupID belongs here because it is the id GetSampleGroup uses for Poison.
bool IsSampleGroupID(int32_t groupId) {
    return groupId == BurnEffectGroupID || groupId == PositionEffectGroupID;
}
bool IsSampleRTGroupID(int32_t groupId) {
    return groupId == BurnEffectRTGroupID || groupId == PoisonEffectRTGroupID;
}

Skill::SkillTypeStat GetSkillTypeStat(Skill::SkillType skillType) {
    const auto index = static_cast<int32_t>(skillType);
    // Values outside the table get the same answer as unlisted ones, which keeps the index below
    // within bounds.
    if (index < 0 || index >= static_cast<int32_t>(kSkillTypeStat.size())) return Skill::SkillTypeStat::ETC;
    return kSkillTypeStat[static_cast<std::size_t>(index)];
}

// Precedence runs from option to buff type to skill type. A Shield option gives Defence even on a
// debuff, and skill type 1 on a buff gives Buff; it gives Damage only when neither earlier step
// decides.
Skill::StatType GetStatType(Skill::BuffType buff, Skill::SkillType type, Skill::AddOption option) {
    switch (option) {
        case Skill::AddOption::Shield:
        case Skill::AddOption::DefensePosition:
        case Skill::AddOption::DefensePositionOfCount:
            return Skill::StatType::Defence;
        case Skill::AddOption::Stun:
        case Skill::AddOption::Freeze:
        case Skill::AddOption::Sleep:
            return Skill::StatType::Stun;
        default:
            break;
    }
    if (buff == Skill::BuffType::Buff) return Skill::StatType::Buff;
    if (buff == Skill::BuffType::Debuff) return Skill::StatType::Debuff;
    switch (static_cast<int32_t>(type)) {
        case 1:
        case 3:
        case 17:
        case 19:
        case 24:
        case 25:
        case 27:
        case 51:
            return Skill::StatType::Damage;
        // Broader than HPUp in kSkillTypeStat: types 8 and 9 are DP there but count as Heal here.
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
        case 11:
        case 12:
        case 20:
        case 22:
        case 23:
        case 52:
        case 53:
            return Skill::StatType::Heal;
        case 0:
            return Skill::StatType::None;
        default:
            return Skill::StatType::Etc;
    }
}

// MyTrap selects a block even though the other own-side choices select a unit. Anything unlisted
// gives None.
SelectTargetType GetSelectTargetType(Skill::SelectType selectType) {
    using S = Skill::SelectType;
    switch (selectType) {
        case S::Enemy:
        case S::MyTeam:
        case S::MyTeamNoneAction:
            return SelectTargetType::Unit;
        case S::Block:
        case S::MyTrap:
            return SelectTargetType::Block;
        default:
            return SelectTargetType::None;
    }
}

Skill::ActionTypeComponent GetActionTypeComponent(Skill::ActionType actionType) {
    using A = Skill::ActionType;
    using C = Skill::ActionTypeComponent;
    switch (actionType) {
        case A::Total_nNum_Wait:
            return C::Wait;
        case A::Total_nNum_Attack:
            return C::Attack;
        case A::Total_nNum_Reattack:
            return C::CounterAttack;
        case A::Total_nNum_Attacked:
            return C::Attacked;
        case A::Total_nNum_Move:
            return C::Move;
        case A::Total_nNum_SkillCardUse:
            return C::SkillCard;
        case A::Passive:
            return C::Passive;
        // Action types not listed fall into Stat, so a newly added type lands there until it gets
        // its own case.
        default:
            return C::Stat;
    }
}

// Grows linearly from level 1, which gives the base value: with opValue1 5 and base 20, level 3
// gives 5 * 2 + 20 = 30. Levels below 1 and options other than Plus return the base unchanged, and
// the grade has no effect.
float GetStatValue(const SkillOptionSet& set, int32_t level, int32_t /*grade*/, float baseValue) {
    if (level >= 1 && set.Option == Skill::UpgradeOption::Plus)
        return set.opValue1 * static_cast<float>(level - 1) + baseValue;
    return baseValue;
}

// The flag is both input and output: it brings in the outcome of the previous condition and leaves
// with this one's. Conditions of a chain must therefore be run in their order with the same flag.
// If a Percent check fails, a following BeforeStateInActive passes, and the flag is then true for
// the third.
bool CheckAbstateCondition(int32_t targetID, BattleInfo& battleInfo, Skill::AddAbstateCondition con,
                           int32_t value, bool& beforeAbStateCondition) {
    using C = Skill::AddAbstateCondition;
    const bool before = beforeAbStateCondition;
    // targetID is a block id, and the unit tested is the one standing on that block. With no block
    // or no unit, info is null and conditions about a unit fail, while Percent, Phase and the two
    // BeforeState checks work without it.
    BattleBlockInfo* block = battleInfo.GetBlockInfo(targetID);
    BattleUnitInfo* unit = block ? block->OnUnit() : nullptr;
    UnitCommonInfo* info = unit ? unit->CurrentInfo.get() : nullptr;
    bool result = true;
    switch (con) {
        case C::Percent: {
            // A draw from 1 to 99 from the battle's own generator.
            const int32_t r = battleInfo.Random().Next(1, 100);
            // A value of 30 passes on draws 1 to 30, 99 or more passes on any draw, and 0 or less
            // on none. The draw advances the battle's generator, so adding or skipping one shifts
            // the results that follow.
            result = value >= r;
            break;
        }
        case C::CharacterJob:
            result = info && static_cast<int32_t>(info->UnitData.JobType) == value;
            break;
        case C::GroupValue:
            result = info && info->HasGroup(value);
            break;
        case C::Phase: {
            const int32_t phase = battleInfo.CurrentPhase();
            // Values 1 to 3 name a single phase and 4 to 6 a pair of them: 5 passes in phases 1
            // and 3. Any other value fails.
            switch (value) {
                case 1:
                case 2:
                case 3:
                    result = phase == value;
                    break;
                case 4:
                    result = phase == 1 || phase == 2;
                    break;
                case 5:
                    result = phase == 1 || phase == 3;
                    break;
                case 6:
                    result = phase == 2 || phase == 3;
                    break;
                default:
                    result = false;
                    break;
            }
            break;
        }
        case C::UpperMyTeamNum:
            // Upper means at least and Lower means at most. Both include the limit, so with a
            // count equal to value both pass.
            result = info && battleInfo.GetUnitCount(true, info->TeamIndex) >= value;
            break;
        case C::LowerMyTeamNum:
            result = info && battleInfo.GetUnitCount(true, info->TeamIndex) <= value;
            break;
        case C::UpperEnemyTeamNum:
            // The enemy is the side opposite the unit on the target block, not the side of whoever
            // uses the skill.
            result = info && battleInfo.GetUnitCount(true, GetReverseTeamIndex(info->TeamIndex)) >= value;
            break;
        case C::LowerEnemyTeamNum:
            result = info && battleInfo.GetUnitCount(true, GetReverseTeamIndex(info->TeamIndex)) <= value;
            break;
        case C::BeforeStateInActive:
            result = !before;
            break;
        case C::LowerHPPercent:
            // value is a percentage of the maximum: 25 with a MaxHP of 200 puts the limit at 50.
            // An HP of exactly 50 passes here and in UpperHPPercent.
            result =
                info && static_cast<float>(info->Stat().HP()) <=
                            static_cast<float>(value) / 100.0f * static_cast<float>(info->Stat().MaxHP());
            break;
        case C::UpperHPPercent:
            result =
                info && static_cast<float>(info->Stat().HP()) >=
                            static_cast<float>(value) / 100.0f * static_cast<float>(info->Stat().MaxHP());
            break;
        case C::CharacterBuff:
            result = info && info->HasBuffType(Skill::BuffType::Buff);
            break;
        case C::CharacterDebuff:
            result = info && info->HasBuffType(Skill::BuffType::Debuff);
            break;
        case C::NoneActionCount:
            result = info && info->ActionCount() < 1;
            break;
        case C::BeforeStateActive:
            result = before;
            break;
        default:
            // A condition with no case of its own does not restrict anything, so it passes.
            result = true;
            break;
    }
    // Written once after the switch so that the two BeforeState cases above still see the earlier
    // outcome.
    beforeAbStateCondition = result;
    return result;
}

// rev is in ten-thousandths: 10000 keeps the value and 5000 turns 300 into 150.
int32_t GetStatRevisionValue(int32_t rev, float val) {
    int32_t result = base::CastToInt32(static_cast<float>(rev) / 10000.0f * val);
    // A positive value never drops to 0: rev 1000 on 5 works out at 0.5 and gives 1. Zero and
    // negative values are not raised.
    if (val > 0 && result < 1) result = 1;
    return result;
}

// Changes value in place. After a revision it holds a whole number even though its type is float;
// with no row for the type it keeps any fraction it had.
void SetPvpSkillRevision(const IBattleTables& tables, Skill::SkillType type, float& value) {
    const auto row = tables.GetPVPSkillRevisionData(type);
    if (!row) return;
    value = static_cast<float>(GetStatRevisionValue(row->Rev, value));
}

// The row is chosen by level alone; unit id and grade play no part. Both stats are changed in
// place, and a positive one stays at 1 or more through GetStatRevisionValue. Applying it twice
// would scale them twice, so it must run once per set of stats.
void SetPvpStatRevision(const IBattleTables& tables, int32_t /*unitId*/, int32_t /*grade*/, int32_t level,
                        int64_t& hp, int32_t& ap) {
    const auto row = tables.GetPVPStatRevisionData(level);
    if (!row) return;
    hp = GetStatRevisionValue(row->HpRev, static_cast<float>(hp));
    ap = GetStatRevisionValue(row->ApRev, static_cast<float>(ap));
}

}  // namespace BattleCommon::GameLogic_Common
