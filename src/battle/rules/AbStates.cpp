// Ab-states: the value of a hit, its stat change and add-option, the stacking rules of a new
// state, the half-turn tick, the passives and the immune effect.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "base/CSharpMath.h"
#include "battle/rules/BattleDataBase.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/BattleUserInfo.h"
#include "battle/rules/GameLogic_Common.h"
#include "battle/rules/GameLogic_Server.h"
#include "battle/rules/SkillModels.h"
#include "battle/rules/SkillValues.h"

namespace BattleCommon {

namespace SK = BattleCommon::Skill;
namespace GC = BattleCommon::GameLogic_Common;

namespace {

bool IsStatRevisionMode(const GameLogic_Server& server) {
    return server.StartGameInfo && GC::IsStatRevisionPvpMode(server.StartGameInfo->GameMode);
}

// Fire and ice cancel each other, and so do their buff forms, but a buff never cancels a plain
// state. AddAbstateUnit removes the unit's state of the group returned here; NONE means there is
// nothing to remove.
SK::AbStateGroup OppositeGroup(SK::AbStateGroup group) {
    using G = SK::AbStateGroup;
    switch (group) {
        case G::FIRE:
            return G::ICE;
        case G::ICE:
            return G::FIRE;
        case G::FIRE_BUFF:
            return G::ICE_BUFF;
        case G::ICE_BUFF:
            return G::FIRE_BUFF;
        default:
            return G::NONE;
    }
}

}  // namespace

namespace GameLogic_Common {

// With a server, HP changes go through its SetHP, a heal only after the cure reduction. Every
// other kind, and any call without a server, goes to the overload that takes no server. isRemoveAb
// reaches only that overload, so it plays no part in an HP change made through the server.
int32_t DoSkillValueStat(BattleUnitInfo& target, int32_t skillValue, SK::SkillType skillType,
                         SK::AbStateGroup abStateGroup, GameLogic_Server* server, bool isRemoveAb,
                         DamageType* damageType) {
    if (!server) return DoSkillValueStat(target, skillValue, skillType, abStateGroup, isRemoveAb, damageType);
    const SK::SkillTypeStat kind = GetSkillTypeStat(skillType);
    if (kind == SK::SkillTypeStat::HPUp) {
        const int32_t amount = CheckCureDecrease(target, skillValue);
        if (damageType) *damageType = DamageType::Heal;
        return server->SetHP(target, amount, true, false);
    }
    if (kind == SK::SkillTypeStat::HPDown) {
        if (damageType) *damageType = DamageType::Damage;
        return server->SetHP(target, skillValue, false, IsIgnoreDefencePosition(abStateGroup));
    }
    return DoSkillValueStat(target, skillValue, skillType, abStateGroup, isRemoveAb, damageType);
}

}  // namespace GameLogic_Common

int32_t GameLogic_Server::GetSkillValue(const AbStateCommonData& ab, const BattleUnitInfo* target,
                                        int32_t targetCount, const BattleUnitInfo* selectUnit, TeamIndex team,
                                        SK::DamageType spread) {
    const int32_t common = GC::GetSkillValue(target, ab, selectUnit, &BattleData(), team);
    // Integer division drops the remainder: 100 over 3 targets gives 33 each. A count of 0 skips
    // the division and the full value is returned.
    if (spread == SK::DamageType::DivideSameDamange && targetCount > 0) return common / targetCount;
    return common;
}

// Applies the value first and the add-option second, so the option meets the unit as the value
// left it and receives the result of DoSkillValue. A null unit answers 0 with nothing done.
int32_t GameLogic_Server::DoAbState(AbStateCommonData& ab, int32_t value, BattleUnitInfo* unit,
                                    BattleUnitInfo* selectUnit, TeamIndex team, DamageType& damageType) {
    if (!unit) return 0;
    const int32_t applied = DoSkillValue(*unit, value, ab.statType, ab.Group(), damageType);
    // Kept on the record so that removing the state later reverts it with the same revision.
    if (IsStatRevisionMode(*this)) ab.revisionGameMode = (*StartGameInfo).GameMode;
    DoSkillAddoption(ab.AddOption(), unit, selectUnit, team, applied);
    return applied;
}

// Routes a value by its stat kind: HP and AP go to the unit, SP and skill cards to the unit's
// side, and the kinds without a case just return the value. unit.CurrentInfo must be set, as the
// side is read from it.
int32_t GameLogic_Server::DoSkillValue(BattleUnitInfo& unit, int32_t value, SK::SkillType statType,
                                       SK::AbStateGroup group, DamageType& damageType) {
    using K = SK::SkillTypeStat;
    if (IsStatRevisionMode(*this)) {
        // The revision works on a float, and the cast back happens before the switch, so every
        // kind below uses the revised value.
        float revised = static_cast<float>(value);
        GC::SetPvpSkillRevision((*DataBase).Tables(), statType, revised);
        value = base::CastToInt32(revised);
    }
    const TeamIndex team = unit.CurrentInfo->TeamIndex;
    switch (GC::GetSkillTypeStat(statType)) {
        case K::None:
        case K::HPDown:
        case K::HPUp:
        case K::AP:
            return GC::DoSkillValueStat(unit, value, statType, group, this, false, &damageType);
        case K::SP:
            SetNextActionPoint(team, value);
            return value;
        case K::SkillCard:
            if (value >= 1)
                for (int32_t i = 0; i < value; ++i) GetRandomSkill(team);
            else if (value <= -1)
                RemoveRandomCardSkill(team, base::WrapNeg(value));
            return value;
        case K::Immune_Effect:
            damageType = DamageType::Immune_Effect;
            return value;
        default:
            return value;
    }
}

void GameLogic_Server::DoSkillValue_NextActionPoint(TeamIndex team, int32_t value) {
    SetNextActionPoint(team, value);
}

// Carries out the part of an ab-state that is not a stat change. Displacements come first and
// return early; the cases below change the target's states or counts, or raise an event. Only
// AddUnitSkillCount uses applied, and an option without a case does nothing here.
void GameLogic_Server::DoSkillAddoption(SK::AddOption addOption, BattleUnitInfo* target,
                                        BattleUnitInfo* selectUnit, TeamIndex team, int32_t applied) {
    using O = SK::AddOption;
    if (!target || !target->CurrentInfo) return;
    UnitCommonInfo& info = *target->CurrentInfo;
    // The displacements: the charge set plus the push around and the portal jump.
    if (GC::IsChargeState(addOption) || addOption == O::TargetAroundPush || addOption == O::MoveTile) {
        bool success = false;
        Charge(addOption, *target, selectUnit, team, success);
        return;
    }
    switch (addOption) {
        case O::DeleteBuff:
            info.RemoveAbStates(SK::BuffType::Buff);
            break;
        case O::DeleteDebuff:
            info.RemoveAbStates(SK::BuffType::Debuff);
            break;
        case O::DoubleAction:
            info.SetActionCount(1);
            info.SetMoveCount(1);
            info.OnChange(ChangeValue::Unit_Count);
            break;
        case O::Charm:
            AddEvent(BattleEventCheckType::CharmAttack, target->OriginID, info.Pos(), 0);
            break;
        case O::PlusActionCount: {
            // The limit is the unit's addActionCount plus 1, or 1 without StartInfo. With
            // addActionCount 1 the limit is 2: a count of 1 becomes 2, and a count of 2 stays. The
            // move count is set to the same number, whatever it was.
            const int32_t limit = base::WrapAdd(target->StartInfo ? target->StartInfo->addActionCount : 0, 1);
            const int32_t count = std::min(base::WrapAdd(info.ActionCount(), 1), limit);
            info.SetActionCount(count);
            info.SetMoveCount(count);
            info.OnChange(ChangeValue::Unit_Count);
            AddEvent(BattleEventCheckType::PlusActionCount, target->OriginID, info.Pos(), 0);
            break;
        }
        case O::AddUnitSkillCount:
            // The sign is turned: an applied value of 2 passes -2 to AddSkillActionValue.
            info.AddSkillActionValue(base::WrapNeg(applied));
            info.OnChange(ChangeValue::Unit_Count);
            break;
        default:
            break;
    }
}

// Places an ab-state on a unit or, when there is no unit, on a block; the unit wins if both are
// given. The result is the effect record, which can be null, for example for a dead unit or for an
// option that is not a block state.
std::shared_ptr<Action_SkillGroupEffect> GameLogic_Server::AddAbstateResult(
    std::shared_ptr<AbStateCommonData> ab, BattleBlockInfo* block, BattleUnitInfo* unit, int32_t value,
    TeamIndex team, BattleUnitInfo* selectUnit) {
    if (!ab) return nullptr;
    const SK::AddOption option = ab->AddOption();
    if (unit) {
        // LeaderSpDebuff may land through a dead unit because AddAbstateUnit stores it on the
        // side's user, not on the unit.
        if (!unit->IsDie() || option == SK::AddOption::LeaderSpDebuff ||
            ab->statType == SK::SkillType::Leader_SkillCard_Get)
            return AddAbstateUnit(*unit, team, value, ab, selectUnit);
        return nullptr;
    }
    if (!block || !GC::IsBlockState(option)) return nullptr;
    // A row with a duration is laid on the block, and so are trap, tile-up and magnetic field
    // states even with Duration 0. Others act once and leave no state behind. Both ways report an
    // effect.
    if (ab->Data().Duration != 0 || GC::IsTrapState(option) || GC::IsTileUpState(option) ||
        GC::IsMagneticFieldState(option))
        AddAbstateBlock(ab, *block, team, 0);
    else
        DoSkillAddOptionBlock(option, *block);
    auto effect = std::make_shared<Action_SkillGroupEffect>();
    effect->AbState = ab;
    effect->SkillValue = value;
    effect->TargetPos = std::make_shared<TargetInfo>(SelectTargetType::Block, block->ID);
    return effect;
}

void GameLogic_Server::DoSkillAddOptionBlock(SK::AddOption addOption, BattleBlockInfo& block) {
    if (addOption == SK::AddOption::DeleteSystemBuff)
        block.RemoveAbStates(SK::BuffType::SystemBuff);
    else if (addOption == SK::AddOption::DeleteBlockBuff)
        block.RemoveAbStates(SK::BuffType::BlockBuff);
}

// Settles stacking first, then applies the direct value, then stores a lasting record. addNew
// blocks only the new record, so a direct value still applies when the old state stays. The unit
// must have a CurrentInfo, which is read without a test.
std::shared_ptr<Action_SkillGroupEffect> GameLogic_Server::AddAbstateUnit(
    BattleUnitInfo& unit, TeamIndex team, int32_t value, std::shared_ptr<AbStateCommonData> ab,
    BattleUnitInfo* selectUnit) {
    using G = SK::AbStateGroup;
    UnitCommonInfo& info = *unit.CurrentInfo;
    GameData& data = *BattleData().Data;
    const SkillAbStateData& row = ab->Data();
    const G group = row.Group;
    float duration = row.Duration;
    bool addNew = true;

    if (static_cast<int32_t>(group) >= 1) {
        if (UnitAbStateInfo* old = info.GetAbStates(group)) {
            // Fire and poison restart their clock on the old record: placed at turn 2 and hit
            // again at turn 5, StartTurn becomes 5 and Duration the new row's. The old Value and
            // side stay.
            if (old->IsDurationOverwriteGroup()) {
                old->Duration = base::CastToInt32(row.Duration);
                old->StartTurn = data.CurrentTurn;
                old->OnChange(ChangeValue::AbState_Detail);
                info.OnChange(ChangeValue::AbState_Detail);
                duration = static_cast<float>(old->Duration);
                addNew = false;
            } else if ((group == G::SHIELD && old->ShieldCount > row.DurationCount) ||
                       (row.Duration < static_cast<float>(old->GetLeftDuration(data.CurrentTurn)) &&
                        row.Duration != 0)) {
                // The old state stays when it is a shield with more hits left, such as 3 against a
                // new count of 2, or when its GetLeftDuration exceeds the row's non-zero Duration.
                addNew = false;
            } else {
                info.RemoveAbState(*old);
            }
        }
    }
    // Runs even when addNew is false, so a refreshed fire still removes the unit's ice.
    const G opposite = OppositeGroup(group);
    if (opposite != G::NONE)
        if (UnitAbStateInfo* old = info.GetAbStates(opposite)) info.RemoveAbState(*old);
    if (row.StartTurn != 0) return nullptr;

    bool resisted = false;
    const bool bossImmune =
        GC::IsBossImmuneAddOption(*ab) && info.ContainsAbStates(SK::AddOption::BossImmune);
    auto effect = std::make_shared<Action_SkillGroupEffect>();
    effect->TargetPos = std::make_shared<TargetInfo>(SelectTargetType::Unit, unit.OriginID);
    effect->AbState = ab;
    if (GC::IsDirectActive(row)) {
        if (bossImmune) {
            resisted = true;
        } else {
            DamageType dt = DamageType::None;
            effect->SkillValue = DoAbState(*ab, value, &unit, selectUnit, team, dt);
            effect->DamageType = dt;
        }
    }
    effect->Duration = base::CastToInt32(duration);

    // OriginID_AbState moves on for each record built, even one that immunity then discards, so
    // the ids in use may have gaps.
    if (GC::IsAddAbstate(row) && addNew) {
        auto state = std::make_shared<UnitAbStateInfo>(OriginID_AbState++, ab, data.CurrentTurn, value, team,
                                                       &data, true);
        state->AlreadyStart = true;
        // The side-wide option is tested before immunity, so its record reaches the user even when
        // bossImmune holds.
        if (row.AddOption == SK::AddOption::LeaderSpDebuff) {
            BattleUserInfo* user = BattleData().GetUserInfo(info.TeamIndex);
            if (!user) throw BattleRuleError("no user of the unit's side for a side-wide ab-state");
            user->CurrentUser->AddAbStateToUnit(state);
            effect->SkillValue = value;
        } else if (bossImmune) {
            resisted = true;
        } else {
            info.AddAbState(state);
        }
    }
    // The counter state is stored under the other side with an id of its own. The event carries
    // the select unit's id, which is why a missing one throws.
    if (row.AddOption == SK::AddOption::TargetUseAbStateGroup) {
        if (!selectUnit) throw BattleRuleError("a counter ab-state without a select unit");
        auto counter = std::make_shared<UnitAbStateInfo>(OriginID_AbState++, ab, data.CurrentTurn, value,
                                                         GC::GetReverseTeamIndex(team), &data, true);
        info.AddAbState(counter);
        AddEvent(BattleEventCheckType::TargetUseSkill, unit.OriginID, info.Pos(), selectUnit->OriginID);
    }
    if (resisted) AddEvent(BattleEventCheckType::ImmuneEffect, unit.OriginID, info.Pos(), 0);
    return effect;
}

// Moves the ab-state clocks on by 1 and lets the states act: units and users first, then blocks,
// and the events last. A unit's clock moves before its effects, so a state that falls due now
// fires in this same call. The list is returned even when it is empty.
std::optional<ActionList> GameLogic_Server::GetCalSkillGroupInfoTurn() {
    using O = SK::AddOption;
    BattleInfo& battle = BattleData();
    ActionList actions;
    const auto units = battle.Units();
    for (BattleUnitInfo* u : units)
        if (u && !u->IsDie() && !u->CurrentInfo->AbStates.empty()) u->CurrentInfo->TimeUpdate(1);
    for (BattleUserInfo* user : battle.GetUserInfos())
        if (user && !user->CurrentUser->UnitAbStates.empty()) user->CurrentUser->TimeUpdate(1);
    if (BattleUserInfo* user = battle.GetUserInfo(battle.Data->CurrentTeamIndex))
        if (!user->CurrentUser->UnitAbStates.empty()) UpdateUser_UnitAbState(*user, O::LeaderSpDebuff);
    // Expired defence positions, freezes and shields are removed from all units before the None
    // pass, in which burns, turn groups and time bombs go off. Death is tested again in each pass,
    // since an earlier effect may have killed the unit.
    for (O filter : {O::DefensePosition, O::DefensePositionOfCount, O::Freeze, O::Shield, O::None})
        for (BattleUnitInfo* u : units)
            if (u && !u->IsDie() && !u->CurrentInfo->AbStates.empty())
                AppendActions(actions, UpdateUnitActiveAbstate(*u, filter));
    // Copied: a block effect may lay new states, never new blocks, but the list is the state's.
    std::vector<BattleBlockInfo*> blocks;
    for (const auto& b : battle.Data->BlockList()) blocks.push_back(b.get());
    for (BattleBlockInfo* b : blocks) {
        if (!b || b->AbStates.empty()) continue;
        b->TimeUpdate(1);
        AppendActions(actions, UpdateBlockActiveAbstate(*b));
    }
    AppendActions(actions, AdditionalBattleEvent(0));
    return actions;
}

// One pass over the unit's ab-states: a state whose cycle is full acts and starts a new cycle,
// then a state out of time or hits is removed. Both can happen in one call, so a state still acts
// on its last tick. With None as the filter every option is visited.
std::optional<ActionList> GameLogic_Server::UpdateUnitActiveAbstate(BattleUnitInfo& unit,
                                                                    SK::AddOption filter) {
    using O = SK::AddOption;
    BattleInfo& battle = BattleData();
    UnitCommonInfo& info = *unit.CurrentInfo;
    ActionList actions;
    // By index: states added while walking are visited too.
    for (std::size_t i = 0; i < info.AbStates.size(); ++i) {
        const std::shared_ptr<UnitAbStateInfo> state = info.AbStates[i];
        if (!state || state->IsDelete()) continue;
        const O option = state->Row().AddOption();
        if (filter != O::None && option != filter) continue;
        if (state->IsDurationActive()) {
            switch (option) {
                case O::Burn:
                case O::TurnGroup:
                case O::TimeBomb: {
                    // Burn takes its group from the sample in the tables, while the other two use
                    // the group of their own row. Without a group nothing fires, but the cycle
                    // still restarts.
                    auto group = option == O::Burn ? GC::GetSampleGroup(O::Burn, (*DataBase))
                                                   : state->Row().addOptionAbStateGroup;
                    if (group)
                        actions.push_back(
                            UseAbStateGroup(group, info.Pos(), state->UseSkillTeamIndex, state->Data));
                    break;
                }
                case O::LeaderSpDebuff: {
                    DamageType dt = DamageType::None;
                    if (state->Data)
                        DoAbState(*state->Data, state->Value, &unit, &unit, state->UseSkillTeamIndex, dt);
                    break;
                }
                default:
                    break;
            }
            state->NowDurationCycle = 0;
        }
        // A ShieldCount of -1 means no limit, so only an exact 0 counts as used up.
        if (state->GetLeftDuration(battle.Data->CurrentTurn) < 1 || state->ShieldCount == 0) {
            info.RemoveAbState(*state);
            auto update = std::make_shared<Action_UpdateGame>();
            update->FinalGameData = battle.GetChangeGameData();
            actions.push_back(update);
        }
    }
    if (actions.empty()) return std::nullopt;
    return actions;
}

// Works on the side rather than on a unit: LeaderSpDebuff changes the side's next action points,
// and other options only have their cycle restarted. Removals here add no action to a list.
void GameLogic_Server::UpdateUser_UnitAbState(BattleUserInfo& user, SK::AddOption /*filter*/) {
    UserCommonInfo& current = *user.CurrentUser;
    const int32_t turn = BattleData().Data->CurrentTurn;
    for (std::size_t i = 0; i < current.UnitAbStates.size(); ++i) {
        const std::shared_ptr<UnitAbStateInfo> state = current.UnitAbStates[i];
        if (!state || state->IsDelete()) continue;
        if (state->IsDurationActive()) {
            if (state->Row().AddOption() == SK::AddOption::LeaderSpDebuff) {
                float v = static_cast<float>(state->Value);
                // The value goes straight to SetNextActionPoint, past DoSkillValue, so the PvP
                // revision has to be made here too.
                if (IsStatRevisionMode(*this))
                    GC::SetPvpSkillRevision((*DataBase).Tables(), state->Row().statType, v);
                SetNextActionPoint(current.TeamIndex, base::CastToInt32(v));
            }
            state->NowDurationCycle = 0;
        }
        if (state->GetLeftDuration(turn) < 1 || state->ShieldCount == 0) current.RemoveAbState(*state);
    }
}

// Fires the units' passives from the blocks they stand on. A unit's own skill counts only when its
// action type is Passive, but its extra skills fire whatever their type.
std::optional<ActionList> GameLogic_Server::InitUnitPassive() {
    ActionList actions;
    for (BattleUnitInfo* u : BattleData().Units()) {
        if (!u || !u->CurrentInfo) continue;
        const UnitCommonInfo& info = *u->CurrentInfo;
        if (info.UnitSkill && info.UnitSkill->Skill &&
            info.UnitSkill->ActionType() == SK::ActionType::Passive)
            actions.push_back(UseSkillGroup(info.UnitSkill->Skill->groupCommonData, info.Pos(),
                                            info.TeamIndex, nullptr, SK::AddOption::None, 0));
        for (const auto& extra : info.AddUnitSkills)
            if (extra && extra->Skill)
                actions.push_back(UseSkillGroup(extra->Skill->groupCommonData, info.Pos(), info.TeamIndex,
                                                nullptr, SK::AddOption::None, 0));
    }
    if (actions.empty()) return std::nullopt;
    return actions;
}

// Guards CalUnitAbStateGroupSkill: a unit without a state of the option answers nullopt before the
// target is looked at, so a null target cannot throw in that case.
std::optional<ActionList> GameLogic_Server::CalPassiveGroupUnit(BattleUnitInfo* usingUnit,
                                                                BattleUnitInfo* targetUnit,
                                                                SK::AddOption addOption, bool exclusion) {
    if (!usingUnit || !usingUnit->CurrentInfo || !usingUnit->CurrentInfo->ContainsAbStates(addOption))
        return std::nullopt;
    return CalUnitAbStateGroupSkill(usingUnit, targetUnit, addOption, exclusion);
}

// Fires the group of each matching ab-state the unit holds. A null or dead user answers nullopt,
// while a null target throws. Each state finds its own group and blocks, so one that is skipped
// does not stop the others.
std::optional<ActionList> GameLogic_Server::CalUnitAbStateGroupSkill(BattleUnitInfo* usingUnit,
                                                                     BattleUnitInfo* targetUnit,
                                                                     SK::AddOption addOption,
                                                                     bool exclusion) {
    using O = SK::AddOption;
    if (!usingUnit || usingUnit->IsDie()) return std::nullopt;
    if (!targetUnit) throw BattleRuleError("a passive trigger without its target unit");
    BattleInfo& battle = BattleData();
    UnitCommonInfo& info = *usingUnit->CurrentInfo;
    ActionList actions;
    const auto states = info.AbStates;  // a group may add states to the unit
    for (const auto& state : states) {
        if (!state || !state->Data) continue;
        const AbStateCommonData& rec = *state->Data;
        if (!rec.addOptionAbStateGroup && !GC::IsSampleState(addOption)) continue;
        if (state->IsDelete() || rec.AddOption() != addOption) continue;
        // With exclusion set, states that belong to the unit's own passive skill are passed over,
        // matched by row ID.
        if (exclusion && info.UnitSkill && info.UnitSkill->Skill &&
            info.UnitSkill->ActionType() == SK::ActionType::Passive &&
            info.UnitSkill->Skill->groupCommonData) {
            const auto& own = info.UnitSkill->Skill->groupCommonData->abStateData;
            if (std::any_of(own.begin(), own.end(), [&](const auto& a) { return a && a->ID() == rec.ID(); }))
                continue;
        }
        // Two blocks go to UseSkillGroup. With the user on block 5 and the target on 8 they are 5
        // and 8 by default; the four options below move the first to the target, giving 8 and 8,
        // and the SelectUnitFix one then gives 8 and 5.
        int32_t standing = info.Pos();
        int32_t second = targetUnit->CurrentInfo->Pos();
        if (addOption == O::DamageAbsorb || addOption == O::AttackGroup_AttackedTarget ||
            addOption == O::AttackedGroup_AttackTarget ||
            addOption == O::AttackGroup_AttackedTarget_SelectUnitFix) {
            // Tested inside the loop because a group fired for an earlier state may have killed
            // the target.
            if (targetUnit->IsDie()) continue;
            standing = targetUnit->CurrentInfo->Pos();
        }
        std::shared_ptr<AbStateGroupCommonData> group;
        // A row without a group number falls back on the sample group of the option, if it is a
        // sample state; otherwise the state is skipped.
        if (rec.Data().AddOptionAbStateGroup < 1) {
            if (GC::IsSampleState(addOption)) group = GC::GetSampleGroup(addOption, (*DataBase));
        } else {
            group = rec.addOptionAbStateGroup;
        }
        if (!group) continue;
        if (addOption == O::AttackGroup_AttackedTarget_SelectUnitFix) second = info.Pos();
        if (!battle.GetBlockInfo(standing))
            throw BattleRuleError("a passive trigger on a unit without a block");
        auto origin = std::make_shared<ActiveGroupOrigin>();
        origin->Ab = state->Data;
        actions.push_back(UseSkillGroup(group, standing, info.TeamIndex, origin, addOption, second));
    }
    if (actions.empty()) return std::nullopt;
    return actions;
}

// Runs the immune-effect skill on the block. A missing skill or group throws, but a group with no
// ab-states is accepted and passes null in place of its first one.
std::optional<ActionList> GameLogic_Server::UseImmuneEffectSkill(int32_t blockID, TeamIndex team) {
    auto skill = (*DataBase).GetCommonSkillData(GC::ImmuneEffectSkillID, 1, 0);
    if (!skill || !skill->groupCommonData) throw BattleRuleError("no immune-effect skill in the tables");
    const auto& abs = skill->groupCommonData->abStateData;
    return ActionList{
        UseAbStateGroup(skill->groupCommonData, blockID, team, abs.empty() ? nullptr : abs.front())};
}

}  // namespace BattleCommon
