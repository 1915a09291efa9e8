// The small shared decisions of the battle rules: mode sets, mirroring of teams and positions,
// the add-option classes, skill-type kinds, the row conditions of skill groups, and the PvP
// revision helpers the battle start uses. Other parts of the rules add their operations to the
// same namespace in their own headers.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>

#include "battle/rules/BattleEnums.h"
#include "battle/rules/BattleTables.h"

namespace BattleCommon {

class AbStateCommonData;
class AbStateGroupCommonData;
class BattleDataBase;
class BattleInfo;
class IBattleTables;

namespace GameLogic_Common {

inline constexpr int32_t PositionEffectGroupID = 1100;
inline constexpr int32_t BurnEffectGroupID = 1010;
inline constexpr int32_t PoisonEffectRTGroupID = 1620;
inline constexpr int32_t BurnEffectRTGroupID = 1610;
inline constexpr int32_t BuffBlockDefaultAbstateID = 9001;
inline constexpr int32_t MagneticFieldSkillID = 9000005;
inline constexpr int32_t MagneticFieldAbStateSkillID = 900000511;
inline constexpr int32_t MagneticFieldHalfTurn = 5;
inline constexpr std::array<int32_t, 10> MageneticFieldBlockIds = {1, 6, 11, 16, 21, 5, 10, 15, 20, 25};
inline constexpr int32_t MagneticFieldStartAiID = 1010002;
inline constexpr int32_t ImmuneEffectSkillID = 2450611;
inline constexpr int32_t PitSkillID = 9010001;
// Blocks closed while the scuffle-test switch (BattleContext::ScuffleTest) is on.
inline constexpr std::array<int32_t, 10> ScuffleNoUseBlocks = {1, 6, 11, 16, 21, 5, 10, 15, 20, 25};
inline constexpr bool UnitSkillTargetCheckTest = true;
// An outline colour of the battle client's unit models, as four floats in 0..1.
struct OutlineRgba {
    float r, g, b, a;
};
// A unit a ready unit skill would reach is outlined red; an unmarked one keeps its plain edge.
inline constexpr OutlineRgba SkilltargetOnOutLineColor{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr OutlineRgba SkilltargetOffOutLineColor{120.0f / 255.0f, 96.0f / 255.0f, 80.0f / 255.0f, 1.0f};

bool IsScuffleNoUseBlock(int32_t blockId);

// ---- mode sets ----
bool IsRealTimePvp(GameMode mode);
bool IsRealTimeReadyMode(GameMode mode);
bool IsRealTimeAIMode(GameMode mode);
bool IsReplayPveMode(GameMode mode);
// The modes whose units get the PvP stat revision.
bool IsStatRevisionPvpMode(GameMode mode);

// ---- mirroring ----
TeamIndex GetReverseTeamIndex(TeamIndex team);
int32_t GetReversePos(int32_t pos, int32_t maxPos, TeamIndex teamIndex);

// ---- add-option classes ----
bool IsAddOptionState(Skill::AddOption compareOption, std::span<const Skill::AddOption> options);
bool IsAddOptionState(const AbStateGroupCommonData* group, std::span<const Skill::AddOption> options);
bool IsUseSkillTileUpState(Skill::AddOption addOption, std::span<const Skill::AddOption> footTileList);
bool IsMoveTileState(Skill::AddOption addOption);
bool IsTrapState(Skill::AddOption addOption);
bool IsSampleState(Skill::AddOption addOption);
bool IsPassiveState(Skill::AddOption addOption, Skill::BuffType buffType);
bool IsTargetUseAbStateGroup(Skill::AddOption addOption);
bool IsTileUpState(Skill::AddOption addOption);
bool IsPortalState(Skill::AddOption addOption);
bool IsMagneticFieldState(Skill::AddOption addOption);
bool IsCantMoveState(Skill::AddOption addOption);
bool IsCantAttackState(Skill::AddOption addOption);
bool IsHitBackState(Skill::AddOption addOption);
bool IsIncreaseDamageState(Skill::AddOption addOption);
bool IsReduceDamageState(Skill::AddOption addOption);
bool IsContinueDamageState(Skill::AddOption addOption);
bool IsChargeState(Skill::AddOption addOption);
bool IsBlockState(Skill::AddOption addOption);
bool IsModelUnitGroggyAnimationState(Skill::AddOption addOption);
bool IsModelUnitStopAnimationState(Skill::AddOption addOption);
bool IsCharmState(Skill::AddOption addOption);

bool IsCantUnitSkillActiveAbstate(Skill::AbStateGroup group);
bool IsIgnoreDefencePosition(Skill::AbStateGroup group);
using Skill::IsTargetType;
bool IsDirectActive(const SkillAbStateData& row);
bool IsAddAbstate(const SkillAbStateData& row);
// The ab-state is one that a trap sets off.
bool IsTrapActiveState(const AbStateCommonData* ab, const IBattleTables& tables);
bool IsBossImmuneAddOption(const AbStateCommonData& ab);

// The stock poison and burn groups of the turn battle; null for other options.
std::shared_ptr<AbStateGroupCommonData> GetSampleGroup(Skill::AddOption addOption, BattleDataBase& database);
bool IsSampleGroupID(int32_t groupId);
bool IsSampleRTGroupID(int32_t groupId);

Skill::SkillTypeStat GetSkillTypeStat(Skill::SkillType skillType);
// The effect kind of a state from its buff type, skill type and add-option (first rule that holds).
Skill::StatType GetStatType(Skill::BuffType buff, Skill::SkillType type, Skill::AddOption option);
SelectTargetType GetSelectTargetType(Skill::SelectType selectType);
Skill::ActionTypeComponent GetActionTypeComponent(Skill::ActionType actionType);
// opValue1 x (level - 1) + base for a Plus option and a level of 1 or more; else the base.
float GetStatValue(const SkillOptionSet& set, int32_t level, int32_t grade, float baseValue);

// Whether a skill-group row's condition holds on the unit of block targetID; the result is also
// written into beforeAbStateCondition, which the next row of the group reads.
bool CheckAbstateCondition(int32_t targetID, BattleInfo& battleInfo, Skill::AddAbstateCondition con,
                           int32_t value, bool& beforeAbStateCondition);

// ---- PvP revisions ----
// trunc(rev / 10000 x val), at least 1 when val > 0.
int32_t GetStatRevisionValue(int32_t rev, float val);
// Scales a skill value by the PvP revision row of its skill type, when there is one.
void SetPvpSkillRevision(const IBattleTables& tables, Skill::SkillType type, float& value);
// Scales HP and AP by the PvP revision row of the level, when there is one.
void SetPvpStatRevision(const IBattleTables& tables, int32_t unitId, int32_t grade, int32_t level,
                        int64_t& hp, int32_t& ap);

}  // namespace GameLogic_Common
}  // namespace BattleCommon
