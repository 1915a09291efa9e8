// Block effects: traps with the per-side limit, tile-ups, portals, lingering areas, the buff
// block and its hold, and the magnetic field on the two outer columns.
#include <limits>
#include <stdexcept>
#include <string>

#include "base/BaseLog.h"
#include "battle/rules/BattleBlockInfo.h"
#include "battle/rules/BattleDataBase.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/GameLogic_Common.h"
#include "battle/rules/GameLogic_Server.h"
#include "battle/rules/GameStartInfo.h"
#include "battle/rules/SkillModels.h"

namespace BattleCommon {

namespace SK = BattleCommon::Skill;
namespace GC = BattleCommon::GameLogic_Common;

namespace {

// The side's live trap on the block (a sprung or replaced one stays listed, marked deleted).
BlockAbStateInfo* LiveTrap(const BattleBlockInfo& block, TeamIndex team) {
    // The result points into the block's list and is owned by it. Traps are looked up per side, so
    // one block can hold a live trap of each side at once.
    for (const auto& ab : block.AbStates)
        if (ab && !ab->IsDelete() && GC::IsTrapState(ab->Row().AddOption()) && ab->UseSkillTeamIndex == team)
            return ab.get();
    return nullptr;
}

// The unit must have a CurrentInfo; callers test for it, or for a living unit, beforehand.
TeamIndex TeamOf(const BattleUnitInfo& unit) {
    return unit.CurrentInfo->TeamIndex;
}

// The first live state of the block that passes the test. A spent tile-up or portal stays
// listed (marked deleted) until the sweep at the change of side; it must not fire again.
template <class Pred>
BlockAbStateInfo* LiveState(const BattleBlockInfo& block, Pred pred) {
    for (const auto& ab : block.AbStates)
        if (ab && !ab->IsDelete() && pred(ab->Row().AddOption())) return ab.get();
    return nullptr;
}

// My and Enemy in the option names are fixed from the view of First, not of whoever placed the
// tile-up. A unit of First triggers MyTeamUnit_TileUp and a unit of Second triggers
// EnemyTeamUnit_TileUp; AllTeamUnit_TileUp works for both.
BlockAbStateInfo* LiveTileUp(const BattleBlockInfo& block, TeamIndex unitTeam) {
    return LiveState(block, [unitTeam](SK::AddOption o) {
        return o == SK::AddOption::AllTeamUnit_TileUp ||
               o == (unitTeam == TeamIndex::First ? SK::AddOption::MyTeamUnit_TileUp
                                                  : SK::AddOption::EnemyTeamUnit_TileUp);
    });
}
BlockAbStateInfo* LivePortal(const BattleBlockInfo& block) {
    return LiveState(block, GC::IsPortalState);
}
BlockAbStateInfo* LiveField(const BattleBlockInfo& block) {
    return LiveState(block, GC::IsMagneticFieldState);
}

}  // namespace

// Puts a new ab-state on a block. For a trap it first makes room under the side's limit; the other
// kinds go straight to the list. The ab-state row must not be null, as its option is read at once.
void GameLogic_Server::AddAbstateBlock(std::shared_ptr<AbStateCommonData> ab, BattleBlockInfo& block,
                                       TeamIndex team, int32_t activeTurn) {
    BattleInfo& battle = BattleData();
    const SK::AddOption option = ab->AddOption();
    if (GC::IsTrapState(option)) {
        // The side's old trap on this same block goes first, so that it isn't counted below and
        // replacing a trap doesn't cost the side another one elsewhere.
        block.RemoveTrap(team);
        const auto& blocks = battle.Data->BlockList();
        int32_t count = 0;
        for (const auto& b : blocks)
            if (b && LiveTrap(*b, team)) ++count;
        // Without a current rule the limit is 0, so the removal branch below is entered whatever
        // the count.
        const int32_t limit = battle.Data->Rule && battle.Data->Rule->CurrentRule
                                  ? battle.Data->Rule->CurrentRule->LimitTrapNumber
                                  : 0;
        if (count >= limit) {
            // Walks the block list keeping each block whose trap is older than any kept so far;
            // with one trap too many this takes the first trapped block in block order.
            std::vector<BattleBlockInfo*> removal;
            int32_t lowest = std::numeric_limits<int32_t>::max();
            for (const auto& b : blocks) {
                // The walk may take count - limit + 1 traps, which leaves a place for the new one.
                // With limit 3 and 3 live traps it stops after one removal: 2 remain and the new
                // trap makes 3.
                if (static_cast<int32_t>(removal.size()) > count - limit) break;
                BlockAbStateInfo* trap = b ? LiveTrap(*b, team) : nullptr;
                if (!trap || trap->OriginID >= lowest) continue;
                removal.push_back(b.get());
                lowest = trap->OriginID;
            }
            for (BattleBlockInfo* b : removal) b->RemoveTrap(team);
        }
    }
    BattleUnitInfo* onUnit = block.OnUnit();
    // Ids come from a rising counter, so a lower OriginID means an older state; the trap removal
    // above relies on this. An empty block passes 0 as the unit id.
    auto state = std::make_shared<BlockAbStateInfo>(OriginID_AbState++, ab, activeTurn, 0,
                                                    onUnit ? onUnit->OriginID : 0, team, true);
    state->gameData = battle.Data.get();
    block.AddAbStates(state);
    // A unit already standing here won't enter the block, so CalBlock wouldn't fire the tile-up
    // for it; the check is queued as an event instead.
    if (GC::IsTileUpState(option) && block.IsUnitOnBlock())
        AddEvent(BattleEventCheckType::TileUp_Check, onUnit->OriginID, block.ID, 0);
}

// Resolves a block skill at level 1, grade 1. The first group row supplies the LevelUpOptionSet
// needed to find the ab-state, hence the throw when there are no rows. The state is added for
// NoUse, so it belongs to neither side.
void GameLogic_Server::SetBlockSkill(BattleBlockInfo& block, int32_t abStateID, int32_t activeTurn) {
    auto rows = (*DataBase).GetAbstateGroupData(abStateID, 1, 1);
    if (!rows || rows->empty())
        throw BattleRuleError("block skill " + std::to_string(abStateID) + " has no group rows");
    auto ab = (*DataBase).GetCommonSkillAbStateData(abStateID, 1, 1, rows->front().LevelUpOptionSet);
    AddAbstateBlock(ab, block, TeamIndex::NoUse, activeTurn);
}

void GameLogic_Server::InitBuffBlock() {
    BattleInfo& battle = BattleData();
    if (!battle.Data->Rule || !battle.Data->Rule->CurrentRule) return;
    BattleBlockInfo* block =
        battle.GetBlockInfo(static_cast<int32_t>(battle.Data->Rule->CurrentRule->BuffBlockIndex));
    if (!block) return;
    // The active turn is one past the value returned for phase 2: a result of 6 gives 7.
    SetBlockSkill(*block, GC::BuffBlockDefaultAbstateID, battle.GetPhaseMaxTurn(2) + 1);
}

// Works out what a unit's step sets off, in a fixed order: poison, then the effect of the entered
// block, then the hold on both blocks. Either block may be null and its part is then skipped; a
// missing unit throws. The result is nullopt, not an empty list, when nothing happened.
std::optional<ActionList> GameLogic_Server::CalBlock(BattleBlockInfo* left, BattleBlockInfo* entered,
                                                     BattleUnitInfo* unitPtr) {
    if (!unitPtr || !unitPtr->CurrentInfo) throw BattleRuleError("a block entered without its unit");
    BattleUnitInfo& unit = *unitPtr;
    ActionList actions;
    UnitCommonInfo& info = *unit.CurrentInfo;
    // Poison needs both blocks, so a unit that is merely placed on the board, with no block left
    // behind, takes none.
    if (left && entered && info.ContainsAbStates(SK::AddOption::Poison)) {
        base::WriteLog(base::LogLevel::Log, "poison");
        // Only the first poison state is used, however many the unit carries. The effect lands on
        // the entered block and counts as used by the side that applied the poison.
        UnitAbStateInfo* poison = info.GetAbStates(SK::AddOption::Poison).front();
        if (auto group = GC::GetSampleGroup(SK::AddOption::Poison, (*DataBase)))
            actions.push_back(UseAbStateGroup(group, entered->ID, poison->UseSkillTeamIndex, poison->Data));
    }
    if (entered) {
        const TeamIndex team = TeamOf(unit);
        // Only the opposing side's trap is looked up, so a unit walks over its own side's traps.
        // The else-if chain lets at most one of trap, tile-up and portal fire per step, in that
        // order.
        if (BlockAbStateInfo* trap = LiveTrap(*entered, GC::GetReverseTeamIndex(team))) {
            // The record and side are copied out before the removal, and trap isn't read
            // afterwards. The trap is spent even when its record has no group to use.
            const auto record = trap->Data;
            const TeamIndex trapTeam = trap->UseSkillTeamIndex;
            entered->RemoveAbState(*trap);
            if (record && record->addOptionAbStateGroup)
                actions.push_back(
                    UseAbStateGroup(record->addOptionAbStateGroup, entered->ID, trapTeam, record));
        } else if (LiveTileUp(*entered, team)) {
            AppendActions(actions, TileUpEvent(*entered, unit));
        } else if (LivePortal(*entered)) {
            AppendActions(actions, PortalUpEvent(*entered, unit));
        }
    }
    // The hold goes by whoever stands on each block now, not by the unit that moved. The left
    // block comes first, so a hold given up there is cleared before the entered block is worked
    // out.
    if (left) AppendActions(actions, CalUnitOnBlockGroup(left->OnUnit(), *left));
    if (entered) AppendActions(actions, CalUnitOnBlockGroup(entered->OnUnit(), *entered));
    if (actions.empty()) return std::nullopt;
    return actions;
}

std::optional<ActionList> GameLogic_Server::TileUpEvent(BattleBlockInfo& block, BattleUnitInfo& unit) {
    const TeamIndex team = TeamOf(unit);
    BlockAbStateInfo* tileUp = LiveTileUp(block, team);
    if (!tileUp || !tileUp->Data) return std::nullopt;
    const auto record = tileUp->Data;
    // One use is taken off before the group is looked at, so a tile-up without a group is spent
    // too. The record was copied beforehand because the group below still needs it.
    block.SubtractTileUp(team);
    if (!record->addOptionAbStateGroup) return std::nullopt;
    // The effect counts as used by the entering unit's own side, unlike a trap, which keeps the
    // side that set it.
    return ActionList{UseAbStateGroup(record->addOptionAbStateGroup, block.ID, team, record)};
}

std::optional<ActionList> GameLogic_Server::PortalUpEvent(BattleBlockInfo& block, BattleUnitInfo& unit) {
    BlockAbStateInfo* portal = LivePortal(block);
    if (!portal || !portal->Data) return std::nullopt;
    const auto record = portal->Data;
    // Same order as for a tile-up: the record is held, a use is taken off, then the group is used
    // for the unit's own side.
    block.SubtractPortalUp(TeamOf(unit));
    if (!record->addOptionAbStateGroup) return std::nullopt;
    return ActionList{UseAbStateGroup(record->addOptionAbStateGroup, block.ID, TeamOf(unit), record)};
}

// Brings the hold on a block's active buffs in line with its occupant. OnUnitGameID is the
// holder's id, 0 for none. An empty block or dead unit ends the hold, a unit of another side takes
// it over, and the holder itself changes nothing.
std::optional<ActionList> GameLogic_Server::CalUnitOnBlockGroup(BattleUnitInfo* unit,
                                                                BattleBlockInfo& block) {
    BattleInfo& battle = BattleData();
    ActionList actions;
    const int32_t halfTurn = battle.Data->CurrentHalfTurn();
    // Walks by index and holds its own shared pointer, so the loop stays valid if using a group
    // adds to this list.
    for (std::size_t i = 0; i < block.AbStates.size(); ++i) {
        const std::shared_ptr<BlockAbStateInfo> state = block.AbStates[i];
        if (!state || state->IsDelete() || !state->IsBlockBuffActive(halfTurn) || !state->Data) continue;
        const auto& group = state->Data->addOptionAbStateGroup;
        static const std::vector<SkillAbStateGroupData> kNoRows;
        const auto& rows = group && group->data ? *group->data : kNoRows;
        if (!unit || unit->IsDie()) {
            state->OnUnitGameID = 0;
            state->OnChange(ChangeValue::AbState_Detail);
            // With no team given, the buff is taken from the units of both sides.
            DeleteBlockSkill(rows, std::nullopt);
            // No group is used in this branch, so a plain update action goes into the result in
            // its place.
            auto update = std::make_shared<Action_UpdateGame>();
            SetActionRef(*update, false, false);
            actions.push_back(update);
        } else if (state->OnUnitGameID != unit->OriginID) {
            BattleUnitInfo* holder =
                state->OnUnitGameID != 0 ? battle.GetUnitInfo(state->OnUnitGameID) : nullptr;
            const TeamIndex holderTeam = holder ? TeamOf(*holder) : TeamIndex::NoUse;
            // A unit of the holder's side doesn't restart the buff, and the recorded id stays. If
            // unit 3 of First holds the block and unit 4 of First steps on, OnUnitGameID remains
            // 3.
            if (holderTeam == TeamOf(*unit)) continue;
            // The old side loses the buff before the new one gains it. With no earlier holder the
            // team is NoUse, which matches no unit of First or Second.
            DeleteBlockSkill(rows, holderTeam);
            if (group)
                actions.push_back(UseAbStateGroup(group, block.ID, state->UseSkillTeamIndex, state->Data));
            state->OnUnitGameID = unit->OriginID;
            state->OnChange(ChangeValue::AbState_Detail);
        }
    }
    if (actions.empty()) return std::nullopt;
    return actions;
}

// Nullopt means both sides; a given team limits the removal to its units. States are matched by id
// alone, and dead units are included.
void GameLogic_Server::DeleteBlockSkill(const std::vector<SkillAbStateGroupData>& rows,
                                        std::optional<TeamIndex> team) {
    for (BattleUnitInfo* u : BattleData().Units()) {
        if (!u || !u->CurrentInfo || (team && TeamOf(*u) != *team)) continue;
        for (const SkillAbStateGroupData& row : rows) u->CurrentInfo->RemoveAbStatesById(row.AddAbState);
    }
}

// Switches on block buffs whose time has come and runs the lingering areas: each may fire, restart
// its cycle and expire in the same pass.
std::optional<ActionList> GameLogic_Server::UpdateBlockActiveAbstate(BattleBlockInfo& block) {
    using O = SK::AddOption;
    BattleInfo& battle = BattleData();
    ActionList actions;
    const int32_t halfTurn = battle.Data->CurrentHalfTurn();
    for (std::size_t i = 0; i < block.AbStates.size(); ++i) {
        const std::shared_ptr<BlockAbStateInfo> state = block.AbStates[i];
        if (!state || state->IsDelete()) continue;
        if (state->IsBlockBuffActive(halfTurn)) {
            state->ActiveBuffBlock = true;
            state->OnChange(ChangeValue::AbState_Detail);
            block.OnChange(ChangeValue::Block_AbStates);
        }
        const O option = state->Row().AddOption();
        // From here on only the two lingering-area options are handled; traps, tile-ups and the
        // like have no expiry in this method.
        if (option != O::DurationStayGroup_Block && option != O::DurationStayGroup_OnTarget) continue;
        if (state->IsDurationActive()) {
            if (state->Data && state->Data->addOptionAbStateGroup)
                actions.push_back(UseAbStateGroup(state->Data->addOptionAbStateGroup, block.ID,
                                                  state->UseSkillTeamIndex, state->Data));
            // The cycle restarts even if there was no group to use.
            state->NowDurationCycle = 0;
        }
        // Tested after the effect, so an area that is due still fires in the pass that removes it.
        // A left duration of 1 stays and 0 goes; a ShieldCount of exactly 0 also ends the area.
        if (state->GetLeftDuration(battle.Data->CurrentTurn) < 1 || state->ShieldCount == 0)
            block.RemoveAbState(*state);
    }
    if (actions.empty()) return std::nullopt;
    return actions;
}

void GameLogic_Server::AddMagneticField() {
    BattleInfo& battle = BattleData();
    const GameStartInfo& start = (*StartGameInfo);
    if (start.GameMode == GameMode::TutorialPvE) return;
    if (start.GameMode == GameMode::StoryPvE && start.AiID < GC::MagneticFieldStartAiID) return;
    if (battle.Data->Context && battle.Data->Context->ScuffleTest) return;
    if (IsFieldTuto()) return;
    // The half turn must match exactly, so a call on a later one doesn't queue the field.
    if (battle.Data->CurrentTeamIndex == TeamIndex::First &&
        battle.Data->CurrentHalfTurn() == GC::MagneticFieldHalfTurn)
        AddEvent(BattleEventCheckType::Use_MagneticField, 0, 0, 0);
}

// Only queues an event for each living unit that stands on a live field; the effect itself comes
// from MagneticFieldUpEvent.
void GameLogic_Server::CheckMagneticFieldUnit() {
    BattleInfo& battle = BattleData();
    for (BattleUnitInfo* u : battle.Units()) {
        if (!u || u->IsDie()) continue;
        BattleBlockInfo* block = battle.GetBlockInfo(u->CurrentInfo->Pos());
        if (block && LiveField(*block))
            AddEvent(BattleEventCheckType::MagneticField, u->OriginID, block->ID, 0);
    }
}

// Uses the field skill once per listed block and returns one action for each. Missing table data
// throws rather than starting a battle phase without its field.
std::optional<ActionList> GameLogic_Server::InitMagneticField() {
    BattleInfo& battle = BattleData();
    auto skill = (*DataBase).GetCommonSkillData(GC::MagneticFieldSkillID, 1, 0);
    if (!skill || !skill->groupCommonData) throw BattleRuleError("no magnetic-field skill in the tables");
    const auto& abs = skill->groupCommonData->abStateData;
    ActionList actions;
    static constexpr GameDataChangeValue kBlock[] = {GameDataChangeValue::Block};
    for (int32_t id : GC::MageneticFieldBlockIds) {
        auto group = UseAbStateGroup(skill->groupCommonData, id, TeamIndex::Second,
                                     abs.empty() ? nullptr : abs.front());
        group->IsTutoField = IsFieldTuto();
        // Taken inside the loop, after this block's group is used, so each action carries its own
        // block data.
        group->FinalGameData = battle.GetChangeGameDataFromChangeValue(kBlock);
        actions.push_back(group);
    }
    return actions;
}

// Unlike a tile-up or portal, the field isn't used up here: nothing is subtracted, so it can act
// again on a later event.
std::optional<ActionList> GameLogic_Server::MagneticFieldUpEvent(BattleBlockInfo& block,
                                                                 BattleUnitInfo& unit) {
    BlockAbStateInfo* field = LiveField(block);
    if (!field || !field->Data || !field->Data->addOptionAbStateGroup) return std::nullopt;
    return ActionList{
        UseAbStateGroup(field->Data->addOptionAbStateGroup, block.ID, TeamOf(unit), field->Data)};
}

// Repeats the side and half-turn test of AddMagneticField without its mode checks, which would
// return early for the field tutorial. The event is queued before the drain so that its actions go
// out in this same message.
void GameLogic_Server::Tuto_ActionMageticField() {
    BattleInfo& battle = BattleData();
    auto message = std::make_shared<TC_UpdateGame>();
    // The number is taken before the drain, so it is used up even when there are no actions and no
    // message is sent.
    message->MessageID = MessageID++;
    if (battle.Data->CurrentTeamIndex == TeamIndex::First &&
        battle.Data->CurrentHalfTurn() == GC::MagneticFieldHalfTurn)
        AddEvent(BattleEventCheckType::Use_MagneticField, 0, 0, 0);
    auto drained = AdditionalBattleEvent(0);
    if (!drained) return;
    *message->Actions = std::move(*drained);
    SendMessage(message);
}

}  // namespace BattleCommon
