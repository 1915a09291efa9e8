// Skill use: one skill-group activation, card and unit skills, the show-target answer, the
// unit-skill charges, and the tutorial and development hooks.
#include <stdexcept>
#include <string>

#include "base/CSharpMath.h"
#include "battle/rules/BattleDataBase.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/BattleUserInfo.h"
#include "battle/rules/GameLogic_Common.h"
#include "battle/rules/GameLogic_Server.h"
#include "battle/rules/Gimmicks.h"
#include "battle/rules/SkillModels.h"
#include "battle/rules/SkillTargeting.h"

namespace BattleCommon {

namespace SK = BattleCommon::Skill;

// An empty optional leaves the list as it is, so callers can pass on the answer of
// AdditionalBattleEvent without testing it first.
void GameLogic_Server::AppendActions(ActionList& list, const std::optional<ActionList>& more) {
    if (more) list.insert(list.end(), more->begin(), more->end());
}

// Starts a group from an ab-state instead of a skill. The origin carries only Ab, which is what a
// sample step in UseSkillGroup looks up and applies again. The originBlock argument is a plain 0
// because AddOption::None never reads it.
std::shared_ptr<Action_SkillGroup> GameLogic_Server::UseAbStateGroup(
    std::shared_ptr<AbStateGroupCommonData> group, int32_t block, TeamIndex team,
    std::shared_ptr<AbStateCommonData> originAb) {
    auto origin = std::make_shared<ActiveGroupOrigin>();
    origin->Ab = std::move(originAb);
    return UseSkillGroup(std::move(group), block, team, std::move(origin), SK::AddOption::None, 0);
}

// Works out the targets of all steps first, then applies step by step, target by target, and files
// the resulting effects under each step's Seq. A null group, or one without data, still returns an
// action that names the selection, with no effects in it. The select block must exist in either
// case.
std::shared_ptr<Action_SkillGroup> GameLogic_Server::UseSkillGroup(
    std::shared_ptr<AbStateGroupCommonData> group, int32_t selectBlock, TeamIndex useTeamIndex,
    std::shared_ptr<ActiveGroupOrigin> origin, SK::AddOption addOption, int32_t originBlock) {
    BattleInfo& battle = BattleData();
    auto result = std::make_shared<Action_SkillGroup>();
    result->Group = group;
    result->SelectTarget = std::make_shared<TargetInfo>(SelectTargetType::Block, selectBlock);
    result->Origin = origin;
    result->UseTeamIndex = useTeamIndex;

    BattleBlockInfo* select = battle.GetBlockInfo(selectBlock);
    if (!select)
        throw BattleRuleError("skill group " + std::to_string(group ? group->groupID : 0) +
                              ": no select block " + std::to_string(selectBlock));
    // This is null when nobody stands on the select block. The value calculation and the ab-state
    // calls below receive it as it is.
    BattleUnitInfo* selectUnit = select->OnUnit();
    // With these two options the unit handed to the effects stands on originBlock, while
    // selectBlock still decides where the group lands. For other options originBlock is ignored.
    if (addOption == SK::AddOption::TargetUseAbStateGroup ||
        addOption == SK::AddOption::AttackGroup_AttackedTarget_SelectUnitFix) {
        BattleBlockInfo* originB = battle.GetBlockInfo(originBlock);
        if (!originB) throw BattleRuleError("skill group: no origin block " + std::to_string(originBlock));
        selectUnit = originB->OnUnit();
    }

    if (group && group->data) {
        // The target lists of all steps are fixed here, before the first effect is applied, so an
        // early step does not change which targets a later step was given.
        const auto targets =
            GameLogic_Common::GetGroupTargetInfos(*group, selectBlock, useTeamIndex, battle, false);
        for (const GroupTargetInfo& info : targets) {
            // Tested before the index check, so a step that hits nothing is passed over even when
            // it has no ab-state.
            if (info.Targets.empty()) continue;
            // A negative Index turns into a huge unsigned number here, so the upper bound test
            // below rejects it as well.
            const auto index = static_cast<std::size_t>(info.Index);
            if (index >= group->data->size() || index >= group->abStateData.size() ||
                !group->abStateData[index])
                throw BattleRuleError("skill group " + std::to_string(group->groupID) + ": step " +
                                      std::to_string(info.Index) + " has no ab-state");
            const SkillAbStateGroupData& entry = (*group->data)[index];
            const std::shared_ptr<AbStateCommonData>& ab = group->abStateData[index];
            const SK::DamageType spread = entry.DamageType;
            // Only this damage type repeats on the same target: with DamageCount 3, each target
            // gets three separate effects. A DamageCount of 0 or less runs no pass, and the step
            // then ends without an entry.
            const int32_t repeat = spread == SK::DamageType::SameTargetSeqeunceDamage ? entry.DamageCount : 1;
            const bool sample = GameLogic_Common::IsSampleGroupID(entry.GroupID);
            std::vector<std::shared_ptr<Action_SkillGroupEffect>> effects;
            for (const auto& target : info.Targets) {
                BattleUnitInfo* unit = nullptr;
                BattleBlockInfo* block = nullptr;
                if (target->SelectTarget == SelectTargetType::Unit &&
                    (unit = battle.GetUnitInfo(target->SelectTargetID)) != nullptr) {
                    // The position is read when the effect is applied, not when the targets were
                    // chosen, so a unit that an earlier step has moved is met on its present
                    // block.
                    block = battle.GetBlockInfo(unit->CurrentInfo->Pos());
                } else {
                    unit = nullptr;
                    block = battle.GetBlockInfo(target->SelectTargetID);
                }
                // Calculated once per target, ahead of the repeats, so each repeat starts from the
                // same value even though the previous one has already changed the target. The
                // number of targets passed in is that of this step alone.
                const int32_t value = GetSkillValue(*ab, unit, static_cast<int32_t>(info.Targets.size()),
                                                    selectUnit, useTeamIndex, spread);
                for (int32_t r = 0; r < repeat; ++r) {
                    if (sample) {
                        // A sample step applies the ab-state that started the group, not its own;
                        // its own ab-state only feeds the value above. It therefore needs a unit
                        // target and an origin with Ab set, which groups started by a card or unit
                        // skill do not have.
                        if (!unit || !origin || !origin->Ab)
                            throw BattleRuleError("sample group " + std::to_string(entry.GroupID) +
                                                  " without a unit target or a starting ab-state");
                        const AbStateCommonData& from = *origin->Ab;
                        // Looked up by the same ID, level, grade and upgrade option as the
                        // starting ab-state, so the effect matches the strength at which that one
                        // was made.
                        auto fresh = (*DataBase).GetCommonSkillAbStateData(from.ID(), from.level, from.grade,
                                                                           from.upgradeOption);
                        DamageType dt = DamageType::None;
                        // The reply reports what DoAbState returns and the damage type it writes
                        // to dt, not the value that went in.
                        const int32_t applied = DoAbState(*fresh, value, unit, selectUnit, useTeamIndex, dt);
                        auto effect = std::make_shared<Action_SkillGroupEffect>();
                        effect->AbState = fresh;
                        effect->SkillValue = applied;
                        effect->DamageType = dt;
                        effect->TargetPos =
                            std::make_shared<TargetInfo>(SelectTargetType::Unit, unit->OriginID);
                        effect->SelectTarget = result->SelectTarget;
                        effect->FinalGameData = battle.GetChangeGameData();
                        effects.push_back(std::move(effect));
                    } else {
                        auto effect = AddAbstateResult(ab, block, unit, value, useTeamIndex, selectUnit);
                        // No effect came back for this pass, so nothing is reported for it; the
                        // remaining repeats and targets still run.
                        if (!effect) continue;
                        effect->SelectTarget = result->SelectTarget;
                        effect->FinalGameData = battle.GetChangeGameData();
                        effects.push_back(std::move(effect));
                    }
                }
            }
            // A step without effects gets no entry at all, so a Seq found in the result has at
            // least one effect behind it.
            if (effects.empty()) continue;
            // Add refuses a Seq that is already present. Each step with effects needs its own Seq,
            // or the effects of one step would be lost from the reply.
            if (!result->SkillGroupEffects.Add(entry.Seq, std::move(effects)))
                throw BattleRuleError("skill group " + std::to_string(group->groupID) +
                                      ": two steps with Seq " + std::to_string(entry.Seq));
        }
    }
    SetActionRef(*result, true, false);
    return result;
}

// Charges the team's units, takes the card out, pays for it and records the use before the group
// runs. The reply keeps a fixed order: the card use, the group's effects, then whatever follow-up
// events arise.
std::optional<ActionList> GameLogic_Server::ActionUseCardSkill(CardSkillInfo& card, BattleUserInfo& user,
                                                               int32_t selectBlock) {
    BattleInfo& battle = BattleData();
    const TeamIndex team = user.CurrentUser->TeamIndex;
    ActionList actions;
    AddSkillActionValue(team, SK::ActionType::Total_nNum_SkillCardUse);
    // Kept before the removal: the card's skill is what the group and the reply name.
    const std::shared_ptr<SkillCommonData> skill = card.Skill;
    if (!skill) throw BattleRuleError("card " + std::to_string(card.OriginID) + " has no skill");
    // Nothing below reads the card again; the rest works from the skill pointer held above.
    battle.RemoveCardSkill(card.OriginID);
    // The cost is booked as a negative gain: a skill costing 3 adds -3 action points.
    battle.Data->AddActionPoint(base::WrapNeg(skill->SkillAP()));
    user.CurrentUser->UseSkillQ.push_back(skill->skillID);
    AddEvent(BattleEventCheckType::Passive_Unit_UseSkill, 0, 0, static_cast<int32_t>(team));

    auto use = std::make_shared<Action_UseCardSkill>();
    SetActionRef(*use, false, false);
    use->TargetInfo = std::make_shared<TargetInfo>(SelectTargetType::Block, selectBlock);
    use->useSkill = skill;
    actions.push_back(use);

    // Only Skill is set, so a sample step that reaches a target in this group throws, as there is
    // no starting ab-state to repeat.
    auto origin = std::make_shared<ActiveGroupOrigin>();
    origin->Skill = skill;
    actions.push_back(
        UseSkillGroup(skill->groupCommonData, selectBlock, team, origin, SK::AddOption::None, 0));
    AppendActions(actions, AdditionalBattleEvent(0));
    return actions;
}

// Fires the unit's own skill at the block it stands on. It runs whether or not UnitSkillActive is
// set, so the charge has to be judged before the call. An unknown unit, or one without a skill,
// throws before anything is changed.
std::optional<ActionList> GameLogic_Server::ActionUseUnitSkill(int32_t unitOriginID) {
    BattleInfo& battle = BattleData();
    BattleUnitInfo* unit = battle.GetUnitInfo(unitOriginID);
    if (!unit || !unit->CurrentInfo->UnitSkill || !unit->CurrentInfo->UnitSkill->Skill)
        throw BattleRuleError("unit " + std::to_string(unitOriginID) + " has no unit skill");
    UnitCommonInfo& info = *unit->CurrentInfo;
    // A shared copy keeps the skill alive to the end of the method, even if an effect of the group
    // replaces the unit's skill.
    const std::shared_ptr<SkillCommonData> skill = info.UnitSkill->Skill;
    ActionList actions;
    // The flag and the charge are cleared before the group runs, so any charge gained from the
    // group's own effects is not wiped and counts towards the next use.
    info.UnitSkillActive = false;
    info.ResetActionValue();

    auto use = std::make_shared<Action_UseUnitSkill>();
    use->UnitID = unit->OriginID;
    use->SkillID = skill->skillID;
    // Taken after the reset and before the group, so this action does not include the group's
    // effects.
    use->FinalGameData = battle.GetChangeGameData();
    actions.push_back(use);

    auto origin = std::make_shared<ActiveGroupOrigin>();
    origin->Skill = skill;
    actions.push_back(
        UseSkillGroup(skill->groupCommonData, info.Pos(), info.TeamIndex, origin, SK::AddOption::None, 0));
    AppendActions(actions, AdditionalBattleEvent(0));

    static constexpr SK::AddOption kPlus[] = {SK::AddOption::PlusActionCount};
    // The action points are read after the group and its follow-up events have run. With the
    // option set and 1 point left, the reply ends with Action_OnUpUnit; with 0 points left, or
    // without the option, it ends with the show-target answer for the unit.
    if (GameLogic_Common::IsAddOptionState(skill->groupCommonData.get(), kPlus) &&
        battle.Data->CurrentActionPoint > 0) {
        auto up = std::make_shared<BattleCommon::Action_OnUpUnit>();
        up->SelectUnitID = unit->OriginID;
        actions.push_back(up);
    } else {
        actions.push_back(
            ActionUIShow(std::make_shared<TargetInfo>(SelectTargetType::Unit, unit->OriginID), true));
    }
    return actions;
}

// Answers which blocks to mark for a selected unit or card. A null target counts as a default
// TargetInfo. With checkState false, the spent action, move and team action point counts do not
// cut the answer short here.
std::shared_ptr<Action_UIShowTarget> GameLogic_Server::ActionUIShow(std::shared_ptr<TargetInfo> targetPtr,
                                                                    bool checkState) {
    const TargetInfo target = targetPtr ? *targetPtr : TargetInfo();
    BattleInfo& battle = BattleData();
    auto result = std::make_shared<Action_UIShowTarget>();
    result->Select = std::make_shared<TargetInfo>(target.SelectTarget, target.SelectTargetID);
    if (!battle.Data) return result;
    if (target.SelectTarget == SelectTargetType::Unit) {
        // Created before the lookup, so an unknown unit yields an empty map. An unknown card,
        // further down, leaves Blocks unset.
        result->Blocks.emplace();
        BattleUnitInfo* unit = battle.GetUnitInfo(target.SelectTargetID);
        if (!unit) return result;
        auto& blocks = *result->Blocks;
        const UnitCommonInfo& info = *unit->CurrentInfo;
        BattleBlockInfo* start = battle.GetBlockInfo(info.Pos());
        const int32_t startId = start ? start->ID : info.Pos();
        if (info.TeamIndex == battle.Data->CurrentTeamIndex) {
            // Records the attacks possible from one standing block in both directions. If blocks 5
            // and 6 both reach 9, and 5 is entered first, 9 appears in the lists of both, but
            // MoveToAttackBlock maps 9 to 5 only. Both maps must be created before the first call.
            auto enterAttacks = [&](BattleBlockInfo* standing) {
                const int32_t standId = standing ? standing->ID : startId;
                auto& list = (*result->AttackToMoveBlock)[standId];
                for (BattleBlockInfo* b : battle.GetAttackBlock(*unit, standing, checkState)) {
                    // An existing mark wins, so a block already marked Move stays Move even if it
                    // can also be attacked.
                    if (!blocks.ContainsKey(b->ID)) blocks.Add(b->ID, ShowBlockType::Attack);
                    if (!result->MoveToAttackBlock->ContainsKey(b->ID))
                        result->MoveToAttackBlock->Add(b->ID, standId);
                    list.push_back(b->ID);
                }
            };
            const bool noAction = info.ActionCount() == 0 || battle.Data->CurrentActionPoint == 0;
            if (checkState && noAction) {
                // Only the unit-skill mark below.
            } else if (checkState && info.MoveCount() == 0) {
                result->AttackToMoveBlock.emplace();
                result->MoveToAttackBlock.emplace();
                enterAttacks(start);
                // Set after the attacks, so it replaces any mark the start block may have received
                // from them.
                blocks.Set(startId, ShowBlockType::MoveEnd);
            } else {
                const auto movable = battle.GetMovableBlock(*unit, checkState);
                result->AttackToMoveBlock.emplace();
                result->MoveToAttackBlock.emplace();
                // The order matters: move marks go in before the attacks so that these cannot take
                // them over, and the start block is entered first so that a target in reach
                // without moving is mapped to it.
                for (BattleBlockInfo* b : movable) blocks.Set(b->ID, ShowBlockType::Move);
                enterAttacks(start);
                for (BattleBlockInfo* b : movable) enterAttacks(b);
            }
            // Comes last and overwrites, so a ready skill replaces MoveEnd on the start block. It
            // is also the one mark a unit without actions can still get.
            if (info.UnitSkillActive) blocks.Set(startId, ShowBlockType::UseUnitSkill);
        } else {
            // For a unit whose team is not on turn only the reach is shown, asked for without the
            // state check whatever the caller passed; both attack maps stay unset.
            for (BattleBlockInfo* b : battle.GetMovableBlock(*unit, false))
                blocks.Set(b->ID, ShowBlockType::EnemyMove);
        }
    } else if (target.SelectTarget == SelectTargetType::SkillCard) {
        CardSkillInfo* card = battle.GetCardSkillInfo(target.SelectTargetID);
        if (card && card->Skill) {
            result->Blocks.emplace();
            // value_or returns the vector by value, which the loop keeps alive. Iterating over a
            // reference into the temporary optional instead would leave it dangling.
            for (BattleBlockInfo* b :
                 GameLogic_Common::GetSkillTargetBlock(*card->Skill, card->TeamIndex, battle)
                     .value_or(std::vector<BattleBlockInfo*>{}))
                result->Blocks->Set(b->ID, ShowBlockType::UseCardSkill);
        }
    }
    return result;
}

void GameLogic_Server::AddSkillActionValue(TeamIndex team, SK::ActionType actionType) {
    for (BattleUnitInfo* unit : BattleData().Units())
        if (unit && unit->CurrentInfo && unit->CurrentInfo->TeamIndex == team)
            unit->CurrentInfo->AddSkillActionValue(actionType);
}

namespace {

// Takes the next message number and a snapshot of the battle at the moment of the call, so callers
// make all their changes first.
std::shared_ptr<TC_UpdateGame> FullUpdate(GameLogic_Server& server) {
    auto message = std::make_shared<TC_UpdateGame>();
    message->MessageID = server.MessageID++;
    auto update = std::make_shared<Action_UpdateGame>();
    update->FinalGameData = server.BattleData().GetAllChangeGameData();
    message->Actions->push_back(update);
    return message;
}

}  // namespace

// Raises the flag directly and leaves the charge count alone.
void GameLogic_Server::SetUnitSkillActive(BattleUnitInfo& unit) {
    unit.CurrentInfo->UnitSkillActive = true;
    unit.CurrentInfo->OnChange(ChangeValue::Unit_SkillCount);
    SendMessage(FullUpdate(*this));
}

// Here count is what is still missing, not what has been gathered: for a skill that needs 5, a
// count of 2 passes on 3. Without a unit skill the need is taken as 0.
void GameLogic_Server::SetUnitSkillCount(BattleUnitInfo& unit, int32_t count) {
    UnitCommonInfo& info = *unit.CurrentInfo;
    const int32_t need = info.UnitSkill && info.UnitSkill->Skill ? info.UnitSkill->Skill->ActionValue() : 0;
    info.AddSkillActionValue_Tuto(base::WrapSub(need, count));
    info.OnChange(ChangeValue::Unit_SkillCount);
    SendMessage(FullUpdate(*this));
}

// Builds a card on the spot and plays it through ActionUseCardSkill, so costs, charges and events
// apply as for a card from the hand. An unknown team ends the call with no message.
void GameLogic_Server::Test_ActionSkill(TeamIndex team, int32_t skillID, int32_t grade, int32_t selectBlock) {
    auto message = std::make_shared<TC_UseCardSkill>();
    message->MessageID = MessageID++;
    BattleUserInfo* user = BattleData().GetUserInfo(team);
    if (!user) return;
    BattleSkillCardStartInfo entry;
    entry.SkillID = skillID;
    entry.Grade = grade;
    entry.Index = 9;
    entry.IsFair = false;
    // The card takes a new number from the shared counter, so the removal by OriginID inside
    // ActionUseCardSkill does not hit another card of the battle.
    auto card =
        std::make_shared<CardSkillInfo>(OriginID_CardSkill++, entry, (*DataBase), BattleData().Data.get());
    card->TeamIndex = team;
    *message->Actions = ActionUseCardSkill(*card, *user, selectBlock).value_or(ActionList{});
    SendMessage(message);
}

// Only the first unit of the team with this skill uses it, charged or not. If none has it, nothing
// is sent.
void GameLogic_Server::Test_ActionUnitSkill(TeamIndex team, int32_t skillID) {
    auto message = std::make_shared<TC_UseCardSkill>();
    message->MessageType = MessageType::UnitSkill;
    message->MessageID = MessageID++;
    for (BattleUnitInfo* unit : BattleData().GetUnits(team)) {
        const auto& skill = unit->CurrentInfo->UnitSkill;
        if (!skill || !skill->Skill || skill->Skill->skillID != skillID) continue;
        if (unit->OriginID <= 0) return;
        *message->Actions = ActionUseUnitSkill(unit->OriginID).value_or(ActionList{});
        SendMessage(message);
        return;
    }
}

// Adds the same count to each unit of the team and sends one update for all of them, after the
// loop.
void GameLogic_Server::Test_UnitSkillCount(TeamIndex team, int32_t count) {
    for (BattleUnitInfo* unit : BattleData().GetUnits(team)) {
        unit->CurrentInfo->AddSkillActionValue(count);
        unit->CurrentInfo->OnChange(ChangeValue::Unit_SkillCount);
    }
    SendMessage(FullUpdate(*this));
}

void GameLogic_Server::Test_SetUnitsHp(int32_t hp) {
    auto message = std::make_shared<TC_UpdateGame>();
    message->MessageID = MessageID++;
    for (TeamIndex team : {TeamIndex::Second, TeamIndex::First})
        for (BattleUnitInfo* unit : BattleData().GetUnits(team)) {
            // Fallen units are left out, so setting the HP does not bring them back.
            if (!unit || !unit->CurrentInfo || unit->IsDie()) continue;
            // SetHP takes a difference: going from 80 to 50 passes -30. The subtraction is done in
            // 64 bits because two 32-bit values can differ by more than 32 bits hold; the result
            // is then clamped.
            const int64_t change = int64_t{hp} - unit->CurrentInfo->Stat().HP();
            SetHP(*unit, base::ClampToInt32(change), false, false);
        }
    // The events set off by the HP changes are settled first, so the full update added behind them
    // already holds their results.
    AppendActions(*message->Actions, AdditionalBattleEvent(0));
    auto update = std::make_shared<Action_UpdateGame>();
    update->FinalGameData = BattleData().GetAllChangeGameData();
    message->Actions->push_back(update);
    SendMessage(message);
}

// Sets each unit's own AP, not the action points of the team, and sends a single update at the
// end.
void GameLogic_Server::Test_SetUnitsAp(int32_t ap) {
    for (TeamIndex team : {TeamIndex::Second, TeamIndex::First})
        for (BattleUnitInfo* unit : BattleData().GetUnits(team))
            if (unit && unit->CurrentInfo) unit->CurrentInfo->SetAP(ap);
    SendMessage(FullUpdate(*this));
}

// Works on the one unit standing on the block. An unknown or empty block changes nothing and sends
// no message.
void GameLogic_Server::Test_SetBlockUnitAp(int32_t ap, int32_t blockID) {
    BattleBlockInfo* block = BattleData().GetBlockInfo(blockID);
    BattleUnitInfo* unit = block ? block->OnUnit() : nullptr;
    if (!unit || !unit->CurrentInfo) return;
    unit->CurrentInfo->SetAP(ap);
    SendMessage(FullUpdate(*this));
}

}  // namespace BattleCommon
